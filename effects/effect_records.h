#pragma once
#include <cstdint>

// One pooled effect of kinds 4..68, of the goal confetti, the cut-ins, the
// screen flashes and the system effects.
struct EffectSlot {
    uint8_t active = 0;
    float angle = 0;             // degrees: rotation, heading, spin or a small count
    float x = 0, y = 0, z = 0;   // z: height, or a small whole number for some kinds
    int32_t timer = 0;           // frames since the spawn, or frames left
    float red = 0, green = 0, blue = 0;
};

// One pooled effect of kinds 0..3: no angle, no colour.
struct SmallEffectSlot {
    uint8_t active = 0;
    uint8_t flag = 0;            // kinds 0 and 3 drift left while it is set
    float x = 0, y = 0, z = 0;
    int32_t timer = 0;
};

// A side's special cut-in picture.
using CutInSlot = EffectSlot;

struct DotParticle {
    uint8_t active = 0;
    float x = 0, y = 0, z = 0;
    float angle = 0;   // heading in degrees
    float speed = 0;
    float vz = 0;      // added to z every frame
    float red = 0, green = 0, blue = 0;
};

struct StreakParticle {
    uint8_t active = 0;
    int32_t timer = 0;
    float angle = 0;
    float x = 0, y = 0, z = 0;
    float speed = 0;
    float red = 0, green = 0, blue = 0;
};

// Spinning ballistic debris.
struct DebrisSlot {
    uint8_t active = 0;
    int32_t timer = 0;
    float angle = 0;
    float x = 0, y = 0, z = 0;
    float vx = 0, vy = 0, vz = 0;
    float spin = 0;
    float red = 0, green = 0, blue = 0;
};

// A chunk of rubble that falls and splits when it lands.
struct RubbleChunk {
    uint8_t active = 0;
    float x = 0, y = 0, z = 0;
    float vx = 0, vy = 0, vz = 0;
    float angle = 0;
    int32_t chunkKind = 0;   // 0..5
    int32_t counter = 0;
    float red = 0, green = 0, blue = 0;
};

// A hitting object that flies toward one fighter (nothing starts one yet).
struct Projectile {
    uint8_t active = 0;
    float x = 0, y = 0, z = 0;
    float vx = 0, vy = 0;
    float unusedA = 0;
    float side = 0;          // 0 flies right at side 1; anything else flies left at side 0
    int32_t unusedB = 0;
    int32_t counter = 0;
    float red = 0, green = 0, blue = 0;
};

// A band across the court that knocks one fighter down (nothing starts it yet).
struct SweepObject {
    uint8_t active = 0;
    float side = 0;
    float x = 0, y = 0;
    float unusedA = 0;
    int32_t counter = 0;
    float unusedB = 0, unusedC = 0, unusedD = 0;
};

constexpr int kDotParticleCount = 500;
constexpr int kStreakParticleCount = 500;
constexpr int kDebrisCount = 150;
constexpr int kDebrisBandSize = 50;
constexpr int kRubbleCount = 100;
constexpr int kProjectileCount = 50;
constexpr int kConfettiCount = 40;
constexpr int kScreenFlashCount = 2;

static_assert(sizeof(EffectSlot) == 36);
static_assert(sizeof(SmallEffectSlot) == 20);
static_assert(sizeof(DotParticle) == 40);
static_assert(sizeof(StreakParticle) == 40);
static_assert(sizeof(DebrisSlot) == 52);
static_assert(sizeof(RubbleChunk) == 52);

// A copy of a slot's tint, handed out by the world's accessors.
struct EffectColor {
    float red = 0, green = 0, blue = 0;
};
