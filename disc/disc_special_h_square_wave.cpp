// Fighter H's square wave (130): straight legs of 16 px a frame that turn
// every P frames, horizontal and vertical in turn.
#include <cmath>

#include "disc/side_wall.h"
#include "effects/effect_kind.h"
#include "shell/game_random.h"
#include "world/match_world.h"

namespace {
constexpr float kLegSpeed = 16.0f;
// The leg length is the whole part of specialParam; below 1 it has no
// meaning (the cycle would be 0 frames long), so such a disc turns every frame.
constexpr int32_t kShortestLeg = 1;
constexpr int32_t kLongestLeg = 1 << 28;  // keeps 4 legs inside an int32
constexpr float kLeftLegsCode = 10.0f;    // turnRate at or above: horizontal legs go left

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
    shakeScreen(4, 4);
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
    const DiscWall wall = sideWallMet(disc, court);
    if (wall != DiscWall::None) disc.y = wallLineY(court, wall == DiscWall::Top);
}
