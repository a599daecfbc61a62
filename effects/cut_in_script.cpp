// The special cut-in script: the side's picture slides in, drifts and leaves
// while sparks, a streak burst, rings and a white flash fire at fixed frames
// of its timer. It runs in the hit-stop pass, over the frozen match.
#include "effects/free_slot.h"
#include "shell/game_random.h"
#include "world/match_world.h"

namespace {

constexpr int32_t kCutInFrames = 50;
constexpr int32_t kSparkFrames = 30;      // sparks while the timer is at most this
constexpr int32_t kFlashFrames = 60;

// The ring bursts: what fires at which timer, all 40 pixels above the fighter.
struct CutInRing {
    int32_t atTimer;
    EffectKind kind;
    SlotRange slots;
    int32_t timer;
    float angle;
    float red, green, blue;
};

// clang-format off
constexpr CutInRing kCutInRings[] = {
    // at  kind                  slots                      timer angle  colour
    { 1, EffectShrinkingFlash, kShrinkingFlashCutInSlice, 20,  20.0f, 0.1f, 0.3f, 1.0f},
    { 1, EffectCutInPillar,    {0, 5},                      0,   0.0f, 0.4f, 1.0f, 0.4f},
    { 1, EffectCutInPillar,    {0, 5},                      0, 120.0f, 0.4f, 1.0f, 0.4f},
    { 1, EffectCutInPillar,    {0, 5},                      0, 240.0f, 0.4f, 1.0f, 0.4f},
    { 1, EffectCutInSweep,     {0, 11},                     0,   0.0f, 0.3f, 0.3f, 1.0f},
    { 1, EffectCutInSweep,     {0, 11},                     0,  60.0f, 0.3f, 0.3f, 1.0f},
    { 1, EffectCutInSweep,     {0, 11},                     0, 120.0f, 0.3f, 0.3f, 1.0f},
    { 1, EffectCutInSweep,     {0, 11},                     0, 180.0f, 0.3f, 0.3f, 1.0f},
    { 1, EffectCutInSweep,     {0, 11},                     0, 240.0f, 0.3f, 0.3f, 1.0f},
    { 1, EffectCutInSweep,     {0, 11},                     0, 300.0f, 0.3f, 0.3f, 1.0f},
    {18, EffectCutInBurst,     {0, 5},                      0,   0.0f, 0.4f, 0.4f, 0.8f},
    {18, EffectFlashRing,      kFlashRingOverlaySlice,      0,  30.0f, 0.4f, 0.6f, 1.0f},
    {20, EffectCutInBurst,     {0, 5},                      0,   0.0f, 0.2f, 0.2f, 0.6f},
    {22, EffectCutInBurst,     {0, 5},                      0,   0.0f, 0.1f, 0.1f, 0.4f},
};
// clang-format on

}  // namespace

void MatchWorld::tickCutIn(int32_t side) {
    CutInSlot& cut = cutIns[side];
    const PlayerRecord& p = players[side];
    const float fx = p.x, fy = p.y, fz = p.z;
    const int32_t t = cut.timer;

    if (t <= kSparkFrames) {
        for (int i = 0; i < 6; ++i) {
            const float angle = static_cast<float>(gameRand() % 360);
            const float speed = static_cast<float>(gameRand() % 40 + 2);
            spawnStreakParticle(fx, fy - 40, fz, 1.0f, 0.2f, 0.05f, speed, angle);
        }
    }
    if (t == 1) {
        // The burst starts at the fighter itself, the rings above it.
        for (int i = 0; i < 100; ++i) {
            const float angle = static_cast<float>(gameRand() % 360);
            const float speed = static_cast<float>(gameRand() % 30 + 2);
            spawnStreakParticle(fx, fy, fz, 0.1f, 0.5f, 1.0f, speed, angle);
        }
        if (EffectSlot* flash = firstFreeSlot(screenFlashes, 0, kScreenFlashCount - 1)) {
            *flash = EffectSlot{.active = 1, .angle = 1.0f / kFlashFrames, .x = 0, .y = 0, .z = 0,
                                .timer = kFlashFrames, .red = 1.0f, .green = 1.0f, .blue = 1.0f};
        }
    }
    for (const CutInRing& ring : kCutInRings) {
        if (ring.atTimer != t) continue;
        spawnEffectInBand(ring.kind, ring.slots, 0, ring.angle, fx, fy - 40, fz, ring.timer, ring.red, ring.green,
                          ring.blue);
    }
    cut.timer += 1;
    if (cut.timer >= kCutInFrames) cut.active = 0;
}

namespace {

// Fast in and out, a slow drift between; t is the timer after the tick.
float cutInSlide(int32_t t) { return t <= 5 || t > 40 ? 50.0f : 0.5f; }

}  // namespace

void MatchWorld::moveCutInLeft(int32_t side) { cutIns[side].x += cutInSlide(cutIns[side].timer); }
void MatchWorld::moveCutInRight(int32_t side) { cutIns[side].x -= cutInSlide(cutIns[side].timer); }
