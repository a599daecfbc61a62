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
    };
};

// A celebrating or out-of-play disc whose timer is set to this goes back to
// the referee on its next frame.
constexpr int32_t kDiscHandBackTimer = 10000;
