// Rubble chunk sprites: each chunk kind is a row of the effect pictures,
// its cell stepped by the chunk's counter.
#include "shell/renderer.h"

#define VORN_RUBBLE_CHUNK_SPRITE(K)                                                                           \
    void Renderer::drawRubbleChunkKind##K(float x, float y, float z, int32_t counter, float angle, float red, \
                                          float green, float blue) {                                          \
        drawEffectSprite(SpriteRubbleChunk0 + K, {x, y, z, counter, angle, red, green, blue, 0});             \
    }
VORN_RUBBLE_CHUNK_SPRITE(0)
VORN_RUBBLE_CHUNK_SPRITE(1)
VORN_RUBBLE_CHUNK_SPRITE(2)
VORN_RUBBLE_CHUNK_SPRITE(3)
VORN_RUBBLE_CHUNK_SPRITE(4)
VORN_RUBBLE_CHUNK_SPRITE(5)
