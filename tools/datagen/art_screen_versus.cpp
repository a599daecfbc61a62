// The stage list, pre-match and VS screens' pictures, and the streaks that
// cross the menu screens.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/datagen/art_screens.h"
#include "tools/datagen/court_preview.h"
#include "tools/datagen/fighter_bust.h"
#include "tools/datagen/key_art.h"
#include "tools/datagen/lamp_letters.h"
#include "world/player_record.h"

namespace screen_art {
namespace {

constexpr int kRandomStage = 2;

// The large stage card stands 182 pixels wide about screen column 320 and
// its name strip over columns 176..464; the card's frame is four pixels wide.
constexpr ScreenRect kStageNameStrip{176, 273, 464, 297};
constexpr ScreenRect kStageNameBand{233, 273, 407, 297};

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

// The crowd in the stands: rows of heads, darker towards the back, a few
// lit by the court's light; the same every run.
void crowd(DrawKit& kit, double w, double top, double bottom, uint32_t seed) {
    const auto next = [&seed](int range) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<uint32_t>(range));
    };
    constexpr double kRowStep = 11, kHeadStep = 13;
    for (double y = top; y < bottom; y += kRowStep) {
        const double lit = (y - top) / (bottom - top);
        const double shift = next(static_cast<int>(kHeadStep));
        for (double x = -shift; x < w + kHeadStep; x += kHeadStep) {
            const Rgb shirt = mix({20, 22, 48}, fighterColour(Fighter::J + next(kFighterKindCount)), 0.15 + 0.25 * lit);
            kit.fillEllipse(x, y + 9, 6.5, 6, shirt);
            kit.fillEllipse(x, y, 4.2, 4.6, mix({18, 18, 40}, {90, 80, 110}, lit * (0.5 + next(50) / 100.0)));
        }
    }
}

// The arena before the bout: night over the stands and their crowd, two
// floodlights reaching for the court, a light waiting on the stage card, the
// floor below with a disc skimming across it, and the two sides' shadows
// squaring up in the near corners. The screen's pieces land on it: the
// heading at the top, the bout board at rows 145..183, the card at 193..306,
// the banner from row 351 rising to 319.
// A figure in the dark, head and shoulders and no features, lit along its
// rim, a question mark glowing for its face; `side` -1 stands on the left.
void challenger(DrawKit& kit, double x, double headY, double r, double bottom, double side) {
    cairo_t* cr = kit.cr();
    constexpr Rgb kShape{20, 20, 30}, kRim{110, 130, 200};
    const auto shape = [&] {
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, x, headY);
        cairo_scale(cr, r * 0.9, r);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        cairo_new_sub_path(cr);
        const double neck = headY + r * 0.9, shoulder = headY + r * 1.9;
        cairo_move_to(cr, x - r * 0.45, neck);
        cairo_curve_to(cr, x - r * 0.5, shoulder - r * 0.4, x - r * 2.2, shoulder - r * 0.2, x - r * 2.5, shoulder + r);
        cairo_line_to(cr, x - r * 2.7, bottom);
        cairo_line_to(cr, x + r * 2.7, bottom);
        cairo_line_to(cr, x + r * 2.5, shoulder + r);
        cairo_curve_to(cr, x + r * 2.2, shoulder - r * 0.2, x + r * 0.5, shoulder - r * 0.4, x + r * 0.45, neck);
        cairo_close_path(cr);
    };
    shape();
    kit.setColour(kRim, 0.9);
    cairo_set_line_width(cr, 4);
    cairo_stroke_preserve(cr);
    kit.setColour(kShape);
    cairo_fill(cr);
    // The rim lit from the middle of the screen only.
    cairo_save(cr);
    shape();
    cairo_clip(cr);
    kit.softGlowEllipse(x - side * r * 2.6, headY + r, r * 1.6, r * 3.5, kRim, 0.35);
    cairo_restore(cr);
    kit.softGlow(x, headY, r * 0.8, {255, 190, 90}, 0.3);
    kit.wordsInBox("?", x - r * 0.5, headY - r * 0.65, r, r * 1.3, wordsStyle(0, kGold, 2));
}

void paintPreMatchBackground(DrawKit& kit, const CellToPaint& cell) {
    constexpr double kFloorTop = 392;
    const double w = cell.width(), h = cell.height();
    nightCourt(kit, w, h, kFloorTop);
    crowd(kit, w, 300, kFloorTop - 4, 0x5EED7u);
    cairo_t* cr = kit.cr();
    for (const double side : {-1.0, 1.0}) {  // floodlights from the top corners
        const double x = w / 2 + side * (w / 2 - 40);
        kit.polygonPath({x - 18, 0, x + 18, 0, w / 2 - side * 40, kFloorTop + 40, w / 2 - side * 150, kFloorTop + 40});
        cairo_pattern_t* beam = cairo_pattern_create_linear(0, 0, 0, kFloorTop);
        cairo_pattern_add_color_stop_rgba(beam, 0, 0.75, 0.8, 1.0, 0.16);
        cairo_pattern_add_color_stop_rgba(beam, 1, 0.75, 0.8, 1.0, 0.02);
        cairo_set_source(cr, beam);
        cairo_fill(cr);
        cairo_pattern_destroy(beam);
        kit.softGlow(x, 8, 40, {220, 230, 255}, 0.8);
    }
    kit.softGlow(w / 2, 250, 170, {255, 190, 110}, 0.22);  // waiting on the stage card
    // The floor's near half, lit, with a disc skimming over it.
    kit.softGlowEllipse(w / 2, 440, 260, 44, {90, 140, 230}, 0.35);
    flyingDisc(kit, w * 0.63, 438, 20, 190, 150);
    // The two sides in the near corners, dark against the light, facing in:
    // nobody in particular, since the picture serves every bout, each with
    // a question mark for a face: the bout is still to be fought.
    for (const double side : {-1.0, 1.0}) challenger(kit, w / 2 + side * (w / 2 - 92), 408, 40, h, side);
    // The heading, with a gold rule under it.
    TextStyle heading = wordsStyle(54, kGold, 3);
    heading.letterSpacingPx = 4;
    kit.text(wordsOf(cell), 0, 28, w, 76, heading);
    kit.strokeLine(w * 0.22, 110, w * 0.78, 110, 2, kGold, 0.7);
    for (const double side : {-1.0, 1.0}) kit.fillEllipse(w / 2 + side * w * 0.28, 110, 4, 4, kGold);
}

// The call under the card: a red plate edged in gold, its ends cut on a
// slant like the arena's pennants.
void paintPreMatchBanner(DrawKit& kit, const CellToPaint& cell) {
    const double w = cell.width(), h = cell.height(), cut = h * 0.45;
    kit.polygonPath({cut, 0, w - 1, 0, w - 1 - cut, h, 0, h});
    kit.setColour(kGold);
    cairo_fill(kit.cr());
    kit.polygonPath({cut + 2, 2, w - 4, 2, w - 4 - cut + 2, h - 2, 3, h - 2});
    cairo_pattern_t* red = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(red, 0, 0.85, 0.2, 0.18);
    cairo_pattern_add_color_stop_rgb(red, 1, 0.5, 0.06, 0.08);
    cairo_set_source(kit.cr(), red);
    cairo_fill(kit.cr());
    cairo_pattern_destroy(red);
    TextStyle words = wordsStyle(20, kWhite, 1.5);
    words.letterSpacingPx = 3;
    kit.text(wordsOf(cell), 0, 0, w, h, words);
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

// The name strip is drawn wider than the large card it lies on: its band
// covers only the card's width inside the card's gold frame, and the strip's
// ends stay empty.
void paintStageName(DrawKit& kit, const CellToPaint& cell) {
    const CellBox band = boxInPicture(cell, kStageNameStrip, kStageNameBand);
    const double h = cell.height();
    kit.verticalGradient(band.x, 0, band.w, h, {30, 24, 62}, {10, 8, 26});
    kit.fillRect(band.x, 0, band.w, 1.5, kGold, 0.9);
    kit.fillRect(band.x, h - 1, band.w, 1, kGold, 0.45);
    kit.text(wordsOf(cell), band.x + 2, 0, band.w - 4, h, wordsStyle(17, kWhite, 1.5));
}

// The bout board: the bout's words in scoreboard lamps and, at its right, the
// road of three bouts, the ones won checked off in gold, the coming one lit
// red. The panel spins in many times its size, so it is drawn from whole
// texels only (see lamp_letters.h): every edge stays a clean straight line.
void paintBoutPanel(DrawKit& kit, const CellToPaint& cell) {
    constexpr int kBouts = 3;
    constexpr int kTextLeft = 12, kTextTop = 9, kNodeW = 28, kNodeH = 27, kNodeTop = 6, kNodeStep = 62;
    constexpr LampGrid kTextLamps{.pitch = 3, .lamp = 2}, kMarkLamps{.pitch = 3, .lamp = 3};
    constexpr Rgb kBoard{16, 18, 42}, kRim{70, 52, 16}, kUnlit{32, 34, 62}, kAmber{255, 196, 70};
    constexpr Rgb kNext{226, 62, 40}, kAhead{34, 36, 68}, kAheadRim{96, 100, 140};
    const int w = cell.width(), h = cell.height();
    const int current = cell.look().frame;  // the bouts already won
    kit.fillRect(0, 0, w, h, kRim);
    kit.fillRect(1, 1, w - 2, h - 2, kGold);
    kit.fillRect(3, 3, w - 6, h - 6, kBoard);
    const int roadLeft = w - 10 - (kBouts - 1) * kNodeStep - kNodeW;
    // Dark lamps wherever words could stand, lit ones where they do, in the
    // middle of the field.
    const int fieldColumns = (roadLeft - 8 - kTextLeft - kTextLamps.lamp) / kTextLamps.pitch + 1;
    for (int column = 0; column < fieldColumns; ++column)
        for (int row = 0; row < kLampRows; ++row)
            kit.fillRect(kTextLeft + column * kTextLamps.pitch, kTextTop + row * kTextLamps.pitch, kTextLamps.lamp,
                         kTextLamps.lamp, kUnlit);
    const int firstColumn = std::max(0, (fieldColumns - lampColumnsOf(wordsOf(cell))) / 2);
    lampWords(kit, wordsOf(cell), kTextLeft + firstColumn * kTextLamps.pitch, kTextTop, kTextLamps, kAmber);
    // The road: links first, then the bouts over them.
    constexpr int kLinkH = 4;
    for (int bout = 0; bout + 1 < kBouts; ++bout) {
        const int x = roadLeft + bout * kNodeStep + kNodeW;
        kit.fillRect(x, kNodeTop + (kNodeH - kLinkH) / 2, kNodeStep - kNodeW, kLinkH,
                     bout < current ? kGold : kAheadRim);
    }
    const int markLeft = (kNodeW - kLampColumns * kMarkLamps.pitch) / 2;
    const int markTop = (kNodeH - kLampRows * kMarkLamps.pitch) / 2;
    for (int bout = 0; bout < kBouts; ++bout) {
        const int x = roadLeft + bout * kNodeStep, y = kNodeTop;
        const bool won = bout < current, next = bout == current;
        kit.fillRect(x, y, kNodeW, kNodeH, won ? kRim : next ? kWhite : kAheadRim);
        kit.fillRect(x + 2, y + 2, kNodeW - 4, kNodeH - 4, won ? kGold : next ? kNext : kAhead);
        const char mark = won ? kLampTick : static_cast<char>('1' + bout);
        lampWords(kit, {&mark, 1}, x + markLeft, y + markTop, kMarkLamps, won ? kRim : next ? kWhite : kAheadRim);
    }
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
