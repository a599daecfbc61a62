// The super specials' cut-in portraits: one routine for every fighter with
// drawing, differing in the picture; the right side shows it mirrored about
// the anchor.
#include <cstdint>

#include "fighters/drawing/fighter_drawing_table.h"
#include "shell/graphics_pack.h"
#include "shell/renderer.h"

namespace {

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

void Renderer::drawFighterCutIn(FighterKind kind, int side, float x, float y, float z, int32_t timer,
                                float angle) {
    const FighterDrawing* drawing = fighterDrawing(kind);
    if (drawing != nullptr) drawCutIn(*this, drawing->cutIn, side, x, y, z, timer, angle);
}
