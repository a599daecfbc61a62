// The falling block: falls, lands with a shake, then stuns the first fighter
// that touches it and breaks into rubble.
#include "shell/game_random.h"
#include "world/match_world.h"

namespace {

// Any phase but this one falls (0 until the landing).
constexpr int32_t kLanded = 1;
constexpr int32_t kHalfSize = 20;
constexpr float kReachZ = 20;
constexpr float kScreenMiddleX = 320;
constexpr float kWallMargin = 30;  // a falling block keeps this far from the top and bottom walls
constexpr int32_t kRubbleChunks = 6;

bool discInHands(DiscPhase phase) { return phase == Disc::Held || phase == Disc::AirHeld; }

}  // namespace

bool MatchWorld::tickFallingBlock(int32_t index) {
    FieldObject& block = fieldObjects[index];
    block.counter += 1;
    if (block.phase == kLanded) {
        const int32_t bx = static_cast<int32_t>(block.x), by = static_cast<int32_t>(block.y);
        block.box = CollisionBox{bx - kHalfSize, by - kHalfSize, bx + kHalfSize, by + kHalfSize};
        // One fighter only: the left one when both touch it.
        for (Side side = 0; side < kSideCount; ++side) {
            const PlayerRecord& fighter = players[side];
            if (boxesOverlap(block.box, block.z, fighter.hitBox, fighter.z, kReachZ))
                return hitFighterWithBlock(index, side);
        }
        return false;
    }
    if (block.z > 0) {
        requestSound(Sound::BlockLanding);
        block.vz = 0;
        block.z = 0;
        block.phase = kLanded;
        shakeScreen(12, 8);
        spawnNeutralEffect(EffectFlashRing, 0, 20, block.x, block.y, 0, 0, 1.0f, 1.0f, 1.0f);
    }
    return false;
}

void MatchWorld::moveFallingBlock(int32_t index) {
    FieldObject& block = fieldObjects[index];
    if (block.phase == kLanded) return;
    block.x += block.vx;  // not held inside the court sideways
    block.y += block.vy;
    block.z -= block.vz;
    block.vz -= 1;
    if (block.y - kWallMargin < court.top)
        block.y = court.top + kWallMargin;
    else if (block.y + kWallMargin > court.bottom)
        block.y = court.bottom - kWallMargin;
}

bool MatchWorld::hitFighterWithBlock(int32_t index, Side side) {
    const FieldObject block = fieldObjects[index];
    PlayerRecord& fighter = players[side];
    // A holder in the block's half loses the disc toward the other half.
    if (side == kRightSide && block.x > kScreenMiddleX && disc.x > kScreenMiddleX && discInHands(disc.phase)) {
        dropDisc(fighter.x, DiscDrop{.vx = -4, .vy = 0, .vz = 10, .knockX = -4, .knockY = 0, .knockZ = 10});
    } else if (side == kLeftSide && block.x < kScreenMiddleX && disc.x < kScreenMiddleX &&
               discInHands(disc.phase)) {
        const float vx = static_cast<float>(3 + gameRand() % 3);
        dropDisc(fighter.x, DiscDrop{.vx = vx, .vy = 0, .vz = 10, .knockX = 4, .knockY = 0, .knockZ = 10});
    }
    requestSound(Sound::BlockHit);
    requestSound(Sound::Hit);
    stunFighter(fighter, 0, 0, 10);
    timers.hitStopFrames += 5;
    shakeScreen(10, 6);
    spawnNeutralEffect(EffectExplosion, 0, 100, block.x, block.y, block.z, 0, 1.0f, 1.0f, 1.0f);
    for (int i = 0; i < 20; ++i) {
        const float angle = static_cast<float>(gameRand() % 360);
        const float speed = static_cast<float>(gameRand() % 30);
        spawnStreakParticle(block.x, block.y, block.z, 1.0f, 0.8f, 0, speed, angle);
    }
    if (side == kLeftSide)
        spawnLeftBurst(block.x, block.y, block.z);
    else
        spawnRightBurst(block.x, block.y, block.z);
    burstRubble(block, kRubbleChunks);
    eraseFieldObject(index);
    return true;
}
