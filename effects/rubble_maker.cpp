/*
 * Fills one rubble chunk from a recipe of random spans, each drawn as rand % mod + bias, into the
 * first inactive slot of a fixed pool; makeRubbleChunks repeats this count times.
 */
#include "effects/rubble_maker.h"

#include "effects/free_slot.h"
#include "shell/game_random.h"

namespace {

int32_t draw(RandomSpan span) {
    if (span.mod == 0) return span.bias;
    return gameRand() % span.mod + span.bias;
}

// Written as "x + rand % mod + bias": the draw is added first, in float.
float offset(float base, RandomSpan span) {
    const float drawn = span.mod == 0 ? base : base + static_cast<float>(gameRand() % span.mod);
    return drawn + static_cast<float>(span.bias);
}

}  // namespace

void makeRubbleChunk(RubbleChunk (&pool)[kRubbleCount], float x, float y, const RubbleRecipe& recipe) {
    RubbleChunk* c = firstFreeSlot(pool, 0, kRubbleCount - 1);
    if (!c) return;
    c->active = 1;
    c->chunkKind = draw(recipe.kind);
    c->x = offset(x, recipe.xOffset);
    c->y = offset(y, recipe.yOffset);
    c->z = -1.0f;
    c->vx = static_cast<float>(draw(recipe.vx));
    c->vy = static_cast<float>(draw(recipe.vy));
    // The rise is negated before the bias is added: kBombRubble's {6, -2} with rand % 6 = 3 gives
    // vz = -3 - 2 = -5.
    const int32_t rise = recipe.vzRise.mod == 0 ? 0 : gameRand() % recipe.vzRise.mod;
    c->vz = static_cast<float>(-rise + recipe.vzRise.bias);
    c->angle = static_cast<float>(gameRand() % 360);
    c->counter = draw(recipe.counter);
    c->red = c->green = c->blue = 1.0f;
}

void makeRubbleChunks(RubbleChunk (&pool)[kRubbleCount], float x, float y, const RubbleRecipe& recipe, int count) {
    for (int i = 0; i < count; ++i) makeRubbleChunk(pool, x, y, recipe);
}
