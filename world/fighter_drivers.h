#pragma once
// What runs for each FighterKind: its action-state machine on the left side,
// on the right side under a player and on the right side under the CPU, its
// movement on either side, and the filling of its command table per side.
// A machine or command table that is not built yet is a null entry: a side
// whose machine is null does nothing in its step (not even its movement), a
// null command table leaves the side's table as it is. A kind without a row
// has no fighter to run.
#include <cstdint>

#include "world/match_world.h"

using FighterSideStep = void (MatchWorld::*)(int32_t side);

struct FighterDrivers {
    FighterSideStep machineLeft;
    FighterSideStep machineRight;  // the right side under a player
    FighterSideStep machineCpu;    // the right side under the CPU opponent
    FighterSideStep moveLeft;
    FighterSideStep moveRight;     // the same under a player or the CPU
    FighterSideStep initCommandsLeft;
    FighterSideStep initCommandsRight;
};

// The row of fighters J, C and D (a machine fighter's row is in its
// description); null for any other kind.
const FighterDrivers* fighterDrivers(FighterKind fighterKind);
