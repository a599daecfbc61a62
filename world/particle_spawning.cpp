#include "world/match_world.h"

void MatchWorld::spawnDotParticle(float x, float y, float z, float red, float green, float blue, float speed,
                                  float verticalSpeed, float angle) {
    for (DotParticle& d : dots) {
        if (d.active) continue;
        d.active = 1;
        d.x = x;
        d.y = y;
        d.z = z;
        d.red = red;
        d.green = green;
        d.blue = blue;
        d.speed = speed;
        d.vz = verticalSpeed;
        d.angle = angle;
        return;
    }
}

void MatchWorld::spawnStreakParticle(float x, float y, float z, float red, float green, float blue, float speed,
                                     float angle) {
    for (StreakParticle& s : streaks) {
        if (s.active) continue;
        s.active = 1;
        s.timer = 0;
        s.x = x;
        s.y = y;
        s.z = z;
        s.red = red;
        s.green = green;
        s.blue = blue;
        s.speed = speed;
        s.angle = angle;
        return;
    }
}
