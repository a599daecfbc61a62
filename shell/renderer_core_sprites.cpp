// The renderer core's own sprites: the fighter shadow and the translucent
// rectangles of the debug overlay.
#include "shell/renderer.h"

namespace {
// Fighter B2's shadow is this much larger on every side.
constexpr float kLargeShadowGrowth = 30.0f;
}  // namespace

void Renderer::drawFighterShadow(int fighterKind, float x, float y, float z) {
    const uint32_t w = imageInfo[kShadowSlot].width;
    const uint32_t h = imageInfo[kShadowSlot].height;
    const float grow = fighterKind == Fighter::B2 ? kLargeShadowGrowth : 0.0f;
    // A fighter in the air throws its shadow down and to the left of its feet.
    const float left = x + z / 2.0f - static_cast<float>(w / 2) - grow;
    const float top = y - z / 2.0f - static_cast<float>(h / 2) - grow;
    const float right = left + static_cast<float>(w) + 2.0f * grow;
    const float bottom = top + static_cast<float>(h) + 2.0f * grow;
    drawShadowQuad(left, top, right, bottom, shadowGrey(z));
}

float Renderer::shadowGrey(float z) { return z / 30.0f * 0.1f + 0.8f; }

void Renderer::drawShadowQuad(float left, float top, float right, float bottom, float grey) {
    // Darken keeps 1 - grey of the floor: 20% on the ground, more higher up.
    drawSpriteQuad(kShadowSlot, rectCorners(left, top, right, bottom), kWholeImage,
                   {grey, grey, grey, 1.0f}, BlendMode::Darken);
}

void Renderer::drawDebugBox(int32_t left, int32_t top, int32_t right, int32_t bottom,
                            SpriteColour colour) {
    drawSpriteQuad(kNoSlot,
                   rectCorners(static_cast<float>(left), static_cast<float>(top),
                               static_cast<float>(right), static_cast<float>(bottom)),
                   kWholeImage, colour, BlendMode::Alpha);
}

void Renderer::drawRedBox(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    drawDebugBox(left, top, right, bottom, {1.0f, 0.0f, 0.0f, 0.5f});
}

void Renderer::drawBlueBox(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    drawDebugBox(left, top, right, bottom, {0.0f, 0.0f, 1.0f, 0.5f});
}

void Renderer::drawGreenBox(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    drawDebugBox(left, top, right, bottom, {0.0f, 1.0f, 0.0f, 0.5f});
}
