// The logo, title, difficulty, pause and continue pictures, the menus'
// highlights, the loading banner and the curtains.
#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "tools/datagen/art_screens.h"
#include "tools/datagen/fighter_bust.h"
#include "tools/datagen/key_art.h"
#include "world/player_record.h"

namespace screen_art {
namespace {

// The pause picture is also the continue picture. Drawn alone (continue) its
// sign says the game is over; under the pause glow those words must vanish,
// and only the glow's additive light can hide them: it brightens a channel
// to full, and words that differ from their ground in that channel alone are
// gone. So the sign is red at full strength, the heading's box on it differs
// from the sign in red only (dark letters on the sign's red), and the glow
// adds full red over the box and white in its own letters: "PAUSE" stands
// white on the same red sign. Green and blue are nothing in the box, so that
// no blending at an edge there can stray from them.
constexpr Rgb kSign{255, 0, 0};
constexpr Rgb kSignInk{0, kSign.g, kSign.b};
constexpr Rgb kSignShade{150, kSign.g, kSign.b};
constexpr Rgb kGlowGround{255, 0, 0};
constexpr Rgb kGlowLetters{255, 255, 255};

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

// Behind the menus: night over an empty court, the fighters looking on from
// its near corners, clear of the menu's rows and of the middle of the court
// where, under the pause, the referee stands.
void gameOverBackdrop(DrawKit& kit, double w, double h) {
    kit.verticalGradient(0, 0, w, h, {6, 8, 24}, {26, 10, 34});
    courtFloor(kit, w, h, {.top = h * 0.6, .farEdge = 0.22, .nearOverhang = 0.1, .floor = {16, 26, 52},
                           .lines = {70, 100, 160}, .lineWidth = 2.5});
    kit.strokeLine(w * 0.17, h * 0.8, w * 0.83, h * 0.8, 2, {70, 100, 160}, 0.35);
    for (const double side : {-1.0, 1.0})
        kit.softGlowEllipse(w / 2 + side * w * 0.4, h * 0.9, w * 0.2, h * 0.14, {90, 110, 200}, 0.3);
    drawBust(kit, Fighter::J, 0, {w * 0.11, h * 0.8, 42, h}, BustMood::Determined);
    drawBust(kit, Fighter::C, 1, {w * 0.89, h * 0.8, 42, h, true}, BustMood::Determined);
}

// A row of chevrons pointing at the sign's words, from one side: the first
// tip at x, the others further out, fading.
void signChevrons(DrawKit& kit, double x, double cy, double side, double size, Rgb c) {
    for (int chevron = 0; chevron < 3; ++chevron) {
        const double tip = x - side * chevron * size * 0.8;
        kit.polygonPath({tip - side * size * 0.5, cy - size * 0.6, tip, cy, tip - side * size * 0.5, cy + size * 0.6,
                         tip - side * size * 0.8, cy + size * 0.6, tip - side * size * 0.3, cy,
                         tip - side * size * 0.8, cy - size * 0.6});
        kit.setColour(c, 0.85 - 0.2 * chevron);
        cairo_fill(kit.cr());
    }
}

void paintPausePicture(DrawKit& kit, const CellToPaint& cell) {
    const double w = cell.width(), h = cell.height();
    gameOverBackdrop(kit, w, h);
    const ScreenMenuLayout& menu = screenMenuLayout(ScreenMenu::Pause);
    const CellBox heading = boxInPicture(cell, menu.picture.quad, menu.headingLight);
    // The sign: a red plate edged in gold that reaches out either side of
    // the glow's box, with chevrons pointing in at the words.
    const double signX = heading.x - 84, signW = heading.w + 168, signY = heading.y - 14, signH = heading.h + 28;
    kit.fillRoundedRect(signX + 4, signY + 6, signW, signH, 8, kBlack, 0.5);
    kit.fillRoundedRect(signX, signY, signW, signH, 8, kGold);
    kit.fillRoundedRect(signX + 4, signY + 4, signW - 8, signH - 8, 5, kSign);
    kit.fillRect(signX + 4, signY + 4, signW - 8, 3, lighter(kSign, 0.35));
    kit.fillRect(heading.x - 3, heading.y - 3, heading.w + 6, heading.h + 6, {130, kSign.g, kSign.b});
    for (const double side : {-1.0, 1.0}) {
        const double inner = heading.x + heading.w / 2 + side * (heading.w / 2 + 8);
        signChevrons(kit, inner, heading.y + heading.h / 2, -side, 20, {120, 0, 0});
    }
    kit.fillRect(heading.x, heading.y, heading.w, heading.h, kSign);
    // Heavy poster letters filling the box, with a shade cast down and right.
    TextStyle words = rimmedWords(0, kSignShade, 0, kSignShade);
    words.condensed = true;
    kit.wordsFillingBox(wordsOf(cell), heading.x + 5, heading.y + 4, heading.w - 7, heading.h - 6, words);
    words.colour = kSignInk;
    kit.wordsFillingBox(wordsOf(cell), heading.x + 3, heading.y + 2, heading.w - 7, heading.h - 6, words);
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

// Full red over the heading's box, white letters: see the sign above.
void paintPauseGlow(DrawKit& kit, const CellToPaint& cell) {
    const double w = cell.width(), h = cell.height();
    kit.fillRect(0, 0, w, h, kGlowGround);
    TextStyle letters = rimmedWords(0, kGlowLetters, 0, kGlowLetters);
    letters.letterSpacingPx = 12;
    kit.wordsFillingBox(wordsOf(cell), 14, 5, w - 28, h - 10, letters);
}

// The card that stands alone on the screen while the bout loads: a gold-edged
// plate with a disc flying in from the left over a court line, the words, and
// three dots in a row that grow brighter towards the bout.
void paintLoadingBanner(DrawKit& kit, const CellToPaint& cell) {
    const double w = cell.width(), h = cell.height();
    constexpr double kEdge = 2, kRadius = 7;
    kit.fillRoundedRect(0, 0, w, h, kRadius, kGold);
    kit.fillRoundedRect(kEdge, kEdge, w - 2 * kEdge, h - 2 * kEdge, kRadius - kEdge, kInk);
    cairo_save(kit.cr());
    kit.roundedRectPath(kEdge, kEdge, w - 2 * kEdge, h - 2 * kEdge, kRadius - kEdge);
    cairo_clip(kit.cr());
    kit.verticalGradient(0, 0, w, h, {34, 30, 84}, {10, 10, 30});
    // A court's side line and centre mark under the words, seen from above.
    kit.strokeLine(0, h - 8, w, h - 8, 1.5, {90, 130, 210}, 0.6);
    // The disc's corner: a slanted gold field holding the disc in flight.
    const double corner = h * 2.1;
    kit.polygonPath({0, 0, corner, 0, corner - h * 0.5, h, 0, h});
    kit.setColour({150, 30, 30});
    cairo_fill(kit.cr());
    kit.polygonPath({corner - 4, 0, corner + 2, 0, corner - h * 0.5 + 2, h, corner - h * 0.5 - 4, h});
    kit.setColour(kGold);
    cairo_fill(kit.cr());
    flyingDisc(kit, corner * 0.58, h * 0.5, 12, -8, corner * 0.5);
    cairo_restore(kit.cr());
    const double wordsX = corner + 8, dotsW = 30;
    TextStyle words = wordsStyle(18, kWhite, 1.5);
    words.letterSpacingPx = 1;
    words.align = TextAlign::Left;
    kit.text(wordsOf(cell), wordsX, 0, w - wordsX - dotsW - 8, h - 2, words);
    for (int dot = 0; dot < 3; ++dot)
        kit.fillEllipse(w - dotsW + dot * 9, h / 2, 2.8, 2.8, mix({120, 100, 50}, kGold, dot / 2.0));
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
