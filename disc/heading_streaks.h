#pragma once
// The streaks that follow the disc's heading: the neutral band of the
// EffectDiscStreak pool, which the disc's flight turns, reflects and ends.
#include "effects/effect_pools.h"

// Calls `step` on each live streak of that band, in slot order.
template <typename Step>
void forEachHeadingStreak(EffectPools& pools, Step step) {
    constexpr SlotRange band = kEffectPoolLayout[EffectDiscStreak].neutral;
    EffectSlot* pool = pools.pool(EffectDiscStreak);
    for (int slot = band.first; slot <= band.last; ++slot) {
        if (pool[slot].active) step(pool[slot]);
    }
}
