// Kind 21's own update pair, shared by every slice of its pool that moves:
// a ring that lives the frames of its rule row and does not move.
#include "effects/effect_rules.h"
#include "world/match_world.h"

void MatchWorld::tickEffectKind21(int32_t slot) {
    EffectSlot& s = effectPools.pool(EffectFlashRing)[slot];
    s.timer += 1;
    if (s.timer >= kEffectRules[EffectFlashRing].frames) s.active = 0;
}

void MatchWorld::moveEffectKind21(int32_t) {}
