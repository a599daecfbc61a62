#pragma once
// Fighter C's own special states (100-152); the common states are named in
// world/action_state.h.
#include "world/action_state.h"

// The aura states catch the disc in a wide box and throw it on; the super
// throw and the air super follow their disc.
struct ActionC {
    enum : ActionState {
        AuraStance = 100,
        AuraHold = 101,
        AuraThrowStraight = 102,
        AuraThrowUp = 103,      // curving up the court
        AuraThrowDown = 104,    // curving down the court
        AuraPushBack = 105,     // driven back by the disc the stance caught
        AuraStanceRebound = 106, // the stance thrown back off the centre barrier
        AuraHoldRebound = 107,   // the hold thrown back off the centre barrier
        AirAuraStance = 110,
        AirAuraHold = 111,
        AirAuraDive = 112,      // the air aura throw, driving the disc into the court
        AirAuraPushBack = 115,
        AirThrowSpecial = 120,  // a hop back and a low forward arc
        SteeredThrow = 130,     // flies straight while a button is held, then turns
        SuperThrow = 140,
        SuperWatch = 141,       // watching the super throw's disc
        SuperRelaunch = 142,    // straight on
        SuperRelaunchUp = 145,  // shifted 100 up the court
        SuperRelaunchDown = 146, // shifted 100 down the court
        SuperCharge = 147,
        SuperStop = 148,        // the disc stopped in mid-court
        AirSuperLob = 150,
        AirSuperHover = 151,    // hovering and steering the disc on the court
        AirSuperDrop = 152,
    };
};
