// The fighter-select screen's sprites, which the pre-match and VS screens
// reuse: background, centre panel, side stripes and their glows, portraits,
// caption, marker, cursor, badges and names.
#include <cmath>

#include "screens/menu_sprite.h"
#include "screens/menu_sprite_cells.h"
#include "screens/screen_pictures.h"
#include "screens/select_screen_tables.h"
#include "world/player_record.h"

namespace {

using B = BlendMode;

// The source is one texel larger than the screen each way, starting at column 641, so it ends at
// 1282.
constexpr ScreenSprite kSelectBackground{kSystemSlot01, kFullScreen, {641, 0, 1282, 481}, kOpaqueWhite,
                                         B::Alpha};

// The centre panel: a 4 x 3 grid of 200 x 114 cells, row by row, each shown
// for 4 frames, stretched to 398 x 226 pixels.
constexpr ScreenRect kHeaderQuad{121, 116, 519, 342};
// Grid origin in texels; cell n sits at column n % 4 and row n / 4, so cell 6 starts at 641 + 2 *
// 200 = 1041 and 592 + 114 = 706.
constexpr float kHeaderGridLeft = 641, kHeaderGridTop = 592;
constexpr float kHeaderCellWidth = 200, kHeaderCellHeight = 114;
// Twelve cells of four frames make a 48-frame loop.
constexpr int kHeaderColumns = 4, kHeaderCells = 12, kHeaderFramesPerCell = 4;
constexpr float kHeaderAlpha = 0.8f;

// A sprite that rises into place along top = start - 0.4 t^2 and rests from
// frame 20 on.
struct RisingSprite {
    // The horizontal edges and the height are fixed; only the top moves, from startTop towards
    // restTop.
    float left, right, height;
    float startTop, restTop;
    TextureCell source;
};
// At frame 19 the caption's top is 515 - 0.4 * 361 = 370.6 and the marker's is 383.6, so the
// switch to rest at frame 20 is a step of under one pixel.
constexpr float kRiseRate = 0.4f;
constexpr int32_t kSlideInFrames = 20;
// The caption spans the screen's width and rests at 370..480; the marker is 64 pixels wide and
// centred on x 320.
constexpr RisingSprite kCaption{0, 640, 110, 515, 370, {641, 481, 1282, 592}};
constexpr RisingSprite kMarker{288, 352, 64, 528, 383, {1441, 679, 1506, 744}};

// A column of the sheet stretched over a thin full-height quad; its v runs
// over many texture heights and wraps, so the pattern scrolls by `scrollRate`
// texels a frame (down for a negative rate).
struct ScrollingColumn {
    // Slot, quad half-width and quad height in pixels.
    int slot;
    float halfWidth, height;
    float uLeft, uRight;                  // texels, as drawn unmirrored
    float mirroredULeft, mirroredURight;  // texels, as drawn mirrored
    // Texels per frame; multiplied by the frame count and divided by the texture height to give
    // the top v.
    int32_t scrollRate;
    float textureHeights;                 // v at the bottom, less the scroll
    BlendMode blend;
};
// The select and VS stripes differ only in their slot: 6 x 1024 pixels over texels 2041..2048.
// With a 1024-texel texture, each screen row steps 1025 / 1024 texture heights, which is one whole
// wrap plus one texel.
constexpr ScrollingColumn kSelectStripe{kSystemSlot01, 3, 1024, 2041, 2048, 2047, 2040, -1, 1025, B::Alpha};
constexpr ScrollingColumn kVersusStripe{kSystemSlot00, 3, 1024, 2041, 2048, 2047, 2040, -1, 1025, B::Alpha};
// The glow is 8 pixels wide and 1023 tall, samples 2032..2041, is added onto the picture, and
// scrolls the other way from the stripes at three texels a frame.
constexpr ScrollingColumn kStripeGlow{kSystemSlot01, 4, 1023, 2032, 2041, 2040, 2031, 3, 1024, B::Additive};
constexpr int32_t kMirrored = 1;  // only exactly 1 mirrors

// Turns texels into texture coordinates with the slot's loaded size; the select stripe at scroll
// 10 gets a top v of -10 / 1024.
void drawScrollingColumn(Renderer& renderer, const ScrollingColumn& column, float x, int32_t scroll,
                         int32_t mirrored) {
    // Read from the loaded image, so these coordinates are right only at the pack size that
    // menu_sprite.h fixes.
    const float w = static_cast<float>(renderer.imageInfo[column.slot].width);
    const float h = static_cast<float>(renderer.imageInfo[column.slot].height);
    const bool flip = mirrored == kMirrored;
    // In whole texture units, not (rows - scroll) / H: only the wrap makes
    // this a one-to-one column.
    const float vTop = static_cast<float>(column.scrollRate * scroll) / h;
    // Mirroring swaps in the right-to-left texel pair, which flips the column horizontally.
    const TexCoords tex{(flip ? column.mirroredULeft : column.uLeft) / w, vTop,
                        (flip ? column.mirroredURight : column.uRight) / w, column.textureHeights + vTop};
    // The quad is always drawn from y 0 down to the column's height, centred on x.
    renderer.drawSpriteQuad(column.slot,
                            Renderer::rectCorners(x - column.halfWidth, 0.0f, x + column.halfWidth, column.height),
                            tex, kOpaqueWhite, column.blend);
}

void drawRising(Renderer& renderer, const RisingSprite& sprite, int32_t counter) {
    const float t = static_cast<float>(counter);
    // For the caption at frame 10 this gives 515 - 40 = 475, leaving only 5 rows of it on the
    // screen.
    const float top = counter < kSlideInFrames ? sprite.startTop - kRiseRate * t * t : sprite.restTop;
    renderer.drawSpriteRect(kSystemSlot01, sprite.left, top, sprite.right, top + sprite.height, sprite.source,
                            kOpaqueWhite, B::Alpha);
}

// The cursor: 103 x 94 about its anchor, growing while confirmed, turning
// 4 degrees a frame (8 when confirmed), side 0 clockwise and side 1 against.
constexpr float kCursorLeft = -51, kCursorTop = -46.5f, kCursorRight = 52, kCursorBottom = 47.5f;
// While confirmed the scale climbs from 1.00 to 1.19 and jumps back every 20 frames; at counter 25
// it is 1.05.
constexpr int32_t kCursorPulseFrames = 20;
constexpr float kCursorPulseGrowth = 0.01f;
constexpr int32_t kCursorTurn = 4, kConfirmedCursorTurn = 8;
// One cell per player, each 104 x 95 texels, stacked in one column of the sheet.
constexpr TextureCell kCursorCells[kSideCount] = {{1441, 744, 1545, 839}, {1441, 839, 1545, 934}};

// Portraits slide in from 280 pixels out and fade in over 15 frames.
constexpr int32_t kPortraitSlideFrames = 15;
// At timer 0 the shift is 280 pixels; it reaches 0 at timer 14, one frame before the slide ends.
constexpr int32_t kPortraitSlideStart = 280, kPortraitSlidePerFrame = 20;
// Alpha runs from 0 at timer 0 to 0.98 at timer 14, then becomes 1.
constexpr float kPortraitFadePerFrame = 0.07f;

// Badges rise and names sink two pixels a frame into place while they fade in.
constexpr int32_t kLabelFadeFrames = 10;
// Badges and names reach full alpha from timer 10; at timer 4 both are drawn at 0.4.
constexpr float kLabelFadePerFrame = 0.1f;
constexpr float kLabelDriftPerFrame = 2;
// The quad is 151 pixels wide while its source is 152 texels wide.
constexpr float kBadgeHalfWidth = 75.5f;
constexpr float kBadgeSourceLeft = 1573, kBadgeSourceRight = 1725, kBadgeRowHeight = 49;

float labelAlpha(int32_t timer) {
    return timer < kLabelFadeFrames ? static_cast<float>(timer) * kLabelFadePerFrame : 1.0f;
}

}  // namespace

void Renderer::drawSelectBackground() { drawScreenSprite(*this, kSelectBackground); }

// Picks the cell from the frame count: at counter 53, 53 % 48 = 5 and 5 / 4 = 1, which gives cell
// 1 at texels 841, 592.
void Renderer::drawSelectHeader(int32_t counter) {
    const int cell = counter % (kHeaderCells * kHeaderFramesPerCell) / kHeaderFramesPerCell;
    const float left = kHeaderGridLeft + kHeaderCellWidth * static_cast<float>(cell % kHeaderColumns);
    const float top = kHeaderGridTop + kHeaderCellHeight * static_cast<float>(cell / kHeaderColumns);
    drawSpriteRect(kSystemSlot01, kHeaderQuad.left, kHeaderQuad.top, kHeaderQuad.right, kHeaderQuad.bottom,
                   {left, top, left + kHeaderCellWidth, top + kHeaderCellHeight}, white(kHeaderAlpha),
                   B::Additive);
}

// The scroll passed in is the screen's frame count, so every stripe moves one texel a frame.
void Renderer::drawSelectStripe(float x, int32_t scroll, int32_t mirrored) {
    drawScrollingColumn(*this, kSelectStripe, x, scroll, mirrored);
}

void Renderer::drawVersusStripe(float x, int32_t counter, int32_t mirrored) {
    drawScrollingColumn(*this, kVersusStripe, x, counter, mirrored);
}

void Renderer::drawScreenStripeGlow(float x, int32_t scroll, int32_t mirrored) {
    drawScrollingColumn(*this, kStripeGlow, x, scroll, mirrored);
}

// Draws nothing for a kind and side with no portrait row; the quad reaches reachLeft and
// reachRight pixels from x, between the row's top and bottom.
void Renderer::drawPortrait(int32_t kind, int32_t side, float x, int32_t timer) {
    const PortraitRow* row = portraitRow(kind, side);
    if (!row) return;
    float alpha = 1.0f;
    if (timer < kPortraitSlideFrames) {
        // Left portraits come in from the left, right ones from the right.
        const float shift = static_cast<float>(kPortraitSlideStart - kPortraitSlidePerFrame * timer);
        // For example, a left portrait at timer 5 is drawn 180 pixels left of its place at alpha
        // 0.35.
        x += side == kLeftSide ? -shift : shift;
        alpha = static_cast<float>(timer) * kPortraitFadePerFrame;
    }
    drawSpriteRect(kPortraitSlot, x - row->reachLeft, row->top, x + row->reachRight, row->bottom, row->source,
                   white(alpha), B::Alpha);
}

void Renderer::drawSelectCaption(int32_t counter) { drawRising(*this, kCaption, counter); }

void Renderer::drawSelectMarker(int32_t counter) { drawRising(*this, kMarker, counter); }

// Scales the cell's corner offsets, then rotates them about (x, y); a confirmed cursor at counter
// 30 is drawn at scale 1.10, turned 240 degrees for side 0 and -240 for side 1.
void Renderer::drawSelectCursor(float x, float y, int32_t counter, int32_t side, uint8_t confirmed) {
    float scale = 1.0f;
    if (confirmed) scale = 1.0f + static_cast<float>(counter % kCursorPulseFrames) * kCursorPulseGrowth;
    const float left = kCursorLeft * scale, top = kCursorTop * scale;
    const float right = kCursorRight * scale, bottom = kCursorBottom * scale;
    const float offsetX[4] = {left, right, left, right};
    const float offsetY[4] = {top, top, bottom, bottom};
    // The angle grows without wrapping as the counter rises; it is handed over in degrees.
    int32_t angle = (confirmed ? kConfirmedCursorTurn : kCursorTurn) * counter;
    if (side != kLeftSide) angle = -angle;  // any side but 0 turns the other way
    // Every side but 0 takes the second cell, so the table index never leaves 0..1.
    const TextureCell& cell = kCursorCells[side == kLeftSide ? kLeftSide : kRightSide];
    drawSpriteQuad(kSystemSlot01, rotatedCorners(x, y, offsetX, offsetY, static_cast<float>(angle)),
                   cellCoords(kSystemSlot01, cell), kOpaqueWhite, B::Additive);
}

// Each kind from Fighter::J on takes the next 49-texel row of the badge column; any other kind
// draws nothing.
void Renderer::drawFighterBadge(float x, float y, int32_t timer, int32_t kind) {
    if (!isFighterKind(kind)) return;
    const float rise = timer < kLabelFadeFrames ? kLabelDriftPerFrame * static_cast<float>(timer) : 0.0f;
    // While fading the 48-pixel quad starts 20 pixels below its rest and rises two a frame: at
    // timer 4 it spans y - 36 to y + 12, and at timer 10 it meets y - 48 to y.
    const float top = timer < kLabelFadeFrames ? y - 28 - rise : y - 48;
    const float bottom = timer < kLabelFadeFrames ? y + 20 - rise : y;
    const float sourceTop = kBadgeRowHeight * static_cast<float>(kind - Fighter::J);
    drawSpriteRect(kSystemSlot01, x - kBadgeHalfWidth, top, x + kBadgeHalfWidth, bottom,
                   {kBadgeSourceLeft, sourceTop, kBadgeSourceRight, sourceTop + kBadgeRowHeight},
                   white(labelAlpha(timer)), B::Alpha);
}

// Draws nothing for a kind without a name row; all names share one right source edge.
void Renderer::drawFighterName(float x, float y, int32_t timer, int32_t kind) {
    const FighterNameRow* row = fighterNameRow(kind);
    if (!row) return;
    const float sink = timer < kLabelFadeFrames ? kLabelDriftPerFrame * static_cast<float>(timer) : 0.0f;
    // The name starts 20 pixels above its rest and sinks 2 a frame, so at timer 10 it would meet
    // its resting place exactly.
    const float top = timer < kLabelFadeFrames ? y - row->height - 20 + sink : y - row->height;
    const float bottom = timer < kLabelFadeFrames ? y - 20 + sink : y;
    drawSpriteRect(kSystemSlot01, x - row->halfWidth, top, x + row->halfWidth, bottom,
                   {row->sourceLeft, row->sourceTop, kNameSourceRight, row->sourceBottom},
                   white(labelAlpha(timer)), B::Alpha);
}

// Registers every cell the drawers above use, computing the header, badge and stripe cells with
// the same formulas, so that each drawn texel rectangle has a painted cell.
void addSelectScreenCells(MenuCells& cells) {
    using P = ScreenPictureId;
    const auto picture = [](P id) { return CellLook::of(CellSubject::ScreenPicture, static_cast<int>(id)); };
    cells.add(kSelectBackground, picture(P::SelectBackground).saying("SELECT YOUR FIGHTER"));
    for (int cell = 0; cell < kHeaderCells; ++cell) {
        const float left = kHeaderGridLeft + kHeaderCellWidth * static_cast<float>(cell % kHeaderColumns);
        const float top = kHeaderGridTop + kHeaderCellHeight * static_cast<float>(cell / kHeaderColumns);
        cells.add(kSystemSlot01, {left, top, left + kHeaderCellWidth, top + kHeaderCellHeight},
                  picture(P::SelectHeader).frameOf(cell, kHeaderCells).drawnAdditively());
    }
    cells.add(kSystemSlot01, kCaption.source, picture(P::SelectCaption));
    cells.add(kSystemSlot01, kMarker.source, picture(P::SelectMarker).saying("?"));
    // The stripes sample whole columns of the sheet, top to bottom.
    const struct {
        const ScrollingColumn* column;
        ScreenStripeLook look;
    } stripes[] = {{&kSelectStripe, ScreenStripeLook::SelectStripe},
                   {&kVersusStripe, ScreenStripeLook::VersusStripe},
                   {&kStripeGlow, ScreenStripeLook::Glow}};
    // Each stripe registers two cells that span the full pack height, since the wrapping scroll
    // reaches every row; the mirrored one is passed right edge first and add puts its edges in
    // order.
    for (const auto& [c, look] : stripes) {
        const float height = static_cast<float>(kSystemPackHeight);
        CellLook stripe = CellLook::of(CellSubject::ScreenStripe, static_cast<int>(look));
        if (blackLeavesPictureAlone(c->blend)) stripe.drawnAdditively();
        cells.add(c->slot, {c->uLeft, 0, c->uRight, height}, stripe);
        cells.add(c->slot, {c->mirroredURight, 0, c->mirroredULeft, height}, stripe.inVariant(kMirrored));
    }
    constexpr const char* kPlayers[kSideCount] = {"1P", "2P"};
    // One additive cursor cell per side, labelled 1P or 2P.
    for (int32_t side = kLeftSide; side <= kRightSide; ++side)
        cells.add(kSystemSlot01, kCursorCells[side],
                  CellLook::of(CellSubject::SelectCursor).inVariant(side).drawnAdditively().saying(kPlayers[side]));
    // Every kind from Fighter::J through Fighter::B2 gets a badge, a name and, for each side that
    // has one, a portrait.
    for (int32_t kind = Fighter::J; kind <= Fighter::B2; ++kind) {
        const float top = kBadgeRowHeight * static_cast<float>(kind - Fighter::J);
        cells.add(kSystemSlot01, {kBadgeSourceLeft, top, kBadgeSourceRight, top + kBadgeRowHeight},
                  CellLook::of(CellSubject::FighterBadge, kind).saying(fighterBadgeTag(kind)));
        const FighterNameRow* name = fighterNameRow(kind);
        cells.add(kSystemSlot01, {name->sourceLeft, name->sourceTop, kNameSourceRight, name->sourceBottom},
                  CellLook::of(CellSubject::FighterName, kind).saying(fighterShownName(kind)));
        for (int32_t side = kLeftSide; side <= kRightSide; ++side)
            if (const PortraitRow* portrait = portraitRow(kind, side))
                cells.add(kPortraitSlot, portrait->source,
                          CellLook::of(CellSubject::FighterPortrait, kind).inVariant(side));
    }
}
