// The rolling bomb: falls, rolls round the court at speed 6 bouncing off the
// walls and the barrier, stuns grounded fighters it touches and explodes in
// the frame its counter reaches 600.
#include <cmath>

#include "effects/rubble_maker.h"
#include "shell/game_random.h"
#include "world/match_world.h"

namespace {

constexpr int32_t kFalling = 0;
constexpr int32_t kRolling = 1;
constexpr int32_t kBounced = 2;  // turned back into rolling before its move step ends
constexpr int32_t kHalfSize = 25;
constexpr int32_t kTickSoundEvery = 13;
constexpr int32_t kExplodeAt = 600;
constexpr float kRollSpeed = 6;
constexpr float kReachZ = 1;  // only a fighter at the bomb's own height
constexpr float kBarrierReachZ = 10;
constexpr int32_t kBlastChunks = 10;

// The bits that fly off while it rolls: around it, barely rising.
constexpr RubbleRecipe kRollingBombRubble{
    .xOffset = {40, -20}, .yOffset = {40, -20}, .vx = {}, .vy = {}, .vzRise = {10, -2}};

bool discInHands(DiscPhase phase) { return phase == Disc::Held || phase == Disc::AirHeld; }

CollisionBox boxAround(float x, float y) {
    const int32_t bx = static_cast<int32_t>(x), by = static_cast<int32_t>(y);
    return CollisionBox{bx - kHalfSize, by - kHalfSize, bx + kHalfSize, by + kHalfSize};
}

}  // namespace

bool MatchWorld::tickRollingBomb(int32_t index) {
    FieldObject& bomb = fieldObjects[index];
    bomb.counter += 1;
    if (bomb.counter % kTickSoundEvery == 0) requestSound(Sound::BombRoll);
    if (bomb.phase != kFalling) trailRollingBomb(bomb);
    // The bomb stays: a fighter still touching it after the hit-stop is hit again.
    for (Side side = 0; side < kSideCount; ++side) {
        const PlayerRecord& fighter = players[side];
        if (boxesOverlap(bomb.box, bomb.z, fighter.hitBox, fighter.z, kReachZ)) hitFighterWithBomb(side, bomb);
    }
    // Exactly: a bomb created past this count never explodes.
    if (bomb.counter != kExplodeAt) return false;
    explodeBomb(index);
    return true;
}

void MatchWorld::trailRollingBomb(const FieldObject& bomb) {
    if (gameRand() % 14 == 0) makeRubbleChunk(rubble, bomb.x, bomb.y, kRollingBombRubble);
    const float behind = computeAngle(bomb.x + bomb.vx, bomb.y + bomb.vy, bomb.x, bomb.y);
    for (int i = 0; i < 4; ++i) {
        const float rise = static_cast<float>(-(gameRand() % 10));
        const float speed = static_cast<float>(gameRand() % 10);
        const int32_t dy = gameRand() % 60;
        const int32_t dx = gameRand() % 60;
        spawnDotParticle(bomb.x + static_cast<float>(dx) - 30, bomb.y + static_cast<float>(dy) - 40, bomb.z, 1.0f,
                         0.2f, 0.1f, speed, rise, behind);
    }
    const float speed = static_cast<float>(5 + gameRand() % 10);
    const int32_t dy = gameRand() % 60;
    const int32_t dx = gameRand() % 60;
    spawnStreakParticle(bomb.x + static_cast<float>(dx) - 30, bomb.y + static_cast<float>(dy) - 40, bomb.z, 1.0f,
                        0.6f, 0.2f, speed, behind);
}

void MatchWorld::hitFighterWithBomb(Side side, const FieldObject& bomb) {
    PlayerRecord& fighter = players[side];
    requestSound(Sound::Hit);
    requestSound(Sound::SpecialStrike);
    stunFighter(fighter, 0, 0, 6);
    timers.hitStopFrames += 5;
    // The bomb's half decides whose hands lose the disc, whoever was hit.
    constexpr DiscDrop kBombDrop{.vx = 0, .vy = 0, .vz = 14, .knockX = 0, .knockY = 0, .knockZ = 10};
    if (bomb.x < court.centreX && disc.x < court.centreX && discInHands(disc.phase))
        dropDisc(players[kLeftSide].x, kBombDrop);
    if (bomb.x >= court.centreX && disc.x >= court.centreX && discInHands(disc.phase))
        dropDisc(players[kRightSide].x, kBombDrop);
}

void MatchWorld::explodeBomb(int32_t index) {
    const FieldObject bomb = fieldObjects[index];
    spawnNeutralEffect(EffectExplosion, 0, 120, bomb.x, bomb.y, bomb.z, 0, 1.0f, 1.0f, 1.0f);
    spawnNeutralEffect(EffectFlashRing, 0, 60, bomb.x, bomb.y, bomb.z, 0, 1.0f, 0.6f, 0.3f);
    spawnNeutralEffect(EffectFlashRing, 0, 52, bomb.x, bomb.y, bomb.z, 0, 1.0f, 0.5f, 0.2f);
    spawnNeutralEffect(EffectImpactRing, 0, 120, bomb.x, bomb.y, bomb.z, 0, 1.0f, 1.0f, 1.0f);
    for (int i = 0; i < 30; ++i) {
        const float angle = static_cast<float>(gameRand() % 360);
        const float speed = static_cast<float>(10 + gameRand() % 50);
        spawnStreakParticle(bomb.x, bomb.y, bomb.z, 1.0f, 0.8f, 0, speed, angle);
    }
    burstRubble(bomb, kBlastChunks);
    shakeScreen(8, 10);
    eraseFieldObject(index);
}

void MatchWorld::moveRollingBomb(int32_t index) {
    FieldObject& bomb = fieldObjects[index];
    const CourtBounds& c = court;
    bomb.x += bomb.vx;
    bomb.y += bomb.vy;
    bomb.box = boxAround(bomb.x, bomb.y);

    if (bomb.phase == kFalling) {
        bomb.z -= bomb.vz;
        bomb.vz -= 1;
        if (bomb.z > 0) {
            // Lands rolling on along its course (to the right when it had none).
            bomb.z = 0;
            bomb.vz = 0;
            bomb.phase = kRolling;
            const float course = computeAngle(bomb.x, bomb.y, bomb.x + bomb.vx, bomb.y + bomb.vy);
            bomb.vx = kRollSpeed * std::cos(course * degreeFactor);
            bomb.vy = kRollSpeed * std::sin(course * degreeFactor);
        }
        // Held inside the court while it falls, without a bounce.
        if (bomb.x < c.left)
            bomb.x = c.left;
        else if (bomb.x > c.right)
            bomb.x = c.right;
        if (bomb.y < c.top)
            bomb.y = c.top;
        else if (bomb.y > c.bottom)
            bomb.y = c.bottom;
        return;
    }

    auto bounce = [&](int32_t amplitude) {
        requestSound(Sound::BombBounce);
        shakeScreen(amplitude, 6);
        bomb.phase = kBounced;
    };
    if (bomb.x < c.left || bomb.x > c.right) {
        bomb.x = bomb.x < c.left ? c.left : c.right;
        bomb.vx = -bomb.vx;
        bounce(3);
    }
    if (bomb.y < c.top || bomb.y > c.bottom) {
        bomb.y = bomb.y < c.top ? c.top : c.bottom;
        bomb.vy = -bomb.vy;
        bounce(3);
    }
    // A bomb that met a wall in this frame skips the barrier.
    if (bomb.phase == kRolling && boxesOverlap(bomb.box, bomb.z, c.barrier, 0, kBarrierReachZ)) {
        bomb.x = bomb.x >= c.centreX ? static_cast<float>(c.barrier.right + kHalfSize)
                                     : static_cast<float>(c.barrier.left - kHalfSize);
        bomb.vx = -bomb.vx;
        bounce(6);
    }
    if (bomb.phase == kBounced) {
        // Same speed, a new course turned by -45..44 degrees.
        const float turn = static_cast<float>(gameRand() % 90);
        const float course = computeAngle(bomb.x, bomb.y, bomb.x + bomb.vx, bomb.y + bomb.vy) + turn - 45;
        const float speed = computeDistance(bomb.x, bomb.y, bomb.x + bomb.vx, bomb.y + bomb.vy);
        bomb.vx = speed * std::cos(course * degreeFactor);
        bomb.vy = speed * std::sin(course * degreeFactor);
        bomb.phase = kRolling;
    }
}
