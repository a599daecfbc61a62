// Rubble chunk sprites: each chunk kind is a row of the effect pictures,
// its cell stepped by the chunk's counter.
#include "shell/renderer.h"

void Renderer::drawRubbleChunk(int32_t chunkKind, float x, float y, float z, int32_t counter, float angle,
                               float red, float green, float blue) {
    drawEffectSprite(SpriteRubbleChunk0 + chunkKind, {x, y, z, counter, angle, red, green, blue, 0});
}
