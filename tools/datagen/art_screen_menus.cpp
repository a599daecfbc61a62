// The logo, title, difficulty, pause and continue pictures, the menus'
// highlights, the loading banner and the curtains.
#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "tools/datagen/art_screens.h"

namespace screen_art {
namespace {

// The pause picture is also the continue picture. Drawn alone (continue) its
// heading says the game is over; under the pause glow that heading must
// vanish. Its ink differs from the panel in red only, and the glow adds full
// red over the box, so both end at the same red and only the glow's white
// "PAUSE" shows.
constexpr Rgb kPausePanel{8, 10, 20};
constexpr Rgb kHeadingInk{255, kPausePanel.g, kPausePanel.b};
constexpr Rgb kPausePlate{255, 0, 0};

// The title's menu box and the difficulty panel over it share their corners.
constexpr double kMenuBoxRadius = 10;

void gameName(DrawKit& kit, const std::string& words, double x, double y, double w, double h, double size) {
    TextStyle shadow = wordsStyle(size, {60, 20, 10}, size / 14);
    shadow.outline = shadow.colour;
    shadow.letterSpacingPx = size / 10;
    TextStyle style = shadow;
    style.colour = kGold;
    style.outline = kInk;
    kit.text(words, x + size / 20, y + size / 20, w, h, shadow);
    kit.text(words, x, y, w, h, style);
}

void paintLogo(DrawKit& kit, const CellToPaint& cell) {
    const double w = cell.width(), h = cell.height();
    kit.strokeLine(20, h / 2, w * 0.2, h / 2, 2, kGold, 0.8);
    kit.strokeLine(w * 0.8, h / 2, w - 20, h / 2, 2, kGold, 0.8);
    gameName(kit, wordsOf(cell), w * 0.2, 0, w * 0.6, h, 46);
}

void paintLogoGlow(DrawKit& kit, const CellToPaint& cell) {
    blackGround(kit, cell);
    const double w = cell.width(), h = cell.height();
    // Rays from the middle, then a soft white heart.
    for (int ray = 0; ray < 16; ++ray) {
        const double a = ray * kPi / 8;
        kit.capsule(w / 2, h / 2, w / 2 + std::cos(a) * w * 0.48, h / 2 + std::sin(a) * h * 0.48, 6, {60, 90, 160}, 0.5);
    }
    kit.softGlowEllipse(w / 2, h / 2, w * 0.5, h * 0.5, {80, 120, 220});
    kit.softGlowEllipse(w / 2, h / 2, w * 0.22, h * 0.12, {255, 240, 200});
}

// A night court seen from the stands: the picture behind the title and menus.
void courtBackdrop(DrawKit& kit, double w, double h) {
    kit.verticalGradient(0, 0, w, h, kNight, kDusk);
    cairo_t* cr = kit.cr();
    // The floor as a trapezoid with its lines.
    const double top = h * 0.52, bottom = h;
    cairo_move_to(cr, w * 0.3, top);
    cairo_line_to(cr, w * 0.7, top);
    cairo_line_to(cr, w * 1.05, bottom);
    cairo_line_to(cr, -w * 0.05, bottom);
    cairo_close_path(cr);
    kit.setColour({24, 52, 86});
    cairo_fill(cr);
    kit.strokeLine(w * 0.5, top, w * 0.5, bottom, 3, {120, 170, 220}, 0.5);
    kit.strokeLine(w * 0.3, top, -w * 0.05, bottom, 3, {120, 170, 220}, 0.5);
    kit.strokeLine(w * 0.7, top, w * 1.05, bottom, 3, {120, 170, 220}, 0.5);
    for (int lamp = 0; lamp < 6; ++lamp)
        kit.softGlow(w * (0.1 + lamp * 0.16), h * 0.08, 40, {120, 150, 255}, 0.35);
}

void paintTitle(DrawKit& kit, const CellToPaint& cell) {
    const double w = cell.width(), h = cell.height();
    courtBackdrop(kit, w, h);
    // The disc behind the name.
    kit.softGlow(w / 2, h * 0.33, 170, {255, 170, 60}, 0.35);
    kit.fillEllipse(w / 2, h * 0.33, 150, 40, {230, 236, 250}, 0.18);
    gameName(kit, wordsOf(cell), 20, h * 0.2, w - 40, h * 0.22, 84);
    kit.text("FLYING DISC SHOWDOWN", 0, h * 0.43, w, 30, wordsStyle(20, {200, 220, 255}, 1.5));
    // The menu's rows, each under the highlight that lights it, on a box
    // that the difficulty panel, opening over it, hides whole.
    const ScreenMenuLayout& menu = screenMenuLayout(ScreenMenu::Title);
    const CellBox under = boxInPicture(cell, menu.picture.quad, screenMenuLayout(ScreenMenu::Difficulty).picture.quad);
    kit.fillRoundedRect(under.x + 1, under.y + 1, under.w - 2, under.h - 2, kMenuBoxRadius, kInk, 0.6);
    // The last row reaches past the box's foot: its words are centred on what
    // of the row lies on the box, small enough to stay on it.
    const double foot = under.y + under.h - 1;
    for (int row = 0; row < kScreenMenuRows; ++row) {
        const CellBox box = boxInPicture(cell, menu.picture.quad, menu.rows[row]);
        kit.text(menu.words[row], box.x, box.y, box.w, std::min(box.h, foot - box.y), wordsStyle(17, kWhite, 1.5));
    }
    kit.text("W S: CHOOSE    G: OK    H: BACK", 0, h - 40, w, 30, wordsStyle(13, {170, 180, 210}, 1));
}

void paintDifficultyPanel(DrawKit& kit, const CellToPaint& cell) {
    const double w = cell.width(), h = cell.height();
    constexpr double kBorder = 2;
    kit.fillRoundedRect(0, 0, w, h, kMenuBoxRadius, {16, 20, 48});
    kit.roundedRectPath(kBorder / 2, kBorder / 2, w - kBorder, h - kBorder, kMenuBoxRadius);
    kit.setColour(kGold);
    cairo_set_line_width(kit.cr(), kBorder);
    cairo_stroke(kit.cr());
    // The heading fills the band between the border and the first row, a
    // texel or two clear of both. The last row reaches past the panel's foot:
    // its words are centred on what of the row lies on the panel, and all
    // rows are set small enough that those words still clear the border.
    const ScreenMenuLayout& menu = screenMenuLayout(ScreenMenu::Difficulty);
    const CellBox first = boxInPicture(cell, menu.picture.quad, menu.rows[0]);
    const double headingTop = kBorder + 1, headingH = first.y - headingTop - 1;
    kit.text(wordsOf(cell), 0, headingTop, w, headingH, wordsStyle(headingH * 0.8, kGold, 0));
    for (int row = 0; row < kScreenMenuRows; ++row) {
        const CellBox box = boxInPicture(cell, menu.picture.quad, menu.rows[row]);
        kit.text(menu.words[row], box.x, box.y, box.w, std::min(box.h, h - box.y), wordsStyle(15, kWhite, 1.5));
    }
}

void paintPausePicture(DrawKit& kit, const CellToPaint& cell) {
    const double w = cell.width(), h = cell.height();
    kit.fillRect(0, 0, w, h, kPausePanel);
    const ScreenMenuLayout& menu = screenMenuLayout(ScreenMenu::Pause);
    const CellBox heading = boxInPicture(cell, menu.picture.quad, menu.headingLight);
    kit.text(wordsOf(cell), heading.x + 4, heading.y + 3, heading.w - 8, heading.h - 6,
             wordsStyle(26, kHeadingInk, 0));
    // The first row reads as the continue screen's question, which never
    // lights it, so it has no frame; the others are framed choices.
    for (int row = 0; row < kScreenMenuRows; ++row) {
        const CellBox box = boxInPicture(cell, menu.picture.quad, menu.rows[row]);
        const bool question = row == 0;
        if (!question) {
            kit.fillRoundedRect(box.x, box.y, box.w, box.h, 10, {26, 32, 64});
            kit.roundedRectPath(box.x + 1.5, box.y + 1.5, box.w - 3, box.h - 3, 10);
            kit.setColour({120, 130, 200});
            cairo_set_line_width(kit.cr(), 3);
            cairo_stroke(kit.cr());
        }
        kit.text(menu.words[row], box.x, box.y, box.w, box.h, wordsStyle(question ? 36 : 32, kWhite, 2));
    }
}

void paintPauseGlow(DrawKit& kit, const CellToPaint& cell) {
    const double w = cell.width(), h = cell.height();
    kit.fillRect(0, 0, w, h, kPausePlate);
    kit.text(wordsOf(cell), 0, 0, w, h, wordsStyle(30, kWhite, 0));
}

void paintLoadingBanner(DrawKit& kit, const CellToPaint& cell) {
    const double w = cell.width(), h = cell.height();
    kit.fillRoundedRect(1, 1, w - 2, h - 2, h / 2 - 1, kInk, 0.85);
    for (int dot = 0; dot < 3; ++dot) kit.fillEllipse(h / 2 + dot * 10, h / 2, 3.5, 3.5, kGold);
    kit.text(wordsOf(cell), h + 24, 0, w - h - 36, h, wordsStyle(22, kWhite, 0));
}

// The strip is stretched over the whole screen and darkens by its colour:
// white turns what lies under it black; its inner edge (column 0) is soft.
void paintCurtain(DrawKit& kit, const CellToPaint& cell) {
    constexpr double kSoftEdge = 16;
    for (int x = 0; x < cell.width(); ++x) {
        const double t = std::min(1.0, (x + 1) / kSoftEdge);
        kit.fillRect(x, 0, 1, cell.height(), mix({96, 96, 96}, kWhite, t));
    }
}

}  // namespace

// Each picture of these screens and its painter.
const PicturePainterRow kMenuPictures[] = {
    {ScreenPictureId::Logo, paintLogo},
    {ScreenPictureId::LogoGlow, paintLogoGlow},
    {ScreenPictureId::Title, paintTitle},
    {ScreenPictureId::DifficultyPanel, paintDifficultyPanel},
    {ScreenPictureId::PausePicture, paintPausePicture},
    {ScreenPictureId::PauseGlow, paintPauseGlow},
    {ScreenPictureId::LoadingBanner, paintLoadingBanner},
    {ScreenPictureId::Curtain, paintCurtain},
};

std::span<const PicturePainterRow> menuPictures() { return kMenuPictures; }

// A glowing bar with an arrow at each end, on black: added over a row, it
// lights the row's words without hiding them.
void paintMenuHighlight(DrawKit& kit, const CellToPaint& cell) {
    blackGround(kit, cell);
    const double w = cell.width(), h = cell.height();
    const Rgb light = static_cast<ScreenMenu>(cell.look().id) == ScreenMenu::Difficulty ? kGold : kCool;
    kit.softGlowEllipse(w / 2, h / 2, w * 0.55, h * 0.9, darker(light, 0.55));
    kit.roundedRectPath(1.5, 1.5, w - 3, h - 3, h / 3);
    kit.setColour(light);
    cairo_set_line_width(kit.cr(), 2);
    cairo_stroke(kit.cr());
    const double a = h * 0.28;
    for (const double side : {1.0, -1.0}) {
        const double tip = side > 0 ? h * 0.9 : w - h * 0.9;
        cairo_move_to(kit.cr(), tip, h / 2);
        cairo_line_to(kit.cr(), tip - side * a * 1.4, h / 2 - a);
        cairo_line_to(kit.cr(), tip - side * a * 1.4, h / 2 + a);
        cairo_close_path(kit.cr());
        kit.setColour(lighter(light, 0.4));
        cairo_fill(kit.cr());
    }
}

}  // namespace screen_art
