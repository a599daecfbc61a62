#pragma once
#include <cstdint>

// The CPU control's current plan and random draw (1000 = idle).
using CpuPlan = int32_t;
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
