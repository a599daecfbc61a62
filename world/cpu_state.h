#pragma once
#include <cstdint>

// The CPU control's current plan: a random draw its rules read, a code that
// a state of the CPU copy reads as held keys (the lists below, one per
// PlanStick: the fighter's description gives the stick of each state), or
// one of the signals named in CpuPlans. Forward is toward the opponent, back
// toward the own goal line; any code outside a stick's list holds no key.
using CpuPlan = int32_t;
struct CpuPlans {
    enum : CpuPlan {
        DashJump = 10,      // the dash band leaves the dash for a jump once it has run 3 frames
        // Fighter C's steered states, read with the eight directions: the
        // aura comes to rest, the hovering air super shoots (DashJump's number).
        Stop = 10,
        JumpSuper = 100,    // the jump carries out the fighter's first jump special
        JumpSpecial = 110,  // the jump carries out the fighter's second jump special
        KeepHolding = 1000, // the hold band lets the hold run on
    };
};

// A lob's drift and length, 3 x row + column: rows up, level, down the
// court; columns the far goal line, the middle, just past the centre line.
struct PlanLobGrid {
    enum : CpuPlan {
        UpFar, UpMiddle, UpShort,
        LevelFar, LevelMiddle, LevelShort,
        DownFar, DownMiddle, DownShort,
    };
};
struct PlanPlainThrow {
    enum : CpuPlan { Straight = 0, Up = 1, ForwardUp = 2, ForwardDown = 3, Down = 4 };
};
// Up or down the court; the UpDownBack stick also knows Back.
struct PlanUpDown {
    enum : CpuPlan { Level = 0, Up = 1, Down = 2, Back = 3 };
};
struct PlanBackForward {
    enum : CpuPlan { Back = 1, Forward = 2 };
};
// The eight screen directions, from right on clockwise (y grows down);
// left and right are the screen's on either side.
struct PlanDirection {
    enum : CpuPlan { Right = 1, DownRight, Down, DownLeft, Left, UpLeft, Up, UpRight };
};
// A drop point in the opponent's half.
struct PlanDropPoint {
    enum : CpuPlan { UpForward = 1, UpBack, DownForward, DownBack, Up, Down, Forward, Back };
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
