// Fighter T's special throws: the ricochet that leaves every side wall on a
// shallow line, the glide that speeds up at a fixed height, and the charge
// that gathers sparks and then fires as a slowing shot.
#include <cmath>

#include "disc/side_wall.h"
#include "effects/effect_kind.h"
#include "shell/game_random.h"
#include "world/match_world.h"

namespace {
constexpr float kRicochetSpeed = 14.5f;
constexpr float kRicochetKnock = 9.0f;
constexpr float kRicochetDegrees = 5.0f;
constexpr int kRicochetDelayFrames = 2;
constexpr int kWallShakeFrames = 10;

constexpr float kGlideSpeedUp = 1.1f;
constexpr float kGlideHeight = -50.0f;
constexpr float kGlideHeightStep = 2.0f;

constexpr int32_t kChargeFrames = 68;
constexpr float kShotSpeed = 50.0f;
constexpr float kShotSlowing = 0.96f;

constexpr int kStreakSlots[] = {4, 5};  // the kind-5 streaks that follow the disc
constexpr int kSpinGlowSlot = 1;        // the kind-41 glow that follows the disc

// The angles the ricochet gives its effects at a wall, for a disc leaving
// it to the right; a disc leaving to the left takes 180 - angle.
struct RicochetAngles {
    float streak;  // the new kind-5 streak
    float smear;   // the kind-42 smear
    float spin;    // the kind-41 glow, which spins on from there
};
constexpr RicochetAngles kTopWallAngles{.streak = -5.0f, .smear = 185.0f, .spin = 5.0f};
constexpr RicochetAngles kBottomWallAngles{.streak = 5.0f, .smear = 175.0f, .spin = -5.0f};

float leaving(float angle, bool rightward) { return rightward ? angle : 180.0f - angle; }
}  // namespace

void MatchWorld::ricochet(bool topWall) {
    timers.discDelayFrames += kRicochetDelayFrames;
    disc.y = wallLineY(court, topWall);
    const float along = disc.vx >= 0.0f ? 1.0f : -1.0f;
    const float away = topWall ? 1.0f : -1.0f;  // down the court off the top wall
    const float radians = kRicochetDegrees * degreeFactor;
    disc.vx = along * kRicochetSpeed * std::cos(radians);
    disc.knockX = along * kRicochetKnock * std::cos(radians);
    disc.vy = away * kRicochetSpeed * std::sin(radians);
    disc.knockY = away * kRicochetKnock * std::sin(radians);
    disc.knockZ = 10.0f;
}

void MatchWorld::wallSparks(bool topWall) {
    stageShakes[topWall ? StageShakeIndex::TopWall : StageShakeIndex::BottomWall].framesLeft = kWallShakeFrames;
    spawnWallSparks(10, 5, topWall ? 0 : 180, 180);
    spawnWallFlash(topWall, 10.0f);
    spawnImpactBursts();
}

void MatchWorld::spawnWakeAndStreak(bool shotWake) {
    const int xDraw = gameRand() % 20;
    const int yDraw = gameRand() % 40;
    const int speedDraw = gameRand() % 18;
    const float streakY = disc.y + static_cast<float>(yDraw - 20);
    const float speed = static_cast<float>(speedDraw + 15);
    if (disc.vx >= 0.0f) {
        spawnNeutralEffect(EffectWake, 0, 0.0f, disc.x - 0.5f * disc.z, disc.y, disc.z, 0, 1.0f, 0.6f, 1.0f);
        spawnStreakParticle(disc.x + static_cast<float>(xDraw - 10), streakY, disc.z, 0.4f, 0.4f, 1.0f, speed,
                            180.0f);
    } else {
        // The glide's leftward wake sits on the far side of its height; the
        // shot's stays on the same side as the rightward one.
        const float wakeX = shotWake ? disc.x - 0.5f * disc.z : disc.x + 0.5f * disc.z;
        spawnNeutralEffect(EffectWake, 0, 180.0f, wakeX, disc.y - 5.0f, disc.z, 0, 1.0f, 0.6f, 1.0f);
        spawnStreakParticle(disc.x - static_cast<float>(xDraw) + 10.0f, streakY, disc.z, 0.4f, 0.4f, 1.0f, speed,
                            0.0f);
    }
}

// 125: only a wall it meets, not the speed it was thrown at, decides its line.
void MatchWorld::discFlightTRicochet() {
    disc.x += disc.vx;
    disc.y += disc.vy;
    stepDiscBox();
    if (parkAtGoalEnd()) return;
    const DiscWall wall = sideWallMet(disc, court);
    if (wall == DiscWall::None) return;
    const bool topWall = wall == DiscWall::Top;
    const RicochetAngles& angles = topWall ? kTopWallAngles : kBottomWallAngles;
    requestSound(Sound::DiscTRicochet);
    ricochet(topWall);
    const bool rightward = disc.vx >= 0.0f;
    EffectSlot* streaks = effectPools.pool(EffectDiscStreak);
    for (int slot : kStreakSlots) streaks[slot].active = 0;
    // The new streak starts far behind and is taken onto the disc by its update.
    spawnNeutralEffect(EffectDiscStreak, 0, leaving(angles.streak, rightward), disc.x - 400.0f, disc.y, 0.0f, 0, 0.0f,
                       0.0f, 0.0f);
    wallSparks(topWall);
    spawnNeutralEffect(EffectWideSmear, 0, leaving(angles.smear, rightward), disc.x, disc.y, disc.z, 0, 1.0f, 0.8f,
                       0.1f);
    EffectSlot& spin = effectPools.pool(EffectDiscSpinGlow)[kSpinGlowSlot];
    if (spin.active) spin.angle = leaving(angles.spin, rightward);
}

void MatchWorld::discLogicTGlide() {
    disc.catchable = 1;
    spawnWakeAndStreak(false);
    disc.timer += 1;
}

// 126: settles at 50 above the court in whole steps of 2, so a disc that
// starts on an odd height keeps stepping between -49 and -51.
void MatchWorld::discFlightTGlide() {
    disc.x += disc.vx;
    disc.y += disc.vy;
    disc.vx *= kGlideSpeedUp;
    if (disc.z != kGlideHeight) {
        if (disc.z < kGlideHeight)
            disc.z = std::trunc(disc.z) + kGlideHeightStep;
        else
            disc.z = std::trunc(disc.z) - kGlideHeightStep;
    }
    stepDiscBox();
    if (parkAtGoalEnd()) return;
    const DiscWall wall = sideWallMet(disc, court);
    if (wall == DiscWall::None) return;
    // A silent bounce that leaves the knock push as it was.
    const bool topWall = wall == DiscWall::Top;
    timers.discDelayFrames += kRicochetDelayFrames;
    disc.y = wallLineY(court, topWall);
    disc.vy = -disc.vy;
    wallSparks(topWall);
}

void MatchWorld::discLogicTCharge() {
    disc.catchable = 1;
    disc.timer += 1;
    for (int i = 0; i < 6; ++i) {
        const int xDraw = gameRand() % 40;
        const int yDraw = gameRand() % 40;
        const int greenDraw = gameRand() % 10;
        spawnDotParticle(disc.x + static_cast<float>(xDraw - 20), disc.y + static_cast<float>(yDraw - 20), disc.z,
                         1.0f, 1.0f - 0.1f * static_cast<float>(greenDraw), 0.0f, 0.0f, 0.0f, 0.0f);
    }
    if (disc.timer < kChargeFrames) return;

    // Fires against the drift; a disc standing still fires to the right.
    requestSound(Sound::DiscTShot);
    disc.phase = Disc::TShot;
    disc.timer = gameRand() % 6;
    disc.vx = disc.vx > 0.0f ? -kShotSpeed : kShotSpeed;
    disc.vy = disc.vz = disc.gravity = 0.0f;
    shakeScreen(100, 4);
    spawnNeutralEffect(EffectWideSmear, 0, 0.0f, disc.x, disc.y, disc.z, 0, 1.0f, 0.0f, 0.0f);
    spawnNeutralEffect(EffectWideSmear, 0, 180.0f, disc.x, disc.y, disc.z, 0, 1.0f, 0.0f, 0.0f);
    spawnNeutralEffect(EffectScreenBand, 0, 0.0f, 0.0f, disc.y, disc.z, 0, 1.0f, 1.0f, 1.0f);
    for (int i = 0; i < 100; ++i) {
        const int speedDraw = gameRand() % 40;
        const int riseDraw = gameRand() % 10;
        const int angleDraw = gameRand() % 360;
        spawnDotParticle(disc.x, disc.y, 0.0f, 1.0f, 1.0f, 0.0f, static_cast<float>(speedDraw),
                         static_cast<float>(-(riseDraw + 8)), static_cast<float>(angleDraw));
    }
}

// 127 never lands: it is held inside the court on every line it crosses.
void MatchWorld::discFlightTCharge() {
    disc.x += disc.vx;
    disc.y += disc.vy;
    disc.z -= disc.vz;
    stepDiscBox();
    clampToCourtEach();
    disc.vz -= disc.gravity;
}

void MatchWorld::discLogicTShot() {
    disc.catchable = 1;
    spawnWakeAndStreak(true);
    disc.timer += 1;
}

// 128: ricochets like 125 but silently, and its new streak keeps the angle
// of the wall whichever way the shot goes; the old streaks stay.
void MatchWorld::discFlightTShot() {
    disc.x += disc.vx;
    disc.y += disc.vy;
    disc.vx *= kShotSlowing;
    stepDiscBox();
    if (parkAtGoalEnd()) return;
    const DiscWall wall = sideWallMet(disc, court);
    if (wall == DiscWall::None) return;
    const bool topWall = wall == DiscWall::Top;
    ricochet(topWall);
    spawnNeutralEffect(EffectDiscStreak, 0, (topWall ? kTopWallAngles : kBottomWallAngles).streak, disc.x - 400.0f,
                       disc.y, 0.0f, 0, 0.0f, 0.0f, 0.0f);
    wallSparks(topWall);
}
