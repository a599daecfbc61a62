// Fighter H's bouncing throws: the skipping disc (131), each skip lower
// down to a floor height, and the hopping zig-zag (132).
#include <cmath>

#include "disc/side_wall.h"
#include "effects/effect_kind.h"
#include "effects/rubble_maker.h"
#include "shell/game_random.h"
#include "world/match_world.h"

namespace {
// Each skip launches with vz = kSkipRise × knockSpeed, and knockSpeed then drops by kSkipWeakening
// while it is above kSkipFloorStrength. Starting from 1.0, the rises run about 17, 13.6, 10.2 and
// then 6.8, which repeats from then on because 0.4 is not above 0.5.
constexpr float kSkipRise = 17.0f;
constexpr float kSkipFloorStrength = 0.5f;
constexpr float kSkipWeakening = 0.2f;

constexpr float kHopSpeed = 9.0f;
constexpr float kHopGravity = 3.0f;
constexpr int32_t kHopTimer = 5;
// A landing resets the timer to kHopTimer, and the logic step adds one per frame. The hit box
// therefore stays empty for the five increments from 5 up to 10.
constexpr int32_t kHopTouchesFrom = 10;  // a fresh hop touches nothing before this timer
constexpr int kHopChunks = 6;
constexpr RubbleRecipe kHopRubble{.xOffset = {}, .yOffset = {}, .vx = {4, -2}, .vy = {4, -2}, .vzRise = {6, -2}};

// Turns an integer random draw into the float the spawn calls take.
float drawn(int value) { return static_cast<float>(value); }
}  // namespace

void MatchWorld::discLogicHSkipping() {
    // This is set every frame, so the 0 written by a skip or hop landing lasts only until the next
    // logic step.
    disc.catchable = 1;
    disc.timer += 1;
    // Only the logic step advances the timer, so the flight-step checks on it see the value it
    // left.
    if (disc.timer % 5 == 0)
        spawnNeutralEffect(EffectShrinkingFlash, 0, 2.0f, disc.x, disc.y, disc.z, 18, 0.0f, 0.4f, 0.8f);
    for (int i = 0; i < 2; ++i) {
        const int xDraw = gameRand() % 30;
        const int yDraw = gameRand() % 30;
        const int riseDraw = gameRand() % 2;
        spawnDotParticle(disc.x + drawn(xDraw - 15), disc.y + drawn(yDraw - 15), disc.z, 0.8f, 1.0f, 0.0f, 0.0f,
                         drawn(-riseDraw), 0.0f);
    }
}

// 131: a disc parked at a goal end still skips in that frame; the stage
// logic scores it next frame. Each skip leaves lower until a floor height.
void MatchWorld::discFlightHSkipping() {
    disc.x += disc.vx;
    disc.y += disc.vy;
    // z is subtracted by vz, so height above the floor is negative z, and a positive vz lifts the
    // disc.
    disc.z -= disc.vz;
    stepDiscBox();
    parkAtGoalEnd();
    holdOffSideWalls(disc, court);
    if (disc.timer % 8 == 0) {
        const int angleDraw = gameRand() % 360;
        const int blueDraw = gameRand() % 10;
        spawnNeutralEffect(EffectSmallBurst, 0, drawn(angleDraw - 180), disc.x, disc.y, disc.z, 0, 0.0f, 1.0f,
                           1.0f - 0.1f * drawn(blueDraw));
    }
    // Reaching or passing z = 0 counts as a skip. z is clamped back to the floor so the next frame
    // starts from ground level.
    if (disc.z >= 0.0f) {
        requestSound(Sound::DiscHSkip);
        disc.catchable = 0;
        disc.z = 0.0f;
        disc.vz = kSkipRise * disc.knockSpeed;
        if (disc.knockSpeed > kSkipFloorStrength) disc.knockSpeed -= kSkipWeakening;
        shakeScreen(8, 4);
        for (int i = 0; i < 2; ++i) {
            const int angleDraw = gameRand() % 180;
            spawnNeutralEffect(EffectTurningBurst, 0, drawn(angleDraw - 90), disc.x, disc.y, disc.z, 0, 1.0f, 1.0f,
                               1.0f);
        }
        spawnNeutralEffect(EffectImpactRing, 0, 20.0f, disc.x, disc.y, disc.z, 0, 1.0f, 0.8f, 0.6f);
        spawnNeutralEffect(EffectFlashRing, 0, 16.0f, disc.x, disc.y, 0.0f, 0, 0.0f, 1.0f, 0.6f);
        // The dust follows the disc's x direction: speed draws 0..9 go one way or the other.
        const bool rightward = disc.vx >= 0.0f;
        for (int i = 0; i < 80; ++i) {
            const int xDraw = gameRand() % 60;
            const int yDraw = gameRand() % 60;
            const int speedDraw = gameRand() % 10;
            const int riseDraw = gameRand() % 6;
            spawnDotParticle(disc.x + drawn(xDraw - 30), disc.y + drawn(yDraw - 30), 0.0f, 1.0f, 0.6f, 0.0f,
                             rightward ? drawn(speedDraw) : drawn(-speedDraw), drawn(-(riseDraw + 2)), 0.0f);
        }
    }
    // Gravity applies after a skip too, so the fresh rise loses one gravity step before the next
    // move. With knockSpeed 1.0, for example, 17 becomes 17 − gravity.
    disc.vz -= disc.gravity;
}

void MatchWorld::discLogicHZigZag() {
    disc.catchable = 1;
    disc.timer += 1;
    if (disc.timer % 4 == 0)
        spawnNeutralEffect(EffectShrinkingFlash, 0, 2.0f, disc.x, disc.y, disc.z, 20, 0.0f, 0.4f, 0.8f);
    for (int i = 0; i < 4; ++i) {
        const int xDraw = gameRand() % 30;
        const int yDraw = gameRand() % 30;
        const int blueDraw = gameRand() % 10;
        const int riseDraw = gameRand() % 10;
        spawnDotParticle(disc.x + drawn(xDraw - 15), disc.y + drawn(yDraw - 15), disc.z, 0.0f, 1.0f,
                         1.0f - 0.1f * drawn(blueDraw), 0.0f, drawn(riseDraw), 0.0f);
    }
}

// 132: each landing sends the disc off on a new slant, up the court after a
// hop down it and the other way round; turnRate's sign says which way along x.
void MatchWorld::discFlightHZigZag() {
    disc.x += disc.vx;
    disc.y += disc.vy;
    disc.z -= disc.vz;
    // Before the timer reaches kHopTouchesFrom, the hit box is zeroed instead of updated, so a
    // disc that has just hopped touches nothing.
    if (disc.timer >= kHopTouchesFrom)
        stepDiscBox();
    else
        disc.hitBox = {};
    parkAtGoalEnd();
    holdOffSideWalls(disc, court);
    // Gravity is taken before the landing test, and a landing then overwrites vz, so the new hop
    // starts at its full rise.
    disc.vz -= disc.gravity;
    if (disc.z < 0.0f) return;

    requestSound(Sound::DiscHHop);
    disc.catchable = 0;
    disc.z = 0.0f;
    // Negative vy is up the court. The new slant always has the opposite y sign, which is where
    // the zig-zag comes from.
    const bool wasGoingUp = disc.vy < 0.0f;
    const int slantDraw = gameRand() % 60;
    float slant;
    // A non-negative turnRate gives slants of ±30..89°, with positive cos, so the disc moves
    // right. A negative turnRate gives 91..150° or 210..269°, so it moves left. For example,
    // slantDraw 0 going up gives 30°, so vx ≈ 7.79 and vy = 4.5.
    if (disc.turnRate >= 0.0f)
        slant = wasGoingUp ? drawn(slantDraw + 30) : drawn(-(slantDraw + 30));
    else
        slant = wasGoingUp ? drawn(150 - slantDraw) : drawn(slantDraw + 210);
    const float radians = slant * degreeFactor;
    disc.vx = kHopSpeed * std::cos(radians);
    disc.vy = kHopSpeed * std::sin(radians);
    const int riseDraw = gameRand() % 10;
    // Each hop rises at 25..34 and then loses kHopGravity per frame.
    disc.vz = drawn(riseDraw + 25);
    disc.gravity = kHopGravity;
    // Resetting the timer here also opens the no-touch window and shifts the phase of the %4 flash
    // in the logic step.
    disc.timer = kHopTimer;
    shakeScreen(8, 4);
    for (int i = 0; i < 2; ++i) {
        const int angleDraw = gameRand() % 180;
        spawnNeutralEffect(EffectTurningBurst, 0, drawn(angleDraw - 90), disc.x, disc.y, 0.0f, 0, 1.0f, 0.4f, 0.2f);
    }
    for (int i = 0; i < 2; ++i) {
        const int angleDraw = gameRand() % 360;
        spawnRightEffect(EffectWideningLine, 0, drawn(angleDraw), disc.x, disc.y, disc.z, 0, 1.0f, 1.0f, 1.0f);
    }
    spawnNeutralEffect(EffectImpactRing, 0, 20.0f, disc.x, disc.y, disc.z, 0, 1.0f, 0.8f, 0.6f);
    spawnNeutralEffect(EffectFlashRing, 0, 16.0f, disc.x, disc.y, 0.0f, 0, 1.0f, 0.4f, 1.0f);
    spawnNeutralEffect(EffectFlashRing, 0, 24.0f, disc.x, disc.y, 0.0f, 0, 0.6f, 0.0f, 0.0f);
    for (int i = 0; i < kHopChunks; ++i) makeRubbleChunk(rubble, disc.x, disc.y, kHopRubble);

    // Dust and streaks thrown back against the new direction.
    const bool leftward = disc.vx < 0.0f;
    for (int i = 0; i < 100; ++i) {
        const int xDraw = gameRand() % 60;
        const int yDraw = gameRand() % 60;
        const int greenDraw = gameRand() % 10;
        const int speedDraw = gameRand() % 30;
        const int dotRise = gameRand() % 6;
        spawnDotParticle(disc.x + drawn(xDraw - 30), disc.y + drawn(yDraw - 30), 0.0f, 1.0f,
                         1.0f - 0.1f * drawn(greenDraw), 0.0f, leftward ? drawn(speedDraw) : drawn(-speedDraw),
                         drawn(-(dotRise + 4)), 0.0f);
    }
    for (int i = 0; i < 10; ++i) {
        const int greenDraw = gameRand() % 10;
        const int speedDraw = gameRand() % 30;
        const int angleDraw = gameRand() % 100;
        // Streak angles are −50..49° behind a leftward disc and 130..229° behind a rightward one.
        spawnStreakParticle(disc.x, disc.y, 0.0f, 1.0f, 1.0f - 0.1f * drawn(greenDraw), 0.0f, drawn(speedDraw),
                            leftward ? drawn(angleDraw - 50) : drawn(angleDraw + 130));
    }
}
