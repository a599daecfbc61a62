// The loading, continue and ending screens' pictures, and a spare sprite of
// "SYSTEM_02" that no screen calls.
#include <iterator>

#include "screens/menu_sprite.h"
#include "screens/menu_sprite_cells.h"
#include "screens/screen_pictures.h"

namespace {

using B = BlendMode;

constexpr ScreenSprite kLoadingBanner{kSystemSlot00, {330, 435, 623, 473}, {729, 496, 1023, 535}, kOpaqueWhite,
                                      B::Alpha};
// The pause picture's cell, here opaque.
constexpr ScreenSprite kContinuePicture{kSystemSlot00, kFullScreen, {1400, 543, 2041, 1024}, kOpaqueWhite,
                                        B::Alpha};
// One pixel wider than the screen.
constexpr ScreenSprite kEndingPicture{kSystemSlot02, {0, 0, 641, 480}, {641, 543, 1282, 1024}, kOpaqueWhite,
                                      B::Alpha};

// Fourteen cells, each drawn at one pixel less than its source both ways,
// with the given corner at its top left.
constexpr TextureCell kSpareCells[] = {
    {1166, 81, 1409, 119},  {1166, 119, 1429, 156}, {1166, 156, 1361, 193}, {1166, 193, 1330, 230},
    {1166, 230, 1430, 267}, {1166, 267, 1361, 305}, {1166, 305, 1438, 383}, {1166, 383, 1555, 494},
    {1438, 0, 1672, 78},    {1438, 78, 1674, 156},  {1438, 156, 1624, 234}, {1438, 234, 1650, 314},
    {1438, 314, 1634, 349}, {641, 485, 923, 524},
};

}  // namespace

void Renderer::drawLoadingBanner() { drawScreenSprite(*this, kLoadingBanner); }

void Renderer::drawContinueScreen() { drawScreenSprite(*this, kContinuePicture); }

void Renderer::drawEndingPicture(int32_t) { drawScreenSprite(*this, kEndingPicture); }

void Renderer::drawSpareScreenSpriteB(int32_t cell, int32_t x, int32_t y) {
    const TextureCell* source = tableRow(kSpareCells, cell);
    if (!source) return;
    const float left = static_cast<float>(x), top = static_cast<float>(y);
    drawSpriteRect(kSystemSlot02, left, top, left + (source->right - source->left - 1),
                   top + (source->bottom - source->top - 1), *source, kOpaqueWhite, B::Alpha);
}

void addEndingScreenCells(MenuCells& cells, SpriteCell& endingPicture) {
    using P = ScreenPictureId;
    const auto picture = [](P id) { return CellLook::of(CellSubject::ScreenPicture, static_cast<int>(id)); };
    cells.add(kLoadingBanner, picture(P::LoadingBanner).saying("NOW LOADING"));
    // The pause picture's look (added first) holds for this cell.
    cells.add(kContinuePicture, picture(P::PausePicture).saying("GAME OVER"));
    for (int cell = 0; cell < static_cast<int>(std::size(kSpareCells)); ++cell)
        cells.add(kSystemSlot02, kSpareCells[cell], CellLook::of(CellSubject::SpareScreenCell, cell));
    const TextureCell& ending = kEndingPicture.source;
    endingPicture = {static_cast<int>(ending.left), static_cast<int>(ending.top), static_cast<int>(ending.right),
                     static_cast<int>(ending.bottom), 0,
                     picture(P::EndingPicture).saying("CONGRATULATIONS!")};
}
