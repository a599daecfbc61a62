// What the special phases of fighters outside the roster share: steering the
// effects that ride the disc, and the flight angle their state logic keeps
// for the flight of the same frame.
#include "effects/effect_pools.h"
#include "shell/game_random.h"
#include "world/match_world.h"

void MatchWorld::turnDiscFollowers(int32_t kind, float angle) {
    const SlotRange band = kEffectPoolLayout[kind].neutral;
    EffectSlot* pool = effectPools.pool(kind);
    for (int slot = band.first; slot <= band.last; ++slot) {
        if (pool[slot].active) pool[slot].angle = angle;
    }
}

float MatchWorld::keepCourtFlightAngle() {
    discFlightAngle = computeAngle(disc.x, disc.y, disc.x + disc.vx, disc.y + disc.vy);
    return discFlightAngle;
}

// z grows downward, so the point one frame on is at z - vz.
float MatchWorld::keepSideFlightAngle() {
    discFlightAngle = computeAngle(disc.x, disc.z, disc.x + disc.vx, disc.z - disc.vz);
    return discFlightAngle;
}

// A streak thrown back against the flight from about the disc.
void MatchWorld::spawnBackStreak(float flightAngle) {
    const int xDraw = gameRand() % 40;
    const int yDraw = gameRand() % 40;
    const int speedDraw = gameRand() % 10;
    spawnStreakParticle(disc.x + static_cast<float>(xDraw - 20), disc.y + static_cast<float>(yDraw - 20), disc.z,
                        0.8f, 0.4f, 0.0f, static_cast<float>(5 + speedDraw), flightAngle + 180.0f);
}
