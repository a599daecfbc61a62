#pragma once
#include <cstdint>

// The CPU control's current plan: a random draw its rules read, a direction
// code 1..8, or one of the signals named below.
using CpuPlan = int32_t;
struct CpuPlans {
    enum : CpuPlan {
        DashJump = 10,      // the dash band leaves the dash for a jump once it has run 3 frames
        JumpSuper = 100,    // the jump carries out the fighter's first jump special
        JumpSpecial = 110,  // the jump carries out the fighter's second jump special
        KeepHolding = 1000, // the hold band lets the hold run on
    };
};
// The CPU opponent's strength, 7..20.
using CpuLevel = int32_t;

struct CpuState {
    CpuPlan plan = 0;
    CpuLevel level = 0;
    // Working values of the CPU control.
    float heading = 0;
    float distance = 0;
    uint8_t pressForward = 0;  // attack latch: set from the level every 240 frames
};

// Holds the program's one thread for a number of milliseconds: the CPU's
// hesitation and one of its aim's reactions. Null means the platform's sleep;
// tests put a counter here.
using ThreadPause = void (*)(int32_t milliseconds);
