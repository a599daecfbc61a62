// Fighter B2's high bounce (155): the slam bursts up from the court and flies
// as the high lob, with smoke and flares trailing it up and to the side.
#include "effects/effect_kind.h"
#include "shell/game_random.h"
#include "world/match_world.h"

void MatchWorld::discLogicB2SlamBounce() {
    const float a = keepSideFlightAngle();
    if (disc.timer % 2 == 0) {
        const int smokeAngle = gameRand() % 360;
        spawnNeutralEffect(EffectSmokePuff, 0, static_cast<float>(smokeAngle), disc.x, disc.y - 100.0f,
                           disc.z + 100.0f, 0, 0.5f, 0.5f, 0.5f);
        const int flareAngle = gameRand() % 360;
        spawnNeutralEffect(EffectFlareBehind, 0, static_cast<float>(flareAngle), disc.x, disc.y - 150.0f,
                           disc.z + 150.0f, 0, 1.0f, 0.4f, 0.1f);
    }
    if (disc.timer % 4 == 0) {
        spawnNeutralEffect(EffectImpactRing, 0, 15.0f, disc.x, disc.y, 0.0f, 0, 0.9f, 0.7f, 0.5f);
        const int yDraw = gameRand() % 40;
        spawnNeutralEffect(EffectSlowingSpark, 0, a, disc.x, disc.y + static_cast<float>(yDraw - 20), disc.z, 20, 1.0f,
                           0.7f, 0.3f);
    }
    disc.catchable = 1;
    disc.timer += 1;
}
