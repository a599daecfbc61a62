/*
 * Spreads n dot particles from one point, drawing each particle's angle, rise and speed from the
 * game's random sequence.
 */
#include "fighters/control/dot_burst.h"

#include "shell/game_random.h"
#include "world/match_world.h"

void spawnDotBurst(MatchWorld& world, int n, float x, float y, float z, float red, float green,
                   float blue, int speedRange, int riseBase) {
    for (int i = 0; i < n; ++i) {
        const int angle = gameRand() % 360;
        const int rise = gameRand() % 5 + riseBase;
        // speedRange must not be zero; with the disc hit's 20 and 8, speed runs 0 to 19 and rise 8
        // to 12.
        const int speed = gameRand() % speedRange;
        world.spawnDotParticle(x, y, z, red, green, blue, static_cast<float>(speed),
                               static_cast<float>(-rise), static_cast<float>(angle));
    }
}
