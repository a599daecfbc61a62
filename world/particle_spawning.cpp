/*
 * Puts dot and streak particles into the world's fixed arrays, each in the first free slot
 * anywhere in its array, marked active with the given values.
 */
#include "effects/free_slot.h"
#include "world/match_world.h"

void MatchWorld::spawnDotParticle(float x, float y, float z, float red, float green, float blue, float speed,
                                  float verticalSpeed, float angle) {
    DotParticle* d = firstFreeSlot(dots, 0, kDotParticleCount - 1);
    // A null slot means the array is full; the new particle is then dropped and no live one is
    // overwritten.
    if (!d) return;
    *d = DotParticle{.active = 1, .x = x, .y = y, .z = z, .angle = angle, .speed = speed, .vz = verticalSpeed,
                     .red = red, .green = green, .blue = blue};
}

void MatchWorld::spawnStreakParticle(float x, float y, float z, float red, float green, float blue, float speed,
                                     float angle) {
    StreakParticle* s = firstFreeSlot(streaks, 0, kStreakParticleCount - 1);
    // Members not named keep their defaults.
    if (!s) return;
    *s = StreakParticle{.active = 1, .timer = 0, .angle = angle, .x = x, .y = y, .z = z, .speed = speed,
                        .red = red, .green = green, .blue = blue};
}
