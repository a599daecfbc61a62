// The fighter-select screen's pictures, which the pre-match and VS screens
// reuse: background, centre panel, icon row, stripes, cursors, badges, names
// and portraits.
#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "screens/select_screen_tables.h"
#include "tools/datagen/art_screens.h"
#include "tools/datagen/fighter_bust.h"

namespace screen_art {
namespace {

// The icon row's picture stands at this screen row once it has risen.
constexpr double kCaptionTop = 370;
constexpr double kIconSize = 58;
constexpr int kRosterLast = Fighter::D;  // the fighters a player can choose

void paintSelectBackground(DrawKit& kit, const CellToPaint& cell) {
    const double w = cell.width(), h = cell.height();
    kit.verticalGradient(0, 0, w, h, {8, 30, 56}, {30, 12, 48});
    // Slanted bands of light behind the portraits.
    cairo_t* cr = kit.cr();
    for (int band = 0; band < 7; ++band) {
        const double x = band * 110 - 60;
        cairo_move_to(cr, x, h);
        cairo_line_to(cr, x + 40, h);
        cairo_line_to(cr, x + 240, 0);
        cairo_line_to(cr, x + 200, 0);
        cairo_close_path(cr);
        kit.setColour({120, 180, 255}, 0.06);
        cairo_fill(cr);
    }
    kit.fillRect(0, 0, w, 62, kInk, 0.5);
    kit.strokeLine(0, 62, w, 62, 2, kGold, 0.6);
    kit.text(wordsOf(cell), 170, 8, w - 340, 48, wordsStyle(24, kGold, 2));
}

// A disc turning in a ring of light; twelve frames make one turn of its arcs.
void paintSelectHeader(DrawKit& kit, const CellToPaint& cell) {
    blackGround(kit, cell);
    const double w = cell.width(), h = cell.height();
    const double turn = 2 * kPi * cell.look().frame / cell.look().frames;
    cairo_t* cr = kit.cr();
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, 1.0, 0.55);  // seen from above, as the court is
    kit.softGlow(0, 0, 95, {30, 60, 110});
    cairo_set_line_width(cr, 5);
    for (int arc = 0; arc < 3; ++arc) {
        const double start = turn + arc * 2 * kPi / 3;
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 80, start, start + kPi / 3);
        kit.setColour({90, 170, 255});
        cairo_stroke(cr);
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 58, 0, 2 * kPi);
    kit.setColour({60, 110, 180});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// One slot of the icon row: the roster's fighters as small busts, the others
// as dark locked shapes.
void iconSlot(DrawKit& kit, int kind, double cx, double cy) {
    const double x = cx - kIconSize / 2, y = cy - kIconSize / 2;
    const bool locked = kind > kRosterLast;
    kit.fillRoundedRect(x - 3, y - 3, kIconSize + 6, kIconSize + 6, 8, locked ? Rgb{70, 70, 80} : kGold);
    kit.fillRoundedRect(x, y, kIconSize, kIconSize, 6, locked ? Rgb{64, 66, 84} : darker(fighterColour(kind), 0.6));
    DrawKit::CellScope frame(kit, static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + kIconSize),
                             static_cast<int>(y + kIconSize));
    drawFighterBust(kit, kind, 0, 2, 4, kIconSize - 4, kIconSize - 4, locked);
}

void paintSelectCaption(DrawKit& kit, const CellToPaint& cell) {
    const double w = cell.width(), h = cell.height();
    kit.verticalGradient(0, 18, w, h - 18, {10, 12, 30}, {4, 4, 12}, 0.9);
    kit.strokeLine(0, 19, w, 19, 2, kGold, 0.7);
    for (int kind = Fighter::J; kind <= Fighter::B2; ++kind) {
        const SelectIconPosition* at = selectIconPosition(kind);
        iconSlot(kit, kind, at->x, at->y - kCaptionTop);
    }
}

void paintSelectMarker(DrawKit& kit, const CellToPaint& cell) {
    const double w = cell.width(), h = cell.height();
    kit.fillRoundedRect(2, 2, w - 4, h - 4, 8, {90, 70, 30});
    kit.fillRoundedRect(5, 5, w - 10, h - 10, 6, {20, 16, 30});
    kit.text(wordsOf(cell), 0, 0, w, h, wordsStyle(40, kGold, 1.5));
}

void paintStageSelectTitle(DrawKit& kit, const CellToPaint& cell) {
    const double w = cell.width(), h = cell.height();
    kit.fillRoundedRect(1, 1, w - 2, h - 2, h / 2 - 1, kInk, 0.8);
    kit.text(wordsOf(cell), 8, 0, w - 16, h, wordsStyle(20, kGold, 0));
}

// The pulse that says the stage is still to be chosen: an arrow above and
// one below the large card, pointing to its neighbours in the list. The
// picture grows about the card's middle, so its middle rows always lie on
// the card (its top 17 % and bottom 18 % stay off it) and stay black, adding
// nothing over the card and its name.
void paintStageGlow(DrawKit& kit, const CellToPaint& cell) {
    blackGround(kit, cell);
    const double w = cell.width(), h = cell.height();
    constexpr double kArrowRows = 0.12;  // of the picture's height, from either end
    const double arrowH = h * kArrowRows;
    for (const double dir : {-1.0, 1.0}) {
        const double tip = dir < 0 ? 2 : h - 2, base = tip - dir * arrowH;
        kit.softGlowEllipse(w / 2, (tip + base) / 2, w * 0.5, arrowH * 0.5, {110, 90, 30});
        kit.polygonPath({w / 2, tip, w * 0.88, base, w * 0.12, base});
        kit.setColour(kGold);
        cairo_fill(kit.cr());
        kit.polygonPath({w / 2, tip - dir * arrowH * 0.4, w * 0.7, base, w * 0.3, base});
        kit.setColour({255, 244, 200});
        cairo_fill(kit.cr());
    }
}

}  // namespace

// Each picture of these screens and its painter.
const PicturePainterRow kSelectPictures[] = {
    {ScreenPictureId::SelectBackground, paintSelectBackground},
    {ScreenPictureId::SelectHeader, paintSelectHeader},
    {ScreenPictureId::SelectCaption, paintSelectCaption},
    {ScreenPictureId::SelectMarker, paintSelectMarker},
    {ScreenPictureId::StageSelectTitle, paintStageSelectTitle},
    {ScreenPictureId::StageGlow, paintStageGlow},
};

std::span<const PicturePainterRow> selectPictures() { return kSelectPictures; }

// The stripes scroll by wrapping over the sheet's height, so their pattern
// repeats a whole number of times in it; both columns of a pair (plain and
// mirrored) share texels and are painted from the sheet's own column.
void paintStripe(DrawKit& kit, const CellToPaint& cell) {
    const auto look = static_cast<ScreenStripeLook>(cell.look().id);
    const int h = cell.height();
    if (look == ScreenStripeLook::Glow) {
        blackGround(kit, cell);
        constexpr int kPulse = 128;
        for (int y = 0; y < h; ++y) {
            const double t = 0.5 + 0.5 * std::cos(2 * kPi * (y % kPulse) / kPulse);
            kit.fillRect(0, y, cell.width(), 1, mix(kBlack, {70, 140, 255}, t * t));
        }
        return;
    }
    const Rgb base = look == ScreenStripeLook::VersusStripe ? Rgb{200, 60, 50} : Rgb{60, 120, 210};
    constexpr int kPeriod = 32;
    // The sheet's last column stays clear: a cell at the sheet's left edge
    // (the difficulty rows, the panel) reaches it when its first column's
    // coordinate lands a hair below 0 and wraps round.
    constexpr int kWrapColumn = 2047;
    for (int x = 0; x < cell.width(); ++x) {
        if (cell.cell.left + x == kWrapColumn) continue;
        // Bright in the middle of the pair's columns, dark at its edges.
        const int column = cell.cell.left + x - 2040;
        const double across = 1.0 - std::abs(column - 4) / 5.0;
        for (int y = 0; y < h; y += 1) {
            const int phase = y % kPeriod;
            const Rgb c = phase < 4 ? lighter(base, 0.6) : phase < 16 ? base : darker(base, 0.35);
            kit.fillRect(x, y, 1, 1, mix(darker(c, 0.6), c, across));
        }
    }
}

// A ring that turns about the chosen icon, with the side's player on it.
void paintCursor(DrawKit& kit, const CellToPaint& cell) {
    blackGround(kit, cell);
    const double w = cell.width(), h = cell.height();
    const int side = cell.look().variant;
    const Rgb light = side == 0 ? Rgb{80, 170, 255} : Rgb{255, 90, 80};
    cairo_t* cr = kit.cr();
    cairo_set_line_width(cr, 5);
    for (int arc = 0; arc < 4; ++arc) {
        const double start = arc * kPi / 2 + 0.25;
        cairo_new_sub_path(cr);
        cairo_arc(cr, w / 2, h / 2, 38, start, start + kPi / 2 - 0.5);
        kit.setColour(light);
        cairo_stroke(cr);
    }
    kit.fillRoundedRect(w / 2 - 17, 0, 34, 18, 7, light);
    kit.text(wordsOf(cell), w / 2 - 17, 0, 34, 18, wordsStyle(14, kWhite, 0));
}

void paintBadge(DrawKit& kit, const CellToPaint& cell) {
    const double w = cell.width(), h = cell.height();
    const Rgb colour = fighterColour(cell.look().id);
    kit.fillRoundedRect(2, 6, w - 4, h - 12, 8, darker(colour, 0.35));
    kit.roundedRectPath(3, 7, w - 6, h - 14, 8);
    kit.setColour(lighter(colour, 0.5));
    cairo_set_line_width(kit.cr(), 2);
    cairo_stroke(kit.cr());
    kit.text(wordsOf(cell), 8, 6, w - 16, h - 12, wordsStyle(16, kWhite, 1.5));
}

// The name in large letters, rimmed in the fighter's colour; the last column
// stays empty, as the stripe glow's column there is painted first.
void paintName(DrawKit& kit, const CellToPaint& cell) {
    const double w = cell.width() - 2, h = cell.height();
    TextStyle style = wordsStyle(std::min(48.0, h * 0.7), kWhite, 3);
    style.outline = darker(fighterColour(cell.look().id), 0.3);
    style.letterSpacingPx = 2;
    const double lineH = std::min(h, 60.0);
    kit.text(wordsOf(cell), 2, h - lineH, w - 4, lineH, style);
}

// Every portrait puts its face at the same place on the select screen, by
// the screen's edge and clear of the stage list in the middle; the right
// side's looks left, across at its opponent, as the screens draw it as it
// lies on the sheet.
void paintPortrait(DrawKit& kit, const CellToPaint& cell) {
    constexpr double kFaceFromEdge = 95, kFaceRow = 196, kHeadRadius = 52, kEdgeFade = 56;
    const int kind = cell.look().id, side = cell.look().variant;
    const PortraitRow* row = portraitRow(kind, side);
    float centre = 0;
    if (!row || !portraitX(PortraitScreen::Select, side, kind, centre)) return;
    const double quadLeft = centre - row->reachLeft, quadWidth = row->reachLeft + row->reachRight;
    const double scaleX = cell.width() / quadWidth, scaleY = cell.height() / (row->bottom - row->top);
    const double faceX = side == 0 ? kFaceFromEdge : kFullScreen.right - kFaceFromEdge;
    const BustPlacement place{(faceX - quadLeft) * scaleX, (kFaceRow - row->top) * scaleY, kHeadRadius * scaleY,
                              static_cast<double>(cell.height()), side != 0};
    drawBust(kit, kind, side, place, BustMood::Determined);
    // A picture whose outer edge stands inside the screen on either screen
    // fades out towards it, instead of ending in a cut.
    float versusCentre = 0;
    portraitX(PortraitScreen::Versus, side, kind, versusCentre);
    const double outerEdge = side == 0 ? std::max<double>(quadLeft, versusCentre - row->reachLeft)
                                       : kFullScreen.right - std::min<double>(centre + row->reachRight,
                                                                       versusCentre + row->reachRight);
    if (outerEdge > -kEdgeFade) {
        cairo_t* cr = kit.cr();
        const double edge = side == 0 ? 0 : cell.width(), inner = side == 0 ? kEdgeFade : cell.width() - kEdgeFade;
        cairo_pattern_t* fade = cairo_pattern_create_linear(edge, 0, inner, 0);
        cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
        cairo_set_source(cr, fade);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_pattern_destroy(fade);
    }
}

}  // namespace screen_art
