#pragma once
// A headless match world with fighter C on both sides.
#include "support/machine_fighter_world.h"

using FighterCWorld = MachineFighterWorld<Fighter::C>;
