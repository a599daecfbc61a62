#pragma once
// A headless match world with fighter J on both sides.
#include "support/machine_fighter_world.h"

using FighterJWorld = MachineFighterWorld<Fighter::J>;
