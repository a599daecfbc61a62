// Kind 21's own update pair, which the system effects also run over the
// ring slice under the court marks.
#include "world/match_world.h"

void MatchWorld::tickEffectKind21(int32_t slot) { tickEffect(EffectFlashRing, slot); }
void MatchWorld::moveEffectKind21(int32_t slot) { moveEffect(EffectFlashRing, slot); }
