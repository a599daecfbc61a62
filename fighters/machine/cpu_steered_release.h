#pragma once
// The CPU copy's frame end, one rule for every machine fighter: the release
// of a steered throw flying as the right side's, fighter C's own or one that
// a reverse throw sent back.
#include "fighters/machine/fighter_copy.h"

// Nothing unless the disc flies as the right side's steered throw. Otherwise
// the disc's x distance from the opponent goes into the prediction; far off
// the CPU holds button C, close by it lets go, and in between it lets go one
// frame in twenty. Letting go draws the way the disc turns on its next update.
void cpuSteeredDiscRelease(FighterCopy& c);
