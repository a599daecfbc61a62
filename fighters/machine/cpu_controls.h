#pragma once
// The CPU opponent's decision step for one fighter: called by that fighter's
// CPU copy wherever a human copy reads its commands. The context names the
// situation (free, holding, jumping, dashing, ...); the control may start one
// move on the side's record and the world's CpuState. The descriptions name
// these; the CPU opponent defines them (cpu/cpu_control.cpp).
#include <cstdint>

#include "fighters/control/command_context.h"

class MatchWorld;

using CpuControlStep = void (*)(MatchWorld& world, CommandContext context, int32_t side);

void cpuControlJ(MatchWorld& world, CommandContext context, int32_t side);
void cpuControlD(MatchWorld& world, CommandContext context, int32_t side);
void cpuControlC(MatchWorld& world, CommandContext context, int32_t side);
