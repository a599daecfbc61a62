// The draining rebound (134): fighter H's stopped super corkscrew flies back
// at the side it first heads for, empties that side's gauge, slows, turns
// and speeds off toward the other end. It passes through fighters and cannot be
// caught; a fighter who stops it again while its speed is at most 100 starts
// it over.
#include "effects/effect_kind.h"
#include "shell/game_random.h"
#include "world/match_world.h"

namespace {
constexpr float kReboundPull = 0.7f;         // toward the far end, every frame
constexpr float kSpeedPerRebound = 60.0f;    // the fighters stop it again only up to 100
constexpr float kFastRebound = 100.0f;       // from here on it leaves far more steeply
}  // namespace

void MatchWorld::discLogicDrainingRebound() {
    disc.catchable = 0;
    setDiscEvent(DiscEvent::PassThrough);
    setDiscEvent(DiscEvent::NoCatch);
    disc.timer += 1;
    if (disc.timer == 1) {
        // heading holds the side that stopped it: 0 or more sends it left.
        const bool towardLeft = disc.heading >= 0.0f;
        players[towardLeft ? kLeftSide : kRightSide].powerGauge = 0.0f;
        const int speedDraw = gameRand() % 6;
        disc.vx = towardLeft ? static_cast<float>(-(16 + speedDraw)) : static_cast<float>(16 + speedDraw);
        const bool down = gameRand() % 2 == 0;
        const int sizeDraw = gameRand() % 4;
        const float size = static_cast<float>((disc.speed >= kFastRebound ? 16 : 6) + sizeDraw);
        disc.vy = down ? size : -size;
        disc.z = -10.0f;
        disc.speed += kSpeedPerRebound;
    }
    if (disc.timer % 3 == 0)
        spawnNeutralEffect(EffectImpactRing, 0, 0.0f, disc.x, disc.y, disc.z, 0, 1.0f, 0.8f, 0.6f);
}

void MatchWorld::discFlightDrainingRebound() {
    disc.x += disc.vx;
    disc.y += disc.vy;
    stepDiscBox();
    const bool pulledRight = disc.heading >= 0.0f;
    disc.vx += pulledRight ? kReboundPull : -kReboundPull;
    const float sparkAngle = pulledRight ? 180.0f : 0.0f;
    for (int i = 0; i < 3; ++i) {
        const int speedDraw = gameRand() % 24;
        const int riseDraw = gameRand() % 5;
        spawnDotParticle(disc.x, disc.y, disc.z, 1.0f, 1.0f, 1.0f, static_cast<float>(speedDraw),
                         static_cast<float>(-(riseDraw + 2)), sparkAngle);
        const int xDraw = gameRand() % 40;
        const int yDraw = gameRand() % 40;
        const int greenDraw = gameRand() % 10;
        const int streakSpeedDraw = gameRand() % 30;
        spawnStreakParticle(disc.x + static_cast<float>(xDraw - 20), disc.y + static_cast<float>(yDraw - 20), disc.z,
                            0.0f, 1.0f - 0.1f * static_cast<float>(greenDraw), 1.0f,
                            static_cast<float>(streakSpeedDraw), sparkAngle);
    }
    const int angleDraw = gameRand() % 360;
    spawnNeutralEffect(EffectTurningWisp, 0, static_cast<float>(angleDraw), disc.x, disc.y, disc.z, 0, 0.2f, 1.0f,
                       0.4f);
    if (!parkAtGoalEnd()) bounceOffWall();
}
