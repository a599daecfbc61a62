// The system effects' frame: kind 21's ground slice, then every system pool
// in kind order, each live slot ticked and then moved by its kind's row.
#include <cmath>

#include "effects/effect_kind.h"
#include "effects/free_slot.h"
#include "shell/game_random.h"
#include "world/match_world.h"

namespace {


// The pop-up's call of its point value, by the whole part of z.
constexpr SoundId kPointCalls[] = {47, 48, 49};  // 3, 4, 5 points
constexpr SoundId kGameSetCall = 17;

// What a tick does, besides counting, when it finds its cue timer.
enum class Cue : uint8_t {
    None,
    PointCall,          // at timer 0: the value call
    FlashRing,          // a ring over the whole screen
    CallAndFlashRing,   // the game-set call, then the ring
};

enum class Motion : uint8_t {
    None,
    PopupDrift,  // rolls in, then drifts sideways by red (0 right, 1 left)
    Rush,        // 45 a frame along y while timer <= 6, then 0.5
    RollAndRise, // rolls in rising 30 a frame, then creeps up 0.1
    Roll,        // rolls in
    Slide,       // 20 a frame, the slow speed for timers 11..200
    Advance,     // along its angle
    Jitter,      // angle := random - offset (from a timer on)
    Wobble,      // angle += random - offset
};

// A slide direction by z: steps on x and y (0 0: no motion).
struct Direction {
    int8_t x, y;
};

// Columns: kind; life (0: never freed); cue and the timer it fires at, with
// the ring's colour; motion, its speed (slow speed of a slide, distance of
// an advance, sign of a rush) and directions by z, or the jitter's modulus,
// offset and first timer.
struct SystemEffectRule {
    SystemEffectKind kind;
    int32_t life;
    Cue cue = Cue::None;
    int32_t cueTimer = 0;
    float ringRed = 0, ringGreen = 0, ringBlue = 0;
    Motion motion = Motion::None;
    float speed = 0;
    Direction directions[4] = {};
    int32_t jitterModulus = 1, jitterOffset = 0, jitterFrom = 0;
};

constexpr Direction kUpRight{1, -1}, kDownRight{1, 1}, kUpLeft{-1, -1}, kDownLeft{-1, 1};

// In update order; 121 has no row of its own.
constexpr SystemEffectRule kRules[] = {
    {.kind = SystemScorePopUp, .life = 81, .cue = Cue::PointCall, .cueTimer = 0, .motion = Motion::PopupDrift},
    // The intro banners come in along y: 102 from below, 103 and 104 from above.
    {.kind = SystemSetIntroBanner, .life = 61, .motion = Motion::Rush, .speed = -1},
    {.kind = SystemSetNumberBanner, .life = 61, .motion = Motion::Rush, .speed = 1},
    {.kind = SystemFinalSetBanner, .life = 61, .motion = Motion::Rush, .speed = 1},
    {.kind = SystemSetIntroCentre, .life = 61},
    {.kind = SystemServeBanner, .life = 61},
    {.kind = SystemSetWonBanner, .life = 101, .cue = Cue::FlashRing, .cueTimer = 12, .ringRed = 1, .ringGreen = 1, .ringBlue = 1,
     .motion = Motion::RollAndRise},
    {.kind = SystemTimeUpBanner, .life = 101},
    {.kind = SystemSuddenDeathBanner, .life = 101, .motion = Motion::Jitter, .jitterModulus = 10, .jitterOffset = 5},
    {.kind = SystemGameSetBanner, .life = 151, .cue = Cue::CallAndFlashRing, .cueTimer = 14, .ringRed = 1, .ringGreen = 1,
     .ringBlue = 0.4f, .motion = Motion::Roll},
    {.kind = SystemMatchWonPieceA, .life = 301, .motion = Motion::Slide, .speed = 0.25f,
     .directions = {kUpRight, kDownRight, kUpLeft, kDownLeft}},
    {.kind = SystemMatchWonPieceB, .life = 301, .motion = Motion::Slide, .speed = 0.15f,
     .directions = {kUpRight, kDownRight, kUpLeft, kDownLeft}},
    {.kind = SystemMatchWonPieceC, .life = 301, .motion = Motion::Slide, .speed = 0.2f, .directions = {kUpRight, kUpLeft}},
    {.kind = SystemMatchWonPieceD, .life = 301, .motion = Motion::Slide, .speed = 0.2f, .directions = {kDownRight, kDownLeft}},
    {.kind = SystemMatchWonPieceE, .life = 301, .motion = Motion::Slide, .speed = 0.1f,
     .directions = {kUpRight, kDownLeft, kDownRight, kUpLeft}},
    {.kind = SystemCrossingStreak, .life = 61, .motion = Motion::Advance, .speed = 100},
    {.kind = SystemMatchWonOverlay, .life = 0},  // stays until the pools are cleared
    {.kind = SystemTimeUpDrawBanner, .life = 91},
    {.kind = SystemDeflectSpark, .life = 21, .motion = Motion::Jitter, .jitterModulus = 30, .jitterOffset = 15, .jitterFrom = 10},
    {.kind = SystemDiscHitMark, .life = 21, .motion = Motion::Jitter, .jitterModulus = 20, .jitterOffset = 10},
    {.kind = SystemReverseThrowFlash, .life = 21, .motion = Motion::Wobble, .jitterModulus = 20, .jitterOffset = 10},
};

const SystemEffectRule* ruleOf(SystemEffectKind kind) {
    if (kind == SystemPointValueLabel) kind = SystemScorePopUp;  // its pool, its rules
    for (const SystemEffectRule& r : kRules)
        if (r.kind == kind) return &r;
    return nullptr;
}

// The whole part of a small whole number kept in a float, or -1 outside 0..3.
int smallWholeNumber(float value) {
    if (!(value > -1.0f && value < 4.0f)) return -1;
    return static_cast<int>(value);
}

constexpr float kRollStep = 30;
constexpr int32_t kRushFrames = 6;
constexpr float kRushFast = 45, kRushSlow = 0.5f;
constexpr float kDriftStep = 0.5f;
constexpr float kRiseCreep = 0.1f;
constexpr float kSlideFast = 20;
constexpr int32_t kSlideFastUntil = 10, kSlideSlowUntil = 200;

}  // namespace

void MatchWorld::tickSystemEffect(SystemEffectKind kind, int32_t slot) {
    const SystemEffectRule* rule = ruleOf(kind);
    if (!rule) return;
    EffectSlot& s = systemEffects.pool(kind)[slot];
    if (rule->cue != Cue::None && s.timer == rule->cueTimer) {
        if (rule->cue == Cue::PointCall) {
            const int value = smallWholeNumber(s.z);
            if (value >= 0 && value <= 2) requestSound(kPointCalls[value]);
        }
        if (rule->cue == Cue::CallAndFlashRing) requestSound(kGameSetCall);
        if (rule->cue == Cue::FlashRing || rule->cue == Cue::CallAndFlashRing) {
            // Into the ring pool's overlay slice; ten busy slots mean no ring.
            EffectSlot* ring = firstFreeSlot(effectPools.pool(EffectFlashRing), kFlashRingOverlaySlice.first,
                                             kFlashRingOverlaySlice.last);
            if (ring)
                *ring = EffectSlot{.active = 1, .angle = 80, .x = 320, .y = 240, .z = 0, .timer = 0,
                                   .red = rule->ringRed, .green = rule->ringGreen, .blue = rule->ringBlue};
        }
    }
    s.timer += 1;
    if (rule->life != 0 && s.timer >= rule->life) s.active = 0;
}

void MatchWorld::moveSystemEffect(SystemEffectKind kind, int32_t slot) {
    const SystemEffectRule* rule = ruleOf(kind);
    if (!rule) return;
    EffectSlot& s = systemEffects.pool(kind)[slot];
    switch (rule->motion) {
        case Motion::None:
            break;
        case Motion::PopupDrift:
            if (s.angle != 0.0f) s.angle -= kRollStep;
            if (s.red == 1.0f) s.x -= kDriftStep;
            else if (s.red == 0.0f) s.x += kDriftStep;
            break;
        case Motion::Rush:
            s.y += rule->speed * (s.timer <= kRushFrames ? kRushFast : kRushSlow);
            break;
        case Motion::RollAndRise:
            if (s.angle != 0.0f) {
                s.angle -= kRollStep;
                s.y -= kRollStep;
            } else {
                s.y -= kRiseCreep;
            }
            break;
        case Motion::Roll:
            if (s.angle != 0.0f) s.angle -= kRollStep;
            break;
        case Motion::Slide: {
            const int z = smallWholeNumber(s.z);
            if (z < 0) break;
            const Direction d = rule->directions[z];
            const float step = s.timer <= kSlideFastUntil || s.timer > kSlideSlowUntil ? kSlideFast : rule->speed;
            s.x += static_cast<float>(d.x) * step;
            s.y += static_cast<float>(d.y) * step;
            break;
        }
        case Motion::Advance: {
            const float a = s.angle * degreeFactor;
            s.x += std::cos(a) * rule->speed;
            s.y += std::sin(a) * rule->speed;
            break;
        }
        case Motion::Jitter:
            if (s.timer >= rule->jitterFrom)
                s.angle = static_cast<float>(gameRand() % rule->jitterModulus - rule->jitterOffset);
            break;
        case Motion::Wobble:
            s.angle += static_cast<float>(gameRand() % rule->jitterModulus - rule->jitterOffset);
            break;
    }
}

void MatchWorld::updateSystemEffects() {
    // The flash rings' ground slice moves with the system effects.
    for (int32_t slot = kFlashRingSystemSlice.first; slot <= kFlashRingSystemSlice.last; ++slot) {
        if (!effectPools.pool(EffectFlashRing)[slot].active) continue;
        tickEffect(EffectFlashRing, slot);
        moveEffect(EffectFlashRing, slot);
    }
    for (const SystemEffectRule& rule : kRules) {
        const EffectSlot* pool = systemEffects.pool(rule.kind);
        for (int32_t slot = 0; slot < systemEffectPoolSize(rule.kind); ++slot) {
            if (!pool[slot].active) continue;
            // The motion runs also in the frame whose tick frees the slot.
            tickSystemEffect(rule.kind, slot);
            moveSystemEffect(rule.kind, slot);
        }
    }
}
