#pragma once
// What makes the CPU opponent of one fighter different from another's: one
// constant CpuProfile per fighter, read by the one control and the one aim.
// Rules the fighters share are written once in the control; where a fighter
// plays a rule differently, the profile names the variant and the control
// takes the branch.
#include <cstdint>
#include <span>

#include "world/action_state.h"
#include "world/cpu_state.h"
#include "world/player_record.h"

// A box around the CPU, as distances from its x and y (up is toward smaller y).
struct ReachBox {
    float left, right, up, down;
};

// The speeds of the moves the CPU starts.
struct CpuMoveSet {
    float walkSpeed;  // walks 1-8
    float jumpRise;   // vz of the straight jump 11
    float hopRise;    // vz of the directional jumps 12-19
    float hopSpeed;   // their speed along the heading
    float dashSpeed;  // dashes 21-28
};

// What the aim of one fighter reads.
struct CpuAimProfile {
    CpuMoveSet moves;
    ReachBox deflectReach;  // a predicted point here can be deflected
    ReachBox catchReach;    // a predicted point here is caught without moving
};

// The three forms of the CPU's chance decisions. The modulus (or threshold)
// is levelTimes x CpuLevel + k; a percent gate passes when
// rand() % 100 >= levelTimes x CpuLevel + k.
enum class GateForm { OneIn, TwoIn, Percent };
struct Gate {
    GateForm form;
    int32_t levelTimes;
    int32_t k;
};

// How the timing factor is left by a special started from a hold.
enum class SpecialFactor {
    Keep,
    One,           // 1.0
    RandomSpread,  // rand() % 20 as a float, drawn after the plan
};

// A special that a holding band may start: tested in row order, each row's
// conditions in the order gauge, prediction x (the ground band's fighter
// offset, or whatever the last lookahead left), gate.
struct HoldSpecial {
    ActionState state;
    float gaugeNeeded;
    float minPredictionX;  // a very negative value tests nothing
    Gate gate;
    float cost;
    bool stopMoving;       // vx = vy = vz = 0
    SpecialFactor factor;
    int32_t planChoices;   // plan := rand() % this; 0 leaves the plan
    bool kickUp;           // vz := 7 (the air super's upward kick)
};

// A special that a jump carries out once a plan the free band left is due.
struct JumpSpecial {
    CpuPlan plan;
    int32_t minFrames;     // the jump's stateFrames it waits for
    ActionState state;
    float cost;
    int32_t followPlanChoices;  // plan := rand() % this after the start; 0: none
    bool glide;            // vz := 2, vx and vy x 1.5
};

// The free band's first rule: each fighter's own ground special.
enum class FreeOpening {
    GroundSupers,    // 140 at a disc in reach, 100 a little further (fighter J)
    FarCatchSpecial, // 110 at a disc flying at catching height (fighter D)
    LowDiscSpecial,  // 100 at a low disc, no gauge needed (fighter C)
};

// The free band's third dash.
enum class ThirdDash {
    CloseDisc,           // toward the 4-frame point, with the 7-frame distance
    CloseDiscFreshDistance, // the same, the distance taken again to the new point
    LandingPoint,        // toward where the disc comes down
};

// The jump band's rule.
enum class JumpBandRule {
    PlannedSpecials,  // carry out the plan the free band left
    AirAura,          // start the air special 110 at a disc within reach
};

struct CpuProfile {
    FighterKind kind;
    CpuAimProfile aim;

    // ---- prologue ----
    int32_t pressForwardA;  // first stance draw: rand() % 100 >= 5 L + A
    int32_t pressForwardB;  // second: rand() % 100 >= 2 L + B

    // ---- free band ----
    FreeOpening opening;
    bool airSpecialJump;     // a jump from afar planning the first jump special (fighter D)
    float catchJumpLowZ, catchJumpHighZ;  // predicted height strictly between
    ReachBox catchJumpBox;
    bool highCatchingJump;   // the second catching jump with its plans (fighter J)
    bool sideStepPlan;       // the side-step may plan the second jump special
    float dashBackDistance;
    ThirdDash thirdDash;
    float dashJumpMinDistance;
    float dashJumpMaxDistance;  // a very large value tests nothing
    float dashJumpSlack;        // d x 0.1 - this < predicted height
    float lobStandHalf;         // standing under a lob within this of the point
    float hangBackDepth;        // right - (4 L + this) < x
    float hangBackTargetDepth;  // the hang-back walk aims at right - this

    // ---- holding bands ----
    float reverseLimit;         // timing factor up to which a caught special is reversed
    bool lobBeforeReverse;      // the ground hold's lob rule comes first
    std::span<const HoldSpecial> airHoldSpecials;
    std::span<const HoldSpecial> groundHoldSpecials;
    float recoilX, recoilY, recoilZ;  // the air throw's recoil from the caught disc

    // ---- jump, goal-line and dash bands ----
    JumpBandRule jumpRule;
    std::span<const JumpSpecial> jumpSpecials;
    float goalLineVx;
    float dashJumpVz;
    float dashCone;    // degrees each way
    float dashJumpSpeed;

    // C's bands of its special states (61 to 120).
    bool specialStateBands;
};

// The fighters' profiles.
extern const CpuProfile kCpuJ;
extern const CpuProfile kCpuD;
extern const CpuProfile kCpuC;
