#pragma once

// The first slot of pool[first..last] whose active byte is clear, or nullptr
// when every slot of the range is live. Every spawner of the match world
// scans its range this way, from the first slot up, and drops its request
// silently on nullptr.
template <typename Slot>
Slot* firstFreeSlot(Slot* pool, int first, int last) {
    for (int i = first; i <= last; ++i)
        if (!pool[i].active) return &pool[i];
    return nullptr;
}
