// Fighter J's special throws: the air return's lob that slides on after it
// lands, the burning smash, and the slam that dives into the court, sticks
// there and bursts out as three high lobs (the disc and extra discs 0, 1).
#include <cmath>

#include "effects/effect_kind.h"
#include "effects/rubble_maker.h"
#include "shell/game_random.h"
#include "world/match_world.h"

namespace {
constexpr float kSplitLobSpeed = 10.0f;
constexpr float kSplitLobRise = 16.0f;
constexpr float kSplitLobGravity = 1.05f;
constexpr int32_t kSplitTimer = 60;
constexpr float kLaneInset = 30.0f;

// How many rubble chunks the split throws up at each lane.
constexpr int kUpperLaneChunks = 6;
constexpr int kMiddleLaneChunks = 6;
constexpr int kLowerLaneChunks = 10;
constexpr int kDiveChunks = 20;
// The dive's chunks land within 3 px of the disc's y; the split's rise lower.
constexpr RubbleRecipe kDiveRubble{.yOffset = {6, -3}, .vx = {4, -2}, .vy = {4, -2}, .vzRise = {20, -2}};
constexpr RubbleRecipe kSplitLaneRubble{.yOffset = {6, -3}, .vx = {4, -2}, .vy = {4, -2}, .vzRise = {12, -4}};
constexpr int kDiveDots = 300;
}  // namespace

// A burning puff where the disc is.
void MatchWorld::spawnDiscFlame() {
    const int angleDraw = gameRand() % 360;
    spawnNeutralEffect(EffectSmokePuff, 0, static_cast<float>(angleDraw), disc.x, disc.y, disc.z, 0, 1.0f, 0.2f,
                       0.1f);
}

void MatchWorld::discLogicJFlaming() {
    spawnDiscFlame();
    for (int i = 0; i < 10; ++i) {
        const int speedDraw = gameRand() % 1000;
        const int riseDraw = gameRand() % 5;
        const int angleDraw = gameRand() % 360;
        spawnDotParticle(disc.x, disc.y, disc.z, 1.0f, 0.6f, 0.2f, static_cast<float>(speedDraw * 0.01),
                         static_cast<float>(-(riseDraw + 5)), static_cast<float>(angleDraw));
    }
    setDiscEvent(DiscEvent::HeavyCatch);
    setDiscEvent(DiscEvent::PassThrough);
    discLogicUncatchable();
}

void MatchWorld::discLogicJDive() {
    spawnDiscFlame();
    discLogicCatchable();
}

// Stuck in the court; at 60 frames it bursts out as three high lobs from the
// thrower's side of the centre line, the disc in a random lane.
void MatchWorld::discLogicJStuck() {
    setDiscEvent(DiscEvent::HideShadow);
    disc.timer += 1;
    if (disc.timer < kSplitTimer) return;

    requestSound(Sound::SuperDiscJB);
    shakeScreen(40, 10);
    clearDiscRing();
    disc.vy = 0.0f;
    disc.vz = kSplitLobRise;
    disc.gravity = kSplitLobGravity;
    if (disc.phase == Disc::JStuckLeft) {
        disc.x = court.leftHalfMaxX;
        disc.vx = kSplitLobSpeed;
    } else {
        disc.x = court.rightHalfMinX;
        disc.vx = -kSplitLobSpeed;
    }

    const float upper = court.top + kLaneInset;
    const float middle = (court.bottom - court.top) / 2.0f + court.top;
    const float lower = court.bottom - kLaneInset;
    // The disc's lane, then extra disc 0's and 1's.
    float lanes[3];
    switch (gameRand() % 3) {
    case 1: lanes[0] = upper; lanes[1] = middle; lanes[2] = lower; break;
    case 2: lanes[0] = middle; lanes[1] = upper; lanes[2] = lower; break;
    default: lanes[0] = lower; lanes[1] = middle; lanes[2] = upper; break;
    }
    for (int k = 0; k < 2; ++k) {
        ExtraDisc& e = extraDiscs[k];
        e.active = 1;
        e.phase = ExtraDiscPhase::SplitLob;
        e.timer = 0;
        e.x = disc.x;
        e.vx = disc.vx;
        e.y = lanes[k + 1];
        e.z = 0.0f;
        e.vy = 0.0f;
        e.vz = kSplitLobRise;
    }
    disc.y = lanes[0];
    disc.timer = 0;
    disc.phase = Disc::HighLob;
    disc.z = 0.0f;

    // Both sides' split breaks the court at the left half's edge.
    const float splitX = court.leftHalfMaxX;
    makeRubbleChunks(rubble, splitX, upper, kSplitLaneRubble, kUpperLaneChunks);
    makeRubbleChunks(rubble, splitX, middle, kSplitLaneRubble, kMiddleLaneChunks);
    makeRubbleChunks(rubble, splitX, lower, kSplitLaneRubble, kLowerLaneChunks);
    for (float laneY : {upper, lower, middle})
        spawnNeutralEffect(EffectImpactRing, 0, 60.0f, splitX, laneY, 0.0f, 0, 0.8f, 0.4f, 0.2f);
}

// The air return's lob: held off the side walls without a bounce; on the
// court it slides on (149) at half speed.
void MatchWorld::discFlightJLob() {
    disc.x += disc.vx;
    disc.y += disc.vy;
    disc.z -= disc.vz;
    stepDiscBox();
    if (parkAtGoalEnd()) return;
    if (disc.y - 10.0f <= court.top)
        disc.y = court.top + 11.0f;
    else if (disc.y + 16.0f >= court.bottom)
        disc.y = court.bottom - 17.0f;
    if (disc.z >= 0.0f) {
        requestSound(Sound::DiscLanding);
        disc.catchable = 0;
        disc.z = 0.0f;
        disc.phase = Disc::JLobSliding;
        disc.vx *= 0.5f;
        disc.vy *= 0.5f;
        disc.vz = 0.0f;
    }
    disc.vz -= disc.gravity;
}

// The slam sinks by half its x speed a frame, speeding up, and touches
// nobody on the way; it sticks where it strikes the court.
void MatchWorld::discFlightJDive() {
    disc.x += disc.vx;
    disc.y += disc.vy;
    disc.z += std::fabs(disc.vx) * 0.5f;
    clampToCourt();
    disc.vx *= 1.02f;
    disc.vy *= 1.02f;
    if (disc.z >= 0.0f) {
        requestSound(Sound::SuperDiscJA);
        disc.catchable = 0;
        disc.z = 0.0f;
        disc.phase = disc.phase == Disc::JDiveLeft ? Disc::JStuckLeft : Disc::JStuckRight;
        disc.vx = disc.vy = disc.vz = 0.0f;
        makeRubbleChunks(rubble, disc.x, disc.y, kDiveRubble, kDiveChunks);
        spawnNeutralEffect(EffectImpactRing, 0, 80.0f, disc.x, disc.y, 0.0f, 0, 0.8f, 0.4f, 0.6f);
        for (int i = 0; i < kDiveDots; ++i) {
            const int speedDraw = gameRand() % 20;
            const int riseDraw = gameRand() % 15;
            const int angleDraw = gameRand() % 360;
            spawnDotParticle(disc.x, disc.y, 0.0f, 1.0f, 1.0f, 0.4f, static_cast<float>(speedDraw),
                             static_cast<float>(-(riseDraw + 2)), static_cast<float>(angleDraw));
        }
        shakeScreen(20, 20);
    }
    disc.hitBox = {};
}
