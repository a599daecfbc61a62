#pragma once
// The disc's state number 0..159. The common phases are named here; 100-159
// are the special throws of all nine fighters.
#include <cstdint>

using DiscPhase = int32_t;

struct Disc {
    enum : DiscPhase {
        Waiting = 0,           // with the referee before a serve
        Straight = 1,
        CurveGrowing = 2,
        CurveShrinking = 3,
        LeftScoredAtGoal = 4,
        RightScoredAtGoal = 5,
        Held = 6,
        Lob = 9,
        HighLob = 10,
        Rolling = 11,
        Parked = 12,           // no box; nothing sets it
        JumpThrowDown = 13,    // thrown down at the court from a jump
        JumpThrowBounce = 14,
        KnockedOff = 20,       // falling after a deflect or the barrier
        KnockedOffHard = 21,   // the same after a strong deflect
        Grounded = 22,
        OutOfPlay = 23,
        LandedInRightHalf = 24,
        LandedInLeftHalf = 25,
        AirHeld = 50,
        Tossed = 90,           // the referee's serve, glowing
        FirstSpecialThrow = 100,
        // Fighter C's special throws; of a pair or triple the first is the
        // left thrower's.
        SteeredLeft = 106,         // flies straight while the thrower holds A or C
        SteeredRight = 107,
        SuperThrow = 108,          // straight, speeding up
        SuperThrowSpare = 109,     // shares 108's handlers; never written
        SuperThrowStopped = 110,   // hangs still for the relaunch
        AirSuperHoverLeft = 111,   // on the court, steered by the hovering thrower
        AirSuperLobLeft = 112,
        AirSuperShotLeft = 113,
        AirSuperHoverRight = 114,
        AirSuperLobRight = 115,
        AirSuperShotRight = 116,
        SteeredTurned = 151,       // the steered throw after its turn: straight flight
        SpecialFalling = 152,      // falls like 21 (fighter C's air throw, reverse throws)
    };
};

// A celebrating or out-of-play disc whose timer is set to this goes back to
// the referee on its next frame.
constexpr int32_t kDiscHandBackTimer = 10000;
