#pragma once
#include <cstdint>

// Counters that freeze parts of the world update. Each is raised where a hit,
// throw or special happens and lowered by one where it is tested.
struct MatchTimers {
    int32_t hitStopFrames = 0;        // whole-world freeze
    int32_t sideFreezeFrames[2] = {}; // per-side fighter freeze
    int32_t discDelayFrames = 0;      // disc logic delay; rests at -1 in play
};
