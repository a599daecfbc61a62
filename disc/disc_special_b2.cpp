// Fighter B2's special throws in the disc: the debris lob that lands into a
// steered run, the accelerating shot and its invisible twin, the lob toward a
// line that turns into a curving dive, the slam that bursts up off the court;
// and the drifting disc that pushes grounded fighters away.
#include <algorithm>
#include <cmath>

#include "effects/effect_kind.h"
#include "effects/rubble_maker.h"
#include "shell/game_random.h"
#include "shell/input_record.h"
#include "world/match_world.h"

namespace {
constexpr int kNeutralDebrisBand = 2;
constexpr int kDiscBoxHalf = 18;
constexpr int kInvisibleBoxHalf = 1;  // the unseen shot is all but impossible to touch
constexpr int kLobWallShakeFrames = 12;
constexpr int kGoalShakeFrames = 20;
constexpr int kDiveStartFrame = 50;
constexpr float kDiveSpeed = 15.0f;
constexpr float kDiveDropPerParam = -6.0f;
constexpr int32_t kRightEndPauseMs = 20;
constexpr float kRunSpeed = 11.0f;
constexpr int32_t kRunStartTimer = 6;
constexpr float kDriftReach = 250.0f;
constexpr float kDriftLowestFighterZ = -40.0f;
constexpr float kDriftSlowing = 0.95f;
constexpr float kDriftWallSpeed = 5.0f;

// The steered run's start, by the thrower's keys at the landing.
struct RunStart {
    float heading, turnRate;
};
// Columns: up held, down held, neither with a draw of 0, neither with 1.
// The left thrower's up key turns less sharply than its random start.
constexpr RunStart kRunStarts[kSideCount][4] = {
    {{-80.0f, 4.5f}, {80.0f, -5.0f}, {-80.0f, 5.0f}, {80.0f, -5.0f}},
    {{260.0f, -4.5f}, {100.0f, 4.5f}, {260.0f, -4.5f}, {100.0f, 4.5f}},
};

constexpr int kSlamRubbleCount = 10;
constexpr RubbleRecipe kSlamRubble{.xOffset = {}, .yOffset = {}, .vx = {4, -2}, .vy = {4, -2}, .vzRise = {12, -4}};

float tenths(int draw) { return static_cast<float>(draw) * 0.1f; }
}  // namespace

// ---- 141: the debris lob ----

// The landing is read here, on the z the last flight left, so the run
// starts with the next flight.
void MatchWorld::discLogicB2DebrisLob() {
    disc.catchable = 1;
    const int vxDraw = gameRand() % 2;
    const int vyDraw = gameRand() % 2;
    const int riseDraw = gameRand() % 4;
    const int spinDraw = gameRand() % 20;
    const int redDraw = gameRand() % 10;
    const int greenDraw = gameRand() % 10;
    const int blueDraw = gameRand() % 10;
    spawnDebris(kNeutralDebrisBand, disc.x, disc.y, disc.z, 0.0f, static_cast<float>(vxDraw - 1),
                static_cast<float>(vyDraw - 1), static_cast<float>(-riseDraw - 6), static_cast<float>(spinDraw + 5),
                tenths(redDraw), tenths(greenDraw), tenths(blueDraw));
    pointHeadingGlows(disc.heading);
    disc.timer += 1;
    if (disc.z < 0.0f) return;

    spawnNeutralEffect(EffectDiscStreak, 0, 180.0f, disc.x, disc.y, disc.z, 0, 0.1f, 0.8f, 0.6f);
    requestSound(Sound::DiscLanding);
    disc.catchable = 0;
    disc.z = -10.0f;
    disc.phase = Disc::B2Run;
    disc.timer = kRunStartTimer;
    // A lob with no x speed counts as the left side's.
    const int thrower = disc.vx >= 0.0f ? kLeftSide : kRightSide;
    const InputRecord& keys = controlInput(thrower);
    int column;
    if (keys.up)
        column = 0;
    else if (keys.down)
        column = 1;
    else
        column = 2 + gameRand() % 2;
    const RunStart& run = kRunStarts[thrower][column];
    disc.heading = run.heading;
    disc.turnRate = run.turnRate;
    disc.speed = kRunSpeed;
    const float radians = disc.heading * degreeFactor;
    disc.vx = std::cos(radians) * kRunSpeed;
    disc.vy = std::sin(radians) * kRunSpeed;
    disc.vz = 0.0f;
    disc.knockSpeed = 5.0f;
    disc.knockZ = 10.0f;
    spawnDiscLandingMark();
}

// Never leaves through a goal line; slides along a side wall (vy is kept),
// with dots and a flash in every frame it stays there.
void MatchWorld::discFlightB2DebrisLob() {
    disc.x += disc.vx;
    disc.y += disc.vy;
    disc.z -= disc.vz;
    disc.vz -= disc.gravity;
    stepDiscBox();
    if (disc.x <= court.left)
        disc.x = court.left + 1.0f;
    else if (disc.x >= court.right)
        disc.x = court.right - 1.0f;
    if (disc.y - 10.0f <= court.top) {
        disc.y = court.top + 11.0f;
        stageShakes[StageShakeIndex::TopWall].framesLeft = kLobWallShakeFrames;
        spawnWallSparks(20, 5, 0, 360, 4);
        spawnWallFlash(true, 10.0f);
    }
    // The bottom wall is not shaken, and its flash is at the disc's height.
    if (disc.y + 16.0f >= court.bottom) {
        disc.y = court.bottom - 17.0f;
        spawnWallSparks(20, 8, 0, 360, 4);
        if (disc.vx >= 0.0f)
            spawnNeutralEffect(EffectWallFlash, 0, 290.0f, disc.x + 35.0f, disc.y - 30.0f, disc.z, 0, 0, 0, 0);
        else
            spawnNeutralEffect(EffectWallFlash, 0, 180.0f, disc.x - 35.0f, disc.y - 30.0f, disc.z, 0, 0, 0, 0);
    }
}

// ---- 142 and 146: the accelerating shots ----

// The tail points back along knockX, the thrower's direction.
void MatchWorld::discLogicB2Accelerating() {
    disc.catchable = 0;
    const bool forward = disc.knockX >= 0.0f;
    const int yDraw = gameRand() % 30;
    const int speedDraw = gameRand() % 20;
    spawnStreakParticle(disc.x, disc.y + static_cast<float>(yDraw - 15), disc.z, 0.4f, 1.0f, 0.4f,
                        static_cast<float>(speedDraw + 10), forward ? 180.0f : 0.0f);
    if (gameRand() % 10 == 0)
        spawnNeutralEffect(EffectWideSmear, 0, forward ? 0.0f : 180.0f, disc.x, disc.y, disc.z, 0, 1.0f, 0.0f, 0.0f);
    if (disc.timer % 4 == 0) {
        const float upper = forward ? 30.0f : 150.0f;
        const float lower = forward ? -30.0f : 210.0f;
        for (float angle : {upper, lower})
            spawnNeutralEffect(EffectFlickerFlare, 0, angle, disc.x + 30.0f, disc.y, disc.z, 0, 1.0f, 0.6f, 0.2f);
    }
    disc.timer += 1;
}

// knockSpeed is the push added to vx after each move, so a shot thrown
// backward slows, turns and then races toward the opponent.
void MatchWorld::flyAccelerating(int boxHalf) {
    disc.x += disc.vx;
    disc.y += disc.vy;
    disc.vx += disc.knockSpeed;
    stepDiscBoxSized(boxHalf);
    if (parkAtGoalEnd()) return;
    if (meetStraightWall() != DiscWall::None) disc.vy = -disc.vy;
}

void MatchWorld::discFlightB2Accelerating() { flyAccelerating(kDiscBoxHalf); }

void MatchWorld::discFlightB2Invisible() { flyAccelerating(kInvisibleBoxHalf); }

// Unseen itself, the shot shows as streaks and puffs across the whole court
// height at its x.
void MatchWorld::discLogicB2Invisible() {
    disc.timer += 1;
    // A court without height still gets its marks, all on the top line.
    const int height = std::max(1, static_cast<int>(court.bottom - court.top));
    const bool forward = disc.vx > 0.0f;
    for (int i = 0; i < 3; ++i) {
        const int yDraw = gameRand() % height;
        const int speedDraw = gameRand() % 40;
        const int angleDraw = gameRand() % 40;
        spawnStreakParticle(disc.x, court.top - 60.0f + static_cast<float>(yDraw), disc.z, 1.0f, 0.4f, 0.2f,
                            static_cast<float>(speedDraw + 20),
                            static_cast<float>(forward ? angleDraw + 180 : -angleDraw));
    }
    const int yDraw = gameRand() % height;
    spawnNeutralEffect(EffectDartPuff, 0, forward ? 180.0f : -360.0f, disc.x, court.top + static_cast<float>(yDraw),
                       disc.z, 0, 0.7f, 0.1f, 1.0f);
}

// ---- 143 and 144: the lob toward a line and the dive ----

void MatchWorld::discLogicB2LobToLine() {
    setDiscEvent(DiscEvent::NoCameraFollow);
    disc.catchable = 1;
    disc.timer += 1;
    if (disc.timer < kDiveStartFrame) return;

    requestSound(Sound::B2DiveStart);
    spawnNeutralEffect(EffectDiscBlink, 0, 0.0f, disc.x, disc.y, disc.z, 0, 0.8f, 0.8f, 1.0f);
    spawnNeutralEffect(EffectDiscBlink, 0, 90.0f, disc.x, disc.y, disc.z, 1, 0.8f, 0.8f, 1.0f);
    spawnNeutralEffect(EffectDiscSpinGlow, 0, 90.0f, disc.x, disc.y, disc.z, 1, 1.0f, 1.0f, 1.0f);
    shakeScreen(10, 5);
    disc.phase = Disc::B2Dive;
    disc.timer = 0;
    disc.heading = computeAngle(0.0f, 0.0f, disc.vx, disc.vy);
    disc.speed = kDiveSpeed;
    for (int i = 0; i < 2; ++i) {
        const int angleDraw = gameRand() % 360;
        spawnNeutralEffect(EffectTurningBurst, 0, static_cast<float>(angleDraw - 180), disc.x, disc.y, disc.z, 0, 1.0f,
                           0.6f, 0.3f);
    }
    spawnNeutralEffect(EffectFlareBehind, 0, disc.heading, disc.x, disc.y, disc.z, 0, 1.0f, 0.6f, 0.3f);
    spawnNeutralEffect(EffectDiscJitterGlow, 0, disc.heading, disc.x, disc.y, disc.z, 0, 1.0f, 1.0f, 1.0f);
    spawnNeutralEffect(EffectWideSmear, 0, disc.heading, disc.x, disc.y, disc.z, 0, 1.0f, 0.8f, 0.6f);
    const float radians = disc.heading * degreeFactor;
    disc.vx = std::cos(radians) * kDiveSpeed;
    disc.vy = std::sin(radians) * kDiveSpeed;
    // specialParam 0 gives a level dive that circles at its height for ever.
    disc.vz = kDiveDropPerParam * disc.specialParam;
    disc.gravity = 0.0f;
    // The dive's flight, in this same frame, sets knockX and knockY.
    disc.knockSpeed = 2.0f;
    disc.knockZ = 2.0f;
}

void MatchWorld::discLogicB2Dive() {
    setDiscEvent(DiscEvent::NoCameraFollow);
    disc.catchable = 1;
    const int speedDraw = gameRand() % 40;
    spawnStreakParticle(disc.x, disc.y, 0.0f, 1.0f, 0.0f, 0.0f, static_cast<float>(speedDraw + 10), 270.0f);
    if (disc.timer % 2 == 0) {
        spawnNeutralEffect(EffectWake, 0, 90.0f, disc.x, disc.y, 0.0f, 0, 1.0f, 0.1f, 0.1f);
        spawnLeftEffect(EffectFlickerBeam, 0, 270.0f, disc.x, disc.y, 0.0f, 30, 1.0f, 0.2f, 0.8f);
    }
    disc.timer += 1;
}

// The dive never scores: it is held on the court's limits. Every frame it
// is carried past the right limit stops the whole game for 20 ms, so the
// match visibly slows while the dive presses against the right end.
void MatchWorld::discFlightB2Dive() {
    disc.heading += disc.turnRate;
    steerAlongHeading();
    disc.z -= disc.vz;
    if (disc.x < court.left) {
        disc.x = court.left;
    } else if (disc.x > court.right) {
        pauseThread(kRightEndPauseMs);
        disc.x = court.right;
    } else if (disc.y - 10.0f < court.top) {
        disc.y = court.top + 10.0f;
    } else if (disc.y + 16.0f > court.bottom) {
        disc.y = court.bottom - 16.0f;
    }
    if (disc.z < 0.0f) return;
    disc.timer = 0;
    disc.catchable = 0;
    disc.z = 0.0f;
    disc.phase = Disc::Grounded;
    disc.vx = disc.vy = disc.vz = 0.0f;
    spawnDiscLandingMark();
}

// ---- 145: the slam ----

// Only the right goal line parks it; the box is rebuilt around the parked
// point. It bursts up once it is below the court, not when it touches it.
void MatchWorld::discFlightB2Slam() {
    disc.x += disc.vx;
    disc.y += disc.vy;
    disc.z -= disc.vz;
    if (disc.x <= court.left) disc.x = court.left + 1.0f;
    if (disc.x >= court.right) {
        disc.x = 640.0f;
        stageShakes[StageShakeIndex::RightGoal].framesLeft = kGoalShakeFrames;
    } else if (disc.y - 10.0f <= court.top) {
        disc.y = court.top + 11.0f;
    } else if (disc.y + 16.0f >= court.bottom) {
        disc.y = court.bottom - 17.0f;
    }
    stepDiscBox();
    if (disc.z <= 0.0f) return;

    requestSound(Sound::B2SlamBounce);
    disc.phase = Disc::B2SlamBounce;
    disc.z = 0.0f;
    disc.vx *= 4.0f;
    disc.vy *= 0.8f;
    disc.vz = 11.5f;
    shakeScreen(5, 6);
    timers.discDelayFrames += 4;
    for (int i = 0; i < 2; ++i)
        spawnNeutralEffect(EffectFlashRing, 0, 30.0f, disc.x, disc.y, disc.z, 0, 1.0f, 1.0f, 1.0f);
    for (float angle : {40.0f, 50.0f})
        spawnNeutralEffect(EffectImpactRing, 0, angle, disc.x, disc.y, disc.z, 0, 1.0f, 0.8f, 0.3f);
    spawnDiscLandingMark();
    for (int i = 0; i < kSlamRubbleCount; ++i) makeRubbleChunk(rubble, disc.x, disc.y, kSlamRubble);
}

// ---- 147: the repelling drift ----

void MatchWorld::discLogicRepellingDrift() {
    disc.timer += 1;
    if (disc.timer % 10 == 0)
        spawnNeutralEffect(EffectFlashRing, 0, 26.0f, disc.x, disc.y, disc.z, 0, 0.0f, 0.5f, 0.2f);
    if (disc.timer % 7 == 0) {
        const int glowAngle = gameRand() % 360;
        const int greenDraw = gameRand() % 10;
        spawnNeutralEffect(EffectShrinkingGlow, 0, static_cast<float>(glowAngle), disc.x, disc.y + 50.0f,
                           disc.z - 50.0f, 0, 0.4f, tenths(greenDraw), 1.0f);
        const int wispAngle = gameRand() % 360;
        spawnNeutralEffect(EffectTurningWisp, 0, static_cast<float>(wispAngle), disc.x, disc.y, disc.z, 0, 0.4f, 0.6f,
                           0.2f);
    }
    const int sparkAngle = gameRand() % 360;
    spawnNeutralEffect(EffectSpinningSpark, 0, static_cast<float>(sparkAngle), disc.x, disc.y, disc.z, 0, 1.0f, 1.0f,
                       0.4f);
    const int yDraw = gameRand() % 160;
    const int greenDraw = gameRand() % 10;
    const int speedDraw = gameRand() % 40;
    spawnStreakParticle(disc.x, disc.y + static_cast<float>(yDraw - 80), disc.z, 0.2f, tenths(greenDraw), 1.0f,
                        static_cast<float>(speedDraw + 20),
                        computeAngle(disc.x + disc.vx, disc.y + disc.vy, disc.x, disc.y));
    const int debrisAngle = gameRand() % 360;
    const int vxDraw = gameRand() % 10;
    const int vyDraw = gameRand() % 10;
    const int riseDraw = gameRand() % 4;
    const int spinDraw = gameRand() % 20;
    const int redDraw = gameRand() % 10;
    const int debrisGreenDraw = gameRand() % 10;
    const int blueDraw = gameRand() % 10;
    spawnDebris(kNeutralDebrisBand, disc.x, disc.y, disc.z, static_cast<float>(debrisAngle),
                static_cast<float>(vxDraw - 5), static_cast<float>(vyDraw - 5), static_cast<float>(-4 - riseDraw),
                static_cast<float>(spinDraw + 1), tenths(redDraw), tenths(debrisGreenDraw), tenths(blueDraw));

    // Fighters on or near the court and the disc push each other apart,
    // hardest at close range; the right side feels the disc already moved
    // by the left.
    for (int side = 0; side < kSideCount; ++side) {
        PlayerRecord& p = players[side];
        if (p.z < kDriftLowestFighterZ) continue;
        const float angle = computeAngle(disc.x, disc.y, p.x, p.y);
        const float distance = computeDistance(disc.x, disc.y, p.x, p.y);
        if (distance > kDriftReach) continue;
        const float push = 10.0f - 0.04f * distance;
        const float toFighter = angle * degreeFactor;
        const float toDisc = (angle + 180.0f) * degreeFactor;
        p.x += std::cos(toFighter) * push;
        p.y += std::sin(toFighter) * push * 1.1f;
        disc.x += std::cos(toDisc) * push;
        disc.y += std::sin(toDisc) * push;
    }
}

// Meeting a side wall sends it off at a fixed 5 px a frame, whatever its
// speed was.
void MatchWorld::discFlightRepellingDrift() {
    disc.x += disc.vx;
    disc.y += disc.vy;
    disc.vy *= kDriftSlowing;
    stepDiscBox();
    if (parkAtGoalEnd()) return;
    const DiscWall wall = meetStraightWall();
    if (wall == DiscWall::None) return;
    disc.vy = wall == DiscWall::Top ? kDriftWallSpeed : -kDriftWallSpeed;
    spawnWallBounceSparks(wall);
}
