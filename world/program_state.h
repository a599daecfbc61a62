#pragma once
// What outlives every match: the throw-sound latch of each fighter machine
// copy, the counters of each CPU control and the history position of each
// command reader. They belong to the
// running program rather than to a match, so no reset of the world touches
// them; the world owns them so that a second world (a test's, a bench's)
// starts from zero as the program does.
#include <cstdint>

#include "fighters/control/command_profiles.h"
#include "world/player_record.h"

// The three copies of every fighter machine, each with its own latch.
enum class MachineCopy : int32_t { Left, Right, Cpu };
constexpr int kMachineCopyCount = 3;
// Fighters J, C and D (Fighter::J to Fighter::D) have machines.
constexpr int kMachineFighterCount = 3;

// Each CPU control's own call count and reaction jitter. The count is
// unsigned so that it wraps instead of overflowing after years of calls.
struct CpuCounters {
    uint32_t ticks = 0;
    int32_t jitter = 0;  // 0..5
};

struct ProgramState {
    uint8_t throwSoundLatches[kMachineFighterCount][kMachineCopyCount] = {};
    CpuCounters cpuCounters[kMachineFighterCount] = {};
    // The entry each command reader writes next; every call advances it.
    int32_t commandHistoryIndex[kCommandReaderCount] = {};

    uint8_t& throwSoundLatch(FighterKind kind, MachineCopy copy)
    {
        return throwSoundLatches[kind - Fighter::J][static_cast<int>(copy)];
    }
    CpuCounters& cpuCountersOf(FighterKind kind) { return cpuCounters[kind - Fighter::J]; }
};
