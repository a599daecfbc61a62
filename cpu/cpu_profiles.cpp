// The CPU opponents of fighters J, D and C: fighter D is told as fighter J
// with D's values and replaced rules, fighter C as J with C's.
#include <cfloat>

#include "cpu/cpu_profile.h"
#include "fighters/c/fighter_c_states.h"
#include "fighters/d/fighter_d_states.h"
#include "fighters/j/fighter_j_states.h"
#include "world/action_state.h"

namespace {

// The lowest float as a row's least prediction x, so holdSpecial's test t.pr.x >= minPredictionX
// passes for every finite x.
constexpr float kNoTest = -FLT_MAX;
// The greatest float as D's dash jump's farthest distance is not used here; J keeps this, so no
// finite distance is over its limit.
constexpr float kNoLimit = FLT_MAX;

// ---- holding specials: state, gauge, min prediction x, gate, cost, stop, factor, plan choices, kick ----

constexpr HoldSpecial kJGroundHold[] = {
    {ActionJ::TripleThrow, 30.0f, 250.0f, {GateForm::TwoIn, 1, 4}, 30.0f, true, SpecialFactor::RandomSpread, 3,
     false},
};

// holdSpecial tries these rows top to bottom and starts only the first that passes. With a full
// gauge whose super gate fails (one in 2L+2), the special row is tried next and costs 30. Keep
// leaves the timing factor as it was.
constexpr HoldSpecial kDAirHold[] = {
    {ActionD::AirSuperThrow, 100.0f, kNoTest, {GateForm::OneIn, 2, 2}, 100.0f, false, SpecialFactor::Keep, 0, false},
    {ActionD::AirSpecialThrow, 30.0f, kNoTest, {GateForm::TwoIn, 1, 4}, 30.0f, false, SpecialFactor::One, 3, false},
};
// Unlike J's and C's rows, neither of D's ground rows needs a fighter offset. Meteor draws its
// plan from 9 choices.
constexpr HoldSpecial kDGroundHold[] = {
    {ActionD::Meteor, 100.0f, kNoTest, {GateForm::OneIn, 2, 2}, 100.0f, true, SpecialFactor::One, 9,
     false},
    {ActionD::SpecialThrow, 30.0f, kNoTest, {GateForm::TwoIn, 1, 4}, 30.0f, true, SpecialFactor::One, 3,
     false},
};

// C's air super needs a full gauge but costs 40, as when a player starts it;
// its air special tests whatever x the last lookahead left.
constexpr HoldSpecial kCAirHold[] = {
    {ActionC::AirSuperLob, 100.0f, kNoTest, {GateForm::OneIn, 2, 2}, 40.0f, false, SpecialFactor::Keep, 0, true},
    {ActionC::AirThrowSpecial, 30.0f, 250.0f, {GateForm::TwoIn, 1, 4}, 30.0f, false, SpecialFactor::One, 3, false},
};
// In the ground band pr.x is me.x - opp.x, so both rows need the CPU at least 200 to the right of
// its opponent. The super's 0 plan choices keep the rand() % 100 plan the band drew. With
// lobBeforeReverse false, these rows come before the far lob.
constexpr HoldSpecial kCGroundHold[] = {
    {ActionC::SuperThrow, 100.0f, 200.0f, {GateForm::OneIn, 2, 2}, 100.0f, true, SpecialFactor::One, 0, false},
    {ActionC::SteeredThrow, 30.0f, 200.0f, {GateForm::TwoIn, 1, 4}, 30.0f, true, SpecialFactor::One, 3, false},
};

// ---- jump specials: plan, frames, state, cost, follow-up plan choices, glide ----

constexpr JumpSpecial kJJump[] = {
    {CpuPlans::JumpSuper, 4, ActionJ::AirSuper, 100.0f, 0, false},
    {CpuPlans::JumpSpecial, 4, ActionJ::AirReturn, 30.0f, 3, false},
};
// D's dive waits for the jump's third frame. Its glide sets vz to 2 and scales vx and vy by 1.5,
// so vx 4 becomes 6.
constexpr JumpSpecial kDJump[] = {
    {CpuPlans::JumpSuper, 3, ActionD::Dive, 25.0f, 0, true},
};

}  // namespace

// J's values also serve as the base that D's and C's profiles copy. Any field they do not reassign
// keeps J's value: C keeps pressForwardA 20 and hangBackDepth 80, and D keeps lobStandHalf 40,
// lobBeforeReverse true and the PlannedSpecials jump rule.
constexpr CpuProfile kCpuJProfile{
    .kind = Fighter::J,
    .aim = {.moves = {.walkSpeed = 5.0f, .jumpRise = 12.0f, .hopRise = 11.5f, .hopSpeed = 3.0f, .dashSpeed = 22.0f},
            .deflectReach = {45.0f, 45.0f, 50.0f, 40.0f},
            .catchReach = {40.0f, 40.0f, 50.0f, 37.0f}},
    .pressForwardA = 20,
    .pressForwardB = 70,
    .opening = FreeOpening::GroundSupers,
    .airSpecialJump = false,
    .catchJumpLowZ = -70.0f,
    .catchJumpHighZ = -49.0f,
    .catchJumpBox = {70.0f, 70.0f, 80.0f, 67.0f},
    .highCatchingJump = true,
    .sideStepPlan = true,
    .dashBackDistance = 120.0f,
    .thirdDash = ThirdDash::CloseDisc,
    .dashJumpMinDistance = 60.0f,
    .dashJumpMaxDistance = kNoLimit,
    .dashJumpSlack = 70.0f,
    .lobStandHalf = 40.0f,
    .hangBackDepth = 80.0f,
    .hangBackTargetDepth = 50.0f,
    .reverseLimit = 1.57f,
    .lobBeforeReverse = true,
    .airHoldSpecials = {},
    .groundHoldSpecials = kJGroundHold,
    .recoilX = 0.4f,
    .recoilY = 0.4f,
    .recoilZ = 2.0f,
    .jumpRule = JumpBandRule::PlannedSpecials,
    .jumpSpecials = kJJump,
    .goalLineVx = -10.0f,
    .dashJumpVz = 11.0f,
    .dashCone = 30.0f,
    .dashJumpSpeed = 6.0f,
    .specialStateBands = false,
};

const CpuProfile kCpuJ = kCpuJProfile;

// D is J with D's values and its own specials.
const CpuProfile kCpuD = [] {
    // The lambda copies the constexpr J profile and overwrites D's differences before it returns.
    // The copy that results initialises kCpuD.
    CpuProfile d = kCpuJProfile;
    d.kind = Fighter::D;
    d.aim = {.moves = {.walkSpeed = 2.6f, .jumpRise = 10.0f, .hopRise = 10.0f, .hopSpeed = 1.5f, .dashSpeed = 9.5f},
             .deflectReach = {55.0f, 55.0f, 60.0f, 40.0f},
             .catchReach = {45.0f, 45.0f, 55.0f, 40.0f}};
    d.pressForwardA = 40;
    d.pressForwardB = 80;
    d.opening = FreeOpening::FarCatchSpecial;
    d.airSpecialJump = true;
    d.catchJumpLowZ = -80.0f;
    d.catchJumpHighZ = -40.0f;
    d.catchJumpBox = {65.0f, 65.0f, 75.0f, 60.0f};
    d.highCatchingJump = false;
    d.sideStepPlan = false;
    d.dashBackDistance = 60.0f;
    d.thirdDash = ThirdDash::LandingPoint;
    d.dashJumpMinDistance = 50.0f;
    d.dashJumpMaxDistance = 90.0f;
    d.dashJumpSlack = 65.0f;
    d.hangBackDepth = 100.0f;
    d.hangBackTargetDepth = 70.0f;
    // cpuReverseThrow sends a caught special back while the timing factor is at most 2.0, a wider
    // margin than J's 1.57 or C's 1.24.
    d.reverseLimit = 2.0f;
    d.airHoldSpecials = kDAirHold;
    d.groundHoldSpecials = kDGroundHold;
    d.recoilX = 0.3f;
    d.recoilY = 0.3f;
    d.recoilZ = 4.0f;
    // D keeps J's PlannedSpecials rule, so cpuJumpBand searches this one-row table.
    d.jumpSpecials = kDJump;
    d.goalLineVx = -8.0f;
    d.dashJumpVz = 9.0f;
    d.dashCone = 20.0f;
    d.dashJumpSpeed = 4.0f;
    return d;
}();

// C is J with C's values, its own specials and the bands of its special states.
const CpuProfile kCpuC = [] {
    CpuProfile c = kCpuJProfile;
    c.kind = Fighter::C;
    c.aim = {.moves = {.walkSpeed = 5.5f, .jumpRise = 13.0f, .hopRise = 12.5f, .hopSpeed = 4.0f, .dashSpeed = 35.0f},
             .deflectReach = {40.0f, 40.0f, 55.0f, 20.0f},
             .catchReach = {35.0f, 35.0f, 60.0f, 25.0f}};
    c.opening = FreeOpening::LowDiscSpecial;
    c.catchJumpBox = {80.0f, 80.0f, 105.0f, 70.0f};
    c.highCatchingJump = false;
    c.sideStepPlan = false;
    c.thirdDash = ThirdDash::CloseDiscFreshDistance;
    c.dashJumpMinDistance = 120.0f;
    c.dashJumpSlack = 75.0f;
    c.lobStandHalf = 30.0f;
    c.reverseLimit = 1.24f;
    c.lobBeforeReverse = false;
    c.airHoldSpecials = kCAirHold;
    c.groundHoldSpecials = kCGroundHold;
    c.recoilX = 0.5f;
    c.recoilY = 0.5f;
    c.recoilZ = 4.0f;
    // Under AirAura, cpuJumpBand calls airAuraJump and returns before it reads jumpSpecials, so
    // the table below is left empty.
    c.jumpRule = JumpBandRule::AirAura;
    c.jumpSpecials = {};
    c.goalLineVx = -14.0f;
    c.dashJumpVz = 11.5f;
    c.dashCone = 35.0f;
    c.dashJumpSpeed = 7.0f;
    // Only C's profile turns on the bands of its special states.
    c.specialStateBands = true;
    return c;
}();
