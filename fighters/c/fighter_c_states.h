#pragma once
// Fighter C's special states by name.
#include "world/action_state.h"

struct FighterCState {
    enum : ActionState {
        AuraStance = 100,
        AuraHold = 101,
        AuraThrow = 102,
        AuraThrowUp = 103,
        AuraThrowDown = 104,
        AuraPushBack = 105,
        AuraStanceRebound = 106,
        AuraHoldRebound = 107,
        AirAuraStance = 110,
        AirAuraHold = 111,
        AirDive = 112,
        AirPushBack = 115,
        AirThrowSpecial = 120,
        SteeredThrow = 130,
        SuperThrow = 140,
        SuperWatch = 141,
        SuperStop = 148,
        AirSuper = 150,
        AirSuperFlight = 151,
        AirSuperEnd = 152,
    };
};
