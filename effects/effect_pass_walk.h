#pragma once
// Walks one effect pass: every slot of every step in order, from the first
// slot of a range to the last, handing each slot that is live when the walk
// reaches it to `visit(step, slot)`. Liveness is read at that moment, so a
// slot that an earlier visit filled is visited if its range comes later, and
// one that an earlier visit freed is skipped.
#include <span>

#include "effects/effect_passes.h"
#include "world/match_world.h"

template <class Visit>
void forEachLiveSlot(const MatchWorld& w, std::span<const EffectPassStep> steps, Visit&& visit) {
    for (const EffectPassStep& step : steps) {
        for (int32_t slot = step.slots.first; slot <= step.slots.last; ++slot) {
            bool live = false;
            switch (step.pool) {
            case PassPool::Effect:
                live = step.kind < kSmallEffectKindCount ? w.effectPools.smallPool(step.kind)[slot].active != 0
                                                         : w.effectPools.pool(step.kind)[slot].active != 0;
                break;
            case PassPool::GoalConfetti: live = w.confetti[slot].active != 0; break;
            case PassPool::Debris: live = w.debris[slot].active != 0; break;
            case PassPool::ScreenFlash: live = w.screenFlashes[slot].active != 0; break;
            case PassPool::CutIn: live = w.cutIns[slot].active != 0; break;
            }
            if (live) visit(step, slot);
        }
    }
}
