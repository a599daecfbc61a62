#pragma once
// Making rubble: every maker writes the first inactive chunk with the same
// recipe but for its position and its velocity ranges. The random numbers
// are drawn in the order chunk kind, position offsets (x before y), vx, vy,
// vz, angle, counter, and only when a chunk is free.
#include <cstdint>

#include "effects/effect_records.h"

// A value of (rand % mod) + bias; a mod of 0 draws nothing and gives the bias.
struct RandomSpan {
    int32_t mod = 0;
    int32_t bias = 0;
};

struct RubbleRecipe {
    RandomSpan xOffset, yOffset;  // added to the maker's position
    RandomSpan vx, vy;
    RandomSpan vzRise;            // vz = -(rand % mod) + bias
};

// Kind 57's bomb when it lands.
inline constexpr RubbleRecipe kBombRubble{.xOffset = {}, .yOffset = {}, .vx = {4, -2}, .vy = {4, -2}, .vzRise = {6, -2}};

// Writes one chunk at (x, y) into the first inactive slot of the pool, or
// nothing (and draws nothing) when every slot is in use.
void makeRubbleChunk(RubbleChunk (&pool)[kRubbleCount], float x, float y, const RubbleRecipe& recipe);
