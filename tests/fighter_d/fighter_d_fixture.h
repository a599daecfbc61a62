#pragma once
// A headless match world with fighter D on both sides.
#include "support/machine_fighter_world.h"

using FighterDWorld = MachineFighterWorld<Fighter::D>;
