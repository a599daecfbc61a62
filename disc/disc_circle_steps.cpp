// The circling flight and the grind along a side wall that the circling
// throws share.
#include <cmath>

#include "effects/effect_kind.h"
#include "shell/game_random.h"
#include "world/match_world.h"

// Turns the heading by turnRate before moving, so a constant turnRate traces a circle. drift
// shifts x for this frame only and is not stored in vx. For example, speed 10 at heading 90 gives
// vx 0 and vy 10, and x moves by drift alone.
void MatchWorld::circleStep(float drift) {
    disc.heading += disc.turnRate;
    const float radians = disc.heading * degreeFactor;
    disc.vx = std::cos(radians) * disc.speed;
    disc.vy = std::sin(radians) * disc.speed;
    disc.x += disc.vx + drift;
    disc.y += disc.vy;
    stepDiscBox();
}

// The disc keeps its motion along the wall; only its y is held on the line.
void MatchWorld::wallGrind() {
    // Only a disc touching the top or bottom line is pushed one pixel clear, to 11 below the top
    // or 17 above the bottom. Elsewhere the method returns before any effect or random draw.
    if (disc.y - 10.0f <= court.top)
        disc.y = court.top + 10.0f + 1.0f;
    else if (disc.y + 16.0f >= court.bottom)
        disc.y = court.bottom - 16.0f - 1.0f;
    else
        return;
    // Three sparks fly at the negated heading, within 30 degrees either way.
    for (int i = 0; i < 3; ++i) {
        const int speedDraw = gameRand() % 24;
        const int riseDraw = gameRand() % 5;
        const int angleDraw = gameRand() % 60;
        spawnDotParticle(disc.x, disc.y, disc.z, 1.0f, 1.0f, 1.0f, static_cast<float>(speedDraw),
                         static_cast<float>(-(riseDraw + 2)), -(disc.heading + static_cast<float>(angleDraw - 30)));
    }
    const int xDraw = gameRand() % 40;
    const int yDraw = gameRand() % 40;
    const int speedDraw = gameRand() % 30;
    const int angleDraw = gameRand() % 60;
    spawnStreakParticle(disc.x + static_cast<float>(xDraw - 20), disc.y + static_cast<float>(yDraw - 20), disc.z, 0.8f,
                        0.8f, 0.0f, static_cast<float>(speedDraw), -(disc.heading + static_cast<float>(angleDraw - 30)));
    if (gameRand() % 4 == 0) {
        const int flashAngle = gameRand() % 360;
        spawnNeutralEffect(EffectWallFlash, 0, static_cast<float>(flashAngle), disc.x, disc.y, 0.0f, 0, 0.0f, 0.0f,
                           0.0f);
    }
    // Each grinding frame restarts the shake at four frames.
    screenShake.amplitude = 2;
    screenShake.active = 1;
    screenShake.framesLeft = 4;
}
