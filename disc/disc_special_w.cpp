// Fighter W's special throws: the hovering drive (138), the zigzag dash
// (156) and the falling wall (158) that leaves a shrinking wall where it lands.
#include <algorithm>
#include <cmath>

#include "effects/effect_kind.h"
#include "effects/rubble_maker.h"
#include "shell/game_random.h"
#include "world/match_world.h"

namespace {
constexpr float kHoverHeight = -60.0f;
constexpr float kHoverClimb = 1.5f;

constexpr float kDashSpeed = 45.0f;
constexpr int kDashStopTimer = 4;
constexpr int kDashCycle = 20;          // frames of a cycle, less specialParam
constexpr float kDashShortening = 14.0f; // specialParam grows while at most this
constexpr float kFlattestSlant = 40.0f;  // knockSpeed grows while below this
constexpr float kSlantStep = 3.0f;
constexpr float kNearWall = 45.0f;
constexpr int kStillBoxHalf = 5;

constexpr float kWallFallSpeedKept = 0.2f;
constexpr int kWallRubbleChunks = 12;
constexpr int kWallSparkles = 100;
// Chunks thrown up around the middle of the new wall.
constexpr RubbleRecipe kWallRubble{.vx = {8, -4}, .vy = {8, -4}, .vzRise = {12, -4}};

float cosDeg(float degrees, float factor) { return std::cos(degrees * factor); }
float sinDeg(float degrees, float factor) { return std::sin(degrees * factor); }
}  // namespace

void MatchWorld::discLogicWHoveringDrive() {
    const float a = keepCourtFlightAngle();
    if (disc.timer % 2 == 0) spawnNeutralEffect(EffectWake, 0, a, disc.x, disc.y, disc.z, 0, 1.0f, 0.6f, 0.4f);
    for (int i = 0; i < 3; ++i) spawnBackStreak(a);
    turnDiscFollowers(EffectDiscJitterGlow, a);
    pointHeadingGlows(a);
    disc.catchable = 1;
    disc.timer += 1;
}

// Climbs 1.5 a frame until it passes -60, then rocks about -61 for good.
void MatchWorld::discFlightWHoveringDrive() {
    disc.x += disc.vx;
    disc.y += disc.vy;
    if (disc.z <= kHoverHeight) disc.z += kHoverClimb;
    if (disc.z >= kHoverHeight) disc.z -= kHoverClimb;
    stepDiscBox();
    if (!parkAtGoalEnd()) bounceOffWall(WallBounceLook::AlongFlight);
}

void MatchWorld::discLogicWZigzagDash() {
    disc.catchable = 0;
    if (disc.timer == 0) {
        requestSound(Sound::DiscWDash);
        shakeScreen(6, 5);
        // Up the court is 270, down 90; knockSpeed flattens the slant toward x,
        // and knockX's sign says which way along x the dashes go.
        const int jitterDraw = gameRand() % 40;
        const float r = static_cast<float>(jitterDraw - 20);
        const bool rightward = disc.knockX >= 0.0f;
        const float slant = rightward ? -disc.knockSpeed : disc.knockSpeed;
        const float downSlant = 90.0f + slant + r;
        const float upSlant = 270.0f - slant + r;
        if (disc.y <= court.top + kNearWall)
            disc.heading = downSlant;
        else if (disc.y >= court.bottom - kNearWall)
            disc.heading = upSlant;
        else
            disc.heading = gameRand() % 2 == 0 ? downSlant : upSlant;
        disc.vx = cosDeg(disc.heading, degreeFactor) * kDashSpeed;
        disc.vy = sinDeg(disc.heading, degreeFactor) * kDashSpeed;
        const float a = computeAngle(disc.x, disc.y, disc.x + disc.vx, disc.y + disc.vy);
        const float x = disc.x, y = disc.y, z = disc.z;
        spawnNeutralEffect(EffectScreenBand, 0, a, x, y, z, 5, 0.7f, 1.0f, 0.3f);
        spawnNeutralEffect(EffectWideSmear, 0, a, x, y, z, 0, 1.0f, 0.5f, 0.1f);
        spawnNeutralEffect(EffectFlashRing, 0, 24.0f, x, y, z, 0, 1.0f, 0.5f, 0.1f);
        spawnNeutralEffect(EffectFlareBehind, 0, a, x, y, z, 0, 1.0f, 0.3f, 0.1f);
        spawnNeutralEffect(EffectSlashFlash, 0, a, x, y, z, 0, 1.0f, 0.3f, 0.1f);
        const int burstAngle = gameRand() % 360;
        spawnNeutralEffect(EffectTurningBurst, 0, static_cast<float>(burstAngle), x, y, z, 0, 1.0f, 0.3f, 0.1f);
        // The two side sparks add 120 to the angle in radians, not in degrees,
        // so they sit about 35.5 degrees to either side of the dash.
        const float radians = a * degreeFactor;
        spawnNeutralEffect(EffectSlowingSpark, 0, a, x + 30.0f * std::cos(radians), y + 30.0f * std::sin(radians), z,
                           20, 1.0f, 0.5f, 0.1f);
        spawnNeutralEffect(EffectSlowingSpark, 0, a, x + 20.0f * std::cos(radians + 120.0f),
                           y + 20.0f * std::sin(radians + 120.0f), z, 20, 1.0f, 0.5f, 0.1f);
        spawnNeutralEffect(EffectSlowingSpark, 0, a, x + 20.0f * std::cos(radians - 120.0f),
                           y + 20.0f * std::sin(radians - 120.0f), z, 20, 1.0f, 0.5f, 0.1f);
        for (float spread : {70.0f, 35.0f, -70.0f, -35.0f})
            spawnNeutralEffect(EffectFlickerFlare, 0, a + spread, x, y + 100.0f, z - 100.0f, 0, 1.0f, 0.7f, 0.1f);
        for (int i = 0; i < 20; ++i) {
            const int speedDraw = gameRand() % 40;
            const int fanDraw = gameRand() & 60;  // a multiple of 4 from 0 to 60
            spawnStreakParticle(x, y, z, 0.7f, 1.0f, 0.1f, static_cast<float>(speedDraw),
                                a + 150.0f + static_cast<float>(fanDraw));
        }
    }
    if (disc.timer == kDashStopTimer) {
        disc.vx = 0.0f;
        disc.vy = 0.0f;
        if (disc.specialParam <= kDashShortening) disc.specialParam += 1.0f;
        if (disc.knockSpeed < kFlattestSlant) disc.knockSpeed += kSlantStep;
    }
    disc.timer += 1;
    if (static_cast<float>(disc.timer) + disc.specialParam >= static_cast<float>(kDashCycle)) disc.timer = 0;
}

// Only a disc standing still between dashes can be touched, and then only
// by a small box.
void MatchWorld::discFlightWZigzagDash() {
    disc.x += disc.vx;
    disc.y += disc.vy;
    if (disc.vx != 0.0f || disc.vy != 0.0f)
        disc.hitBox = {};
    else
        stepDiscBoxSized(kStillBoxHalf);
    if (!parkAtGoalEnd()) slideAlongSideWall();
}

void MatchWorld::discLogicWFallingWall() {
    disc.catchable = 1;
    disc.timer += 1;
    const float a = keepSideFlightAngle();
    for (int i = 0; i < 4; ++i) {
        const int xDraw = gameRand() % 60;
        const int yDraw = gameRand() % 60;
        const int speedDraw = gameRand() % 20;
        spawnStreakParticle(disc.x + static_cast<float>(xDraw - 30), disc.y + static_cast<float>(yDraw - 30), disc.z,
                            1.0f, 0.6f, 0.6f, static_cast<float>(speedDraw), a + 180.0f);
    }
    spawnNeutralEffect(EffectFlareBehind, 0, a + 180.0f, disc.x, disc.y - 100.0f, disc.z + 100.0f, 0, 1.0f, 0.8f,
                       0.6f);
    const int xDraw = gameRand() % 60;
    const int yDraw = gameRand() % 60;
    const int angleDraw = gameRand() % 40;
    spawnNeutralEffect(EffectFlickerFlare, 0, a - 20.0f + static_cast<float>(angleDraw),
                       disc.x + static_cast<float>(xDraw - 30), disc.y + static_cast<float>(yDraw - 30), disc.z, 0,
                       1.0f, 0.8f, 0.6f);
    if (gameRand() % 10 == 0)
        spawnNeutralEffect(EffectWideSmear, 0, a, disc.x, disc.y, disc.z, 0, 1.0f, 0.4f, 0.8f);
    if (disc.z >= 0.0f) landFallingWall();
}

void MatchWorld::landFallingWall() {
    requestSound(Sound::DiscWWallFall);
    disc.catchable = 0;
    disc.z = -10.0f;
    disc.phase = Disc::KnockedOffHard;
    disc.vx *= kWallFallSpeedKept;
    disc.vy *= kWallFallSpeedKept;
    disc.vz = 9.0f;
    disc.gravity = 0.5f;
    shakeScreen(16, 15);
    spawnNeutralEffect(EffectImpactRing, 0, 0.0f, disc.x, disc.y, disc.z, 0, 1.0f, 0.8f, 0.6f);

    // The wall's creator builds it in the field-object template, which then
    // still holds it for the rubble and sparkles below.
    createShrinkingWall();
    const FieldObject& wall = fieldObjectScratch;

    spawnNeutralEffect(EffectImpactRing, 0, 0.0f, disc.x, disc.y, disc.z, 0, 1.0f, 0.8f, 0.6f);
    for (int i = 0; i < 2; ++i) {
        const int angleDraw = gameRand() % 180;
        spawnNeutralEffect(EffectTurningBurst, 0, static_cast<float>(angleDraw - 90), disc.x, disc.y, disc.z, 0, 1.0f,
                           0.4f, 0.2f);
    }
    spawnNeutralEffect(EffectFlashRing, 0, 30.0f, disc.x, disc.y, disc.z, 0, 1.0f, 0.8f, 0.6f);
    spawnNeutralEffect(EffectFlashRing, 0, 29.0f, disc.x, disc.y, disc.z, 0, 0.6f, 0.8f, 1.0f);
    spawnNeutralEffect(EffectFlashRing, 0, 28.0f, disc.x, disc.y, disc.z, 0, 1.0f, 0.8f, 0.6f);
    spawnNeutralEffect(EffectWideSmear, 0, 90.0f, disc.x, disc.y, disc.z, 0, 1.0f, 0.8f, 0.6f);

    makeRubbleChunks(rubble, wall.x, wall.y, kWallRubble, kWallRubbleChunks);

    // A box narrower than a pixel (a court not laid out) still sparkles at
    // the wall's middle instead of taking a remainder by 0.
    const int width = std::max(wall.box.right - wall.box.left, 1);
    const int height = std::max(wall.box.bottom - wall.box.top, 1);
    const float halfWidth = static_cast<float>(width) * 0.5f;
    const float halfHeight = static_cast<float>(height) * 0.5f;
    for (int i = 0; i < kWallSparkles; ++i) {
        const int xDraw = gameRand() % width;
        const int yDraw = gameRand() % height;
        const int speedDraw = gameRand() % 40;
        spawnStreakParticle(wall.x + static_cast<float>(xDraw) - halfWidth, wall.y + static_cast<float>(yDraw) - halfHeight,
                            0.0f, 0.5f, 0.5f, 1.0f, static_cast<float>(2 + speedDraw), 270.0f);
        const int dotXDraw = gameRand() % width;
        const int dotYDraw = gameRand() % height;
        const int riseDraw = gameRand() % 20;
        spawnDotParticle(wall.x + static_cast<float>(dotXDraw) - halfWidth,
                         wall.y + static_cast<float>(dotYDraw) - halfHeight, 0.0f, 0.5f, 0.5f, 0.0f, 0.0f,
                         static_cast<float>(-(4 + riseDraw)), 0.0f);
    }
}

// Falls under its own gravity; it touches nobody on the way down.
void MatchWorld::discFlightWFallingWall() {
    disc.x += disc.vx;
    disc.y += disc.vy;
    disc.z -= disc.vz;
    disc.vz -= disc.gravity;
    clampToCourt();
    disc.hitBox = {};
}
