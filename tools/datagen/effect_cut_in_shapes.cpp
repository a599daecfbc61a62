// The pictures drawn over and under a super's cut-in portrait: the burst
// that rings the fighter, and the screen flash's one texel.
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/datagen/effect_shapes.h"

// A ring with short teeth round an empty middle: the burst is added over the
// fighter and its portrait, so its centre stays black (adds nothing) and the
// face under it stays readable. The teeth thin through the row. Drawn three
// times its size about a point just above the fighter, it keeps to the inner
// part of its cell, so that it never reaches the face of a portrait whose
// fighter fires near the centre line, however high or low.
void shapeRingedBurst(DrawKit& kit, const ShapeFrame& f) {
    constexpr double kRing = 0.47, kGlow = 0.08, kCrest = 0.05;  // of the cell's half
    constexpr double kTeethFrom = kRing + kGlow / 2 + 0.01, kTeethTo = 0.585;
    const double cx = f.w / 2, cy = f.h / 2, reach = std::min(f.w, f.h) / 2;
    const double fade = 1.0 - 0.55 * f.progress;
    cairo_t* cr = kit.cr();
    // The ring: a soft band of light with a bright crest, nothing inside it.
    for (const auto& [width, alpha] : {std::array{kGlow, 0.35}, std::array{kCrest, 0.9}}) {
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, reach * kRing, 0, 2 * kPi);
        kit.setColour(f.colour, alpha * fade);
        cairo_set_line_width(cr, std::max(4.0, reach * width));  // never a one-texel line
        cairo_stroke(cr);
    }
    // The teeth stand clear of the ring's band, so no overlap of the two
    // makes a speck brighter than either.
    const int teeth = std::max(6, static_cast<int>(f.param));
    for (int i = 0; i < teeth; ++i) {
        const double a = 2 * kPi * (i + 0.35 * hashUnit(f.seed, i)) / teeth;
        const double from = reach * kTeethFrom;
        const double to = from + reach * (kTeethTo - kTeethFrom) * (0.6 + 0.4 * hashUnit(f.seed / 3 + 5, i));
        // At least two texels across each side, so a tooth holds up magnified.
        const double half = std::max(2.5, reach * (0.04 - 0.015 * f.progress));
        const double ca = std::cos(a), sa = std::sin(a);
        kit.polygonPath({cx + ca * from - sa * half, cy + sa * from + ca * half, cx + ca * to - sa * 2,
                         cy + sa * to + ca * 2, cx + ca * to + sa * 2, cy + sa * to - ca * 2,
                         cx + ca * from + sa * half, cy + sa * from - ca * half});
        kit.setColour(f.colour, 0.45 * fade);  // drawn twice over the portrait: kept soft
        cairo_fill(cr);
    }
}

// One texel stretched over the screen: its alpha is the flash's strength at
// its start, a light veil that leaves the match and the cut-in readable.
void shapeVeil(DrawKit& kit, const ShapeFrame& f) { kit.fillRect(0, 0, f.w, f.h, f.colour, f.param); }

// A slim shaft of light up the cell: the cut-in's turning pillars are added
// over the portrait, so only a narrow core and its glow light; the rest of
// the cell stays black. The pillars turn about the fighter, so the light
// keeps to the lower part of the shaft: short spokes round the fighter that
// never reach as far as the portrait's face.
void shapeSlimBeam(DrawKit& kit, const ShapeFrame& f) {
    constexpr double kSpokeReach = 0.27;  // of the shaft's length, from its foot
    const double cx = f.w / 2;
    const double pulse = 0.85 + 0.15 * std::cos(2 * kPi * f.frame / std::max(1, f.frames));
    cairo_t* cr = kit.cr();
    for (const auto& [half, alpha] : {std::array{0.2, 0.12}, std::array{0.09, 0.35}, std::array{0.035, 0.75}}) {
        cairo_pattern_t* across = cairo_pattern_create_linear(cx - f.w * half, 0, cx + f.w * half, 0);
        cairo_pattern_add_color_stop_rgba(across, 0, 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(across, 0.5, f.colour.r / 255.0, f.colour.g / 255.0, f.colour.b / 255.0,
                                          alpha * pulse);
        cairo_pattern_add_color_stop_rgba(across, 1, 1, 1, 1, 0);
        // Strongest at the foot, thinning out towards the top.
        cairo_pattern_t* along = cairo_pattern_create_linear(0, 0, 0, f.h);
        cairo_pattern_add_color_stop_rgba(along, 0, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(along, 1 - kSpokeReach, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(along, 1 - kSpokeReach * 0.45, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(along, 1, 0, 0, 0, 1);
        cairo_set_source(cr, across);
        cairo_mask(cr, along);
        cairo_pattern_destroy(across);
        cairo_pattern_destroy(along);
    }
}

namespace {

void addStop(cairo_pattern_t* p, double at, Rgb c, double alpha) {
    cairo_pattern_add_color_stop_rgba(p, at, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
}

}  // namespace

// The ring the cut-in shrinks over the whole screen and the flash rings of
// play share these cells: a clear middle and a narrow band with a bright
// crest, so the ring crossing a portrait adds light only along its line.
void shapeHollowRing(DrawKit& kit, const ShapeFrame& f) {
    constexpr double kCrestTexels = 4;  // the crest stays a broad stroke when magnified
    const double cx = f.w / 2, cy = f.h / 2, half = std::min(f.w, f.h) / 2;
    const double r = half * std::min(f.param + (0.9 - f.param) * f.progress, 0.9);
    const double band = std::max(half * 0.09 * (1.0 - 0.4 * f.progress), 2 * kCrestTexels);
    const double fade = 1.0 - 0.5 * f.progress;
    cairo_t* cr = kit.cr();
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, std::max(0.0, r - band), cx, cy, r + band);
    addStop(glow, 0, f.colour, 0);
    addStop(glow, 0.5, f.colour, 0.45 * fade);
    addStop(glow, 1, f.colour, 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, cx, cy, r + band, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    kit.setColour(mix(f.colour, {255, 255, 255}, 0.4), 0.75 * fade);
    cairo_set_line_width(cr, kCrestTexels);
    cairo_stroke(cr);
}

// A spark's streak: a short bright head at the right end and a tail that
// fades fast to the left, lit only along the cell's middle rows. Bursts of a
// hundred are added twice over whatever lies under them, so the cell keeps
// its light to the line and the head.
void shapeSparkStreak(DrawKit& kit, const ShapeFrame& f) {
    const double cy = f.h / 2, core = std::max(2.0, f.h * 0.5);
    cairo_t* cr = kit.cr();
    cairo_pattern_t* along = cairo_pattern_create_linear(0, 0, f.w, 0);
    addStop(along, 0, f.colour, 0);
    addStop(along, 0.55, f.colour, 0.08);
    addStop(along, 0.85, f.colour, 0.25);
    addStop(along, 1, mix(f.colour, {255, 255, 255}, 0.6), 0.8);
    cairo_rectangle(cr, 0, cy - core / 2, f.w - 1, core);
    cairo_set_source(cr, along);
    cairo_fill(cr);
    cairo_pattern_destroy(along);
}

// A crescent swoosh that turns through the row: a bright rim and a dim body,
// curled close about the sprite's anchor and opening a little wider through
// the row. The cut-in turns six of these about the fighter, magnified, over
// its portrait: the arcs stay within about a third of a screen-high
// portrait's reach of the fighter, so in the portrait's first frames they
// curl round the fighter and leave the face, which stands well away from
// it, clear. The wisps that turn about a disc share these cells.
void shapeSweep(DrawKit& kit, const ShapeFrame& f) {
    const double fade = 1.0 - 0.6 * f.progress;
    const double r = std::min(f.w, f.h) * (0.16 + 0.26 * f.progress);
    const double start = kPi * (0.5 + 0.1 * f.progress), end = start + kPi * 0.55;  // down and round to the left
    cairo_t* cr = kit.cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double body = r * 0.55, rim = std::max(3.0, r * 0.16);
    cairo_new_path(cr);
    cairo_arc(cr, f.anchorX, f.anchorY, r, start, end);
    cairo_set_line_width(cr, body);
    kit.setColour(f.colour, 0.16 * fade);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, f.anchorX, f.anchorY, r + (body - rim) / 2, start, end);
    cairo_set_line_width(cr, rim);
    kit.setColour(mix(f.colour, {255, 255, 255}, 0.5), 0.7 * fade);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}
