#pragma once
// What the six command readers are made of: each fighter's constants, the
// commands each band tests in order, and one profile per fighter and side.
// The reader itself (command_reader.cpp) is one mechanism over these data.
#include <cstdint>
#include <span>

#include "fighters/control/command_context.h"
#include "world/action_state.h"
#include "world/player_record.h"

// What a recognised command does.
enum class CommandAction {
    Gauged,       // a special paid from the gauge, or its fallback without gauge
    Jump,         // jump from the stick
    Dash,         // dash from the stick, or the deflection with no direction held
    Lob,          // trail off, start the lob (recoil in the air)
    Throw,        // throw factor, trail off, reverse or plain throw (recoil in the air)
    SpecialThrow, // special-throw factor, trail off, start CurveUp or CurveDown
    AirStop,      // fighter C's stop in the air, only in context 32
};

// What a gauged command does without enough gauge.
enum class GaugeFallback {
    Refuse,            // start the refused special (RefusedSpecial standing, RefusedAirSpecial in the air)
    ThrowAtCap,        // timing factor := the fighter's cap, plain throw
    BackKeyThrowAtCap, // timing factor := cap, HighLob when back is held, else Throw
};

struct CommandRule {
    int slot;
    CommandAction action;
    int state = 0;                 // state started (Gauged, Lob, SpecialThrow)
    float gaugeNeeded = 0;         // Gauged
    float gaugePaid = 0;           // Gauged: what it costs (may be less than needed)
    GaugeFallback fallback = GaugeFallback::Refuse;
    int fallbackState = 0;         // Refuse / ThrowAtCap
    bool trailOffFirst = false;    // Gauged: trail off whatever the gauge
    bool setsVz = false;           // Gauged success: vz := vz
    float vz = 0;
    float velocityScale = 1.0f;    // Gauged success: vx, vy *= scale
};

// The constants in which the fighters differ; both readers of a fighter share them.
struct FighterFamily {
    FighterKind kind;
    float verticalJumpVz;
    float jumpVz;
    float jumpSpeed;
    float dashSpeed;
    float walkSpeed;
    float timingBase;       // a late press's factor: entries back x 0.02 + this
    float timingCap;        // the late factor's cap, and the factor of a throw without gauge
    float reverseThreshold; // a caught special throw reverses while the factor is at most this
    double recoilK;
    float recoilZ;
    float chargeSpeed;
    int aimedJumpBand;      // first context of the aimed dash jump's band (61 or 51)
    bool earlyDashBandStartsSuperFollowUp; // fighter C: contexts 51-60 start its SuperStop
    float aimHalfWidth;
    float aimSpeed;
    float aimVz;
    bool standStopsEveryFrame; // fighter D: standing still never restarts the counter
};

struct CommandReaderProfile {
    const FighterFamily* family;
    bool rightSide;
    std::span<const CommandRule> standing;    // 9 or less
    std::span<const CommandRule> airThrow;    // 10-20
    std::span<const CommandRule> groundThrow; // 21-30
    std::span<const CommandRule> air;         // 31-40
};

// Reader numbers: fighter J, C, D times left, right.
enum CommandReaderId : int {
    ReaderJLeft, ReaderJRight, ReaderCLeft, ReaderCRight, ReaderDLeft, ReaderDRight, kCommandReaderCount
};

const CommandReaderProfile& commandReaderProfile(int reader);
