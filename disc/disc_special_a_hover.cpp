// Fighter A's hovering circle (157): the disc rises to hover height and
// circles there, drifting along x, for eight seconds; then it drops as a
// knocked disc in a burst of debris.
#include <cmath>

#include "effects/effect_kind.h"
#include "shell/game_random.h"
#include "world/match_world.h"

namespace {
constexpr int32_t kHoverFrames = 480;
constexpr float kHoverTop = -55.0f;     // sinks back below this
constexpr float kHoverBottom = -50.0f;  // rises above this
constexpr float kHoverStep = 4.0f;
constexpr float kDriftGrowth = 1.04f;
// While fighter A holds the circle, it stays this far from the thrower's goal line.
constexpr ActionState kHoldingCircle = 151;
constexpr float kLeftHoldLimit = 50.0f;
constexpr float kRightHoldLimit = 590.0f;
constexpr int kDropSparkles = 50;

bool holdsCircle(const PlayerRecord& p) { return p.fighterKind == Fighter::A && p.actionState == kHoldingCircle; }
}  // namespace

void MatchWorld::discLogicAHoveringCircle() {
    const float a = keepCourtFlightAngle();
    for (int i = 0; i < 3; ++i) {
        const int xDraw = gameRand() % 60;
        const int yDraw = gameRand() % 60;
        const int speedDraw = gameRand() % 2;
        spawnStreakParticle(disc.x + static_cast<float>(xDraw - 30), disc.y + static_cast<float>(yDraw - 30), disc.z,
                            0.8f, 0.5f, 0.5f, static_cast<float>(speedDraw), a + 180.0f);
        const int dotXDraw = gameRand() % 60;
        const int dotYDraw = gameRand() % 60;
        const int riseDraw = gameRand() % 10;
        const int angleDraw = gameRand() % 180;
        spawnDotParticle(disc.x + static_cast<float>(dotXDraw - 30), disc.y + static_cast<float>(dotYDraw - 30),
                         disc.z, 1.0f, 0.6f, 0.6f, 0.0f, static_cast<float>(-riseDraw),
                         static_cast<float>(angleDraw));
    }
    disc.catchable = 1;
    disc.timer += 1;
    if (disc.timer >= kHoverFrames) dropHoveringCircle();
}

// The circle ends: the disc falls as a knocked disc (21), shedding ten pieces
// of debris in a star and a cloud of sparkles.
void MatchWorld::dropHoveringCircle() {
    disc.phase = Disc::KnockedOffHard;
    disc.timer = 0;
    disc.vx = 0.0f;
    disc.vy = 0.0f;
    disc.vz = 10.0f;
    const float x = disc.x, y = disc.y, z = disc.z;
    spawnNeutralEffect(EffectFlashRing, 0, 20.0f, x, y, z, 0, 0.6f, 0.6f, 1.0f);
    spawnNeutralEffect(EffectFlashRing, 0, 17.0f, x, y, z, 0, 1.0f, 1.0f, 0.6f);
    spawnNeutralEffect(EffectFlashRing, 0, 14.0f, x, y, z, 0, 0.6f, 0.6f, 1.0f);
    const int burstAngle = gameRand() % 360;
    spawnNeutralEffect(EffectTurningBurst, 0, static_cast<float>(burstAngle), x, y, z, 0, 1.0f, 0.6f, 0.2f);
    // Each piece: angle, spin, then red, green and blue, in that order.
    auto shedDebris = [&](float direction, float speed, float vz) {
        const int angleDraw = gameRand() % 360;
        const int spinDraw = gameRand() % 20;
        const int redDraw = gameRand() % 10;
        const int greenDraw = gameRand() % 10;
        const int blueDraw = gameRand() % 10;
        const float radians = direction * degreeFactor;
        spawnDebris(0, x, y, z, static_cast<float>(angleDraw), std::cos(radians) * speed, std::sin(radians) * speed,
                    vz, static_cast<float>(1 + spinDraw), 0.1f * static_cast<float>(redDraw),
                    0.1f * static_cast<float>(greenDraw), 0.1f * static_cast<float>(blueDraw));
    };
    for (int i = 0; i < 5; ++i) {
        shedDebris(72.0f * static_cast<float>(i), 1.0f, -14.0f);
        shedDebris(72.0f * static_cast<float>(i) + 36.0f, 1.5f, -10.0f);
    }
    for (int i = 0; i < kDropSparkles; ++i) {
        const int xDraw = gameRand() % 60;
        const int yDraw = gameRand() % 60;
        const int speedDraw = gameRand() % 10;
        const int angleDraw = gameRand() % 360;
        spawnStreakParticle(x + static_cast<float>(xDraw - 30), y + static_cast<float>(yDraw - 30), z, 0.5f, 0.5f,
                            0.9f, static_cast<float>(speedDraw), static_cast<float>(angleDraw));
        const int dotXDraw = gameRand() % 60;
        const int dotYDraw = gameRand() % 60;
        const int riseDraw = gameRand() % 30;
        const int dotAngleDraw = gameRand() % 40;
        spawnDotParticle(x + static_cast<float>(dotXDraw - 30), y + static_cast<float>(dotYDraw - 30), z, 1.0f, 0.6f,
                         0.6f, 4.0f, static_cast<float>(-riseDraw), static_cast<float>(250 + dotAngleDraw));
    }
}

void MatchWorld::discFlightAHoveringCircle() {
    if (disc.z > kHoverTop) disc.z -= kHoverStep;
    if (disc.z < kHoverBottom) disc.z += kHoverStep;
    if (holdsCircle(players[kLeftSide]) && disc.x < kLeftHoldLimit) disc.x = kLeftHoldLimit;
    if (holdsCircle(players[kRightSide]) && disc.x > kRightHoldLimit) disc.x = kRightHoldLimit;
    circleStep(disc.specialParam);
    disc.specialParam *= kDriftGrowth;
    pointHeadingGlows(disc.heading);
    if (!parkAtGoalEnd()) wallGrind();
}
