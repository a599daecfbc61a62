// The stage list, pre-match and VS screens' pictures, and the streaks that
// cross the menu screens.
#include <cairo.h>

#include <cmath>

#include "tools/datagen/art_screens.h"
#include "tools/datagen/court_preview.h"

namespace screen_art {
namespace {

constexpr int kRandomStage = 2;

void frame(DrawKit& kit, double x, double y, double w, double h, double radius, Rgb c, double width) {
    kit.roundedRectPath(x + width / 2, y + width / 2, w - width, h - width, radius);
    kit.setColour(c);
    cairo_set_line_width(kit.cr(), width);
    cairo_stroke(kit.cr());
}

void paintVersusBackground(DrawKit& kit, const CellToPaint& cell) {
    const double w = cell.width(), h = cell.height();
    cairo_t* cr = kit.cr();
    // The left player's blue and the right player's red, split on a slant.
    kit.verticalGradient(0, 0, w, h, {14, 30, 90}, {6, 10, 40});
    cairo_move_to(cr, w * 0.58, 0);
    cairo_line_to(cr, w, 0);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, w * 0.42, h);
    cairo_close_path(cr);
    kit.setColour({90, 14, 20});
    cairo_fill(cr);
    kit.strokeLine(w * 0.58, 0, w * 0.42, h, 6, kGold, 0.8);
    for (int line = 0; line < 24; ++line) {
        const double y = 10 + line * 20;
        kit.strokeLine(0, y, w * 0.3, y, 1, {120, 160, 255}, 0.12);
        kit.strokeLine(w * 0.7, y + 10, w, y + 10, 1, {255, 140, 120}, 0.12);
    }
}

// "VS" in hot letters on black, for the additive emblem that shakes.
void paintVersusEmblem(DrawKit& kit, const CellToPaint& cell) {
    blackGround(kit, cell);
    const double w = cell.width(), h = cell.height();
    kit.softGlowEllipse(w / 2, h / 2, w * 0.5, h * 0.5, {120, 50, 10});
    TextStyle style = wordsStyle(82, {255, 220, 120}, 3);
    style.outline = {200, 60, 20};
    kit.text(wordsOf(cell), 0, 0, w, h, style);
}

void paintVersusBand(DrawKit& kit, const CellToPaint& cell) {
    blackGround(kit, cell);
    const double w = cell.width(), h = cell.height();
    kit.softGlowEllipse(w / 2, h / 2, w / 2, h / 2, {120, 110, 70});
    kit.strokeLine(0, h / 2, w, h / 2, 2, {255, 230, 160}, 0.8);
}

// Rays of light fanning from the middle; two pictures for the flicker.
void paintVersusFlash(DrawKit& kit, const CellToPaint& cell) {
    blackGround(kit, cell);
    const double w = cell.width(), h = cell.height();
    cairo_t* cr = kit.cr();
    const int frame = cell.look().frame;
    for (int ray = 0; ray < 14; ++ray) {
        const double a = (ray + frame * 0.5) * kPi / 7;
        cairo_move_to(cr, w / 2, h / 2);
        cairo_line_to(cr, w / 2 + std::cos(a - 0.07) * w, h / 2 + std::sin(a - 0.07) * w);
        cairo_line_to(cr, w / 2 + std::cos(a + 0.07) * w, h / 2 + std::sin(a + 0.07) * w);
        cairo_close_path(cr);
        kit.setColour(frame == 0 ? Rgb{120, 100, 60} : Rgb{90, 110, 150});
        cairo_fill(cr);
    }
    kit.softGlowEllipse(w / 2, h / 2, w * 0.3, h * 0.4, {200, 190, 160});
    // A black rim: the band's cell lies right above, and the filtering of its
    // bottom row reads this cell's top row.
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_rectangle(cr, 2, 2, w - 4, h - 4);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    kit.setColour(kBlack);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void paintPreMatchBackground(DrawKit& kit, const CellToPaint& cell) {
    const double w = cell.width(), h = cell.height();
    kit.verticalGradient(0, 0, w, h, {40, 10, 30}, {8, 8, 28});
    for (int ring = 0; ring < 5; ++ring)
        kit.softGlow(w / 2, h * 0.52, 80 + ring * 50, {120, 40, 60}, 0.08);
    kit.text(wordsOf(cell), 0, 40, w, 70, wordsStyle(46, kGold, 3));
    kit.strokeLine(w * 0.2, 112, w * 0.8, 112, 2, kGold, 0.6);
}

void paintPreMatchBanner(DrawKit& kit, const CellToPaint& cell) {
    const double w = cell.width(), h = cell.height();
    kit.fillRoundedRect(1, 1, w - 2, h - 2, h / 2 - 1, {150, 30, 30}, 0.9);
    kit.text(wordsOf(cell), 0, 0, w, h, wordsStyle(20, kWhite, 1.5));
}

}  // namespace

// Each picture of these screens and its painter.
const PicturePainterRow kVersusPictures[] = {
    {ScreenPictureId::VersusBackground, paintVersusBackground},
    {ScreenPictureId::VersusEmblem, paintVersusEmblem},
    {ScreenPictureId::VersusBand, paintVersusBand},
    {ScreenPictureId::VersusFlash, paintVersusFlash},
    {ScreenPictureId::PreMatchBackground, paintPreMatchBackground},
    {ScreenPictureId::PreMatchBanner, paintPreMatchBanner},
};

std::span<const PicturePainterRow> versusPictures() { return kVersusPictures; }

// A small picture of the court, or a question mark for the random choice,
// in the card's upper part: the stage's name strip lies over the card from
// its 62nd row down (screen rows 273..297 over the large card's 193..306),
// so the picture ends above it and the card's foot is a plain band.
void paintStageCard(DrawKit& kit, const CellToPaint& cell) {
    constexpr double kInset = 4, kNameStripTop = 62;
    // The court's floor and walls lie in these screen rows; the stands above
    // and below are left out so the court fills the card's width.
    constexpr double kCourtTop = 110, kCourtBottom = 400, kScreenHeight = 480;
    const double w = cell.width(), h = cell.height();
    const int stage = cell.look().id;
    kit.fillRoundedRect(0, 0, w, h, 6, kInk);
    const double pw = w - 2 * kInset, ph = kNameStripTop - 2 - kInset;
    if (stage == kRandomStage) {
        kit.verticalGradient(kInset, kInset, pw, ph, {60, 40, 110}, {20, 14, 40});
        kit.text("?", 0, kInset, w, ph, wordsStyle(ph * 0.85, kGold, 2));
    } else {
        const double scaleY = ph / (kCourtBottom - kCourtTop);
        cairo_save(kit.cr());
        cairo_rectangle(kit.cr(), kInset, kInset, pw, ph);
        cairo_clip(kit.cr());
        drawCourtPreview(kit, stage, kInset, kInset - kCourtTop * scaleY, pw, kScreenHeight * scaleY);
        cairo_restore(kit.cr());
    }
    kit.verticalGradient(kInset, kNameStripTop - 2, pw, h - kNameStripTop - kInset + 2, {40, 30, 70}, {16, 12, 30});
    frame(kit, 0, 0, w, h, 6, kGold, 3);
}

void paintStageName(DrawKit& kit, const CellToPaint& cell) {
    const double w = cell.width(), h = cell.height();
    kit.fillRoundedRect(0, 0, w, h, h / 2, kInk, 0.85);
    kit.text(wordsOf(cell), 0, 0, w, h, wordsStyle(17, kWhite, 0));
}

void paintBoutPanel(DrawKit& kit, const CellToPaint& cell) {
    const double w = cell.width(), h = cell.height();
    kit.fillRoundedRect(0, 0, w, h, 8, {20, 24, 60}, 0.92);
    frame(kit, 0, 0, w, h, 8, kGold, 2);
    kit.text(wordsOf(cell), 10, 0, w - 20, h, wordsStyle(24, kWhite, 2));
}

// A thin streak of light, brightest along its middle, fading at its ends.
// The upright and the upside-down cell share rows; both are painted about
// the same sheet row so they agree where they overlap.
void paintStreak(DrawKit& kit, const CellToPaint& cell) {
    blackGround(kit, cell);
    constexpr int kStreakMiddleRow = 972;
    const double w = cell.width();
    const double middle = kStreakMiddleRow - cell.cell.top;
    kit.softGlowEllipse(w / 2, middle, w / 2, 5, {255, 255, 230});
    kit.softGlowEllipse(w / 2, middle, w * 0.45, 1.5, kWhite);
}

}  // namespace screen_art
