#pragma once
// Making rubble: every maker in the game writes the first inactive chunk with
// the same recipe but for its ranges. The random numbers are drawn in the
// order chunk kind, position offsets (x before y), vx, vy, vz, angle, counter,
// and only when a chunk is free.
#include <cstdint>

#include "effects/effect_records.h"

// A value of (rand % mod) + bias; a mod of 0 draws nothing and gives the bias.
struct RandomSpan {
    int32_t mod = 0;
    int32_t bias = 0;
};

struct RubbleRecipe {
    RandomSpan kind{6, 0};        // chunk kind 0..5 unless a maker narrows it
    RandomSpan xOffset{}, yOffset{};  // the position is (x + rand % mod) + bias
    RandomSpan vx{}, vy{};
    RandomSpan vzRise{};              // vz = -(rand % mod) + bias
    RandomSpan counter{4, 0};
};

// Kind 57's bomb when it lands.
inline constexpr RubbleRecipe kBombRubble{.vx = {4, -2}, .vy = {4, -2}, .vzRise = {6, -2}};
// The three small chunks a big chunk breaks into when it lands.
inline constexpr RubbleRecipe kLandedChunkSplit{
    .kind = {3, 3}, .vx = {8, -4}, .vy = {8, -4}, .vzRise = {3, -6}, .counter = {3, 0}};

// Writes one chunk at (x, y) into the first inactive slot of the pool, or
// nothing (and draws nothing) when every slot is in use.
void makeRubbleChunk(RubbleChunk (&pool)[kRubbleCount], float x, float y, const RubbleRecipe& recipe);
// count chunks, each as above.
void makeRubbleChunks(RubbleChunk (&pool)[kRubbleCount], float x, float y, const RubbleRecipe& recipe, int count);
