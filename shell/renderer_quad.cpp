// The sprite-quad routine: every sprite of the game is one quad of four
// pre-transformed vertices drawn through here.
#include <cassert>
#include <cmath>

#include "shell/renderer.h"

// Values at or beyond the ends clamp to 0 and 255; the rest scale to 0..255 and round to nearest,
// so 0.5 gives 127.5 + 0.5 = 128.
uint8_t Renderer::colourChannel(float value) {
    if (value >= 1.0f) return 255;
    if (value <= 0.0f) return 0;
    return static_cast<uint8_t>(value * 255.0f + 0.5f);
}

// Packs one byte per channel with alpha on top, then red, green, blue: {1, 0, 0, 0.5} becomes
// 0x80FF0000.
uint32_t Renderer::packColour(SpriteColour colour) {
    return (uint32_t{colourChannel(colour.alpha)} << 24) |
           (uint32_t{colourChannel(colour.red)} << 16) |
           (uint32_t{colourChannel(colour.green)} << 8) | uint32_t{colourChannel(colour.blue)};
}

QuadCorners Renderer::rectCorners(float left, float top, float right, float bottom) {
    // Corners go top-left, top-right, bottom-left, bottom-right, the order drawSpriteQuad pairs
    // with its u and v arrays.
    return {{left, right, left, right}, {top, top, bottom, bottom}};
}

QuadCorners Renderer::rotatedCorners(float centreX, float centreY, const float offsetX[4],
                                     const float offsetY[4], float angleDegrees) {
    // y points down on screen, so a positive angle turns clockwise.
    const float radians = angleDegrees * 0.017453292f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    QuadCorners corners;
    for (int i = 0; i < 4; ++i) {
        corners.x[i] = offsetX[i] * c - offsetY[i] * s + centreX;
        corners.y[i] = offsetX[i] * s + offsetY[i] * c + centreY;
    }
    return corners;
}

TexCoords Renderer::cellCoords(int slot, const TextureCell& cell) const {
    assert(slot >= 0 && slot < kTextureSlotCount);
    const float width = static_cast<float>(imageInfo[slot].width);
    const float height = static_cast<float>(imageInfo[slot].height);
    // Pixel edges divided by the slot's image size give 0..1 coordinates: a {0, 0, 64, 24} cell on
    // a 64x24 image spans (0, 0) to (1, 1). The slot must be a real texture slot, not kNoSlot.
    TexCoords tex{cell.left / width, cell.top / height, cell.right / width, cell.bottom / height};
    // Swapping the edges draws the image reversed across the unchanged quad.
    if (cell.mirrored) std::swap(tex.uLeft, tex.uRight);
    if (cell.upsideDown) std::swap(tex.vTop, tex.vBottom);
    return tex;
}

void Renderer::drawSpriteQuad(int slot, const QuadCorners& corners, const TexCoords& tex,
                              SpriteColour colour, BlendMode blend) {
    assert(slot == kNoSlot || (slot >= 0 && slot < kTextureSlotCount));
    // Sprites neither write depth nor skip blending; the blend pair comes from the mode's table.
    device->setDepthWrite(false);
    device->setBlendEnabled(true);
    const BlendPair pair = blendPair(blend);
    device->setBlend(pair.source, pair.destination);

    // All four vertices share one packed colour, with z 0 and w 1 as screen positions.
    const uint32_t diffuse = packColour(colour);
    const float u[4] = {tex.uLeft, tex.uRight, tex.uLeft, tex.uRight};
    const float v[4] = {tex.vTop, tex.vTop, tex.vBottom, tex.vBottom};
    for (int i = 0; i < 4; ++i)
        vertexBuffer[i] = {corners.x[i], corners.y[i], 0.0f, 1.0f, diffuse, u[i], v[i]};

    // kNoSlot binds no texture, so the quad shows only its vertex colour, as the debug boxes do.
    device->setTexture(slot == kNoSlot ? platform::kNoTexture : textures[slot]);
    device->setBlockyTexels(blockyTexels_);
    device->drawQuad(vertexBuffer.data());
    // Depth writes, texture and blocky texels are reset after each draw, so the next caller starts
    // from them; blending is left on.
    device->setDepthWrite(true);
    device->setTexture(platform::kNoTexture);
    device->setBlockyTexels(false);
}

void Renderer::drawSpriteRect(int slot, float left, float top, float right, float bottom,
                              const TextureCell& cell, SpriteColour colour, BlendMode blend) {
    drawSpriteQuad(slot, rectCorners(left, top, right, bottom), cellCoords(slot, cell), colour,
                   blend);
}

void Renderer::drawSheetQuad(int slot, const QuadCorners& corners, float uFirst, float vTop, float uSecond,
                             float vBottom, SpriteColour colour, BlendMode blend) {
    assert(slot >= 0 && slot < kTextureSlotCount);
    const float width = static_cast<float>(imageInfo[slot].width);
    const float height = static_cast<float>(imageInfo[slot].height);
    // Pixel coordinates here bypass the cell flags; passing uFirst greater than uSecond mirrors
    // the quad the same way.
    drawSpriteQuad(slot, corners, {uFirst / width, vTop / height, uSecond / width, vBottom / height}, colour,
                   blend);
}
