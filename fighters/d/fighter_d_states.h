#pragma once
// Fighter D's own special states (100-150); the common states, its airborne
// Fall and FallAfterDownJump among them, are named in world/action_state.h.
#include "world/action_state.h"

struct ActionD {
    enum : ActionState {
        SpecialThrow = 100,    // from the ready-to-throw state
        AirSpecialThrow = 101, // from the air hold
        Smash = 110,           // the swing that hits an incoming disc back
        SmashFollow = 111,     // its follow-through after a hit
        Dive = 120,            // the jump that turns into a plunge
        Shockwave = 121,       // on landing from the dive
        ShockwaveFollow = 122, // its follow-through after a hit
        Meteor = 140,          // the ground super's start
        MeteorCharge = 141,
        MeteorStrike = 142,
        AirSuperThrow = 150,
    };
};
