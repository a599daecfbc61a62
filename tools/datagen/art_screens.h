#pragma once
// The screen family's painters, one file per group of screens, and what they
// share: the palette and the mapping from a screen rectangle to the cell of
// a picture drawn over it.
#include <span>

#include "screens/screen_pictures.h"
#include "tools/datagen/cell_painters.h"
#include "world/fighter_kind.h"

namespace screen_art {

// The menus' palette: a night-blue ground, gold for the game's name, white
// words with a dark rim, and a cool light for highlights.
constexpr Rgb kNight{10, 14, 36};
constexpr Rgb kDusk{34, 22, 64};
constexpr Rgb kGold{255, 206, 84};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kInk{12, 12, 22};
constexpr Rgb kCool{90, 200, 255};
constexpr Rgb kBlack{0, 0, 0};

// A fighter's colours by kind (Fighter::J to Fighter::B2), the right side lighter.
Rgb fighterColour(FighterKind kind);

// Words in the kit's bold font, centred in the box, white with a dark rim
// unless told otherwise.
TextStyle wordsStyle(double sizePx, Rgb colour = kWhite, double outlinePx = 2.0);

// Where a screen rectangle falls in the cell of a picture whose quad is
// `quad`: the pictures are drawn about one texel per pixel, but not exactly.
struct CellBox {
    double x, y, w, h;
};
CellBox boxInPicture(const CellToPaint& cell, const ScreenRect& quad, const ScreenRect& onScreen);

// The cell's words, or none ("") when it has none.
const char* wordsOf(const CellToPaint& cell);

using CellPainter = void (*)(DrawKit& kit, const CellToPaint& cell);

// A screen picture and the routine that paints it; each screen's module
// lists its own pictures.
struct PicturePainterRow {
    ScreenPictureId id;
    CellPainter paint;
};

// Fills the whole cell black: an additive picture lights only where it is
// not black.
void blackGround(DrawKit& kit, const CellToPaint& cell);

std::span<const PicturePainterRow> menuPictures();
void paintMenuHighlight(DrawKit& kit, const CellToPaint& cell);
std::span<const PicturePainterRow> selectPictures();
void paintStripe(DrawKit& kit, const CellToPaint& cell);
void paintCursor(DrawKit& kit, const CellToPaint& cell);
void paintBadge(DrawKit& kit, const CellToPaint& cell);
void paintName(DrawKit& kit, const CellToPaint& cell);
void paintPortrait(DrawKit& kit, const CellToPaint& cell);
void paintStageCard(DrawKit& kit, const CellToPaint& cell);
void paintStageName(DrawKit& kit, const CellToPaint& cell);
std::span<const PicturePainterRow> versusPictures();
void paintBoutPanel(DrawKit& kit, const CellToPaint& cell);
void paintStreak(DrawKit& kit, const CellToPaint& cell);
std::span<const PicturePainterRow> endingPictures();
void paintStaffRollLine(DrawKit& kit, const CellToPaint& cell);
void paintSpareCell(DrawKit& kit, const CellToPaint& cell);

}  // namespace screen_art
