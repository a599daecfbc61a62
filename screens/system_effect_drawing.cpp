// The system-effect pictures: one routine that draws a quad of the system
// sheet about its anchor, and the per-kind rows that feed it.
#include "shell/renderer.h"

void Renderer::drawSystemSprite(const SystemSpriteQuad& q, float x, float y, float angle) {
    const float right = q.left + q.width;
    const float bottom = q.top + q.height;
    const float ox[4] = {q.left, right, q.left, right};
    const float oy[4] = {q.top, q.top, bottom, bottom};
    // Never tinted or faded: the size tells the animation.
    drawSheetQuad(kSystemSheetSlot, rotatedCorners(x, y, ox, oy, angle), q.uFirst, q.vTop, q.uSecond, q.vBottom,
                  {1.0f, 1.0f, 1.0f, 1.0f}, q.blend);
}

void Renderer::drawSystemEffect(SystemEffectKind kind, float x, float y, float z, int32_t timer, float angle) {
    const SystemSprite* sprite = systemSprite(kind);
    if (!sprite) return;
    drawSystemSprite(systemSpriteQuad(*sprite, z, timer, angle), x, sprite->raised ? y + z : y, angle);
}
