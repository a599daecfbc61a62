// The logo, title, difficulty, pause and continue pictures, the menus'
// highlights, the loading banner and the curtains.
#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "tools/datagen/art_screens.h"
#include "tools/datagen/key_art.h"

namespace screen_art {
namespace {

// The pause picture is also the continue picture. Drawn alone (continue) its
// plate says the game is over in red on black; under the pause glow that
// must vanish, and the paused match under the picture (a fifth of it shows
// through) must not show either. The plate's ink differs from its ground in
// red only. The glow adds full white round its letters, which saturates
// every channel whatever lies under it, and full red inside them, which
// saturates the only channel in which the words under it differ: "PAUSE"
// stands in red on a clean white plate.
constexpr Rgb kPlateGround{40, 0, 0};
constexpr Rgb kPlateInk{255, kPlateGround.g, kPlateGround.b};
constexpr Rgb kGlowPlate{255, 255, 255};
constexpr Rgb kGlowLetters{255, 0, 0};

// The title's menu box and the difficulty panel over it share their corners.
constexpr double kMenuBoxRadius = 10;

void paintLogo(DrawKit& kit, const CellToPaint& cell) { logoKeyArt(kit, wordsOf(cell), cell.width(), cell.height()); }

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

void paintTitle(DrawKit& kit, const CellToPaint& cell) {
    const double w = cell.width(), h = cell.height();
    titleKeyArt(kit, wordsOf(cell), w, h);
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

// Behind the menus: night over an empty court, a disc lying on its centre
// line in a pool of light.
void gameOverBackdrop(DrawKit& kit, double w, double h) {
    kit.verticalGradient(0, 0, w, h, {6, 8, 24}, {26, 10, 34});
    courtFloor(kit, w, h, {.top = h * 0.6, .farEdge = 0.22, .nearOverhang = 0.1, .floor = {16, 26, 52},
                           .lines = {70, 100, 160}, .lineWidth = 2.5});
    kit.strokeLine(w * 0.17, h * 0.8, w * 0.83, h * 0.8, 2, {70, 100, 160}, 0.35);
    kit.softGlowEllipse(w * 0.5, h * 0.9, w * 0.28, h * 0.1, {120, 150, 230}, 0.35);
    kit.fillEllipse(w * 0.5, h * 0.9, 34, 10, {30, 30, 44});
    kit.fillEllipse(w * 0.5, h * 0.895, 30, 8, {200, 206, 226});
    kit.fillEllipse(w * 0.5, h * 0.895, 14, 3.5, {170, 50, 50});
    // Light falling from the dark stands.
    cairo_t* cr = kit.cr();
    for (int beam = 0; beam < 5; ++beam) {
        const double x = w * (0.1 + beam * 0.2);
        cairo_move_to(cr, x - 10, 0);
        cairo_line_to(cr, x + 10, 0);
        cairo_line_to(cr, w * 0.5 + (x - w * 0.5) * 0.3 + 60, h);
        cairo_line_to(cr, w * 0.5 + (x - w * 0.5) * 0.3 - 60, h);
        cairo_close_path(cr);
        kit.setColour({120, 140, 255}, 0.05);
        cairo_fill(cr);
    }
}

void paintPausePicture(DrawKit& kit, const CellToPaint& cell) {
    const double w = cell.width(), h = cell.height();
    gameOverBackdrop(kit, w, h);
    const ScreenMenuLayout& menu = screenMenuLayout(ScreenMenu::Pause);
    const CellBox heading = boxInPicture(cell, menu.picture.quad, menu.headingLight);
    // The plate: a gold-edged band that reaches out either side of the
    // glow's box, the words inside the box only.
    const double bandX = heading.x - 70, bandW = heading.w + 140;
    kit.fillRoundedRect(bandX, heading.y - 14, bandW, heading.h + 28, 10, kPlateGround);
    kit.roundedRectPath(bandX + 2, heading.y - 12, bandW - 4, heading.h + 24, 9);
    kit.setColour(kGold);
    cairo_set_line_width(kit.cr(), 3);
    cairo_stroke(kit.cr());
    for (const double side : {-1.0, 1.0}) {  // discs on the band's wings
        const double cx = heading.x + heading.w / 2 + side * (heading.w / 2 + 36);
        kit.fillEllipse(cx, heading.y + heading.h / 2, 20, 7, kGold);
        kit.fillEllipse(cx, heading.y + heading.h / 2, 9, 3, {150, 40, 30});
    }
    kit.fillRect(heading.x, heading.y, heading.w, heading.h, kPlateGround);
    TextStyle plateWords = wordsStyle(40, kPlateInk, 0);
    plateWords.condensed = true;  // so the words fill the box's height
    plateWords.letterSpacingPx = -1;
    kit.text(wordsOf(cell), heading.x + 2, heading.y, heading.w - 4, heading.h, plateWords);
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
    kit.fillRect(0, 0, w, h, kGlowPlate);
    TextStyle letters = wordsStyle(32, kGlowLetters, 0);
    letters.letterSpacingPx = 3;
    kit.text(wordsOf(cell), 0, 0, w, h, letters);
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
