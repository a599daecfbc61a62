// The HUD family's pictures: the power gauges (frames, bars, digits, the
// full-gauge call), the banners and score pop-ups with their words, the
// match-won pieces, the crossing streaks, the match-won overlay and the
// marks on the court.
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "effects/effect_kind.h"
#include "screens/gauge_cells.h"
#include "screens/system_effect_sprites.h"
#include "tools/datagen/art_hud.h"
#include "tools/datagen/cell_painters.h"
#include "tools/datagen/effect_shapes.h"

namespace {

constexpr Rgb kInk{20, 20, 32};
constexpr Rgb kSideColours[2] = {{60, 140, 255}, {255, 80, 70}};

struct HudCell {
    DrawKit& kit;
    double w, h;
    const CellLook& look;
    const char* words = "";  // a system picture's words
};

TextStyle wordStyle(double size, Rgb colour, double outline) { return rimmedWords(size, colour, outline, kInk); }

// --- Gauges ---------------------------------------------------------------

// Where the bar, the readout and the side's name lie in each side's frame
// (frame pixels). The trough is where the gauge pass lays the bar; the
// readout plate lies under the digits it draws, with its corner by the trough
// cut away so the two stay apart (on the right gauge the first digit stands
// below the bar's end); the point sits in the gap the digit cells leave
// between the tens and the small tenths.
struct FrameLayout {
    double troughLeft, nameLeft;
    std::vector<double> plate;  // the readout plate's outline
    double pointX;
};
const FrameLayout kFrameLayouts[2] = {
    {79, 6, {34, 58, 64, 58, 75, 69, 75, 86, 34, 86}, 63.2},
    {17, 124, {122, 58, 160, 58, 160, 86, 104, 86, 104, 76}, 132.6},
};
constexpr double kTroughTop = 21, kTroughWidth = 94, kTroughHeight = 42, kTroughRim = 2;
constexpr double kPointTop = 76.4, kPointSize = 2.6;
// Where the frame covers the court it is a tint, not a wall: a fighter in a
// near corner shows through it.
constexpr double kPanelAlpha = 0.3, kTroughAlpha = 0.72, kPlateAlpha = 0.85;
// The second flicker picture only shimmers: its rim a little lighter and one
// glint on the rim.
constexpr double kShimmer = 0.08;

void paintGaugeFrame(const HudCell& c) {
    const int side = c.look.variant == 1 ? 1 : 0;
    const FrameLayout& at = kFrameLayouts[side];
    const bool shimmer = c.look.frame == 1;
    const Rgb rim = shimmer ? lighter(kSideColours[side], kShimmer) : kSideColours[side];
    DrawKit& kit = c.kit;
    // A light tint with a firm rim; the tint deepens below the court's edge.
    kit.roundedRectPath(3, 7, c.w - 8, c.h - 12, 11);
    cairo_pattern_t* tint = cairo_pattern_create_linear(0, 7, 0, c.h);
    cairo_pattern_add_color_stop_rgba(tint, 0, 16 / 255.0, 20 / 255.0, 36 / 255.0, kPanelAlpha * 0.6);
    cairo_pattern_add_color_stop_rgba(tint, 1, 16 / 255.0, 20 / 255.0, 36 / 255.0, kPanelAlpha * 1.6);
    cairo_set_source(kit.cr(), tint);
    cairo_fill_preserve(kit.cr());
    cairo_pattern_destroy(tint);
    cairo_set_line_width(kit.cr(), 2.5);
    kit.setColour(rim);
    cairo_stroke(kit.cr());
    if (shimmer) kit.softGlow(side == 0 ? 150 : 40, 7.5, 4, {255, 255, 255}, 0.5);
    // The trough the bar fills, and its scale marks.
    kit.fillRoundedRect(at.troughLeft - kTroughRim, kTroughTop - kTroughRim, kTroughWidth + 2 * kTroughRim,
                        kTroughHeight + 2 * kTroughRim, 3, darker(kSideColours[side], 0.45));
    kit.clearRect(at.troughLeft, kTroughTop, kTroughWidth, kTroughHeight);
    kit.fillRect(at.troughLeft, kTroughTop, kTroughWidth, kTroughHeight, {6, 8, 14}, kTroughAlpha);
    for (int i = 1; i < 10; ++i)
        kit.strokeLine(at.troughLeft + kTroughWidth * i / 10, kTroughTop + kTroughHeight - 6,
                       at.troughLeft + kTroughWidth * i / 10, kTroughTop + kTroughHeight, 1, {80, 90, 110});
    kit.text("POWER", at.troughLeft, 5, kTroughWidth, 14, wordStyle(11, lighter(kSideColours[side], 0.5), 1));
    kit.text(side == 0 ? "1P" : "2P", at.nameLeft, 18, 58, 36, wordStyle(26, kSideColours[side], 1.5));
    // The readout plate and the point before the tenths.
    kit.polygonPath(at.plate);
    kit.setColour({4, 6, 12}, kPlateAlpha);
    cairo_fill_preserve(kit.cr());
    cairo_set_line_width(kit.cr(), 1.5);
    kit.setColour(darker(kSideColours[side], 0.3));
    cairo_stroke(kit.cr());
    kit.fillRect(at.pointX - kPointSize / 2, kPointTop, kPointSize, kPointSize, {255, 255, 255});
}

void paintGaugeBar(const HudCell& c) {
    // The fixed end is on the right: a part-filled bar shows the yellow end,
    // a full one reaches the red. The second flicker picture is a shade
    // brighter, a shimmer rather than a blink.
    DrawKit& kit = c.kit;
    const double glow = c.look.frame == 1 ? kShimmer : 0.0;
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

// The digits stand inside their cells where the readout needs them: the
// large ones narrow enough that the right gauge's cells, set closer than
// their width, do not overlap, and low enough to clear the bar's end; both
// sizes end on one baseline, leaving a gap for the point before the tenths.
struct DigitBox {
    double x, y, w, h;
};
constexpr DigitBox kLargeDigitBox{3, 4, 10.2, 16.6};
constexpr DigitBox kSmallDigitBox{1.6, 5, 8.4, 10.6};

void paintGaugeDigit(const HudCell& c) {
    const bool large = static_cast<GaugeCell>(c.look.id) == GaugeCell::LargeDigit;
    const DigitBox& b = large ? kLargeDigitBox : kSmallDigitBox;
    c.kit.wordsInBox(std::to_string(c.look.frame), b.x, b.y, b.w, b.h,
                     wordStyle(0, large ? Rgb{255, 255, 255} : Rgb{255, 230, 120}, 1.0));
}

// The full gauge's call stands in the readout's place: inside the readout
// plate of either frame (the picture is the same on both sides), below the
// side's tag and clear of the bar's trough and of the corner each plate
// has cut away by it, however the picture wobbles. Cell pixels.
struct FullCallBox {
    double x, y, w, h;
};
constexpr FullCallBox kFullCall{33, 32.5, 36, 14};

void paintGaugeFull(const HudCell& c) {
    const FullCallBox& b = kFullCall;
    c.kit.softGlowEllipse(b.x + b.w / 2, b.y + b.h / 2, b.w * 0.5, b.h * 0.5, {255, 150, 30}, 0.5);
    TextStyle style = wordStyle(0, {255, 236, 80}, 1.5);
    style.letterSpacingPx = 1;
    c.kit.wordsInBox("MAX!", b.x, b.y, b.w, b.h, style);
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

// One system-effect picture as the generator paints it: its painter, its
// colour and the words it carries, by the picture z picks (the game names the
// kind and the rectangle); a streak, the overlay and the court marks carry
// none.
struct SystemRow {
    SystemEffectKind kind;
    SystemPainter paint;
    Rgb colour;
    const char* words[3] = {};
    const char* caption = "";  // a second, smaller line some pictures carry
};

// A ribbon with its words: a plate in the row's colour, rimmed, the words
// large over it.
// Fills the current path as a plate of the colour, lighter at the top and
// darker at the foot, and rims it in white.
void fillPlatePath(DrawKit& kit, double top, double foot, Rgb colour, double alpha) {
    cairo_pattern_t* plate = cairo_pattern_create_linear(0, top, 0, foot);
    const Rgb high = lighter(colour, 0.35), low = darker(colour, 0.35);
    cairo_pattern_add_color_stop_rgba(plate, 0, high.r / 255.0, high.g / 255.0, high.b / 255.0, alpha);
    cairo_pattern_add_color_stop_rgba(plate, 1, low.r / 255.0, low.g / 255.0, low.b / 255.0, alpha);
    cairo_set_source(kit.cr(), plate);
    cairo_fill_preserve(kit.cr());
    cairo_pattern_destroy(plate);
    cairo_set_line_width(kit.cr(), 3);
    kit.setColour({255, 255, 255});
    cairo_stroke(kit.cr());
}

void paintBanner(const HudCell& c, const SystemRow& row) {
    DrawKit& kit = c.kit;
    const double inset = std::min(6.0, c.h * 0.08), radius = c.h * 0.22;
    kit.roundedRectPath(inset, inset, c.w - 2 * inset, c.h - 2 * inset, radius);
    fillPlatePath(kit, inset, c.h - inset, row.colour, 0.92);
    kit.text(c.words, inset * 3, inset, c.w - inset * 6, c.h - 2 * inset,
             wordStyle((c.h - 2 * inset) * 0.62, {255, 255, 255}, 2.5));
}

// The serve's call. On its way out the game stretches it wider and flatter
// every frame until it is a thin band across the court, so it is painted to
// become a streak of light as it goes: words leaning forward in warm
// yellow with a dark orange rim (no black to flatten into holes), over
// speed lines and a glow of the same warm light that fill the gaps between
// the letters.
void paintServeCall(const HudCell& c, const SystemRow& row) {
    DrawKit& kit = c.kit;
    cairo_t* cr = kit.cr();
    const Rgb glow = lighter(row.colour, 0.3), rim = darker(mix(row.colour, {255, 110, 0}, 0.6), 0.35);
    kit.softGlowEllipse(c.w / 2, c.h / 2, c.w * 0.5, c.h * 0.42, row.colour, 0.55);
    constexpr double kLines[][3] = {{0.30, 0.70, 5}, {0.42, 0.95, 7}, {0.55, 0.85, 8}, {0.68, 0.65, 5}, {0.50, 1.0, 4}};
    for (const auto& line : kLines) {  // height, share of the width, thickness
        const double y = c.h * line[0], reach = c.w * line[1];
        cairo_pattern_t* fade = cairo_pattern_create_linear(c.w - reach, 0, c.w * 0.8, 0);
        cairo_pattern_add_color_stop_rgba(fade, 0, glow.r / 255.0, glow.g / 255.0, glow.b / 255.0, 0);
        cairo_pattern_add_color_stop_rgba(fade, 1, glow.r / 255.0, glow.g / 255.0, glow.b / 255.0, 0.8);
        cairo_set_source(cr, fade);
        kit.roundedRectPath(c.w - reach, y - line[2] / 2, reach * 0.8, line[2], line[2] / 2);
        cairo_fill(cr);
        cairo_pattern_destroy(fade);
    }
    cairo_save(cr);
    cairo_matrix_t lean;
    cairo_matrix_init(&lean, 1, 0, -0.22, 1, c.h * 0.11, 0);  // tops forward, about the middle
    cairo_transform(cr, &lean);
    kit.text(c.words, 0, 0, c.w, c.h, rimmedWords(c.h * 0.86, row.colour, 4, rim));
    cairo_restore(cr);
}

// The points that pop up where the disc scored, and the labels that show
// what each goal zone is worth at the start of a match: one picture. The
// labels drift in over the fighters' start spots while the fighters drop
// onto them, so the picture keeps to the cell's middle and its numeral is
// hollow: a bright line edged in ink traced round the outside of the figure,
// its inside only tinted, the fighter under it plain to see; the caption
// below is small. The pop-up spins in at up to five times its size, so the
// line and the caption's strokes are two texels and more.
void paintPointsPopUp(const HudCell& c, const SystemRow& row) {
    DrawKit& kit = c.kit;
    constexpr double kLine = 2.4, kEdge = 1.0, kTint = 0.22;
    const double numeralTop = c.h * 0.17, numeralH = c.h * 0.46, captionTop = numeralTop + numeralH;
    const double side = c.w * 0.2;
    const auto numeral = [&](double grow, Rgb colour, double alpha) {
        TextStyle style = rimmedWords(0, colour, grow, colour);
        style.fillAlpha = alpha;
        const double inset = kLine + kEdge - grow;  // every pass fits the figure itself to one box
        kit.wordsInBox(c.words, side + inset, numeralTop + inset, c.w - 2 * (side + inset), numeralH - 2 * inset,
                       style);
    };
    cairo_t* cr = kit.cr();
    numeral(kLine + kEdge, kInk, 1);
    numeral(kLine, row.colour, 1);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    numeral(0, row.colour, 1);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    numeral(0, row.colour, kTint);
    TextStyle caption = wordStyle(0, {255, 255, 255}, 0.7);
    caption.letterSpacingPx = 2;
    kit.wordsInBox(row.caption, c.w * 0.33, captionTop + 1, c.w * 0.34, c.h * 0.18, caption);
}

// The set number: the caption over a large numeral.
void paintSetNumber(const HudCell& c, const SystemRow& row) {
    c.kit.fillRoundedRect(3, 3, c.w - 6, c.h - 6, 10, darker(row.colour, 0.2), 0.9);
    c.kit.text(row.caption, 0, 6, c.w, c.h * 0.25, wordStyle(c.h * 0.2, {255, 255, 255}, 1.5));
    c.kit.text(c.words, 0, c.h * 0.28, c.w, c.h * 0.68, wordStyle(c.h * 0.62, {255, 255, 255}, 2.5));
}

// A box given in screen pixels about a system sprite's anchor, in its cell's
// pixels (the quads are about a pixel smaller than their cells).
struct CellBox {
    double x, y, w, h;
};
CellBox cellBoxOf(const HudCell& c, SystemEffectKind kind, double left, double top, double right, double bottom) {
    const SystemSprite* s = systemSprite(kind);
    const double sx = c.w / s->width, sy = c.h / s->height;
    return {(left - s->left) * sx, (top - s->top) * sy, (right - left) * sx, (bottom - top) * sy};
}

// A ribbon plate over a box, in the row's colour and rimmed in white.
void ribbonPath(DrawKit& kit, const CellBox& b, double point) {
    // `point` > 0 draws the right end as a chevron, < 0 the left one.
    const double r = b.h * 0.3, x0 = b.x, x1 = b.x + b.w, y0 = b.y, y1 = b.y + b.h, mid = b.y + b.h / 2;
    cairo_t* cr = kit.cr();
    cairo_new_path(cr);
    if (point < 0) {
        cairo_move_to(cr, x0, mid);
        cairo_line_to(cr, x0 - point, y0);
    } else {
        cairo_arc(cr, x0 + r, y0 + r, r, kPi, 1.5 * kPi);
    }
    if (point > 0) {
        cairo_line_to(cr, x1 - point, y0);
        cairo_line_to(cr, x1, mid);
        cairo_line_to(cr, x1 - point, y1);
    } else {
        cairo_arc(cr, x1 - r, y0 + r, r, 1.5 * kPi, 2 * kPi);
        cairo_arc(cr, x1 - r, y1 - r, r, 0, 0.5 * kPi);
    }
    if (point < 0) {
        cairo_line_to(cr, x0 - point, y1);
    } else {
        cairo_arc(cr, x0 + r, y1 - r, r, 0.5 * kPi, kPi);
    }
    cairo_close_path(cr);
}

void fillRibbon(DrawKit& kit, const CellBox& b, double point, Rgb colour) {
    ribbonPath(kit, b, point);
    fillPlatePath(kit, b.y, b.y + b.h, colour, 0.95);
}

// The set intro rises to meet the set's number box dropping into its
// middle: its words stand either side, in two ribbons pointing at the box,
// and the middle, as wide as the widest box that lands there, stays empty.
constexpr double kSetBoxHalfWidth = 42;  // the number box, and the final set's box painted as wide
constexpr double kSetIntroGap = 49;      // half the empty middle, screen pixels from the anchor

void paintSetIntro(const HudCell& c, const SystemRow& row) {
    const SystemSprite* s = systemSprite(row.kind);
    const double top = s->top + 8, bottom = s->top + s->height - 8, outer = -s->left - 5;
    const std::string words = c.words ? c.words : "";
    const size_t space = words.find(' ');
    const std::string first = words.substr(0, space), second = space == std::string::npos ? "" : words.substr(space + 1);
    const CellBox left = cellBoxOf(c, row.kind, -outer, top, -kSetIntroGap, bottom);
    const CellBox right = cellBoxOf(c, row.kind, kSetIntroGap, top, outer, bottom);
    const double point = left.h * 0.32;
    fillRibbon(c.kit, left, point, row.colour);
    fillRibbon(c.kit, right, -point, row.colour);
    const TextStyle style = wordStyle(36, {255, 255, 255}, 2.5);
    c.kit.text(first, left.x + 8, left.y, left.w - point - 12, left.h, style);
    c.kit.text(second, right.x + point + 4, right.y, right.w - point - 12, right.h, style);
}

// The final set's box, the set number box's twin: a small caption over the
// large word, as wide as the number box so both land in the intro's gap.
void paintFinalSetBox(const HudCell& c, const SystemRow& row) {
    const SystemSprite* s = systemSprite(row.kind);
    const CellBox b = cellBoxOf(c, row.kind, -kSetBoxHalfWidth, s->top + 2, kSetBoxHalfWidth, s->top + s->height - 2);
    const std::string words = c.words ? c.words : "";
    const size_t space = words.rfind(' ');
    const std::string large = words.substr(0, space), small = space == std::string::npos ? "" : words.substr(space + 1);
    c.kit.fillRoundedRect(b.x, b.y, b.w, b.h, 10, darker(row.colour, 0.2), 0.92);
    c.kit.roundedRectPath(b.x + 1.5, b.y + 1.5, b.w - 3, b.h - 3, 9);
    cairo_set_line_width(c.kit.cr(), 2);
    c.kit.setColour(lighter(row.colour, 0.5));
    cairo_stroke(c.kit.cr());
    c.kit.text(small, b.x, b.y + 4, b.w, b.h * 0.3, wordStyle(b.h * 0.24, {255, 255, 255}, 1.5));
    c.kit.wordsInBox(large, b.x + 4, b.y + b.h * 0.36, b.w - 8, b.h * 0.5, wordStyle(0, {255, 255, 255}, 2));
}

// The match-won pieces fly in along diagonals and then creep on, the front
// ones faster, so they only draw apart once in place. Each paints its words
// inside a box (screen pixels about its anchor) that stays clear of its
// neighbours' boxes in both arrangements (the right side's win is the left
// side's mirrored), on the screen wherever it lands. Only the two large
// words get a plate, and no larger than their words. The pieces that
// settle over the loser's half in one arrangement or the other (the front
// ones, the paired ones, both of the last piece's pictures) carry words
// that salute the match rather than claim a winner; only the piece that
// always settles over the winner's half says who won. That piece settles
// beside the winner's score on the scoreboard and creeps towards it, so its
// words keep to the middle of the piece, tall and narrow; the first piece
// settles above the score and creeps away up the screen, so its words keep
// to its upper part: the score stays readable on either court.
struct PieceWords {
    SystemEffectKind kind;
    int picture;
    double left, top, right, bottom;
    bool plate;
};
constexpr PieceWords kPieceWords[] = {
    {SystemMatchWonPieceA, 0, -58, -24, 56, 8, false},
    {SystemMatchWonPieceB, 0, -24, -11.5, 24, 11.5, false},
    {SystemMatchWonPieceC, 0, -42, -17.5, 42, 27.5, true},
    {SystemMatchWonPieceD, 0, -112, -27.5, 112, 17.5, true},
    {SystemMatchWonPieceE, 0, -66, -17.5, 88, 17.5, false},  // its left end lies off the screen
    {SystemMatchWonPieceE, 1, -88, -17.5, 66, 17.5, false},  // its right end lies off the screen
};

void paintMatchWonPiece(const HudCell& c, const SystemRow& row) {
    for (const PieceWords& p : kPieceWords) {
        if (p.kind != row.kind || p.picture != c.look.frame) continue;
        const CellBox b = cellBoxOf(c, row.kind, p.left, p.top, p.right, p.bottom);
        if (p.plate && b.w < 3 * b.h) {
            // A narrow plate: tall poster letters filling it.
            fillRibbon(c.kit, b, 0, row.colour);
            TextStyle poster = wordStyle(0, {255, 255, 255}, 2);
            poster.condensed = true;
            c.kit.wordsFillingBox(c.words, b.x + 6, b.y + 6, b.w - 12, b.h - 12, poster);
        } else if (p.plate) {
            fillRibbon(c.kit, b, 0, row.colour);
            c.kit.wordsInBox(c.words, b.x + b.h * 0.3, b.y + 5, b.w - b.h * 0.6, b.h - 10,
                             wordStyle(0, {255, 255, 255}, 2.5));
        } else {
            c.kit.wordsInBox(c.words, b.x, b.y, b.w, b.h, wordStyle(0, row.colour, 3));
        }
    }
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

// Spotlights swinging down from above onto the winner's half, drawn added:
// broad warm beams that light the winner rather than hide them, fading out
// towards the floor, with the screen's corners left dark.
void paintOverlay(const HudCell& c, const SystemRow& row) {
    DrawKit& kit = c.kit;
    cairo_t* cr = kit.cr();
    kit.fillRect(0, 0, c.w, c.h, {0, 0, 0});
    const double ox = c.w * 0.25, oy = -c.h * 0.3, reach = c.h * 1.25;
    constexpr double kBeams[][3] = {  // direction (degrees, 90 straight down), half width, strength
        {66, 6, 0.3}, {84, 7, 0.42}, {104, 6, 0.34}, {122, 4, 0.22},
    };
    const auto unit = [](uint8_t v) { return v / 255.0; };
    // Each beam is three nested wedges, so its edges are soft when magnified.
    constexpr double kLayers[][2] = {{1.0, 0.45}, {0.7, 0.3}, {0.4, 0.25}};  // share of the width, of the strength
    for (const auto& beam : kBeams)
        for (const auto& layer : kLayers) {
            const double half = beam[1] * layer[0], strength = beam[2] * layer[1];
            const double a0 = (beam[0] - half) * kPi / 180, a1 = (beam[0] + half) * kPi / 180;
            cairo_new_path(cr);
            cairo_move_to(cr, ox, oy);
            cairo_arc(cr, ox, oy, reach, a0, a1);
            cairo_close_path(cr);
            cairo_pattern_t* fade = cairo_pattern_create_radial(ox, oy, 0, ox, oy, reach);
            cairo_pattern_add_color_stop_rgba(fade, 0.2, unit(row.colour.r), unit(row.colour.g), unit(row.colour.b), strength);
            cairo_pattern_add_color_stop_rgba(fade, 0.6, unit(row.colour.r), unit(row.colour.g), unit(row.colour.b), strength * 0.35);
            cairo_pattern_add_color_stop_rgba(fade, 1, unit(row.colour.r), unit(row.colour.g), unit(row.colour.b), 0);
            cairo_set_source(cr, fade);
            cairo_fill(cr);
            cairo_pattern_destroy(fade);
        }
    kit.softGlowEllipse(ox, 0, c.w * 0.22, c.h * 0.16, lighter(row.colour, 0.4), 0.45);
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
    {SystemScorePopUp, paintPointsPopUp, {255, 220, 60}, {"3", "4", "5"}, "PTS"},
    {SystemSetIntroBanner, paintSetIntro, {40, 110, 220}, {"SET START"}},
    {SystemSetNumberBanner, paintSetNumber, {40, 110, 220}, {"1", "2"}, "SET"},
    {SystemFinalSetBanner, paintFinalSetBox, {200, 60, 40}, {"FINAL SET"}},
    {SystemSetIntroCentre, paintBanner, {30, 140, 90}, {"READY?"}},
    {SystemServeBanner, paintServeCall, {255, 210, 60}, {"GO!"}},
    {SystemSetWonBanner, paintBanner, {230, 150, 20}, {"SET WON"}},
    {SystemTimeUpBanner, paintBanner, {200, 40, 60}, {"TIME UP"}},
    {SystemSuddenDeathBanner, paintBanner, {150, 20, 30}, {"SUDDEN DEATH"}},
    {SystemGameSetBanner, paintBanner, {210, 120, 10}, {"GAME SET"}},
    {SystemMatchWonPieceA, paintMatchWonPiece, {255, 220, 60}, {"GAME!"}},
    {SystemMatchWonPieceB, paintMatchWonPiece, {255, 120, 60}, {"!!"}},
    {SystemMatchWonPieceC, paintMatchWonPiece, {220, 160, 20}, {"VICTORY"}},
    {SystemMatchWonPieceD, paintMatchWonPiece, {60, 120, 230}, {"GOOD GAME"}},
    {SystemMatchWonPieceE, paintMatchWonPiece, {120, 230, 255}, {"GREAT GAME!", "WOW!"}},
    {SystemCrossingStreak, paintCrossingStreak, {200, 230, 255}},
    {SystemMatchWonOverlay, paintOverlay, {255, 220, 120}},
    {SystemTimeUpDrawBanner, paintBanner, {110, 110, 130}, {"DRAW"}},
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

const char* systemPictureWords(int kind, int picture) {
    const SystemRow* row = systemRow(kind);
    if (row == nullptr || picture < 0 || picture >= static_cast<int>(std::size(row->words))) return "";
    return row->words[picture] ? row->words[picture] : "";
}

bool paintHudCell(DrawKit& kit, const CellToPaint& cell) {
    const CellLook& look = cell.look();
    HudCell c{kit, static_cast<double>(cell.width()), static_cast<double>(cell.height()), look};
    if (look.subject == CellSubject::GaugePart) {
        if (look.id < 0 || look.id >= static_cast<int>(std::size(kGaugePainters))) return false;
        kit.clearRect(0, 0, c.w, c.h);
        kGaugePainters[look.id](c);
        return true;
    }
    if (look.subject != CellSubject::SystemEffect) return false;
    const SystemRow* row = systemRow(look.id);
    if (!row) return false;
    c.words = systemPictureWords(look.id, look.frame);
    // The system pictures lie over the spare gauge picture: start clean.
    kit.clearRect(0, 0, c.w, c.h);
    if (look.additive) kit.fillRect(0, 0, c.w, c.h, {0, 0, 0});
    row->paint(c, *row);
    return true;
}
