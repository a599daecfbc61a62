// The lob that rolls on (135), fighter B's corkscrew (136) and the wave
// (137): special throws of fighters outside the roster, which only the
// reverse throws relaunch in this game.
#include <cmath>

#include "effects/effect_kind.h"
#include "effects/effect_pools.h"
#include "shell/game_random.h"
#include "world/match_world.h"

namespace {
constexpr int kLobStreakFrames = 16;   // the launch streaks of 135
constexpr int kLobHarmlessFrames = 20; // 135 touches nobody while it climbs
constexpr float kRollOnSpeed = 10.0f;
constexpr int kLandingDots = 200;
constexpr float kCorkscrewSpeedUp = 1.04f;
constexpr float kCorkscrewLowest = -10.0f;  // never closer to the court than this
constexpr float kWaveDartReach = 20.0f;

// The lowest active slot of the kind's neutral band, or none.
EffectSlot* firstActiveFollower(EffectPools& pools, int kind) {
    const SlotRange band = kEffectPoolLayout[kind].neutral;
    EffectSlot* pool = pools.pool(kind);
    for (int slot = band.first; slot <= band.last; ++slot) {
        if (pool[slot].active) return &pool[slot];
    }
    return nullptr;
}

void moveOntoDisc(EffectSlot* slot, const DiscState& disc) {
    if (!slot) return;
    slot->x = disc.x;
    slot->y = disc.y;
    slot->z = disc.z;
}
}  // namespace

void MatchWorld::discLogicLobRollingOn() {
    const bool thrownRight = disc.knockX > 0.0f;
    if (disc.timer <= kLobStreakFrames) {
        const int speedDraw = gameRand() % 18;
        spawnStreakParticle(disc.x, disc.y, 0.0f, 1.0f, 0.4f, 0.1f, static_cast<float>(15 + speedDraw),
                            thrownRight ? 195.0f : -15.0f);
    }
    if (disc.timer % 3 == 0) spawnDiscDustPair(disc.knockX < 0.0f);
    disc.timer += 1;
}

void MatchWorld::discFlightLobRollingOn() {
    disc.x += disc.vx;
    disc.y += disc.vy;
    disc.z -= disc.vz;
    if (disc.timer <= kLobHarmlessFrames)
        disc.hitBox = {};
    else
        stepDiscBox();
    clampToCourt();
    if (disc.z >= 0.0f) {
        const bool thrownRight = disc.knockX > 0.0f;
        disc.catchable = 0;
        disc.z = 0.0f;
        disc.phase = Disc::RollingOn;
        disc.vx = thrownRight ? kRollOnSpeed : -kRollOnSpeed;
        disc.vy = 0.0f;
        disc.vz = 0.0f;
        spawnNeutralEffect(EffectImpactRing, 0, thrownRight ? 0.0f : 180.0f, disc.x, disc.y, disc.z, 0, 1.0f, 0.8f,
                           0.6f);
        const int flareDraw = gameRand() % 10;
        spawnNeutralEffect(EffectFlareBehind, 0, static_cast<float>((thrownRight ? 5 : 12) + flareDraw), disc.x,
                           disc.y, disc.z, 0, 1.0f, 0.0f, 0.0f);
        if (disc.vx >= 0.0f)
            spawnNeutralEffect(EffectWideSmear, 0, 0.0f, disc.x, disc.y, disc.z, 0, 1.0f, 0.8f, 0.1f);
        else
            spawnNeutralEffect(EffectWideSmear, 0, 180.0f, disc.x, disc.y, disc.z, 0, 1.0f, 0.6f, 0.2f);
        for (int i = 0; i < kLandingDots; ++i) {
            const int speedDraw = gameRand() % 40;
            const int riseDraw = gameRand() % 5;
            const int angleDraw = thrownRight ? 170 + gameRand() % 30 : gameRand() % 10 - 30;
            spawnDotParticle(disc.x, disc.y, 0.0f, 1.0f, 0.6f, 0.0f, static_cast<float>(speedDraw),
                             static_cast<float>(-(riseDraw + 2)), static_cast<float>(angleDraw));
        }
    }
    disc.vz -= disc.gravity;
}

void MatchWorld::discLogicBCorkscrew() {
    // The flight makes it catchable again in the same frame.
    disc.catchable = 0;
    const bool rightward = disc.vx >= 0.0f;
    // The wake trails the disc, drawn off to the side by its height.
    const float wakeX = rightward ? disc.x - disc.z * 0.5f : disc.x + disc.z * 0.5f;
    if (disc.timer % 4 == 0)
        spawnNeutralEffect(EffectWake, 0, rightward ? 0.0f : 180.0f, wakeX, disc.y, disc.z, 0, 1.0f, 0.1f, 0.1f);
    if (disc.timer % 3 == 0)
        spawnNeutralEffect(EffectWake, 0, rightward ? -360.0f : -180.0f, wakeX, disc.y, disc.z, 0, 1.0f, 0.1f, 0.1f);
    if (disc.timer % 3 == 0) spawnDiscDustPair(!rightward);
    for (int i = 0; i < 3; ++i) {
        const int speedDraw = gameRand() % 30;
        spawnStreakParticle(disc.x, disc.y, disc.z, 1.0f, 0.1f, 0.5f, static_cast<float>(2 + speedDraw),
                            rightward ? 180.0f : 0.0f);
    }
    moveOntoDisc(firstActiveFollower(effectPools, EffectDiscJitterGlow), disc);
    moveOntoDisc(firstActiveFollower(effectPools, EffectDiscSpinGlow), disc);
    disc.timer += 1;
}

// The heading turns the disc about the x axis: sin gives its way across the
// court, cos its height.
void MatchWorld::discFlightBCorkscrew() {
    disc.catchable = 1;
    const float radians = disc.heading * degreeFactor;
    disc.vy = std::sin(radians) * disc.speed;
    disc.vz = std::cos(radians) * disc.speed;
    disc.vx *= kCorkscrewSpeedUp;
    disc.x += disc.vx;
    disc.y += disc.vy;
    disc.z -= disc.vz;
    stepDiscBox();
    if (disc.z > kCorkscrewLowest) disc.z = kCorkscrewLowest;
    if (disc.heading >= 360.0f - disc.turnRate)
        disc.heading = disc.turnRate - (360.0f - disc.heading);
    else
        disc.heading += disc.turnRate;
    // Not parked: only put back inside the walls, without a bounce.
    if (!parkAtGoalEnd()) {
        if (disc.y - 10.0f <= court.top)
            disc.y = court.top + 11.0f;
        else if (disc.y + 16.0f >= court.bottom)
            disc.y = court.bottom - 17.0f;
    }
}

void MatchWorld::discLogicWave() {
    const float a = keepCourtFlightAngle();
    turnDiscFollowers(EffectDiscJitterGlow, a);
    const float radians = a * degreeFactor;
    const float dartX = disc.x + kWaveDartReach * std::cos(radians);
    const float dartY = disc.y + kWaveDartReach * std::sin(radians);
    for (int i = 0; i < 2; ++i) {
        spawnNeutralEffect(EffectDartFlash, 0, a - 60.0f, dartX, dartY, disc.z, 0, 1.0f, 0.5f, 0.4f);
        spawnNeutralEffect(EffectDartFlash, 0, a + 60.0f, dartX, dartY, disc.z, 0, 1.0f, 0.5f, 0.4f);
    }
    for (int i = 0; i < 3; ++i) {
        const int xDraw = gameRand() % 40;
        const int yDraw = gameRand() % 40;
        const int speedDraw = gameRand() % 20;
        const int angleDraw = gameRand() % 20;
        spawnDotParticle(disc.x + static_cast<float>(xDraw - 20), disc.y + static_cast<float>(yDraw - 20), disc.z,
                         1.0f, 0.3f, 0.2f, static_cast<float>(-10 - speedDraw), -6.0f,
                         a - 10.0f + static_cast<float>(angleDraw));
        spawnBackStreak(a);
    }
    pointHeadingGlows(a);
    disc.catchable = 0;
    disc.timer += 1;
}

// Weaves across the court at its own pace along x, grinding along the walls.
void MatchWorld::discFlightWave() {
    disc.heading += disc.turnRate;
    disc.vy = std::sin(disc.heading * degreeFactor) * disc.speed;
    disc.x += disc.vx;
    disc.y += disc.vy;
    stepDiscBox();
    if (!parkAtGoalEnd()) wallGrind();
}
