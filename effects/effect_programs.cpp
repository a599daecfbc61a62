// The kinds whose rule is a small program: the slow-motion blast, the
// falling bomb with its blast, and the court marker. Each random number is
// drawn in its own statement, in the game's order.
#include "effects/effect_rules.h"
#include "effects/free_slot.h"
#include "effects/rubble_maker.h"
#include "shell/game_random.h"
#include "world/match_world.h"

namespace {

// Kind 57 keeps its velocity in its colour fields and names its owner by its
// angle: 0 the left player, anything else the right.
Side bombOwner(const EffectSlot& bomb) { return bomb.angle == 0 ? kLeftSide : kRightSide; }

SlotRange ownerBand(EffectKind kind, Side side) {
    return side == kLeftSide ? kEffectPoolLayout[kind].left : kEffectPoolLayout[kind].right;
}

// A whole player band of a pool that two kinds share.
SlotRange ownerSharedBand(EffectKind kind, Side side) {
    const SlotRange first = ownerBand(kind, side);
    const SlotRange second = ownerBand(static_cast<EffectKind>(kind + 1), side);
    return {first.first, second.last};
}

}  // namespace

// Sprays streaks for its first 30 ticks and freezes the match on every even
// tick, so the match runs two frames and stands two while it lives.
void MatchWorld::tickSlowMotionBlast(EffectSlot& s) {
    s.timer += 1;
    if (s.timer <= 30) {
        for (int i = 0; i < 4; ++i) {
            const float angle = static_cast<float>(gameRand() % 360);
            const float speed = static_cast<float>(gameRand() % 40);
            spawnStreakParticle(s.x, s.y, s.z, 1.0f, 0.4f, 0.1f, speed, angle);
        }
    }
    if (s.timer % 2 == 0) timers.hitStopFrames += 2;
    if (s.timer >= kEffectRules[EffectSlowMotionBlast].frames) s.active = 0;
}

// Trails sparks every tick and smoke every other one; only its landing ends it.
void MatchWorld::tickFallingBomb(EffectSlot& s) {
    for (int i = 0; i < 3; ++i) {
        const float angle = static_cast<float>(gameRand() % 360);
        const float rise = static_cast<float>(-(gameRand() % 8));
        const float speed = static_cast<float>(gameRand() % 4);
        spawnDotParticle(s.x, s.y, s.z, 1.0f, 0.4f, 0.0f, speed, rise, angle);
    }
    if (s.timer % 2 == 0) {
        const SlotRange band = ownerBand(EffectSmokePuff, bombOwner(s));
        EffectSlot* puff = firstFreeSlot(effectPools.pool(EffectSmokePuff), band.first, band.last);
        if (puff) {
            const float angle = static_cast<float>(gameRand() % 360);
            const float green = 1.0f - 0.1f * static_cast<float>(gameRand() % 10);
            const float blue = 0.5f - 0.1f * static_cast<float>(gameRand() % 5);
            *puff = EffectSlot{.active = 1, .angle = angle, .x = s.x, .y = s.y, .z = s.z, .timer = 4,
                               .red = 1.0f, .green = green, .blue = blue};
        }
    }
    s.timer += 1;
}

void MatchWorld::moveFallingBomb(EffectSlot& s) {
    s.x += s.red;
    s.y += s.green;
    s.z += s.blue;
    if (s.z < 0) return;

    requestSound(Sound::BombLanding);
    s.active = 0;
    for (int i = 0; i < 20; ++i) {
        const float angle = static_cast<float>(gameRand() % 360);
        const float speed = static_cast<float>(gameRand() % 10);
        spawnStreakParticle(s.x, s.y, 0.0f, 0.8f, 0.0f, 0.6f, speed, angle);
    }
    const Side owner = bombOwner(s);
    spawnEffectInBand(EffectBombBlast, ownerBand(EffectBombBlast, owner), 0, owner == kLeftSide ? 0.0f : 10.0f, s.x,
                      s.y, 0.0f, 4, 1.0f, 1.0f, 1.0f);
    spawnEffectInBand(EffectFlashRing, ownerSharedBand(EffectFlashRing, owner), 0, 10.0f, s.x, s.y, 0.0f, 0, 1.0f,
                      0.0f, 0.0f);
    spawnEffectInBand(EffectWideSmear, ownerBand(EffectWideSmear, owner), 0, 90.0f, s.x, s.y, 0.0f, 0, 1.0f, 0.4f,
                      0.0f);
    spawnEffectInBand(EffectFlickerBeam, ownerBand(EffectFlickerBeam, owner), 0, 270.0f, s.x, s.y, 0.0f, 25, 0.8f,
                      0.6f, 0.0f);
    for (int i = 0; i < 6; ++i) makeRubbleChunk(rubble, s.x, s.y, kBombRubble);
}

// Knocks down the fighter of the half it lies in, once: a hit bumps the angle
// to odd. The right half is tested more loosely in height than the left.
void MatchWorld::tickBombBlast(EffectSlot& s) {
    if (s.timer <= 5 && static_cast<int32_t>(s.angle) % 2 == 0) {
        const bool rightHalf = s.x > court.centreX;
        PlayerRecord& p = players[rightHalf ? kRightSide : kLeftSide];
        const CollisionBox blast{static_cast<int32_t>(s.x - 35), static_cast<int32_t>(s.y - 35),
                                 static_cast<int32_t>(s.x + 35), static_cast<int32_t>(s.y + 35)};
        if (boxesOverlap(blast, 0.0f, p.hitBox, p.z, rightHalf ? 50.0f : 40.0f)) {
            s.angle += 1;
            p.actionState = Action::KnockedDown;
            p.stateFrames = 0;
            p.vx = p.vy = p.vz = 0;
            p.heading = static_cast<float>(gameRand() % 30 - 15);
            p.aimAngle = static_cast<float>(gameRand() % 30 - 15);
            p.moveSpeed = 13.0f;
            timers.hitStopFrames += 5;
            if (rightHalf) spawnRightBurst(p.x, p.y, p.z);
            else spawnLeftBurst(p.x, p.y, p.z);
        }
    }
    s.timer += 1;
    if (s.timer >= kEffectRules[EffectBombBlast].frames) s.active = 0;
}

// Slot 0 (the left player's) stays in the right half, slot 1 in the left.
void MatchWorld::moveCourtMarker(EffectSlot& s, int32_t slot) {
    const auto clamp = [](float& v, float low, float high) {
        if (v <= low) v = low;
        if (v >= high) v = high;
    };
    clamp(s.y, court.top, court.bottom);
    if (slot == 0) clamp(s.x, court.rightHalfMinX, court.right);
    else clamp(s.x, court.left, court.leftHalfMaxX);
}
