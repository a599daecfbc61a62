#include "effects/rubble_maker.h"

#include "effects/free_slot.h"
#include "shell/game_random.h"

namespace {

int32_t draw(RandomSpan span) {
    if (span.mod == 0) return span.bias;
    return gameRand() % span.mod + span.bias;
}

}  // namespace

void makeRubbleChunk(RubbleChunk (&pool)[kRubbleCount], float x, float y, const RubbleRecipe& recipe) {
    RubbleChunk* c = firstFreeSlot(pool, 0, kRubbleCount - 1);
    if (!c) return;
    c->active = 1;
    c->chunkKind = gameRand() % 6;
    c->x = x + static_cast<float>(draw(recipe.xOffset));
    c->y = y + static_cast<float>(draw(recipe.yOffset));
    c->z = -1.0f;
    c->vx = static_cast<float>(draw(recipe.vx));
    c->vy = static_cast<float>(draw(recipe.vy));
    const int32_t rise = recipe.vzRise.mod == 0 ? 0 : gameRand() % recipe.vzRise.mod;
    c->vz = static_cast<float>(-rise + recipe.vzRise.bias);
    c->angle = static_cast<float>(gameRand() % 360);
    c->counter = gameRand() % 4;
    c->red = c->green = c->blue = 1.0f;
}
