// The data of the six command readers: fighter constants and, per band, the
// commands in the order the reader tests them.
#include "fighters/control/command_profiles.h"

#include "fighters/c/fighter_c_states.h"
#include "fighters/d/fighter_d_states.h"
#include "fighters/j/fighter_j_states.h"

namespace {

using A = CommandAction;
using F = GaugeFallback;

constexpr FighterFamily kFamilyC{
    .kind = Fighter::C, .verticalJumpVz = 13.0f, .jumpVz = 12.5f, .jumpSpeed = 4.0f, .dashSpeed = 35.0f,
    .walkSpeed = 5.5f, .timingBase = 1.2f, .timingCap = 1.8f, .reverseThreshold = 1.24f,
    .recoilK = 0.5, .recoilZ = 4.0f, .chargeSpeed = 14.0f, .aimedJumpBand = 61,
    .earlyDashBandStartsSuperFollowUp = true, .aimHalfWidth = 35.0f, .aimSpeed = 7.0f, .aimVz = 11.5f,
    .standStopsEveryFrame = false};

// With aimedJumpBand 51 and no follow-up flag, fighter J's aimed dash jump runs from contexts
// 51-60, and contexts 61-70 start nothing.
constexpr FighterFamily kFamilyJ{
    .kind = Fighter::J, .verticalJumpVz = 12.0f, .jumpVz = 11.5f, .jumpSpeed = 3.0f, .dashSpeed = 22.0f,
    .walkSpeed = 5.0f, .timingBase = 1.55f, .timingCap = 2.2f,
    // The single-precision value one step below 1.57: a press one entry back
    // (1.55 + 0.02 in single precision) still reverses.
    .reverseThreshold = 1.5699999f,
    .recoilK = 0.4, .recoilZ = 2.0f, .chargeSpeed = 10.0f, .aimedJumpBand = 51,
    .earlyDashBandStartsSuperFollowUp = false, .aimHalfWidth = 30.0f, .aimSpeed = 6.0f, .aimVz = 11.0f,
    .standStopsEveryFrame = false};

// Fighter D's reverseThreshold equals its timingBase, so a late press never reverses a caught
// special throw: one entry back already gives 2.02. Only a press in the current frame can.
// standStopsEveryFrame zeroes the velocity in every frame without a direction.
constexpr FighterFamily kFamilyD{
    .kind = Fighter::D, .verticalJumpVz = 10.0f, .jumpVz = 10.0f, .jumpSpeed = 1.5f, .dashSpeed = 9.5f,
    .walkSpeed = 2.6f, .timingBase = 2.0f, .timingCap = 3.0f, .reverseThreshold = 2.0f,
    .recoilK = 0.3, .recoilZ = 4.0f, .chargeSpeed = 8.0f, .aimedJumpBand = 51,
    .earlyDashBandStartsSuperFollowUp = false, .aimHalfWidth = 20.0f, .aimSpeed = 4.0f, .aimVz = 9.0f,
    .standStopsEveryFrame = true};

// Commands that several fighters share.
constexpr CommandRule kJump{.slot = 0, .action = A::Jump};
// Slots index the fighter's specialCommands. Slots 0 and 1 serve as jump and dash and also as lob
// and throw, since one call tests only one band.
constexpr CommandRule kDash{.slot = 1, .action = A::Dash};
constexpr CommandRule kAirLob{.slot = 0, .action = A::Lob, .state = Action::JumpLob};
constexpr CommandRule kGroundLob{.slot = 0, .action = A::Lob, .state = Action::Lob};
// There is no state here: the reader picks the reverse throw, the high lob or the plain throw, or
// their air forms, from the caught disc, the keys and the factor.
constexpr CommandRule kThrow{.slot = 1, .action = A::Throw};
constexpr CommandRule kCurveUp{.slot = 2, .action = A::SpecialThrow, .state = Action::CurveUp};
constexpr CommandRule kCurveDown{.slot = 3, .action = A::SpecialThrow, .state = Action::CurveDown};
// The ground special (C's steered throw, J's triple throw, D's special
// throw): trail off whatever the gauge; without gauge a plain throw at the
// cap, the high lob when back is held.
constexpr CommandRule groundSpecial(int state) {
    // BackKeyThrowAtCap picks its own state. With gauge 25 the trail is still cut, the gauge stays
    // 25, the factor becomes the cap, and HighLob starts if back is held, else Throw.
    return {.slot = 4, .action = A::Gauged, .state = state, .gaugeNeeded = 30, .gaugePaid = 30,
            .fallback = F::BackKeyThrowAtCap, .trailOffFirst = true};
}

// Fighter C.
constexpr CommandRule kCStanding[] = {
    {.slot = 4, .action = A::Gauged, .state = ActionC::AuraStance, .gaugeNeeded = 20, .gaugePaid = 20,
     .fallbackState = Action::RefusedSpecial},
    kJump,
    kDash,
};
// Order matters because a matched rule ends the call even on its fallback. Gauge 100 starts
// AirSuperLob and leaves 60. Gauge 50 with the super's command matched throws at the cap and never
// tries the special, even if its command matched too.
constexpr CommandRule kCAirThrow[] = {
    // The air super needs a full gauge but costs only 40.
    {.slot = 5, .action = A::Gauged, .state = ActionC::AirSuperLob, .gaugeNeeded = 100, .gaugePaid = 40,
     .fallback = F::ThrowAtCap, .fallbackState = Action::JumpThrow, .setsVz = true, .vz = 7.0f},
    {.slot = 4, .action = A::Gauged, .state = ActionC::AirThrowSpecial, .gaugeNeeded = 20, .gaugePaid = 20,
     .fallback = F::ThrowAtCap, .fallbackState = Action::JumpThrow},
    kAirLob,
    kThrow,
};
// The same holds here: a matched super command with 99 gauge throws at the cap instead of trying
// the steered throw.
constexpr CommandRule kCGroundThrow[] = {
    {.slot = 5, .action = A::Gauged, .state = ActionC::SuperThrow, .gaugeNeeded = 100, .gaugePaid = 100,
     .fallback = F::ThrowAtCap, .fallbackState = Action::Throw},
    groundSpecial(ActionC::SteeredThrow), kCurveUp, kCurveDown, kGroundLob, kThrow,
};
// The stop rule is skipped outside context 32 and there looks back only four entries. The aura
// stance without 20 gauge starts the refused air special.
constexpr CommandRule kCAir[] = {
    {.slot = 4, .action = A::Gauged, .state = ActionC::AirAuraStance, .gaugeNeeded = 20, .gaugePaid = 20,
     .fallbackState = Action::RefusedAirSpecial},
    {.slot = 0, .action = A::AirStop, .state = Action::Fall},
};

// Fighter J.
constexpr CommandRule kJStanding[] = {
    {.slot = 5, .action = A::Gauged, .state = ActionJ::GroundSuper, .gaugeNeeded = 100, .gaugePaid = 100,
     .fallbackState = Action::RefusedSpecial},
    {.slot = 4, .action = A::Gauged, .state = ActionJ::GroundReturn, .gaugeNeeded = 40, .gaugePaid = 40,
     .fallbackState = Action::RefusedSpecial},
    kJump,
    kDash,
};
constexpr CommandRule kJAirThrow[] = {kAirLob, kThrow};
constexpr CommandRule kJGroundThrow[] = {groundSpecial(ActionJ::TripleThrow), kCurveUp, kCurveDown, kGroundLob, kThrow};
// Both air specials refuse without gauge, and the paid super also sets vz to 7.
constexpr CommandRule kJAir[] = {
    {.slot = 6, .action = A::Gauged, .state = ActionJ::AirSuper, .gaugeNeeded = 100, .gaugePaid = 100,
     .fallbackState = Action::RefusedAirSpecial, .setsVz = true, .vz = 7.0f},
    {.slot = 4, .action = A::Gauged, .state = ActionJ::AirReturn, .gaugeNeeded = 30, .gaugePaid = 30,
     .fallbackState = Action::RefusedAirSpecial},
};

// Fighter D.
constexpr CommandRule kDStanding[] = {
    {.slot = 4, .action = A::Gauged, .state = ActionD::Smash, .gaugeNeeded = 40, .gaugePaid = 40,
     .fallbackState = Action::RefusedSpecial},
    kJump,
    kDash,
};
constexpr CommandRule kDAirThrow[] = {
    {.slot = 6, .action = A::Gauged, .state = ActionD::AirSuperThrow, .gaugeNeeded = 100, .gaugePaid = 100,
     .fallback = F::ThrowAtCap, .fallbackState = Action::JumpThrow},
    {.slot = 4, .action = A::Gauged, .state = ActionD::AirSpecialThrow, .gaugeNeeded = 30, .gaugePaid = 30,
     .fallback = F::ThrowAtCap, .fallbackState = Action::JumpThrow},
    kAirLob,
    kThrow,
};
constexpr CommandRule kDSuperGround{.slot = 5, .action = A::Gauged, .state = ActionD::Meteor, .gaugeNeeded = 100,
                                    .gaugePaid = 100, .fallback = F::ThrowAtCap, .fallbackState = Action::Throw};
// Fighter D's two readers test the ground-throw commands in different
// orders: the left one tries the lob right after the super, the right one
// only after the special and the special throws.
constexpr CommandRule kDGroundThrowLeft[] = {kDSuperGround, kGroundLob, groundSpecial(ActionD::SpecialThrow),
                                             kCurveUp, kCurveDown, kThrow};
// Here the lob follows the curves, so a press matching both a curve and the lob starts the curve.
constexpr CommandRule kDGroundThrowRight[] = {kDSuperGround, groundSpecial(ActionD::SpecialThrow), kCurveUp,
                                              kCurveDown, kGroundLob, kThrow};
// A paid dive sets vz to 2 and scales the drift by 1.5, so vx 4 and vy -2 become 6 and -3.
constexpr CommandRule kDAir[] = {
    {.slot = 4, .action = A::Gauged, .state = ActionD::Dive, .gaugeNeeded = 25, .gaugePaid = 25,
     .fallbackState = Action::RefusedAirSpecial, .setsVz = true, .vz = 2.0f, .velocityScale = 1.5f},
};

// The array is indexed by CommandReaderId, so the rows must stay in its order: J, C, D, each left
// then right. The second field is rightSide.
const CommandReaderProfile kProfiles[kCommandReaderCount] = {
    {&kFamilyJ, false, kJStanding, kJAirThrow, kJGroundThrow, kJAir},
    {&kFamilyJ, true, kJStanding, kJAirThrow, kJGroundThrow, kJAir},
    {&kFamilyC, false, kCStanding, kCAirThrow, kCGroundThrow, kCAir},
    {&kFamilyC, true, kCStanding, kCAirThrow, kCGroundThrow, kCAir},
    {&kFamilyD, false, kDStanding, kDAirThrow, kDGroundThrowLeft, kDAir},
    {&kFamilyD, true, kDStanding, kDAirThrow, kDGroundThrowRight, kDAir},
};

} // namespace

// reader must be below kCommandReaderCount, since it indexes the array directly.
const CommandReaderProfile& commandReaderProfile(int reader) { return kProfiles[reader]; }
