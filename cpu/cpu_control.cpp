// The CPU controls of the fighters that can be the CPU opponent: one frame
// (prologue and band dispatch) for all three, each with its own counters and
// profile.
#include "cpu/cpu_turn.h"
#include "fighters/machine/cpu_controls.h"
#include "shell/game_random.h"

namespace {

// The bands by the context's upper end.
constexpr CommandContext kFreeBandLast = 9;
constexpr CommandContext kAirHoldLast = 20;
constexpr CommandContext kGroundHoldLast = 30;
constexpr CommandContext kJumpLast = 40;
constexpr CommandContext kGoalLineLast = 50;
constexpr CommandContext kDashLast = 60;
constexpr CommandContext kSpecialStatesLast = 120;

constexpr uint32_t kJitterEvery = 10;
constexpr uint32_t kStanceEvery = 240;
constexpr float kStanceNearGoalX = 100.0f;

void runCpuControl(MatchWorld& w, const CpuProfile& f, CommandContext context, int32_t side)
{
    // Prologue: count the call, renew the jitter, take the reaction time.
    CpuCounters& counters = w.programState.cpuCountersOf(f.kind);
    counters.ticks += 1;
    if (counters.ticks % kJitterEvery == 0) counters.jitter = gameRand() % 6;
    const int32_t threshold = w.cpu.level + counters.jitter + 10;

    // The stance: pressing forward is likelier while the opponent stands at
    // its own goal line, and never for a weak CPU.
    if (counters.ticks % kStanceEvery == 0) {
        const int32_t L = w.cpu.level;
        if (w.players[kLeftSide].x < kStanceNearGoalX && gameRand() % 100 >= L * 5 + f.pressForwardA) {
            w.cpu.pressForward = 1;
        } else {
            w.cpu.pressForward = gameRand() % 100 >= L * 2 + f.pressForwardB ? 1 : 0;
        }
    }

    CpuTurn t(w, f, side, threshold);
    if (context <= kFreeBandLast)
        cpuFreeBand(t);
    else if (context <= kAirHoldLast)
        cpuAirHoldBand(t);
    else if (context <= kGroundHoldLast)
        cpuGroundHoldBand(t);
    else if (context <= kJumpLast)
        cpuJumpBand(t);
    else if (context <= kGoalLineLast)
        cpuGoalLineBand(t);
    else if (context <= kDashLast)
        cpuDashBand(t);
    else if (context <= kSpecialStatesLast && f.specialStateBands)
        cpuSpecialStateBand(t, context);
    // Anything above only counts the call.
}

}  // namespace

void cpuControlJ(MatchWorld& world, CommandContext context, int32_t side) { runCpuControl(world, kCpuJ, context, side); }

void cpuControlD(MatchWorld& world, CommandContext context, int32_t side) { runCpuControl(world, kCpuD, context, side); }

void cpuControlC(MatchWorld& world, CommandContext context, int32_t side) { runCpuControl(world, kCpuC, context, side); }

bool cpuAimJ(MatchWorld& world, int32_t side, int32_t& threshold) { return runCpuAim(world, kCpuJ.aim, side, threshold); }

bool cpuAimD(MatchWorld& world, int32_t side, int32_t& threshold) { return runCpuAim(world, kCpuD.aim, side, threshold); }

bool cpuAimC(MatchWorld& world, int32_t side, int32_t& threshold) { return runCpuAim(world, kCpuC.aim, side, threshold); }
