// The sweep beam: a court-wide horizontal beam circling in depth and height,
// live on every third frame, that stuns the fighters it crosses. Gone at
// counter 1000.
#include <cmath>

#include "shell/game_random.h"
#include "world/match_world.h"

namespace {

constexpr int32_t kTurnsUp = 0;
constexpr int32_t kTurnsDown = 1;
constexpr int32_t kLiveEvery = 3;
constexpr int32_t kHalfHeight = 20;
constexpr int32_t kScreenWidth = 640;
constexpr float kScreenMiddleX = 320;
constexpr float kReachZ = 10;
constexpr int32_t kBeamLife = 1000;
constexpr float kTurnStep = 3;  // degrees a frame
constexpr float kCircleStep = 3;

}  // namespace

bool MatchWorld::tickSweepBeam(int32_t index) {
    FieldObject& beam = fieldObjects[index];
    const int32_t by = static_cast<int32_t>(beam.y);
    // Live only on frames whose counter is a multiple of 3; other frames get an empty default box.
    // The live box spans the full 640-wide screen and 40 pixels of y around the beam.
    beam.box = beam.counter % kLiveEvery == 0 ? CollisionBox{0, by - kHalfHeight, kScreenWidth, by + kHalfHeight}
                                              : CollisionBox{};
    // The streak sits 60 pixels toward the screen's middle, heading 0 from the left half and 180
    // from the right.
    if (beam.x < kScreenMiddleX)
        spawnStreakParticle(beam.x + 60, beam.y, beam.z, 1.0f, 0.6f, 0.2f, 20, 0);
    else
        spawnStreakParticle(beam.x - 60, beam.y, beam.z, 1.0f, 0.6f, 0.2f, 20, 180);
    for (Side side = 0; side < kSideCount; ++side) {
        const PlayerRecord& fighter = players[side];
        if (boxesOverlap(fighter.hitBox, fighter.z, beam.box, beam.z, kReachZ)) hitFighterWithBeam(side);
    }
    beam.counter += 1;
    if (beam.counter < kBeamLife) return false;
    eraseFieldObject(index);
    return true;
}

void MatchWorld::hitFighterWithBeam(Side side) {
    PlayerRecord& fighter = players[side];
    requestSound(Sound::Hit);
    requestSound(Sound::Deflect);
    requestSound(Sound::SpecialStrike);
    // Each hit adds 8 frames, so both fighters hit in one frame add 16.
    timers.hitStopFrames += 8;
    // Aim -10..9 degrees, speed 8..11.
    const float aimAngle = static_cast<float>(gameRand() % 20 - 10);
    const float moveSpeed = static_cast<float>(8 + gameRand() % 4);
    stunFighter(fighter, fighter.heading, aimAngle, moveSpeed);
    fighter.timingFactor = 1.0f;
    // Nothing else hits the fighter in this frame.
    fighter.hitBox = CollisionBox{};
    if (side == kLeftSide)
        spawnLeftBurst(fighter.x, fighter.y, fighter.z);
    else
        spawnRightBurst(fighter.x, fighter.y, fighter.z);
}

void MatchWorld::moveSweepBeam(int32_t index) {
    FieldObject& beam = fieldObjects[index];
    // beam.vx holds the circling angle in degrees, not a speed; a phase other than 0 or 1 leaves
    // it fixed, so the beam then moves in a straight line.
    if (beam.phase == kTurnsUp)
        beam.vx += kTurnStep;
    else if (beam.phase == kTurnsDown)
        beam.vx -= kTurnStep;
    // At 3 degrees a frame, y and z trace a circle with steps of 3, once every 120 frames.
    beam.vy = kCircleStep * std::cos(beam.vx * degreeFactor);
    beam.vz = kCircleStep * std::sin(beam.vx * degreeFactor);
    beam.y += beam.vy;
    beam.z += beam.vz;  // added: the beam circles, it does not fall
    // Clamped at ground level, so the lower part of the circle runs flat along z 0.
    if (beam.z > 0) beam.z = 0;
}
