// The HUD family's pictures: the power gauges (frames, bars, digits, the
// full-gauge call), the banners and score pop-ups with their words, the
// match-won pieces, the crossing streaks, the match-won overlay and the
// marks on the court.
#include <cmath>
#include <iterator>
#include <string>

#include "effects/effect_kind.h"
#include "screens/gauge_cells.h"
#include "tools/datagen/cell_painters.h"
#include "tools/datagen/effect_shapes.h"

namespace {

constexpr Rgb kInk{20, 20, 32};
constexpr Rgb kSideColours[2] = {{60, 140, 255}, {255, 80, 70}};

struct HudCell {
    DrawKit& kit;
    double w, h;
    const CellLook& look;
};

TextStyle wordStyle(double size, Rgb colour, double outline) { return rimmedWords(size, colour, outline, kInk); }

// --- Gauges ---------------------------------------------------------------

// Where the bar, the readout and the side's name lie in each side's frame
// (frame pixels): the bar's trough is where the gauge pass lays the bar,
// the readout window under the digits it draws.
struct FrameLayout {
    double troughLeft, readoutLeft, nameLeft;
};
constexpr FrameLayout kFrameLayouts[2] = {{79, 32, 6}, {17, 102, 124}};
constexpr double kTroughTop = 21, kTroughWidth = 94, kTroughHeight = 42;
constexpr double kReadoutTop = 57, kReadoutWidth = 56, kReadoutHeight = 27;

void paintGaugeFrame(const HudCell& c) {
    const int side = c.look.variant == 1 ? 1 : 0;
    const FrameLayout& at = kFrameLayouts[side];
    const Rgb rim = c.look.frame == 1 ? lighter(kSideColours[side], 0.35) : kSideColours[side];
    DrawKit& kit = c.kit;
    kit.fillRoundedRect(2, 6, c.w - 6, c.h - 10, 12, {16, 20, 36}, 0.82);
    kit.roundedRectPath(3, 7, c.w - 8, c.h - 12, 11);
    cairo_set_line_width(kit.cr(), 3);
    kit.setColour(rim);
    cairo_stroke(kit.cr());
    // The trough the bar fills, and its scale marks.
    kit.fillRoundedRect(at.troughLeft - 3, kTroughTop - 3, kTroughWidth + 6, kTroughHeight + 6, 5, darker(rim, 0.55));
    kit.fillRect(at.troughLeft, kTroughTop, kTroughWidth, kTroughHeight, {6, 8, 14});
    for (int i = 1; i < 10; ++i)
        kit.strokeLine(at.troughLeft + kTroughWidth * i / 10, kTroughTop + kTroughHeight - 6,
                       at.troughLeft + kTroughWidth * i / 10, kTroughTop + kTroughHeight, 1, {80, 90, 110});
    kit.text("POWER", at.troughLeft, 7, kTroughWidth, 14, wordStyle(11, lighter(rim, 0.5), 0));
    kit.text(side == 0 ? "1P" : "2P", at.nameLeft, 18, 58, 36, wordStyle(26, rim, 1.5));
    // The readout window under the digits, with the point before the tenths.
    kit.fillRoundedRect(at.readoutLeft, kReadoutTop, kReadoutWidth, kReadoutHeight, 4, {4, 6, 12});
    kit.fillRect(at.readoutLeft + (side == 0 ? 31 : 26), kReadoutTop + 20, 2, 2, {230, 230, 240});
    kit.text("%", at.readoutLeft + kReadoutWidth + 1, kReadoutTop + 6, 14, 18, wordStyle(12, lighter(rim, 0.5), 0));
}

void paintGaugeBar(const HudCell& c) {
    // The fixed end is on the right: a part-filled bar shows the yellow end,
    // a full one reaches the red.
    DrawKit& kit = c.kit;
    const double glow = c.look.frame == 1 ? 0.25 : 0.0;
    cairo_rectangle(kit.cr(), 0, 0, c.w, c.h);
    cairo_pattern_t* along = cairo_pattern_create_linear(0, 0, c.w, 0);
    const Rgb hot = lighter({235, 50, 40}, glow), warm = lighter({255, 150, 30}, glow), cool = lighter({255, 235, 80}, glow);
    cairo_pattern_add_color_stop_rgb(along, 0, hot.r / 255.0, hot.g / 255.0, hot.b / 255.0);
    cairo_pattern_add_color_stop_rgb(along, 0.5, warm.r / 255.0, warm.g / 255.0, warm.b / 255.0);
    cairo_pattern_add_color_stop_rgb(along, 1, cool.r / 255.0, cool.g / 255.0, cool.b / 255.0);
    cairo_set_source(kit.cr(), along);
    cairo_fill(kit.cr());
    cairo_pattern_destroy(along);
    // Light along the top, shade along the bottom, segments every tenth.
    kit.fillRect(0, 3, c.w, c.h * 0.18, {255, 255, 240}, 0.45);
    kit.fillRect(0, c.h * 0.72, c.w, c.h * 0.28, {60, 10, 0}, 0.35);
    for (int i = 1; i < 10; ++i) kit.fillRect(c.w * i / 10 - 0.5, 0, 1, c.h, {90, 30, 0}, 0.45);
}

void paintGaugeDigit(const HudCell& c) {
    const bool large = static_cast<GaugeCell>(c.look.id) == GaugeCell::LargeDigit;
    c.kit.text(std::to_string(c.look.frame), 0, 0, c.w, c.h,
               wordStyle(large ? c.h * 0.95 : c.h * 0.92, large ? Rgb{255, 255, 255} : Rgb{255, 230, 120}, 1.2));
}

void paintGaugeFull(const HudCell& c) {
    c.kit.softGlowEllipse(c.w / 2, c.h / 2, c.w / 2, c.h / 2, {255, 200, 60}, 0.6);
    TextStyle style = wordStyle(c.h * 0.8, {255, 240, 90}, 2.5);
    style.letterSpacingPx = 2;
    c.kit.text("MAX!", 0, 0, c.w, c.h, style);
}

void paintGaugeSpare(const HudCell& c) {
    c.kit.fillRoundedRect(2, 2, c.w - 4, c.h - 4, 10, {16, 20, 36}, 0.82);
    c.kit.text("POWER", 0, 0, c.w, c.h, wordStyle(c.h * 0.45, {220, 230, 255}, 1.5));
}

using HudPainter = void (*)(const HudCell&);

// Indexed by GaugeCell.
constexpr HudPainter kGaugePainters[] = {paintGaugeFrame, paintGaugeBar, paintGaugeDigit,
                                         paintGaugeDigit, paintGaugeFull, paintGaugeSpare};

// --- System effects ---------------------------------------------------------

struct SystemRow;
using SystemPainter = void (*)(const HudCell&, const SystemRow&);

struct SystemRow {
    SystemEffectKind kind;
    SystemPainter paint;
    Rgb colour;
    const char* caption = "";  // a second, smaller line some pictures carry
};

// A ribbon with its words: a plate in the row's colour, rimmed, the words
// large over it.
void paintBanner(const HudCell& c, const SystemRow& row) {
    DrawKit& kit = c.kit;
    const double inset = std::min(6.0, c.h * 0.08), radius = c.h * 0.22;
    kit.roundedRectPath(inset, inset, c.w - 2 * inset, c.h - 2 * inset, radius);
    cairo_pattern_t* plate = cairo_pattern_create_linear(0, inset, 0, c.h - inset);
    const Rgb top = lighter(row.colour, 0.35), bottom = darker(row.colour, 0.35);
    cairo_pattern_add_color_stop_rgba(plate, 0, top.r / 255.0, top.g / 255.0, top.b / 255.0, 0.92);
    cairo_pattern_add_color_stop_rgba(plate, 1, bottom.r / 255.0, bottom.g / 255.0, bottom.b / 255.0, 0.92);
    cairo_set_source(kit.cr(), plate);
    cairo_fill_preserve(kit.cr());
    cairo_pattern_destroy(plate);
    cairo_set_line_width(kit.cr(), 3);
    kit.setColour({255, 255, 255});
    cairo_stroke(kit.cr());
    kit.text(c.look.words, inset * 3, inset, c.w - inset * 6, c.h - 2 * inset,
             wordStyle((c.h - 2 * inset) * 0.62, {255, 255, 255}, 2.5));
}

// Words standing alone, outlined, with the caption small under them.
void paintCall(const HudCell& c, const SystemRow& row) {
    const bool captioned = row.caption[0] != '\0';
    const double wordsH = captioned ? c.h * 0.72 : c.h;
    c.kit.text(c.look.words, 0, 0, c.w, wordsH, wordStyle(wordsH * 0.9, row.colour, 3));
    if (captioned)
        c.kit.text(row.caption, 0, wordsH - 4, c.w, c.h - wordsH + 4, wordStyle((c.h - wordsH) * 0.9, {255, 255, 255}, 2));
}

// The points that pop up where the disc scored. The game spins it in at up
// to five times its size, sampled nearest, so it is built of broad soft
// shapes: a glow behind, a heavy numeral with a wide rim that fades out
// over several texels, the caption the same way.
void paintPointsPopUp(const HudCell& c, const SystemRow& row) {
    DrawKit& kit = c.kit;
    cairo_t* cr = kit.cr();
    kit.softGlowEllipse(c.w / 2, c.h * 0.45, c.w / 2, c.h * 0.5, row.colour, 0.45);
    const double wordsH = c.h * 0.74;
    const auto rimmed = [&](const char* words, double y, double h, double size, Rgb colour, double rim) {
        // The rim's outer half, faint and wide, then the words with the rest.
        cairo_push_group(cr);
        kit.text(words, 0, y, c.w, h, wordStyle(size, kInk, rim * 2));
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.45);
        kit.text(words, 0, y, c.w, h, wordStyle(size, colour, rim));
    };
    rimmed(c.look.words, 0, wordsH, wordsH * 0.95, row.colour, 4);
    rimmed(row.caption, wordsH - 6, c.h - wordsH + 6, (c.h - wordsH) * 0.95, {255, 255, 255}, 3);
}

// The set number: the caption over a large numeral.
void paintSetNumber(const HudCell& c, const SystemRow& row) {
    c.kit.fillRoundedRect(3, 3, c.w - 6, c.h - 6, 10, darker(row.colour, 0.2), 0.9);
    c.kit.text(row.caption, 0, 6, c.w, c.h * 0.25, wordStyle(c.h * 0.2, {255, 255, 255}, 1.5));
    c.kit.text(c.look.words, 0, c.h * 0.28, c.w, c.h * 0.68, wordStyle(c.h * 0.62, {255, 255, 255}, 2.5));
}

ShapeFrame shapeOf(const HudCell& c, const SystemRow& row, double param) {
    ShapeFrame f;
    f.w = c.w;
    f.h = c.h;
    f.progress = 0.5;  // a mark in full bloom
    f.seed = static_cast<uint32_t>(row.kind * 31 + c.look.frame);
    f.colour = row.colour;
    f.param = param;
    return f;
}

void paintCrossingStreak(const HudCell& c, const SystemRow& row) { shapeTrail(c.kit, shapeOf(c, row, 0)); }

// Light breaking out from the winner's side over the whole screen.
void paintOverlay(const HudCell& c, const SystemRow& row) {
    c.kit.fillRect(0, 0, c.w, c.h, {0, 0, 0});
    ShapeFrame f = shapeOf(c, row, 24);
    f.w = c.w * 0.9;
    f.h = c.h * 1.6;
    cairo_save(c.kit.cr());
    cairo_translate(c.kit.cr(), -c.w * 0.25, -c.h * 0.3);
    shapeStarBurst(c.kit, f);
    cairo_restore(c.kit.cr());
}

void paintSpark(const HudCell& c, const SystemRow& row) { shapeStarBurst(c.kit, shapeOf(c, row, 12)); }

void paintHitMark(const HudCell& c, const SystemRow& row) {
    shapeRing(c.kit, shapeOf(c, row, 0.8));
    shapeStarBurst(c.kit, shapeOf(c, row, 9));
}

void paintSwirl(const HudCell& c, const SystemRow& row) {
    shapeRing(c.kit, shapeOf(c, row, 0.85));
    shapeWhirl(c.kit, shapeOf(c, row, 3));
}

// clang-format off
const SystemRow kSystemRows[] = {
    {SystemScorePopUp, paintPointsPopUp, {255, 220, 60}, "PTS"},
    {SystemSetIntroBanner, paintBanner, {40, 110, 220}},
    {SystemSetNumberBanner, paintSetNumber, {40, 110, 220}, "SET"},
    {SystemFinalSetBanner, paintBanner, {200, 60, 40}},
    {SystemSetIntroCentre, paintBanner, {30, 140, 90}},
    {SystemServeBanner, paintCall, {255, 210, 60}},
    {SystemSetWonBanner, paintBanner, {230, 150, 20}},
    {SystemTimeUpBanner, paintBanner, {200, 40, 60}},
    {SystemSuddenDeathBanner, paintBanner, {150, 20, 30}},
    {SystemGameSetBanner, paintBanner, {210, 120, 10}},
    {SystemMatchWonPieceA, paintCall, {255, 220, 60}},
    {SystemMatchWonPieceB, paintCall, {255, 120, 60}},
    {SystemMatchWonPieceC, paintBanner, {220, 160, 20}},
    {SystemMatchWonPieceD, paintBanner, {60, 120, 230}},
    {SystemMatchWonPieceE, paintCall, {120, 230, 255}},
    {SystemCrossingStreak, paintCrossingStreak, {200, 230, 255}},
    {SystemMatchWonOverlay, paintOverlay, {255, 220, 120}},
    {SystemTimeUpDrawBanner, paintBanner, {110, 110, 130}},
    {SystemDeflectSpark, paintSpark, {255, 230, 120}},
    {SystemDiscHitMark, paintHitMark, {255, 110, 60}},
    {SystemReverseThrowFlash, paintSwirl, {120, 220, 255}},
};
// clang-format on

const SystemRow* systemRow(int kind) {
    for (const SystemRow& row : kSystemRows)
        if (row.kind == kind) return &row;
    return nullptr;
}

}  // namespace

bool paintHudCell(DrawKit& kit, const CellToPaint& cell) {
    const CellLook& look = cell.look();
    const HudCell c{kit, static_cast<double>(cell.width()), static_cast<double>(cell.height()), look};
    if (look.subject == CellSubject::GaugePart) {
        if (look.id < 0 || look.id >= static_cast<int>(std::size(kGaugePainters))) return false;
        kit.clearRect(0, 0, c.w, c.h);
        kGaugePainters[look.id](c);
        return true;
    }
    if (look.subject != CellSubject::SystemEffect) return false;
    const SystemRow* row = systemRow(look.id);
    if (!row) return false;
    // The system pictures lie over the spare gauge picture: start clean.
    kit.clearRect(0, 0, c.w, c.h);
    if (look.additive) kit.fillRect(0, 0, c.w, c.h, {0, 0, 0});
    row->paint(c, *row);
    return true;
}
