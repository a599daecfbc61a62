// The disc striking a fighter: the fighter is knocked down by the disc's
// knock-back, the opponent gains power, the world freezes briefly, the screen
// shakes, and the disc rebounds unless its throw passes through. Every effect
// of a hit goes into the left player's bands, whichever side is struck.
#include <cmath>
#include <cstdlib>

#include "fighters/control/dot_burst.h"
#include "shell/game_random.h"
#include "world/match_world.h"

namespace {

// The disc bounces back against its knock-back with at most about 0.4 of its
// size; the knock-back component is reversed.
void reboundAxis(float& velocity, float& knock) {
    if (knock > -1 && knock < 1) {
        velocity = 0;
    } else {
        const int n = static_cast<int>(knock * 100);
        const int r = gameRand() % std::abs(n);
        const float away = static_cast<float>(r * 0.004);
        velocity = knock < 0 ? away : -away;
    }
    knock = -knock;
}

} // namespace

void MatchWorld::checkDiscHit(int32_t side) {
    PlayerRecord& fighter = players[side];
    DiscState& d = disc;
    if (!boxesOverlap(fighter.hitBox, fighter.z, d.hitBox, d.z, 20.0f)) return;

    players[1 - side].powerGauge += 20; // the movement clamps it to 100
    requestSound(Sound::Hit);
    spawnSystemEffect(SystemDiscHitMark, d.x, d.y + d.z, 0, 0, 0, 0, 0);
    for (int i = 0; i < 10; ++i)
        spawnLeftEffect(EffectFlyingSpark, 0, static_cast<float>(gameRand() % 360), d.x, d.y, fighter.z, 0, 1, 0, 0);
    spawnDotBurst(*this, 40, d.x, d.y, d.z, 1, 1, 0.4f, 20, 8);
    spawnLeftEffect(EffectSlashFlash, 0, 45, fighter.x, fighter.y - 40, 0, 0, 1, 0.6f, 0.2f);
    spawnLeftEffect(EffectSlashFlash, 0, -45, fighter.x, fighter.y + 10, 0, 0, 1, 0.6f, 0.2f);
    spawnLeftEffect(EffectBackSmear, 0, 0, fighter.x, fighter.y - 30, 0, 0, 0, 0, 0);
    for (int i = 0; i < 2; ++i)
        spawnLeftEffect(EffectWideningLine, 0, static_cast<float>(gameRand() % 360), d.x, d.y, d.z, 0, 1, 0.3f, 0.2f);
    for (int i = 0; i < 20; ++i) {
        const int angle = gameRand() % 360;
        const int speed = gameRand() % 20 + 10;
        spawnStreakParticle(fighter.x, fighter.y, fighter.z, 1, 0.6f, 0.2f, static_cast<float>(speed),
                            static_cast<float>(angle));
    }

    // Knocked down, carried by the knock-back.
    fighter.vz = 0;
    fighter.actionState = Action::KnockedDown;
    fighter.stateFrames = 0;
    fighter.heading = d.knockX;
    fighter.aimAngle = d.knockY;
    timers.hitStopFrames += 5;
    fighter.moveSpeed = d.knockZ == 0 ? 0.0f : static_cast<float>(d.knockZ * 0.5);

    int amplitude;
    if (!d.events[DiscEvent::PassThrough]) {
        reboundAxis(d.vx, d.knockX);
        reboundAxis(d.vy, d.knockY);
        d.vz = static_cast<float>(d.knockZ * 0.6);
        d.knockZ -= 2;
        const float strength = 1 + std::fabs(d.knockX) + std::fabs(d.knockY) + std::fabs(d.knockZ);
        d.phase = strength < 25 ? Disc::KnockedOff : Disc::KnockedOffHard;
        d.timer = 0;
        amplitude = static_cast<int>(strength);
    } else {
        // The disc keeps its course; the shake takes the fighter's factor.
        amplitude = static_cast<int>(fighter.timingFactor);
    }
    shakeScreen(amplitude < 1 ? 1 : amplitude, 7);
    fighter.timingFactor = 1.0f;
}

namespace {

template <typename Spawn>
void burst(MatchWorld& w, Spawn spawn, float x, float y, float z) {
    for (int i = 0; i < 3; ++i) spawn(14, static_cast<float>(gameRand() % 360), 1.0f, 0.3f, 0.2f);
    spawn(12, static_cast<float>(gameRand() % 180 - 90), 0.8f, 0.4f, 0.2f);
    for (int i = 0; i < 6; ++i) spawn(9, static_cast<float>(gameRand() % 360), 0.4f, 1.0f, 0.1f);
    spawn(22, 40.0f, 1.0f, 0.0f, 0.0f);
    for (int i = 0; i < 40; ++i) {
        const int angle = gameRand() % 360;
        const int speed = gameRand() % 30 + 2;
        w.spawnStreakParticle(x, y, z, 1, 0.4f, 0.2f, static_cast<float>(speed), static_cast<float>(angle));
    }
}

} // namespace

void MatchWorld::spawnLeftBurst(float x, float y, float z) {
    burst(*this, [&](int kind, float angle, float r, float g, float b) {
        spawnLeftEffect(kind, 0, angle, x, y, z, 0, r, g, b);
    }, x, y, z);
}

void MatchWorld::spawnRightBurst(float x, float y, float z) {
    burst(*this, [&](int kind, float angle, float r, float g, float b) {
        spawnRightEffect(kind, 0, angle, x, y, z, 0, r, g, b);
    }, x, y, z);
}
