#pragma once
// Fighter J's own special states (100-152); the common states are named in
// world/action_state.h.
#include "world/action_state.h"

struct ActionJ {
    enum : ActionState {
        GroundReturn = 100,       // the return from standing
        GroundReturnFollow = 101, // its follow-up
        AirReturn = 110,          // the return in the air
        AirReturnFollow = 111,    // its follow-up
        TripleThrow = 130,        // from the ready-to-throw state
        GroundSuper = 140,
        SuperCharge = 141,        // the smash's charge
        SuperSmash = 142,
        SuperCatch = 143,         // the catch of the ground super
        AirSuper = 150,
        AirSuperFollow = 151,
    };
};
