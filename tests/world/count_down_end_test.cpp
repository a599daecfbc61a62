// The states whose count runs down (the standing catch slides, the deflect's
// recoil and fighter C's aura push-backs) when the referee or the match flow
// writes the end-of-pose mark into the count: each ends on the next frame
// instead of holding the fighter for 10000 frames, and the mark never drives
// the slide's motion. A count the state is really entered with, up to the
// largest, still runs its full length.
#include <type_traits>

#include "fighters/c/fighter_c_states.h"
#include "fighters/c/fighter_c_steps.h"
#include "fighters/d/fighter_d_steps.h"
#include "fighters/j/fighter_j_steps.h"
#include "fighters/machine/count_down.h"
#include "support/machine_fighter_world.h"
#include "world/action_state.h"

namespace {

constexpr FighterKind kEveryFighter = Fighter::None;

struct CountDownCase {
    ActionState state;
    ActionState next;     // where a player's copy goes when the count runs out
    FighterKind only;     // the one fighter that has the state, or every fighter
    bool air = false;     // entered in the air
    ActionState landsIn;  // the state it goes on in once it lands (itself on the ground)
    int32_t framesPastCount; // frames the state lasts beyond its count
};

// The slides and the recoil end on the frame after the movement has counted
// them down to 0; the push-backs count themselves down and end on that frame.
constexpr CountDownCase kCases[] = {
    {Action::HeavySlide, Action::ReadyToThrow, kEveryFighter, false, Action::HeavySlide, 1},
    {Action::CatchSlide, Action::ReadyToThrow, kEveryFighter, false, Action::CatchSlide, 1},
    {Action::DeflectRecoil, Action::Stand, kEveryFighter, false, Action::DeflectRecoil, 1},
    {ActionC::AuraPushBack, ActionC::AuraHold, Fighter::C, false, ActionC::AuraPushBack, 0},
    {ActionC::AirAuraPushBack, ActionC::AirAuraHold, Fighter::C, true, ActionC::AuraPushBack, 0},
};

enum class Copy { Left, Right, Cpu };

const FighterDescription& descriptionOf(FighterKind kind)
{
    return kind == Fighter::J ? kFighterJ : kind == Fighter::C ? kFighterC : kFighterD;
}

template <class KindConstant>
class CountDownEnd : public MachineFighterWorld<KindConstant::value> {
protected:
    static constexpr FighterKind kKind = KindConstant::value;

    static int sideOf(Copy copy) { return copy == Copy::Left ? 0 : 1; }

    // One frame of the copy's machine and its side's movement step.
    void runCopy(Copy copy)
    {
        const FighterDrivers& drivers = *fighterDrivers(kKind);
        const int side = sideOf(copy);
        if (copy == Copy::Cpu)
            this->runCpuMachine(side);
        else
            this->runMachine(side);
        (this->world.*(side == 0 ? drivers.moveLeft : drivers.moveRight))(side);
    }

    // The fighter in the state with the disc in hand and a push down the
    // court, the count as given.
    void enter(Copy copy, const CountDownCase& row, int32_t count, float vy)
    {
        const int side = sideOf(copy);
        PlayerRecord& p = this->player(side);
        this->holdDisc(side);
        if (row.air) {
            p.z = -40.0f;
            this->world.disc.z = p.z - 10.0f;
            this->world.disc.phase = Disc::AirHeld;
        }
        p.actionState = row.state;
        p.stateFrames = count;
        p.vx = 0.0f;
        p.vy = vy;
        p.powerGauge = 50.0f;
    }

    int32_t largestEntry(const CountDownCase& row)
    {
        uint8_t latch = 0;
        const FighterCopy copy(this->world, descriptionOf(kKind), 0, FighterControl::Human, latch);
        return largestCountDownEntry(copy, row.state);
    }

    static bool applies(const CountDownCase& row) { return row.only == kEveryFighter || row.only == kKind; }
};

using Kinds = ::testing::Types<std::integral_constant<FighterKind, Fighter::J>,
                               std::integral_constant<FighterKind, Fighter::C>,
                               std::integral_constant<FighterKind, Fighter::D>>;
TYPED_TEST_SUITE(CountDownEnd, Kinds);

TYPED_TEST(CountDownEnd, TheEndOfPoseMarkEndsTheStateOnTheNextFrameWithoutPushingTheFighter)
{
    for (const Copy copy : {Copy::Left, Copy::Right, Copy::Cpu}) {
        for (const CountDownCase& row : kCases) {
            if (!this->applies(row)) continue;
            this->SetUp();
            SCOPED_TRACE(testing::Message() << "fighter " << this->kKind << ", copy " << static_cast<int>(copy)
                                            << ", state " << row.state);
            PlayerRecord& p = this->player(this->sideOf(copy));
            this->enter(copy, row, kPoseEndFrames, 2.0f);
            const float yBefore = p.y;
            this->runCopy(copy);
            // The CPU may answer a control call with a state of its own
            // choosing; a player's copy goes on as the count's end says.
            EXPECT_NE(p.actionState, row.state);
            if (copy != Copy::Cpu) {
                EXPECT_EQ(p.actionState, row.next);
            }
            // At most one step of the push: the mark never scales the slide.
            EXPECT_LE(p.y - yBefore, 2.0f);
        }
    }
}

TYPED_TEST(CountDownEnd, TheLargestCountAStateIsEnteredWithRunsItsFullLength)
{
    for (const CountDownCase& row : kCases) {
        if (!this->applies(row)) continue;
        this->SetUp();
        SCOPED_TRACE(testing::Message() << "fighter " << this->kKind << ", state " << row.state);
        const int32_t largest = this->largestEntry(row);
        ASSERT_GT(largest, 0);
        ASSERT_LT(largest, kPoseEndFrames);
        PlayerRecord& p = this->player(0);
        this->enter(Copy::Left, row, largest, 0.0f);
        int32_t frames = 0;
        while ((p.actionState == row.state || p.actionState == row.landsIn) && frames <= largest + 2) {
            this->runCopy(Copy::Left);
            ++frames;
        }
        EXPECT_EQ(frames, largest + row.framesPastCount);
    }
}

} // namespace
