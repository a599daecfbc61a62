#pragma once
// The special states and disc phases of the fighters as the CPU opponent
// names them: the states its controls start and the special throws its aim
// answers. The fighters' own files name them for their machines; the numbers
// are the same.
#include "disc/disc_phase.h"
#include "world/action_state.h"

struct CpuStarts {
    enum : ActionState {
        JGroundSpecial = 100,  // fighter J's special on the ground
        JAirSpecial = 110,     // J's special in a jump
        JHoldSpecial = 130,    // J's special from the ground hold
        JGroundSuper = 140,
        JAirSuper = 150,

        DGroundHoldSpecial = 100,
        DAirHoldSpecial = 101,
        DCatchSpecial = 110,   // D's special at a disc flying into reach
        DAirSpecial = 120,     // D's special in a jump
        DGroundHoldSuper = 140,
        DAirHoldSuper = 150,

        CAuraStance = 100,
        CAirAuraStance = 110,
        CAirThrowSpecial = 120,
        CSteeredThrow = 130,
        CSuperThrow = 140,
        CSuperStop = 148,      // the super throw's follow-up
        CAirSuper = 150,
    };
};

// Disc phases the CPU rules test.
struct CpuDiscPhase {
    enum : DiscPhase {
        // Discs the catching jumps leave alone.
        JumpThrowDown = Disc::JumpThrowDown,
        Tossed = Disc::Tossed,
        SpecialA157 = 157,
        // Special throws the close-disc dash leaves alone.
        Special100 = 100,
        Special131 = 131,
        Special132 = 132,
        Special141 = 141,
        // The CPU side's own steered throw (fighter C's 130 from the right).
        RightSteeredThrow = 107,
    };
};

// Opponent states the rules look at.
constexpr ActionState kOpponentAirCatch = Action::AirHold;
