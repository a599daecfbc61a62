#pragma once
// The effect draw passes as data. A pass is an ordered list of rows; each
// row walks a slot range of one pool and draws every live slot with one
// sprite, `draws` times in a row. The order of the rows is the layering.
#include <cstdint>

#include "effects/effect_kind.h"
#include "effects/effect_pools.h"
#include "effects/effect_sprites.h"

enum class DrawPool : uint8_t {
    Effect,        // the pool of `poolKind`
    Debris,
    GoalConfetti,
    ScreenFlash,   // drawn without the camera offset
    Dots,
    Streaks,
    SystemEffect,  // the pool of the SystemEffectKind `poolKind`, by its system sprite
};

struct EffectDrawRow {
    DrawPool pool;
    int32_t poolKind;   // EffectKind or SystemEffectKind
    SlotRange slots;
    int32_t sprite;     // EffectKind or EffectSpriteId of the picture
    uint8_t draws;
};

// A row of the fighters' passes: the same step over either side's band.
struct PlayerDrawRow {
    DrawPool pool;
    int32_t poolKind;
    SlotRange left, right;
    int32_t sprite;
    uint8_t draws;
};

namespace effect_draw_rows {
using enum DrawPool;

constexpr EffectDrawRow kind(int32_t k, int16_t first, int16_t last, uint8_t draws = 1) {
    return {Effect, k, {first, last}, k, draws};
}

// clang-format off
inline constexpr EffectDrawRow kNeutralBehind[] = {
    kind(68, 0, 1), kind(48, 10, 29), kind(46, 4, 5), kind(7, 20, 29), kind(47, 20, 29), kind(42, 20, 29),
    kind(40, 1, 1), kind(39, 6, 8), kind(33, 2, 3), kind(41, 1, 1), kind(29, 20, 29), kind(26, 20, 59),
    kind(15, 20, 29), kind(13, 20, 29),
    kind(0, 40, 49),  // kind 0 spawned at angle 0 lies behind the disc
    kind(5, 4, 5), kind(8, 40, 59), kind(9, 40, 59, 2), kind(12, 40, 59, 2), kind(14, 8, 11, 2),
    kind(28, 40, 59, 2), kind(30, 0, 3), kind(35, 8, 11), kind(61, 20, 59), kind(62, 40, 59), kind(63, 4, 9),
    kind(64, 0, 1), kind(65, 4, 9),
};

inline constexpr EffectDrawRow kNeutralInFront[] = {
    {Debris, 0, {100, 149}, SpriteDebris, 1},
    kind(67, 4, 7), kind(66, 16, 23), kind(10, 60, 89), kind(43, 40, 59), kind(36, 20, 39), kind(32, 2, 3),
    kind(0, 50, 59), kind(4, 8, 11),
    {GoalConfetti, 0, {0, kConfettiCount - 1}, SpriteGoalConfetti, 1},
    kind(19, 60, 89), kind(21, 60, 69), kind(23, 16, 23), kind(37, 6, 8),
};

// Columns: pool, pool kind, left band's slots, right band's slots, sprite, draws.
inline constexpr PlayerDrawRow kPlayerBehind[] = {
    {Effect, 50, {0, 2}, {3, 5}, 50, 1},
    {Effect, 45, {0, 1}, {2, 3}, 45, 2},
    {Effect, 44, {0, 9}, {20, 39}, 44, 2},   // the bands' halves differ, as they always have
    {Effect, 39, {0, 2}, {3, 5}, 39, 1},
    {Effect, 58, {0, 9}, {10, 19}, 39, 1},   // the bomb's blast with the slow-motion blast's picture
    {Effect, 16, {0, 19}, {20, 39}, 16, 1},
    {Effect, 18, {0, 2}, {3, 5}, 18, 1},
    {Effect, 19, {0, 14}, {30, 44}, 19, 2},  // kind 19 behind, kind 20 in front
    {Effect, 12, {0, 19}, {20, 39}, 12, 2},
    {Effect, 21, {0, 14}, {30, 44}, 21, 1},  // kind 21 behind, kind 22 in front
    {Effect, 29, {0, 9}, {10, 19}, 29, 1},
    {Effect, 26, {0, 9}, {10, 19}, 26, 1},
    {Effect, 31, {0, 9}, {10, 19}, 31, 2},
    {Effect, 36, {0, 9}, {10, 19}, 36, 1},
    {Effect, 15, {0, 9}, {10, 19}, 15, 1},
    {Effect, 43, {0, 19}, {20, 39}, 43, 1},
    {Effect, 46, {0, 1}, {2, 3}, 46, 1},
    {Effect, 61, {0, 9}, {10, 19}, 61, 1},
    {Effect, 62, {0, 19}, {20, 39}, 62, 1},
    {Effect, 65, {0, 1}, {2, 3}, 65, 1},
};

inline constexpr PlayerDrawRow kPlayerInFront[] = {
    {Effect, 67, {0, 1}, {2, 3}, 67, 1},
    {Effect, 66, {0, 7}, {8, 15}, 66, 1},
    {Effect, 59, {0, 29}, {30, 59}, 59, 1},
    {Effect, 51, {0, 4}, {5, 9}, 51, 1},
    {Effect, 49, {0, 2}, {3, 5}, 49, 1},
    {Debris, 0, {0, 49}, {50, 99}, SpriteDebris, 1},
    {Effect, 44, {10, 19}, kNoBand, 44, 2},  // the right pass has no such step
    {Effect, 42, {0, 9}, {10, 19}, 42, 1},
    {Effect, 34, {0, 3}, {4, 7}, 34, 2},
    {Effect, 21, {15, 29}, {45, 59}, 21, 1},  // kind 22's slots
    {Effect, 14, {0, 3}, {4, 7}, 14, 2},
    {Effect, 7, {0, 9}, {10, 19}, 7, 1},
    {Effect, 1, {0, 1}, {2, 3}, 1, 1},
    {Effect, 13, {0, 9}, {10, 19}, 13, 2},
    {Effect, 6, {0, 1}, {2, 3}, 6, 1},
    {Effect, 2, {0, 1}, {2, 3}, 2, 1},
    {Effect, 3, {0, 1}, {2, 3}, 3, 1},
    {Effect, 8, {0, 19}, {20, 39}, 8, 2},
    {Effect, 9, {0, 19}, {20, 39}, 9, 2},
    {Effect, 10, {0, 29}, {30, 59}, 10, 2},
    {Effect, 11, {0, 2}, {3, 5}, 11, 5},
    {Effect, 17, {0, 19}, {20, 39}, 17, 1},
    {Effect, 19, {15, 29}, {45, 59}, 19, 2},  // kind 20's slots
    {Effect, 23, {0, 7}, {8, 15}, 23, 1},
    {Effect, 28, {0, 19}, {20, 39}, 28, 1},
    {Effect, 38, {0, 2}, {3, 5}, 38, 1},
};

// The top layer in its three parts: under the cut-in portraits, between the
// portraits and the redrawn fighters, and over those.
inline constexpr EffectDrawRow kTopFlash[] = {
    {ScreenFlash, 0, {0, kScreenFlashCount - 1}, SpriteScreenFlash, 1},
};
inline constexpr EffectDrawRow kTopSlices[] = {
    kind(19, 90, 109, 2), kind(25, 0, 11, 2), kind(27, 0, 5, 2),
};
inline constexpr EffectDrawRow kTopRest[] = {
    kind(13, 30, 39, 2), kind(23, 24, 31, 2), kind(21, 70, 79, 2), kind(24, 0, 5, 2),
    {Dots, 0, {0, kDotParticleCount - 1}, SpriteDotParticle, 1},
    {Streaks, 0, {0, kStreakParticleCount - 1}, SpriteStreakParticle, 2},
};

// Flat on the court, under everything sorted by depth.
inline constexpr EffectDrawRow kGround[] = {
    kind(21, 80, 99), kind(56, 0, 4), kind(55, 0, 4), kind(52, 0, 4), kind(53, 0, 4), kind(54, 0, 4),
    kind(60, 0, 1),
    {SystemEffect, SystemDiscHitMark, {0, 5}, SystemDiscHitMark, 1},
    {SystemEffect, SystemDeflectSpark, {0, 5}, SystemDeflectSpark, 1},
    {SystemEffect, SystemReverseThrowFlash, {0, 1}, SystemReverseThrowFlash, 1},
};
// clang-format on

}  // namespace effect_draw_rows
