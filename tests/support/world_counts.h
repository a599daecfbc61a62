#pragma once
// Counts the tests read off a world: live slots of a pool and pending sounds.
#include <iterator>

#include "world/match_world.h"

// How many records of a pool (particles, rubble, ...) are active.
template <typename Record, std::size_t N>
int activeCount(const Record (&pool)[N]) {
    int n = 0;
    for (const Record& r : pool) n += r.active ? 1 : 0;
    return n;
}

// How many requests for the sound are waiting in the queue.
inline int pendingSoundCount(const MatchWorld& world, int id) {
    int n = 0;
    for (const SoundRequest& r : world.soundQueue) n += (r.pending && r.soundId == id) ? 1 : 0;
    return n;
}
