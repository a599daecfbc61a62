// Kind 21's own update pair, shared by every slice of its pool that moves:
// a ring that lives 18 frames and does not move.
#include "world/match_world.h"

namespace {
constexpr EffectKind kRingKind = 21;
constexpr int32_t kRingLife = 18;
}  // namespace

void MatchWorld::tickEffectKind21(int32_t slot) {
    EffectSlot& s = effectPools.pool(kRingKind)[slot];
    s.timer += 1;
    if (s.timer >= kRingLife) s.active = 0;
}

void MatchWorld::moveEffectKind21(int32_t) {}
