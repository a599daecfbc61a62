// The staff roll's one sprite: an item's cell of "SYSTEM_02" about its
// centre, faded in at the bottom of the screen and out at the top.
#include "screens/menu_sprite.h"
#include "screens/menu_sprite_cells.h"
#include "screens/staff_roll.h"

namespace {

// A cell and the quad it fills, as offsets from the item's centre.
struct StaffRollSprite {
    ScreenRect quad;
    TextureCell source;
};

constexpr int kKindCount = StaffRoll::ClosingPicture + 1;

// The credit lines are two columns of 474 x 34 cells, 29 to a column, each
// drawn one pixel smaller both ways.
constexpr float kCreditFirstColumnLeft = 1100, kCreditCellWidth = 474, kCreditCellHeight = 34;
constexpr int kCreditsPerColumn = 29;
constexpr ScreenRect kCreditQuad{-237, -16, 236, 17};

struct StaffRollSprites {
    StaffRollSprite rows[kKindCount];
};

constexpr StaffRollSprites makeSprites() {
    StaffRollSprites sprites{};
    for (int kind = StaffRoll::FirstCreditLine; kind <= StaffRoll::LastCreditLine; ++kind) {
        const float left = kCreditFirstColumnLeft + kCreditCellWidth * static_cast<float>(kind / kCreditsPerColumn);
        const float top = kCreditCellHeight * static_cast<float>(kind % kCreditsPerColumn);
        sprites.rows[kind] = {kCreditQuad, {left, top, left + kCreditCellWidth, top + kCreditCellHeight}};
    }
    sprites.rows[StaffRoll::TitleCard] = {{-251, -34, 251, 34}, {321, 99, 824, 168}};
    sprites.rows[StaffRoll::ClosingPicture] = {{-118, -54, 118, 53}, {321, 168, 557, 276}};
    return sprites;
}

constexpr StaffRollSprites kSprites = makeSprites();

// Items fade over the 120 rows at the bottom and at the top of the screen.
constexpr float kFadeRows = 120.0f;
constexpr float kLowerFadeStart = 360.0f;

// Outside the screen the value leaves 0..1; the colour packing clamps it.
float fadeAt(float y) {
    if (y < kFadeRows) return y / kFadeRows;
    if (y > kLowerFadeStart) return 1.0f - (y - kLowerFadeStart) / kFadeRows;
    return 1.0f;
}

}  // namespace

void Renderer::drawStaffRollItem(int32_t kind, float x, float y) {
    const StaffRollSprite* sprite = tableRow(kSprites.rows, kind);
    if (!sprite) return;
    // Colour and alpha fade together: the item darkens as it turns transparent.
    const float f = fadeAt(y);
    drawSpriteRect(kSystemSlot02, x + sprite->quad.left, y + sprite->quad.top, x + sprite->quad.right,
                   y + sprite->quad.bottom, sprite->source, {f, f, f, f}, BlendMode::Alpha);
}

void addStaffRollCells(MenuCells& cells) {
    for (const StaffRollSprite& sprite : kSprites.rows) cells.add(kSystemSlot02, sprite.source);
}
