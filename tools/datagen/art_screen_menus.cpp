// The logo, title, difficulty, pause and continue pictures, the menus'
// highlights, the loading banner and the curtains.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "tools/datagen/art_screens.h"
#include "tools/datagen/fighter_bust.h"
#include "tools/datagen/key_art.h"
#include "world/player_record.h"

namespace screen_art {
namespace {

// The pause picture is also the continue picture. Drawn alone (continue) its
// sign is an unlit board with "GAME OVER" glowing red on it; the pause glow,
// added over the sign's box, lights the board red and writes "PAUSE" white
// over it. For the board's words to vanish under the glow, everything inside
// the box differs from the board in red only, and the glow adds full red
// there. Under the pause the picture lies at 0.8 over the match, so a fifth
// of the match shows through wherever the glow leaves a channel short of
// full: the glow's white letters are full in every channel, and the red
// field between them is laid with fine pink pinstripes, much stronger than
// the match's fifth, which break up whatever shows through.
constexpr Rgb kGlowField{255, 0, 0};
constexpr Rgb kGlowStripe{255, 130, 130};
constexpr Rgb kGlowLetters{255, 255, 255};
constexpr int kGlowStripePitch = 4;  // texels between the pinstripes, along a row
// The unlit board under the box: near black, its green and blue one shade
// throughout (its words differ from it in red only).
constexpr Rgb kBoard{14, 16, 16};
// Texels of clear board between the box's edge and the words' glow, so a
// texel sampled a little off the box never carries the words.
constexpr double kBoxMargin = 1;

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

// Behind the menus: night over an empty court with the disc flying, and the
// three fighters in silhouette watching from the foot of the picture between
// the gauges (their readouts must not show through them): all three, so the
// picture suits every bout.
void pauseBackdrop(DrawKit& kit, double w, double h) {
    kit.verticalGradient(0, 0, w, h, {6, 8, 24}, {22, 10, 32});
    // A fine diagonal weave over the night: the match seen through it is
    // broken up rather than shown as a clean ghost.
    cairo_t* cr = kit.cr();
    for (double x = -h; x < w; x += 6) kit.strokeLine(x, 0, x + h, h, 1.4, {40, 44, 84}, 0.35);
    courtFloor(kit, w, h, {.top = h * 0.6, .farEdge = 0.22, .nearOverhang = 0.1, .floor = {14, 22, 46},
                           .lines = {70, 100, 160}, .lineWidth = 2.5});
    kit.strokeLine(w * 0.17, h * 0.8, w * 0.83, h * 0.8, 2, {70, 100, 160}, 0.35);
    flyingDisc(kit, w * 0.74, h * 0.705, 11, 190, w * 0.3);
    // The watchers: the tallest in the middle, the other two a step behind.
    // Each is a dark shape hatched in its fighter's colour: a fifth of the
    // match shows through, and the hatching breaks it up.
    struct Watcher {
        FighterKind kind;
        double x, r;
        bool facesLeft;
    };
    const Watcher watchers[] = {{Fighter::J, w * 0.39, 20, false}, {Fighter::D, w * 0.61, 20, true},
                                {Fighter::C, w * 0.5, 23, false}};
    kit.softGlowEllipse(w / 2, h, w * 0.24, h * 0.16, {70, 90, 190}, 0.5);
    for (const Watcher& watcher : watchers) {
        const double headY = h - watcher.r * 3.4;
        cairo_push_group(cr);
        drawBust(kit, watcher.kind, 0, {watcher.x, headY, watcher.r, h + 2, watcher.facesLeft},
                 BustMood::Determined, true);
        cairo_pattern_t* shape = cairo_pop_group(cr);
        cairo_set_source(cr, shape);
        cairo_paint(cr);
        cairo_push_group(cr);
        const Rgb colour = fighterColour(watcher.kind);
        for (double x = watcher.x - watcher.r * 4 - h; x < watcher.x + watcher.r * 4; x += 4)
            kit.strokeLine(x, headY - watcher.r * 1.5, x + h, headY - watcher.r * 1.5 + h, 1.6, colour, 0.55);
        cairo_pattern_t* hatch = cairo_pop_group(cr);
        cairo_set_source(cr, hatch);
        cairo_mask(cr, shape);
        cairo_pattern_destroy(hatch);
        cairo_pattern_destroy(shape);
    }
}

// A row of marquee bulbs along a line: lit ones gold, every third one dim.
void bulbRow(DrawKit& kit, double x0, double y0, double x1, double y1, double spacing) {
    const double length = std::hypot(x1 - x0, y1 - y0);
    const int bulbs = std::max(1, static_cast<int>(length / spacing));
    for (int i = 0; i <= bulbs; ++i) {
        const double t = static_cast<double>(i) / bulbs;
        const double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
        const bool dim = i % 3 == 1;
        kit.fillEllipse(x, y, 3.4, 3.4, {40, 26, 10});
        kit.fillEllipse(x, y, 2.5, 2.5, dim ? Rgb{150, 100, 40} : Rgb{255, 226, 130});
        if (!dim) kit.fillEllipse(x - 0.7, y - 0.7, 1, 1, {255, 255, 235});
    }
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

// The words glowing red on the unlit board: everything painted in the box
// differs from the board's ground in red only. The words are first set as a
// grey-level mask (letters full, a halo round them fainter), then each texel
// of the box takes the board's ground with its red raised by the mask.
void glowingWords(DrawKit& kit, const CellToPaint& cell, const char* text, const CellBox& box) {
    const int left = static_cast<int>(std::floor(box.x)), top = static_cast<int>(std::floor(box.y));
    const int right = static_cast<int>(std::ceil(box.x + box.w)), bottom = static_cast<int>(std::ceil(box.y + box.h));
    DrawKit mask(right - left, bottom - top);
    mask.fillRect(0, 0, right - left, bottom - top, kBlack);
    // A neon tube round the edge with its glow, then heavy letters inside it
    // with theirs: a faint wide rim under a full narrow one.
    constexpr double kTubeInset = 2, kTubeWidth = 2, kGlow = 2, kGlowGrey = 105;
    for (const auto& [width, grey] : {std::pair{kTubeWidth + 2 * kGlow, kGlowGrey}, std::pair{kTubeWidth, 255.0}}) {
        mask.roundedRectPath(box.x - left + kTubeInset, box.y - top + kTubeInset, box.w - 2 * kTubeInset,
                             box.h - 2 * kTubeInset, 4);
        mask.setColour({static_cast<uint8_t>(grey), static_cast<uint8_t>(grey), static_cast<uint8_t>(grey)});
        cairo_set_line_width(mask.cr(), width);
        cairo_stroke(mask.cr());
    }
    // The letters fit the same inner box in both passes: a rim is laid
    // outside the box the words are fitted to, so the narrower rim's box is
    // set in by the difference.
    constexpr double kBold = 1;
    const double inset = kTubeInset + kTubeWidth / 2 + kBoxMargin;
    const CellBox words{box.x - left + inset, box.y - top + inset, box.w - 2 * inset, box.h - 2 * inset};
    const Rgb glow{static_cast<uint8_t>(kGlowGrey), static_cast<uint8_t>(kGlowGrey), static_cast<uint8_t>(kGlowGrey)};
    TextStyle letters = rimmedWords(0, glow, kGlow + kBold, glow);
    letters.condensed = true;
    mask.wordsFillingBox(text, words.x, words.y, words.w, words.h, letters);
    letters.colour = letters.outline = kWhite;
    letters.outlinePx = kBold;
    mask.wordsFillingBox(text, words.x + kGlow, words.y + kGlow, words.w - 2 * kGlow, words.h - 2 * kGlow, letters);
    const std::vector<uint8_t> lit = mask.toRgba();
    const int maskW = mask.width();
    kit.paintPixels(cell.cell.left + left, cell.cell.top + top, cell.cell.left + right, cell.cell.top + bottom,
                    [&](int px, int py, Rgb& colour) {
                        const int mx = px - cell.cell.left - left, my = py - cell.cell.top - top;
                        const double strength = lit[(static_cast<size_t>(my) * maskW + mx) * 4] / 255.0;
                        colour = kBoard;
                        colour.r = static_cast<uint8_t>(std::lround(kBoard.r + (255 - kBoard.r) * strength));
                        return true;
                    });
}

void paintPausePicture(DrawKit& kit, const CellToPaint& cell) {
    const double w = cell.width(), h = cell.height();
    pauseBackdrop(kit, w, h);
    const ScreenMenuLayout& menu = screenMenuLayout(ScreenMenu::Pause);
    const CellBox box = boxInPicture(cell, menu.picture.quad, menu.headingLight);
    // The sign: the box in a gold frame set with marquee bulbs, chevrons
    // pointing in at it from either side. The frame is light: what of the
    // match shows through it is lost among the bulbs.
    const double signX = box.x - 20, signW = box.w + 40, signY = box.y - 12, signH = box.h + 24;
    kit.fillRoundedRect(signX + 3, signY + 5, signW, signH, 8, kBlack, 0.55);
    kit.fillRoundedRect(signX, signY, signW, signH, 8, {120, 78, 20});
    kit.verticalGradient(signX + 2, signY + 2, signW - 4, signH - 4, {255, 214, 110}, {200, 130, 30});
    bulbRow(kit, signX + 8, signY + 6, signX + signW - 8, signY + 6, 8);
    bulbRow(kit, signX + 8, signY + signH - 6, signX + signW - 8, signY + signH - 6, 8);
    bulbRow(kit, signX + 8, signY + 6, signX + 8, signY + signH - 6, 8);
    bulbRow(kit, signX + signW - 8, signY + 6, signX + signW - 8, signY + signH - 6, 8);
    for (const double side : {-1.0, 1.0}) {
        const double tip = box.x + box.w / 2 + side * (box.w / 2 + 26);
        signChevrons(kit, tip, box.y + box.h / 2, -side, 16, kGold);
    }
    // The box's bezel, then the board inside it.
    kit.fillRect(box.x - 3, box.y - 3, box.w + 6, box.h + 6, {120, 90, 40});
    kit.fillRect(box.x - 1.5, box.y - 1.5, box.w + 3, box.h + 3, {20, 14, 8});
    glowingWords(kit, cell, wordsOf(cell), box);
    // The first row reads as the continue screen's question, which never
    // lights it, so it has no frame; the others are framed choices.
    for (int row = 0; row < kScreenMenuRows; ++row) {
        const CellBox rowBox = boxInPicture(cell, menu.picture.quad, menu.rows[row]);
        const bool question = row == 0;
        if (!question) {
            kit.fillRoundedRect(rowBox.x, rowBox.y, rowBox.w, rowBox.h, 10, {26, 32, 64});
            kit.roundedRectPath(rowBox.x + 1.5, rowBox.y + 1.5, rowBox.w - 3, rowBox.h - 3, 10);
            kit.setColour({120, 130, 200});
            cairo_set_line_width(kit.cr(), 3);
            cairo_stroke(kit.cr());
        }
        kit.text(menu.words[row], rowBox.x, rowBox.y, rowBox.w, rowBox.h, wordsStyle(question ? 36 : 32, kWhite, 2));
    }
}

// The lit sign: full red over the box with pink pinstripes, "PAUSE" white
// with a rim of the plain red (see above).
void paintPauseGlow(DrawKit& kit, const CellToPaint& cell) {
    const int w = cell.width(), h = cell.height();
    kit.paintPixels(cell.cell.left, cell.cell.top, cell.cell.right, cell.cell.bottom, [&](int x, int y, Rgb& colour) {
        colour = (x + y) % kGlowStripePitch == 0 ? kGlowStripe : kGlowField;
        return true;
    });
    TextStyle letters = rimmedWords(0, kGlowLetters, 1.2, kGlowField);
    letters.letterSpacingPx = 10;
    kit.wordsFillingBox(wordsOf(cell), 10, 2, w - 20, h - 4, letters);
}

// The card that stands alone on the screen while the bout loads, the whole
// screen's picture in a strip: a gold-edged plate with a disc flying in from
// the left over a court line, the words with a row of lamps under them that
// grow brighter towards the bout, and the three fighters waiting at the
// right end.
void paintLoadingBanner(DrawKit& kit, const CellToPaint& cell) {
    const double w = cell.width(), h = cell.height();
    constexpr double kEdge = 2, kRadius = 7;
    kit.fillRoundedRect(0, 0, w, h, kRadius, kGold);
    kit.fillRoundedRect(kEdge, kEdge, w - 2 * kEdge, h - 2 * kEdge, kRadius - kEdge, kInk);
    cairo_save(kit.cr());
    kit.roundedRectPath(kEdge, kEdge, w - 2 * kEdge, h - 2 * kEdge, kRadius - kEdge);
    cairo_clip(kit.cr());
    kit.verticalGradient(0, 0, w, h, {34, 30, 84}, {10, 10, 30});
    // A court's side line under the words, seen from above.
    kit.strokeLine(0, h - 8, w, h - 8, 1.5, {90, 130, 210}, 0.6);
    // The disc's corner: a slanted red field holding the disc in flight.
    const double corner = h * 2.1;
    kit.polygonPath({0, 0, corner, 0, corner - h * 0.5, h, 0, h});
    kit.setColour({150, 30, 30});
    cairo_fill(kit.cr());
    kit.polygonPath({corner - 4, 0, corner + 2, 0, corner - h * 0.5 + 2, h, corner - h * 0.5 - 4, h});
    kit.setColour(kGold);
    cairo_fill(kit.cr());
    flyingDisc(kit, corner * 0.58, h * 0.5, 12, -8, corner * 0.5);
    // The fighters' corner at the other end, in their colours under a light.
    const double crowdW = h * 2.3, crowdX = w - crowdW;
    kit.polygonPath({crowdX + h * 0.5, 0, w, 0, w, h, crowdX, h});
    kit.setColour({24, 22, 60});
    cairo_fill(kit.cr());
    kit.softGlowEllipse(crowdX + crowdW * 0.55, h * 0.2, crowdW * 0.5, h * 0.7, {120, 140, 230}, 0.35);
    const FighterKind waiting[] = {Fighter::J, Fighter::D, Fighter::C};  // the middle one in front
    const double busts[][2] = {{0.1, 0.9}, {0.52, 0.9}, {0.3, 1.0}};   // x in the corner, size
    for (int i = 0; i < 3; ++i) {
        const double size = h * busts[i][1];
        drawFighterBust(kit, waiting[i], 0, crowdX + crowdW * busts[i][0] + h * 0.2, h - size, size, size);
    }
    cairo_restore(kit.cr());
    const double wordsX = corner + 8, wordsW = crowdX - wordsX - 4;
    TextStyle words = wordsStyle(18, kWhite, 1.5);
    words.letterSpacingPx = 1;
    kit.text(wordsOf(cell), wordsX, 0, wordsW, h - 8, words);
    constexpr int kLamps = 9;
    for (int lamp = 0; lamp < kLamps; ++lamp)
        kit.fillEllipse(wordsX + wordsW * (lamp + 0.5) / kLamps, h - 8, 2.2, 2.2,
                        mix({70, 60, 40}, kGold, lamp / (kLamps - 1.0)));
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
