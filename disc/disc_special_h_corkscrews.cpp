// Fighter H's corkscrews (129 and the super 133): both circle by the heading
// while drifting along x, and grind along a side wall instead of bouncing.
#include <cmath>

#include "disc/side_wall.h"
#include "effects/effect_kind.h"
#include "shell/game_random.h"
#include "world/match_world.h"

namespace {
constexpr float kCorkscrewDriftGrowth = 1.04f;
constexpr float kSuperDriftShare = 0.4f;

float drawn(int value) { return static_cast<float>(value); }
}  // namespace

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
    const DiscWall wall = sideWallMet(disc, court);
    if (wall == DiscWall::None) return;
    disc.y = wallLineY(court, wall == DiscWall::Top);
    for (int i = 0; i < 3; ++i) {
        const int speedDraw = gameRand() % 24;
        const int riseDraw = gameRand() % 5;
        const int angleDraw = gameRand() % 60;
        spawnDotParticle(disc.x, disc.y, disc.z, 1.0f, 1.0f, 1.0f, drawn(speedDraw), drawn(-(riseDraw + 2)),
                         -(disc.heading + drawn(angleDraw - 30)));
    }
    const int xDraw = gameRand() % 40;
    const int yDraw = gameRand() % 40;
    const int speedDraw = gameRand() % 30;
    const int angleDraw = gameRand() % 60;
    spawnStreakParticle(disc.x + drawn(xDraw - 20), disc.y + drawn(yDraw - 20), disc.z, 0.8f, 0.8f, 0.0f,
                        drawn(speedDraw), -(disc.heading + drawn(angleDraw - 30)));
    if (gameRand() % 4 == 0) {
        const int flashAngle = gameRand() % 360;
        spawnNeutralEffect(EffectWallFlash, 0, drawn(flashAngle), disc.x, disc.y, 0.0f, 0, 0.0f, 0.0f, 0.0f);
    }
    shakeScreen(2, 4);
}

void MatchWorld::corkscrewDot(float red, float green, float blue) {
    const int xDraw = gameRand() % 40;
    const int yDraw = gameRand() % 40;
    const int angleDraw = gameRand() % 20;
    spawnDotParticle(disc.x + drawn(xDraw - 20), disc.y + drawn(yDraw - 20), disc.z, red, green, blue, -12.0f, -6.0f,
                     disc.heading + drawn(angleDraw - 10));
}

// 129: every effect is timed by the timer as the frame found it.
void MatchWorld::discLogicHCorkscrew() {
    const int32_t t = disc.timer;
    if (t % 8 == 0) requestSound(Sound::DiscHCorkscrew);
    corkscrewDot(0.4f, 0.4f, 1.0f);
    corkscrewDot(0.4f, 0.4f, 1.0f);
    if (t % 2 == 0) {
        const int angleDraw = gameRand() % 360;
        spawnNeutralEffect(EffectShrinkingGlow, 0, drawn(angleDraw), disc.x, disc.y, disc.z, 8, 0.4f, 1.0f, 0.2f);
    }
    if (t % 6 == 0) spawnNeutralEffect(EffectImpactRing, 0, 0.0f, disc.x, disc.y, disc.z, 0, 1.0f, 0.8f, 0.6f);
    disc.catchable = 0;
    disc.timer += 1;
}

// The drift is used before it grows, so it doubles about every 18 frames.
void MatchWorld::discFlightHCorkscrew() {
    circleStep(disc.specialParam);
    disc.specialParam *= kCorkscrewDriftGrowth;
    if (!parkAtGoalEnd()) wallGrind();
}

// 133: passes through fighters, cannot be caught, and keeps the thrower's
// gauge (the side speed's sign names) empty every frame.
void MatchWorld::discLogicHSuperCorkscrew() {
    disc.catchable = 0;
    setDiscEvent(DiscEvent::PassThrough);
    setDiscEvent(DiscEvent::NoCatch);
    disc.timer += 1;
    players[disc.speed >= 0.0f ? kLeftSide : kRightSide].powerGauge = 0.0f;
    if (disc.timer % 6 == 0)
        spawnNeutralEffect(EffectImpactRing, 0, 0.0f, disc.x, disc.y, disc.z, 0, 1.0f, 0.8f, 0.6f);
}

void MatchWorld::discFlightHSuperCorkscrew() {
    circleStep(kSuperDriftShare * disc.speed);
    const int wispAngle = gameRand() % 360;
    spawnNeutralEffect(EffectTurningWisp, 0, drawn(wispAngle), disc.x, disc.y, disc.z, 0, 0.2f, 1.0f, 0.4f);
    if (disc.timer % 2 == 0) {
        const int angleDraw = gameRand() % 360;
        spawnNeutralEffect(EffectShrinkingGlow, 0, drawn(angleDraw), disc.x, disc.y, disc.z, 8, 1.0f, 1.0f, 1.0f);
    }
    const bool forward = disc.speed >= 0.0f;
    for (int i = 0; i < 3; ++i) {
        corkscrewDot(1.0f, 1.0f, 0.0f);
        const int greenDraw = gameRand() % 10;
        const int speedDraw = gameRand() % 40;
        spawnStreakParticle(disc.x, disc.y, disc.z, 0.0f, 1.0f - 0.1f * drawn(greenDraw), 1.0f, drawn(speedDraw),
                            forward ? 180.0f : 0.0f);
    }
    if (disc.timer % 3 == 0)
        spawnNeutralEffect(EffectWideSmear, 0, forward ? 0.0f : 180.0f, disc.x, disc.y, disc.z, 3, 0.2f, 1.0f, 0.4f);
    if (!parkAtGoalEnd()) wallGrind();
}
