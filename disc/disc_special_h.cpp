// Fighter H's special throws: the corkscrew and its super that circle while
// drifting along x and grind along the side walls, the square wave of
// straight legs, the skipping disc and the hopping zig-zag.
#include <cmath>

#include "disc/side_wall.h"
#include "effects/effect_kind.h"
#include "effects/rubble_maker.h"
#include "shell/game_random.h"
#include "world/match_world.h"

namespace {
constexpr float kCorkscrewDriftGrowth = 1.04f;
constexpr float kSuperDriftShare = 0.4f;

constexpr float kLegSpeed = 16.0f;
// The leg length is the whole part of specialParam; below 1 it has no
// meaning (the cycle would be 0 frames long), so such a disc turns every frame.
constexpr int32_t kShortestLeg = 1;
constexpr int32_t kLongestLeg = 1 << 28;  // keeps 4 legs inside an int32
constexpr float kLeftLegsCode = 10.0f;    // turnRate at or above: horizontal legs go left

constexpr float kSkipRise = 17.0f;
constexpr float kSkipFloorStrength = 0.5f;
constexpr float kSkipWeakening = 0.2f;

constexpr float kHopSpeed = 9.0f;
constexpr float kHopGravity = 3.0f;
constexpr int32_t kHopTimer = 5;
constexpr int32_t kHopTouchesFrom = 10;  // a fresh hop touches nothing before this timer
constexpr int kHopChunks = 6;
constexpr RubbleRecipe kHopRubble{.xOffset = {}, .yOffset = {}, .vx = {4, -2}, .vy = {4, -2}, .vzRise = {6, -2}};

float drawn(int value) { return static_cast<float>(value); }

// 100 red dots thrown off where a square-wave leg turns.
void spawnTurnDots(MatchWorld& w, int angleBase) {
    for (int i = 0; i < 100; ++i) {
        const int speedDraw = gameRand() % 40;
        const int riseDraw = gameRand() % 10;
        const int angleDraw = gameRand() % 100;
        w.spawnDotParticle(w.disc.x, w.disc.y, 0.0f, 1.0f, 0.0f, 0.0f, drawn(speedDraw), drawn(-(riseDraw + 4)),
                           drawn(angleDraw + angleBase));
    }
}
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
    const SideWall wall = sideWallMet(disc, court);
    if (wall == SideWall::None) return;
    disc.y = wallLineY(court, wall == SideWall::Top);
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
    screenShake = ScreenShake{1, 4, 2};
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

void MatchWorld::discLogicHSquareWave() {
    disc.catchable = 0;
    disc.timer += 1;
    const float whole = std::trunc(disc.specialParam);
    int32_t leg = kShortestLeg;  // also for a NaN
    if (whole >= static_cast<float>(kLongestLeg))
        leg = kLongestLeg;
    else if (whole >= static_cast<float>(kShortestLeg))
        leg = static_cast<int32_t>(whole);
    const int32_t k = disc.timer % (4 * leg);

    // A flare for each way the disc is moving.
    if (disc.vx > 0.0f) {
        const int angleDraw = gameRand() % 60;
        spawnNeutralEffect(EffectFlickerFlare, 0, drawn(angleDraw - 30), disc.x, disc.y - 10.0f, disc.z, 0, 0.4f, 1.0f,
                           0.8f);
    }
    if (disc.vx < 0.0f) {
        const int angleDraw = gameRand() % 60;
        spawnNeutralEffect(EffectFlickerFlare, 0, drawn(angleDraw + 150), disc.x, disc.y - 10.0f, disc.z, 0, 0.4f,
                           1.0f, 0.8f);
    }
    if (disc.vy > 0.0f) {
        const int angleDraw = gameRand() % 60;
        spawnNeutralEffect(EffectFlickerFlare, 0, drawn(angleDraw + 60), disc.x, disc.y - 10.0f, disc.z, 0, 0.4f,
                           1.0f, 0.8f);
    }
    if (disc.vy < 0.0f) {
        const int angleDraw = gameRand() % 60;
        spawnNeutralEffect(EffectFlickerFlare, 0, drawn(angleDraw + 240), disc.x, disc.y - 10.0f, disc.z, 0, 0.4f,
                           1.0f, 0.8f);
    }

    if (k == leg - 1 || k == 3 * leg - 1) squareWaveTurn(true);
    if (k == 2 * leg - 1 || k == 4 * leg - 1) squareWaveTurn(false);
}

// turnRate is a code: below 10 the horizontal legs go right; its whole part
// modulo 10 says whether the next vertical leg goes up (0) or down (1), and
// flips with every vertical turn. Any other code stops the disc there.
void MatchWorld::squareWaveTurn(bool horizontal) {
    requestSound(Sound::DiscHTurn);
    const int angleDraw = gameRand() % 360;
    spawnNeutralEffect(EffectFlareBehind, 0, drawn(angleDraw), disc.x, disc.y, disc.z, 0, 0.8f, 1.0f, 0.0f);
    spawnNeutralEffect(EffectFlashRing, 0, 20.0f, disc.x, disc.y, disc.z, 0, 0.1f, 0.2f, 1.0f);
    screenShake = ScreenShake{1, 4, 4};
    if (horizontal) {
        const bool rightward = disc.turnRate < kLeftLegsCode;
        disc.vx = rightward ? kLegSpeed : -kLegSpeed;
        disc.vy = 0.0f;
        spawnNeutralEffect(EffectWideSmear, 0, rightward ? 0.0f : 180.0f, disc.x + (rightward ? 100.0f : -100.0f),
                           disc.y, disc.z, 0, 0.8f, 1.0f, 0.0f);
        spawnTurnDots(*this, rightward ? 130 : -50);
        return;
    }
    disc.vx = 0.0f;
    const float code = std::fmod(std::trunc(disc.turnRate), 10.0f);
    if (code == 0.0f) {
        disc.turnRate += 1.0f;
        disc.vy = -kLegSpeed;
        spawnNeutralEffect(EffectWideSmear, 0, 270.0f, disc.x, disc.y - 100.0f, disc.z, 0, 0.8f, 1.0f, 0.0f);
        spawnTurnDots(*this, 40);
    } else if (code == 1.0f) {
        disc.turnRate -= 1.0f;
        disc.vy = kLegSpeed;
        spawnNeutralEffect(EffectWideSmear, 0, 90.0f, disc.x, disc.y + 100.0f, disc.z, 0, 0.8f, 1.0f, 0.0f);
        spawnTurnDots(*this, 220);
    }
}

// A vertical leg presses against the wall it meets until the next turn.
void MatchWorld::discFlightHSquareWave() {
    disc.x += disc.vx;
    disc.y += disc.vy;
    stepDiscBox();
    if (parkAtGoalEnd()) return;
    const SideWall wall = sideWallMet(disc, court);
    if (wall != SideWall::None) disc.y = wallLineY(court, wall == SideWall::Top);
}

void MatchWorld::discLogicHSkipping() {
    disc.catchable = 1;
    disc.timer += 1;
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
    if (disc.z >= 0.0f) {
        requestSound(Sound::DiscHSkip);
        disc.catchable = 0;
        disc.z = 0.0f;
        disc.vz = kSkipRise * disc.knockSpeed;
        if (disc.knockSpeed > kSkipFloorStrength) disc.knockSpeed -= kSkipWeakening;
        screenShake = ScreenShake{1, 4, 8};
        for (int i = 0; i < 2; ++i) {
            const int angleDraw = gameRand() % 180;
            spawnNeutralEffect(EffectTurningBurst, 0, drawn(angleDraw - 90), disc.x, disc.y, disc.z, 0, 1.0f, 1.0f,
                               1.0f);
        }
        spawnNeutralEffect(EffectImpactRing, 0, 20.0f, disc.x, disc.y, disc.z, 0, 1.0f, 0.8f, 0.6f);
        spawnNeutralEffect(EffectFlashRing, 0, 16.0f, disc.x, disc.y, 0.0f, 0, 0.0f, 1.0f, 0.6f);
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
    if (disc.timer >= kHopTouchesFrom)
        stepDiscBox();
    else
        disc.hitBox = {};
    parkAtGoalEnd();
    holdOffSideWalls(disc, court);
    disc.vz -= disc.gravity;
    if (disc.z < 0.0f) return;

    requestSound(Sound::DiscHHop);
    disc.catchable = 0;
    disc.z = 0.0f;
    const bool wasGoingUp = disc.vy < 0.0f;
    const int slantDraw = gameRand() % 60;
    float slant;
    if (disc.turnRate >= 0.0f)
        slant = wasGoingUp ? drawn(slantDraw + 30) : drawn(-(slantDraw + 30));
    else
        slant = wasGoingUp ? drawn(150 - slantDraw) : drawn(slantDraw + 210);
    const float radians = slant * degreeFactor;
    disc.vx = kHopSpeed * std::cos(radians);
    disc.vy = kHopSpeed * std::sin(radians);
    const int riseDraw = gameRand() % 10;
    disc.vz = drawn(riseDraw + 25);
    disc.gravity = kHopGravity;
    disc.timer = kHopTimer;
    screenShake = ScreenShake{1, 4, 8};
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
        spawnStreakParticle(disc.x, disc.y, 0.0f, 1.0f, 1.0f - 0.1f * drawn(greenDraw), 0.0f, drawn(speedDraw),
                            leftward ? drawn(angleDraw - 50) : drawn(angleDraw + 130));
    }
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
