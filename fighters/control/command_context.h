#pragma once
// The number a fighter state passes to its command reader (or the CPU
// control) every frame to say which commands may start from that state. The
// reader works by bands: every value up to a band's upper end selects it.
#include <cstdint>

using CommandContext = int32_t;

struct Context {
    enum : CommandContext {
        Standing = 0,         // walks, jumps, dashes, the deflect, the ground specials
        AirHold = 10,         // the air throws of the air hold
        ReadyToThrow = 30,    // the ground throws of the ready-to-throw state
        Air = 31,             // the air specials
        LateJump = 32,        // the air specials and fighter C's stop in the air
        PastGoalLine = 41,    // the dash-charge off the own goal line
        SuperFollowUp = 51,   // fighter C's super throw: its follow-up 148
        EarlyDash = 60,       // the aimed dash jump of fighters J and D (and of C's CPU control)
        EarlyDashC = 70,      // fighter C's aimed dash jump
        RecordOnly = 99999,   // record the frame's input, start nothing
        RecordOnlyLate = 999999, // the same, from the late frames of a dash
    };
};

// The contexts only fighter C's CPU-controlled machine passes to its CPU
// control, from its special states, to ask for a stick direction or a
// follow-up (the human copies record their input there instead).
struct CpuContext {
    enum : CommandContext {
        DiscDirection = 70,      // the aura stance and its rebound: toward the disc
        Row = 80,                // the aura hold and its rebound: up or down the court
        AirDiscDirection = 90,   // the air aura stance
        AirRow = 100,            // the air aura hold
        SuperFollowUp = 110,     // the super throw's watch: its stop 148
        OpponentDirection = 120, // the air super's disc: toward the opponent
    };
};
