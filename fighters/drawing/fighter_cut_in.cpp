// The super specials' cut-in portraits of fighters C, J and D: one routine
// for the six methods, differing in the picture; the right side shows it
// mirrored about the anchor.
#include <cstdint>

#include "fighters/drawing/fighter_cut_in.h"
#include "shell/graphics_pack.h"
#include "shell/renderer.h"

namespace {

// The quad is one pixel narrower and shorter than the picture it shows.
constexpr CutInPicture kCutInC{-209.0f, -300.0f, 418.0f, 578.0f, 419, 579};
constexpr CutInPicture kCutInJ{-184.5f, -290.5f, 369.0f, 581.0f, 370, 582};
// Fighter D's portrait stands off its anchor, which lies towards its right.
constexpr CutInPicture kCutInD{-440.0f, -290.0f, 685.0f, 595.0f, 686, 596};

void drawCutIn(Renderer& renderer, const CutInPicture& picture, int side, float x, float y,
               float z, int32_t timer, float angle) {
    const int slot = kCutInSlot + (side == 0 ? 0 : kRightSlotOffset);
    const float width = static_cast<float>(renderer.imageInfo[slot].width);
    const float height = static_cast<float>(renderer.imageInfo[slot].height);
    // The right side's quad is the left's reflected about the anchor.
    const float x0 = side == 0 ? picture.quadLeft : -(picture.quadLeft + picture.quadWidth);
    const float y0 = picture.quadTop;
    const float x1 = x0 + picture.quadWidth, y1 = y0 + picture.quadHeight;
    const float pictureWidth = static_cast<float>(picture.width);
    const float vBottom = static_cast<float>(picture.height) / height;
    // The right side's picture is flipped and, as it was cut, one column to
    // the left: its right edge samples column -1.
    const TexCoords tex = side == 0
                              ? TexCoords{0.0f, 0.0f, pictureWidth / width, vBottom}
                              : TexCoords{(pictureWidth - 1.0f) / width, 0.0f, -1.0f / width, vBottom};
    // Opaque up to timer 40, then a tenth less per frame.
    const float alpha = 1.0f - static_cast<float>(static_cast<int64_t>(timer) - 40) * 0.1f;
    const float offsetX[4] = {x0, x1, x0, x1};
    const float offsetY[4] = {y0, y0, y1, y1};
    renderer.drawSpriteQuad(slot, Renderer::rotatedCorners(x, y + z, offsetX, offsetY, angle), tex,
                            {1.0f, 1.0f, 1.0f, alpha}, BlendMode::Alpha);
}

}  // namespace

const CutInPicture& cutInPictureC() { return kCutInC; }
const CutInPicture& cutInPictureJ() { return kCutInJ; }
const CutInPicture& cutInPictureD() { return kCutInD; }

void Renderer::drawFighterCCutInLeft(float x, float y, float z, int32_t timer, float angle) {
    drawCutIn(*this, kCutInC, 0, x, y, z, timer, angle);
}

void Renderer::drawFighterCCutInRight(float x, float y, float z, int32_t timer, float angle) {
    drawCutIn(*this, kCutInC, 1, x, y, z, timer, angle);
}

void Renderer::drawFighterJCutInLeft(float x, float y, float z, int32_t timer, float angle) {
    drawCutIn(*this, kCutInJ, 0, x, y, z, timer, angle);
}

void Renderer::drawFighterJCutInRight(float x, float y, float z, int32_t timer, float angle) {
    drawCutIn(*this, kCutInJ, 1, x, y, z, timer, angle);
}

void Renderer::drawFighterDCutInLeft(float x, float y, float z, int32_t timer, float angle) {
    drawCutIn(*this, kCutInD, 0, x, y, z, timer, angle);
}

void Renderer::drawFighterDCutInRight(float x, float y, float z, int32_t timer, float angle) {
    drawCutIn(*this, kCutInD, 1, x, y, z, timer, angle);
}
