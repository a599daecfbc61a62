#include "tools/datagen/fighter_hand_release.h"

#include <iterator>

#include "fighters/c/fighter_c_states.h"
#include "fighters/d/fighter_d_states.h"
#include "fighters/j/fighter_j_states.h"
#include "world/action_state.h"
#include "world/fighter_kind.h"

namespace {

constexpr int kNeverInHand = 0;

struct HandRelease {
    ActionState state;
    int goneFrom;
};

// A throw that counts before it lets go is drawn without the disc from its
// release count on; one that lets go before it counts, from the count after.
constexpr HandRelease kCommon[] = {
    {Action::Lob, 17},        {Action::Throw, 11},        {Action::HighLob, 17},
    {Action::CurveUp, 15},    {Action::CurveDown, 15},    {Action::JumpThrow, 12},
    {Action::JumpLob, 12},    {Action::ReverseThrow, 11}, {Action::AirReverseThrow, 12},
};

// J's returns and supers strike a disc that comes at him: it never rests in his hand.
constexpr HandRelease kJ[] = {
    {ActionJ::TripleThrow, 11},
    {ActionJ::GroundReturn, kNeverInHand},  {ActionJ::GroundReturnFollow, kNeverInHand},
    {ActionJ::AirReturn, kNeverInHand},     {ActionJ::AirReturnFollow, kNeverInHand},
    {ActionJ::GroundSuper, kNeverInHand},   {ActionJ::SuperCharge, kNeverInHand},
    {ActionJ::SuperSmash, kNeverInHand},    {ActionJ::SuperCatch, kNeverInHand},
    {ActionJ::AirSuper, kNeverInHand},      {ActionJ::AirSuperFollow, kNeverInHand},
};

// C's super disc flies, stops in mid-court and is relaunched from afar; her
// air super lobs the disc as it ends, then steers it from the hover.
constexpr HandRelease kC[] = {
    {ActionC::AuraThrowStraight, 11}, {ActionC::AuraThrowUp, 15},     {ActionC::AuraThrowDown, 15},
    {ActionC::AirAuraDive, 12},       {ActionC::AirThrowSpecial, 12}, {ActionC::SteeredThrow, 11},
    {ActionC::SuperThrow, 11},
    {ActionC::SuperWatch, kNeverInHand},       {ActionC::SuperRelaunch, kNeverInHand},
    {ActionC::SuperRelaunchUp, kNeverInHand},  {ActionC::SuperRelaunchDown, kNeverInHand},
    {ActionC::SuperCharge, kNeverInHand},      {ActionC::SuperStop, kNeverInHand},
    {ActionC::AirSuperHover, kNeverInHand},    {ActionC::AirSuperDrop, kNeverInHand},
};

// D's smash and dive hit a disc that comes at him; the meteor throws the disc
// out of sight and strikes it as it falls.
constexpr HandRelease kD[] = {
    {ActionD::SpecialThrow, 11},  {ActionD::AirSpecialThrow, 12}, {ActionD::Meteor, 22},
    {ActionD::AirSuperThrow, 12},
    {ActionD::Smash, kNeverInHand},        {ActionD::SmashFollow, kNeverInHand},
    {ActionD::Dive, kNeverInHand},         {ActionD::Shockwave, kNeverInHand},
    {ActionD::ShockwaveFollow, kNeverInHand}, {ActionD::MeteorCharge, kNeverInHand},
    {ActionD::MeteorStrike, kNeverInHand},
};

template <size_t N>
bool find(const HandRelease (&rows)[N], int state, int& counter) {
    for (const HandRelease& row : rows)
        if (row.state == state) {
            counter = row.goneFrom;
            return true;
        }
    return false;
}

}  // namespace

bool discGoneFromCounter(FighterKind kind, int state, int& counter) {
    if (find(kCommon, state, counter)) return true;
    switch (kind) {
    case Fighter::J: return find(kJ, state, counter);
    case Fighter::C: return find(kC, state, counter);
    case Fighter::D: return find(kD, state, counter);
    default: return false;
    }
}
