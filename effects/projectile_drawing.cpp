// The projectile's pictures: rows of the effect pictures, drawn by the one
// effect sprite routine.
#include "effects/effect_sprites.h"
#include "shell/renderer.h"

void Renderer::drawProjectile(float x, float y, float z, int32_t counter, float angle, float red, float green,
                              float blue) {
    drawEffectSprite(SpriteProjectile, {x, y, z, counter, angle, red, green, blue, 0});
}

void Renderer::drawProjectileGlow(float x, float y, float z, float angle) {
    drawEffectSprite(SpriteProjectileGlow, {x, y, z, 0, angle, 1, 1, 1, 0});
}
