// The stage's Renderer methods: the one stage-quad routine, and the audience
// figures, layers, digits, lamps and foreground piece drawn from their rows.
#include "shell/game_random.h"
#include "shell/renderer.h"
#include "stage/stage_sprites.h"

namespace {

constexpr SpriteColour kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// A shade halves the floor under its white texels and leaves it under black.
constexpr SpriteColour kShade{0.5f, 0.5f, 0.5f, 1.0f};

// Corners relative to an anchor, vertex order, turned about the anchor.
QuadCorners turnedAbout(float x, float y, float left, float top, float right, float bottom, float angle) {
    const float ox[4] = {left, right, left, right};
    const float oy[4] = {top, top, bottom, bottom};
    return Renderer::rotatedCorners(x, y, ox, oy, angle);
}

// The columns in drawn order: a mirrored picture runs from right - 1 down to
// left - 1, one texel left of the plain one.
struct Columns {
    float first, second;
};
Columns drawnColumns(float left, float right, bool mirrored) {
    if (mirrored) return {right - 1.0f, left - 1.0f};
    return {left, right};
}

}  // namespace

void Renderer::drawAudienceFigure(int figure, float x, float y, int32_t phase, float angle) {
    if (figure < 1 || figure > kAudienceFigureCount) return;
    const AudienceFigure& f = audienceFigure(figure);
    // Only a turn of exactly 360 shows the mirrored form; figures 1 and 2
    // have none and are merely turned.
    const bool mirrored = f.mirrorable && angle == 360.0f;
    const int cell = audienceCell(f, phase, mirrored);
    const Columns u = drawnColumns(static_cast<float>(f.left + f.cellStep * cell),
                                   static_cast<float>(f.right + f.cellStep * cell), mirrored);
    drawSheetQuad(kAudienceSheetSlot, turnedAbout(x, y, 0.0f, -f.height, f.width, 0.0f, angle), u.first,
                  static_cast<float>(f.top), u.second, static_cast<float>(f.bottom), kWhite, BlendMode::Alpha);
}

void Renderer::drawStageLayer(int stageType, int layer, const LayerInputs& in) {
    if (stageType < 0 || stageType >= kStageTypeCount || layer < 0 || layer >= kStageLayerCount) return;
    const StageLayer& l = stageLayer(stageType, layer);
    const LayerQuad at = placeStageLayer(l, in);

    SpriteColour colour = kWhite;
    BlendMode blend = BlendMode::Alpha;
    if (l.look == LayerLook::Shade) {
        colour = kShade;
        blend = BlendMode::Darken;
    } else if (l.look == LayerLook::WhiteWithAlpha) {
        colour.alpha = in.alpha;
    }
    drawSheetQuad(kStageSheetSlot, rectCorners(at.left, at.top, at.right, at.bottom), l.uFirst, l.vTop, l.uSecond,
                  l.vBottom, colour, blend);
}

void Renderer::drawStageDigit(int stageType, DigitKind kind, float x, float y, int32_t digit) {
    if (stageType < 0 || stageType >= kStageTypeCount || digit < 0 || digit > 9) return;
    const DigitSprite& d = digitSprite(stageType, kind);
    const float step = static_cast<float>(d.uStep * digit);
    drawSheetQuad(d.slot, rectCorners(x + d.left, y + d.top, x + d.right, y + d.bottom), d.uLeft + step, d.vTop,
                  d.uRight + step, d.vBottom, {d.red, d.green, d.blue, 1.0f},
                  d.darken ? BlendMode::Darken : BlendMode::Alpha);
}

void Renderer::drawStage0SetLamp(float x, float y, int32_t counter, float angle) {
    // The left lamps (angle 0) run their 24-frame cycle forwards, the right
    // ones backwards.
    constexpr int32_t kCycle = 24;
    const int32_t c = angle == 0.0f ? counter % kCycle : kCycle - 1 - counter % kCycle;
    const PixelRect cell = stage0LampCell(c / 2);
    drawSheetQuad(kStageSheetSlot, turnedAbout(x, y, -9.0f, -10.0f, 9.0f, 5.0f, angle), cell.left, cell.top,
                  cell.right, cell.bottom, kWhite, BlendMode::Alpha);
}

void Renderer::drawStage1SetLamp(float x, float y, int32_t, float angle) {
    const PixelRect& cell = kStage1LampCell;
    // The right half's lamps show the picture mirrored.
    const Columns u = drawnColumns(cell.left, cell.right, !(x < 320.0f));
    const int r = gameRand();
    const float g = 1.0f - 0.3f * static_cast<float>(r % 2);
    drawSheetQuad(kStageSheetSlot, turnedAbout(x, y, 0.0f, 0.0f, 46.0f, 35.0f, angle), u.first, cell.top, u.second,
                  cell.bottom, {g, g, g, 1.0f}, BlendMode::AdditiveColor);
}

void Renderer::drawStage0RotatedPiece(float x, float y, float angle) {
    const PixelRect& cell = kForegroundPieceCell;
    const Columns u = drawnColumns(cell.left, cell.right, angle == 360.0f);
    drawSheetQuad(kStageSheetSlot, turnedAbout(x, y, 0.0f, -666.0f, 596.0f, -1.0f, angle), u.first, cell.top,
                  u.second, cell.bottom, kWhite, BlendMode::Alpha);
}
