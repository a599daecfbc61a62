#include "fighters/machine/count_down.h"

#include "fighters/c/fighter_c_states.h"
#include "fighters/machine/catch_reactions.h"
#include "fighters/machine/fighter_description.h"

namespace {

// How a count-down state's entry works out its count from the knock-back.
enum class CountDownEntry {
    CatchSlide, // the catch's push-back: the fighter's hold-length factor
    Recoil,     // the deflect's recoil
    AuraPush,   // the aura catch's push-back
};

struct CountDownRow {
    ActionState state;
    CountDownEntry entry;
};

// AirAuraPushBack lands in AuraPushBack with its count kept; both come from
// the same aura catch.
constexpr CountDownRow kCountDownRows[] = {
    {Action::HeavySlide, CountDownEntry::CatchSlide},
    {Action::CatchSlide, CountDownEntry::CatchSlide},
    {Action::DeflectRecoil, CountDownEntry::Recoil},
    {ActionC::AuraPushBack, CountDownEntry::AuraPush},
    {ActionC::AirAuraPushBack, CountDownEntry::AuraPush},
};

const CountDownRow* findCountDownRow(ActionState state)
{
    for (const CountDownRow& row : kCountDownRows)
        if (row.state == state) return &row;
    return nullptr;
}

int32_t largestEntry(const FighterCopy& c, const CountDownRow& row)
{
    switch (row.entry) {
    case CountDownEntry::CatchSlide:
        // The standing and walking states count their frame after the
        // catch, so their slide starts one above the push-back.
        return catchPushFrames(kLargestKnockSum, c.fighter.catches.holdLengthFactor) + 1;
    case CountDownEntry::Recoil: return catchPushFrames(kLargestKnockSum, kRecoilFactor);
    case CountDownEntry::AuraPush: return catchPushFrames(kLargestKnockSum, kAuraPushBackFactor);
    }
    return 0;
}

} // namespace

int32_t largestCountDownEntry(const FighterCopy& c, ActionState state)
{
    const CountDownRow* row = findCountDownRow(state);
    return row == nullptr ? 0 : largestEntry(c, *row);
}

bool countDownRunOut(const FighterCopy& c)
{
    const int32_t count = c.p.stateFrames;
    if (count <= 0) return true;
    const CountDownRow* row = findCountDownRow(c.p.actionState);
    return row != nullptr && count > largestEntry(c, *row);
}
