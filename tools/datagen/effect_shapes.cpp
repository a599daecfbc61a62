/*
 * Draws one frame of each effect picture into a cell f.w by f.h, from a ShapeFrame that supplies
 * the colour, the progress through the row, a seed, the frame number and a param whose meaning
 * each shape sets for itself. Most shapes soften their edges with radial or linear gradients
 * through radialFill and linearFill, and they keep strokes at least kBroadest texels wide. Every
 * random choice comes from hashUnit over the seed and an index, so the same frame always draws the
 * same pixels. Progress usually grows a shape and lowers a fade factor. Shapes draw on the kit's
 * current transform and path.
 */
#include "tools/datagen/effect_shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr Rgb kWhite{255, 255, 255};

double unit(uint8_t v) { return v / 255.0; }

// One gradient stop: its position along the gradient (0..1), its colour and its alpha.
struct Stop {
    double at;
    Rgb colour;
    double alpha;
};

// Fills an ellipse with a radial gradient through the stops (0 centre, 1 rim).
void radialFill(DrawKit& kit, double cx, double cy, double rx, double ry, std::initializer_list<Stop> stops) {
    // Radii of 0.01 or less draw nothing, which also keeps cairo_scale away from a zero factor.
    if (rx <= 0.01 || ry <= 0.01) return;
    cairo_t* cr = kit.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    // The gradient runs from the centre to the unit circle, and the scale stretches it into the
    // ellipse, so stop 0.5 lies halfway to the rim on each axis.
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    for (const Stop& s : stops)
        cairo_pattern_add_color_stop_rgba(p, s.at, unit(s.colour.r), unit(s.colour.g), unit(s.colour.b), s.alpha);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// Fills the current path with a linear gradient from (x0, y0) to (x1, y1).
void linearFill(DrawKit& kit, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops) {
    // Fills whatever path the caller left current; cairo_fill clears that path afterwards.
    cairo_t* cr = kit.cr();
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    for (const Stop& s : stops)
        cairo_pattern_add_color_stop_rgba(p, s.at, unit(s.colour.r), unit(s.colour.g), unit(s.colour.b), s.alpha);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// The game stretches these pictures over more pixels than they have: no
// part of a stroke may be narrower than this many texels, or it comes out
// as a smear.
constexpr double kBroadest = 3.0;

// A ray of light from (x0, y0) along the angle: a tapering blade, broad at
// its root and round at its tip, brightest at the root and fading to nothing
// at the tip, so it has no hard edge anywhere.
void lightBlade(DrawKit& kit, double x0, double y0, double angle, double length, double rootHalf, Rgb c,
                double alpha) {
    // The tip's half-width is 40% of the root's but never under 1.5 texels: a root of 10 gives 4,
    // and a root of 2 gives 1.5.
    const double tipHalf = std::max(kBroadest / 2, rootHalf * 0.4);
    cairo_t* cr = kit.cr();
    cairo_save(cr);
    cairo_translate(cr, x0, y0);
    // The blade is drawn along +x in a rotated frame; the restore returns to the caller's frame.
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -rootHalf);
    // The upper edge eases from the root to the tip along a Bezier curve, a half-circle caps the
    // tip, and the lower edge mirrors the upper back to the root.
    cairo_curve_to(cr, length * 0.45, -rootHalf, length * 0.8, -tipHalf, length - tipHalf, -tipHalf);
    cairo_arc(cr, length - tipHalf, 0, tipHalf, -kPi / 2, kPi / 2);
    cairo_curve_to(cr, length * 0.8, tipHalf, length * 0.45, rootHalf, 0, rootHalf);
    cairo_close_path(cr);
    // The gradient runs along the blade in the rotated frame: a lightened root at full alpha, the
    // plain colour at 70% past halfway, and nothing at the tip.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, length, 0);
    const Rgb hot = lighter(c, 0.6);
    cairo_pattern_add_color_stop_rgba(p, 0, unit(hot.r), unit(hot.g), unit(hot.b), alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.55, unit(c.r), unit(c.g), unit(c.b), alpha * 0.7);
    cairo_pattern_add_color_stop_rgba(p, 1, unit(c.r), unit(c.g), unit(c.b), 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

}  // namespace

// Deterministic pseudo-random value in [0, 1). The seed and the index are mixed by multiplies,
// xors and shifts on 32-bit unsigned words, which wrap by definition. The low 24 bits are then
// divided by 2^24, so the largest result is 1 - 2^-24. Equal arguments always give equal results.
double hashUnit(uint32_t seed, uint32_t index) {
    uint32_t x = seed * 0x9E3779B1u ^ (index + 0x7F4A7C15u) * 0x85EBCA77u;
    x ^= x >> 15;
    x *= 0x2C1B3C6Du;
    x ^= x >> 12;
    x *= 0x297A2D39u;
    x ^= x >> 15;
    return (x & 0xFFFFFF) / double(0x1000000);
}

// Widens from 75% to 100% of the half cell and fades to 45% strength as progress goes from 0 to 1.
// param mixes the centre toward white: 0 keeps the colour and 1 gives pure white.
void shapeGlow(DrawKit& kit, const ShapeFrame& f) {
    const double fade = 1.0 - 0.55 * f.progress;
    const double rx = f.w / 2 * (0.75 + 0.25 * f.progress), ry = f.h / 2 * (0.75 + 0.25 * f.progress);
    radialFill(kit, f.w / 2, f.h / 2, rx, ry,
               {{0, mix(f.colour, kWhite, f.param), fade}, {0.25, f.colour, 0.8 * fade}, {0.6, f.colour, 0.3 * fade},
                {1, f.colour, 0}});
}

void shapeRing(DrawKit& kit, const ShapeFrame& f) {
    const double halfCell = std::min(f.w, f.h) / 2;
    // The radius is a fraction of the half cell, moving from param at progress 0 to 0.92 at
    // progress 1. It is capped so the ring stays kBroadest texels inside the edge: for half 32 the
    // cap is 1 - 3/32, about 0.906.
    const double r = std::min(f.param + (0.92 - f.param) * f.progress, 1.0 - kBroadest / halfCell);  // of the half cell
    // The band's half-width shrinks from 0.16 to 0.096 of the half cell, floored at 6 texels'
    // worth, which is 0.1875 at half 32.
    const double band = std::max(0.16 * (1.0 - 0.4 * f.progress), 2 * kBroadest / halfCell);
    // The crest is a band of its own, not a circle one texel wide.
    const double crest = kBroadest / 2 / halfCell;
    const double fade = 1.0 - 0.5 * f.progress;
    // inner and outer are clamped to 0..1, the range of gradient offsets. The crest stops below
    // are held inside [inner, outer], so the stops stay in order.
    const double inner = std::max(0.0, r - band), outer = std::min(1.0, r + band);
    // The fill covers the whole cell's ellipse, so in a cell that is not square the ring becomes
    // an ellipse, with its fractions taken of each half-axis.
    radialFill(kit, f.w / 2, f.h / 2, f.w / 2, f.h / 2,
               {{0, f.colour, 0.12 * fade}, {inner, f.colour, 0.05 * fade},
                {std::max(inner, r - crest), lighter(f.colour, 0.5), fade},
                {std::min(outer, r + crest), lighter(f.colour, 0.5), fade}, {outer, f.colour, 0}, {1, f.colour, 0}});
}

void shapeStarBurst(DrawKit& kit, const ShapeFrame& f) {
    const double cx = f.w / 2, cy = f.h / 2, reach = std::min(f.w, f.h) / 2;
    const double fade = 1.0 - 0.6 * f.progress;
    // param sets the ray count, truncated, with at least four rays.
    const int rays = std::max(4, static_cast<int>(f.param));
    // Grows from 45% of reach to full size over the first half of the row, then holds; progress
    // 0.25 gives 0.725.
    const double grow = 0.45 + 0.55 * std::min(1.0, f.progress * 2);
    // A soft halo, broad blades of light round it, then the white heart.
    radialFill(kit, cx, cy, reach * grow, reach * grow, {{0, f.colour, 0.35 * fade}, {1, f.colour, 0}});
    // Fewer rays give broader blades: 8 rays with reach 32 at progress 0 give 32 * (0.0625 + 0.05)
    // = 3.6, and the width never drops below kBroadest.
    const double root = std::max(kBroadest, reach * (0.5 / rays + 0.05) * (1.0 - 0.3 * f.progress));
    for (int i = 0; i < rays; ++i) {
        // Each ray keeps to its own 1/rays slice, shifted up to half a slice by the hash, so rays
        // never cross over one another.
        const double a = 2 * kPi * (i + 0.5 * hashUnit(f.seed, i)) / rays;
        // A different seed stream from the angles' sets each length between 55% and 100% of the
        // grown reach.
        const double len = reach * grow * (0.55 + 0.45 * hashUnit(f.seed / 7 + 1, i));
        // Root widths vary between 80% and 120% through hash indices offset by 60, apart from the
        // angles' indices.
        lightBlade(kit, cx, cy, a, len, root * (0.8 + 0.4 * hashUnit(f.seed, i + 60)), f.colour, fade);
    }
    // The white heart shrinks from 55% to 30% of reach through the row.
    radialFill(kit, cx, cy, reach * (0.55 - 0.25 * f.progress), reach * (0.55 - 0.25 * f.progress),
               {{0, kWhite, fade}, {0.4, f.colour, 0.7 * fade}, {1, f.colour, 0}});
}

void shapeTrail(DrawKit& kit, const ShapeFrame& f) {
    // A comet: a round bright head at the right end and a tail that narrows
    // and fades to the left, soft across its whole width.
    const double cy = f.h / 2, half = f.h / 2, head = f.w - half;
    // head is the centre of the round head, one half-height in from the right, so the head's arc
    // touches the right edge.
    for (int layer = 0; layer < 3; ++layer) {
        const double k = 1.0 - 0.3 * layer;  // each layer narrower and brighter
        cairo_t* cr = kit.cr();
        cairo_new_path(cr);
        // The tail's half-width at the left end is 30% of the layer's half-height, never under 1.5
        // texels.
        const double tail = std::max(kBroadest / 2, half * 0.3 * k);
        cairo_move_to(cr, 0, cy - tail);
        // The upper edge curves from the tail up to the top of the head's arc. The lower edge
        // mirrors it, so the comet is symmetric about cy.
        cairo_curve_to(cr, head * 0.5, cy - std::max(tail, half * 0.5 * k), head * 0.85, cy - half * k, head, cy - half * k);
        cairo_arc(cr, head, cy, half * k, -kPi / 2, kPi / 2);
        cairo_curve_to(cr, head * 0.85, cy + half * k, head * 0.5, cy + std::max(tail, half * 0.5 * k), 0, cy + tail);
        cairo_close_path(cr);
        const Rgb c = layer == 2 ? lighter(f.colour, 0.7) : f.colour;
        // Each layer fades in from clear at the left to half alpha at the head. Narrower layers
        // stack on wider ones, so the middle builds up brightest, and the last layer is lightened.
        linearFill(kit, 0, 0, f.w, 0, {{0, c, 0}, {0.6, c, 0.35}, {1, c, 0.5}});
    }
    // The head's highlight is 1.3 times as long as it is tall, white at its centre.
    radialFill(kit, head, cy, half * 1.3, half, {{0, kWhite, 1}, {0.5, lighter(f.colour, 0.5), 0.7}, {1, f.colour, 0}});
}

void shapeLens(DrawKit& kit, const ShapeFrame& f) {
    // A spindle of light: soft all round, white along its middle.
    const bool across = f.w >= f.h;
    // Thickness shrinks to 65% through the row, and the lens runs along the cell's longer side.
    const double length = across ? f.w : f.h, thick = (across ? f.h : f.w) * (1.0 - 0.35 * f.progress);
    const double fade = 1.0 - 0.5 * f.progress;
    cairo_t* cr = kit.cr();
    cairo_save(cr);
    // Tall cells are drawn as if wide. The quarter turn about (w, 0) maps the drawing's x onto the
    // cell's y, so the length runs down the cell, and the drawing's 0..w across maps onto the
    // cell's width.
    if (!across) {  // draw along x, then stand it up
        cairo_translate(cr, f.w, 0);
        cairo_rotate(cr, kPi / 2);
    }
    // The half-thickness is floored at kBroadest, so the lens is at least 6 texels across.
    const double cy = (across ? f.h : f.w) / 2, half = std::max(kBroadest, thick / 2);
    radialFill(kit, length / 2, cy, length / 2, half,
               {{0, kWhite, fade}, {0.3, lighter(f.colour, 0.4), 0.85 * fade}, {0.65, f.colour, 0.4 * fade},
                {1, f.colour, 0}});
    // A narrower white core covers the middle 60% of the length.
    radialFill(kit, length / 2, cy, length * 0.3, std::max(kBroadest, half * 0.55),
               {{0, kWhite, fade}, {0.6, kWhite, 0.5 * fade}, {1, kWhite, 0}});
    cairo_restore(cr);
}

void shapeSmear(DrawKit& kit, const ShapeFrame& f) {
    const double fade = 1.0 - 0.5 * f.progress;
    // The smear's thickness shrinks from 90% to 35% of the height through the row.
    const double thick = f.h * (0.9 - 0.55 * f.progress);
    for (int i = 0; i < 5; ++i) {
        // Five streaks are jittered about the middle, within 35% of the thickness either way.
        const double y = f.h / 2 + (hashUnit(f.seed, i) - 0.5) * thick * 0.7;
        // Each streak is 12% to 24% of the thickness, and at least 6 texels.
        const double t = std::max(2 * kBroadest, thick * (0.12 + 0.12 * hashUnit(f.seed, i + 9)));
        // Each streak starts in the left 5% to 40% of the cell and runs to the right edge.
        const double start = f.w * (0.05 + 0.35 * hashUnit(f.seed, i + 20));
        // Soft across as well as along: bands side by side blend, never a seam.
        cairo_t* cr = kit.cr();
        // The streak is drawn into a group, then painted through a vertical mask that is 0.1 at
        // its edges and full over its middle half. That softens it across its width as well as
        // along it.
        cairo_push_group(cr);
        kit.roundedRectPath(start, y - t / 2, f.w - start, t, t / 2);
        linearFill(kit, start, 0, f.w, 0, {{0, f.colour, 0}, {0.8, f.colour, 0.45 * fade}, {1, kWhite, 0.8 * fade}});
        cairo_pop_group_to_source(cr);
        cairo_pattern_t* across = cairo_pattern_create_linear(0, y - t / 2, 0, y + t / 2);
        cairo_pattern_add_color_stop_rgba(across, 0, 0, 0, 0, 0.1);
        cairo_pattern_add_color_stop_rgba(across, 0.25, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(across, 0.75, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(across, 1, 0, 0, 0, 0.1);
        cairo_mask(cr, across);
        cairo_pattern_destroy(across);
    }
    // A white hot spot sits at the right end, reaching 12% of the width to either side.
    radialFill(kit, f.w * 0.88, f.h / 2, f.w * 0.12, thick / 2, {{0, kWhite, fade}, {1, f.colour, 0}});
}

void shapeArc(DrawKit& kit, const ShapeFrame& f) {
    const double fade = 1.0 - 0.6 * f.progress;
    const double cx = f.w * 0.5, cy = f.h * 0.5, r = std::min(f.w, f.h) * 0.38;
    // An arc of 1.1 half-turns (198 degrees) whose start turns a quarter turn through the row.
    const double start = -kPi * 0.75 + kPi * 0.5 * f.progress, end = start + kPi * 1.1;
    cairo_t* cr = kit.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Scaling by w/min and h/min stretches the circle to the cell's shape, so r is 38% of the
    // shorter side; line widths are stretched with it.
    cairo_scale(cr, f.w / std::min(f.w, f.h), f.h / std::min(f.w, f.h));
    for (int layer = 0; layer < 3; ++layer) {
        // Three passes narrow from 0.45r to 0.19r, with alpha 0.3, 0.6 and 0.9 times the fade; the
        // last pass is white.
        const double width = r * (0.45 - 0.13 * layer);
        const Rgb c = layer == 2 ? kWhite : f.colour;
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, r, start, end);
        cairo_set_line_width(cr, width);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        kit.setColour(c, fade * (0.3 + 0.3 * layer));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void shapePuffs(DrawKit& kit, const ShapeFrame& f) {
    // param sets the number of puff columns, at least one.
    const int across = std::max(1, static_cast<int>(f.param));
    const double fade = 1.0 - 0.6 * f.progress;
    const double slot = f.w / across;
    // The puff radius grows from 55% to 95% of half the slot's smaller side.
    const double r = std::min(slot, f.h) / 2 * (0.55 + 0.4 * f.progress);
    for (int i = 0; i < across; ++i)
        for (int k = 0; k < 4; ++k) {
            // Four puffs per column, each with its own hash index i * 4 + k, scattered about the
            // slot's centre.
            const double cx = slot * (i + 0.5) + (hashUnit(f.seed, i * 4 + k) - 0.5) * r * 0.8;
            // Puffs sit a little below the middle and rise by 8% of the height through the row.
            const double cy = f.h * 0.55 + (hashUnit(f.seed + 3, i * 4 + k) - 0.5) * r * 0.6 - f.progress * f.h * 0.08;
            const double rr = r * (0.55 + 0.35 * hashUnit(f.seed + 5, i * 4 + k));
            radialFill(kit, cx, cy, rr, rr,
                       {{0, lighter(f.colour, 0.3), 0.75 * fade}, {0.6, f.colour, 0.45 * fade}, {1, f.colour, 0}});
        }
}

void shapeFlame(DrawKit& kit, const ShapeFrame& f) {
    cairo_t* cr = kit.cr();
    cairo_save(cr);
    double len = f.h, thick = f.w;
    // param sets the direction. Positive draws tip-right and turns a quarter turn anticlockwise
    // about the bottom-left, so the tip points up. Negative turns clockwise about the top-right,
    // so the tip points down. Zero leaves the flame along x.
    if (f.param > 0) {  // tip up: draw tip-right, turn it
        cairo_translate(cr, 0, f.h);
        cairo_rotate(cr, -kPi / 2);
    } else if (f.param < 0) {
        cairo_translate(cr, f.w, 0);
        cairo_rotate(cr, kPi / 2);
    } else {
        len = f.w, thick = f.h;
    }
    // sway bends the tip up or down by up to 15% of the thickness. flick sets the tip at 80% to
    // 100% of the length. Both depend only on the seed.
    const double sway = (hashUnit(f.seed, 1) - 0.5) * thick * 0.3;
    const double flick = 0.8 + 0.2 * hashUnit(f.seed, 2);
    const double cy = thick / 2;
    // A soft glow round the flame, and its outer layer laid in three
    // widening steps: stretched, the rim fades instead of showing its steps.
    radialFill(kit, len * 0.45, cy, len * 0.5, thick * 0.5, {{0, f.colour, 0.4}, {1, f.colour, 0}});
    // Three layers, each narrower (k is 1, 0.72, 0.44), shorter and starting further right. They
    // go from the colour to a lighter tone to white, with alpha 0.45, 0.65 and 0.85.
    for (int layer = 0; layer < 3; ++layer) {
        const double k = 1.0 - 0.28 * layer;
        const double tip = len * flick * (0.95 - 0.15 * layer);
        const double base = len * 0.08 * (1 + layer);
        const double half = thick * 0.45 * k;
        if (layer == 0)
            for (const double spread : {1.12, 1.06}) {
                cairo_new_path(cr);
                cairo_move_to(cr, base, cy);
                cairo_curve_to(cr, base, cy - half * 1.2 * spread, tip * 0.5, cy - half * spread, tip * spread, cy + sway);
                cairo_curve_to(cr, tip * 0.5, cy + half * spread, base, cy + half * 1.2 * spread, base, cy);
                kit.setColour(f.colour, 0.18);
                cairo_fill(cr);
            }
        cairo_new_path(cr);
        cairo_move_to(cr, base, cy);
        cairo_curve_to(cr, base, cy - half * 1.2, tip * 0.5, cy - half, tip, cy + sway);
        cairo_curve_to(cr, tip * 0.5, cy + half, base, cy + half * 1.2, base, cy);
        const Rgb c = layer == 0 ? f.colour : layer == 1 ? lighter(f.colour, 0.45) : kWhite;
        kit.setColour(c, 0.45 + 0.2 * layer);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void shapePillar(DrawKit& kit, const ShapeFrame& f) {
    const double flick = 0.85 + 0.15 * hashUnit(f.seed, 4);
    cairo_rectangle(kit.cr(), 0, 0, f.w, f.h);
    // Clear at both sides and white down the middle column; flick dims the whole pillar by up to
    // 15% per seed.
    linearFill(kit, 0, 0, f.w, 0, {{0, f.colour, 0}, {0.3, f.colour, 0.45 * flick}, {0.5, kWhite, flick},
                                   {0.7, f.colour, 0.45 * flick}, {1, f.colour, 0}});
    // The ends fade into nothing.
    cairo_rectangle(kit.cr(), 0, 0, f.w, f.h * 0.15);
    // Black over the top 15% of the height: alpha 0.85 at the top edge, falling to none at 15%
    // down.
    linearFill(kit, 0, 0, 0, f.h * 0.15, {{0, {0, 0, 0}, 0.85}, {1, {0, 0, 0}, 0}});
}

void shapeBeam(DrawKit& kit, const ShapeFrame& f) {
    const double cy = f.h / 2;
    // The edge wobble is 10% to 20% of the height.
    const double wobble = 0.1 + 0.1 * hashUnit(f.seed, 0);
    std::vector<double> edge;
    const int steps = 24;
    // 25 points along each edge: the top left to right, then the bottom right to left, so the
    // polygon goes round once. Each edge sits 0.42 of the height from the middle, less up to the
    // wobble, with separate hash indices for the top and the bottom.
    for (int i = 0; i <= steps; ++i)
        edge.insert(edge.end(), {f.w * i / steps, cy - f.h * (0.42 - wobble * hashUnit(f.seed, i + 10))});
    for (int i = steps; i >= 0; --i)
        edge.insert(edge.end(), {f.w * i / steps, cy + f.h * (0.42 - wobble * hashUnit(f.seed, i + 50))});
    kit.polygonPath(edge);
    // The vertical gradient is clear at the top and bottom and white along the middle row.
    linearFill(kit, 0, 0, 0, f.h, {{0, f.colour, 0}, {0.35, f.colour, 0.6}, {0.5, kWhite, 1}, {0.65, f.colour, 0.6},
                                   {1, f.colour, 0}});
    // The near end starts soft.
    cairo_rectangle(kit.cr(), 0, 0, f.w * 0.06, f.h);
    // Black over the first 6% of the width: alpha 0.9 at the left edge, falling to none.
    linearFill(kit, 0, 0, f.w * 0.06, 0, {{0, {0, 0, 0}, 0.9}, {1, {0, 0, 0}, 0}});
}

void shapeWhirl(DrawKit& kit, const ShapeFrame& f) {
    // param sets the number of arms, at least two.
    const int arms = std::max(2, static_cast<int>(f.param));
    const double cx = f.w / 2, cy = f.h / 2, rx = f.w / 2 * 0.92, ry = f.h / 2 * 0.92;
    cairo_t* cr = kit.cr();
    for (int a = 0; a < arms; ++a) {
        // Arms are spaced evenly, and all of them turn half a turn through the row.
        const double turn = 2 * kPi * a / arms + f.progress * kPi;
        // Each arm is 28 short, round-capped segments along a spiral whose radius grows linearly
        // to 92% of the half cell while the angle advances 1.4 half-turns. Stroking each segment
        // on its own lets width and colour change along the arm.
        for (int i = 0; i < 28; ++i) {
            const double t0 = i / 28.0, t1 = (i + 1) / 28.0;
            const double a0 = turn + t0 * kPi * 1.4, a1 = turn + t1 * kPi * 1.4;
            cairo_move_to(cr, cx + std::cos(a0) * rx * t0, cy + std::sin(a0) * ry * t0);
            cairo_line_to(cr, cx + std::cos(a1) * rx * t1, cy + std::sin(a1) * ry * t1);
            // The width tapers from 16% of the smaller radius at the centre toward 4.8% at the
            // end, never under kBroadest.
            cairo_set_line_width(cr, std::max(kBroadest, std::min(rx, ry) * 0.16 * (1.0 - t0 * 0.7)));
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            // The colour runs from white at the centre to f.colour outward, and alpha from 0.9
            // down toward 0.135.
            kit.setColour(mix(kWhite, f.colour, t0), 0.9 * (1.0 - t0 * 0.85));
            cairo_stroke(cr);
        }
    }
    radialFill(kit, cx, cy, rx * 0.35, ry * 0.35, {{0, kWhite, 0.9}, {1, f.colour, 0}});
}

void shapeExplosion(DrawKit& kit, const ShapeFrame& f) {
    const double cx = f.w / 2, cy = f.h / 2, reach = std::min(f.w, f.h) / 2;
    const double p = f.progress;
    const double swell = std::min(1.0, p * 3.0);          // the fireball grows over the first third
    // The last cells keep a wisp of smoke.
    const double fade = p < 0.35 ? 1.0 : 1.0 - 0.7 * (p - 0.35) / 0.65;
    const Rgb fire{255, 150, 40}, smoke{130, 110, 100};
    // Smoke ring spreading out as the fire dies.
    const double ring = reach * (0.45 + 0.5 * p);
    for (int i = 0; i < 10; ++i) {
        const double a = 2 * kPi * (i + hashUnit(f.seed, i)) / 10;
        const double r = reach * (0.18 + 0.14 * hashUnit(f.seed, i + 40)) * (0.6 + 0.6 * p);
        radialFill(kit, cx + std::cos(a) * ring * 0.75, cy + std::sin(a) * ring * 0.75, r, r,
                   {{0, mix(fire, smoke, p), 0.55 * fade}, {1, smoke, 0}});
    }
    // The core starts at 0.3 of reach, reaches 0.85 at progress 1/3, and shrinks by up to 30%
    // after that: at progress 1 it is 0.85 * 0.7 = 0.595 of reach.
    const double core = reach * (0.3 + 0.55 * swell) * (1.0 - 0.3 * p);
    radialFill(kit, cx, cy, core, core,
               {{0, kWhite, fade}, {0.3, {255, 230, 120}, 0.95 * fade}, {0.65, fire, 0.7 * fade}, {1, fire, 0}});
}

// Nine streaks 5 texels wide across the cell, each shifted by up to 1/24 of the width either way.
// Each starts at a hashed height in the top 30% and fades in downward.
void shapeCurtain(DrawKit& kit, const ShapeFrame& f) {
    for (int i = 0; i < 9; ++i) {
        const double x = f.w * (i + 0.5) / 9 + (hashUnit(f.seed, i) - 0.5) * f.w / 12;
        const double top = f.h * 0.3 * hashUnit(f.seed, i + 20);
        cairo_rectangle(kit.cr(), x - 2.5, top, 5, f.h - top);
        linearFill(kit, 0, top, 0, f.h, {{0, f.colour, 0}, {0.5, f.colour, 0.7}, {0.92, lighter(f.colour, 0.5), 0.2}, {1, f.colour, 0}});
    }
}

void shapeConfetti(DrawKit& kit, const ShapeFrame& f) {
    static constexpr Rgb kPapers[] = {{255, 50, 50}, {255, 210, 40}, {60, 140, 255}, {255, 90, 210},
                                      {90, 235, 90}, {255, 255, 255}, {255, 140, 20}, {160, 90, 255}};
    constexpr int kColours = sizeof kPapers / sizeof kPapers[0];
    // The strip is blown up about four times along its length and one to
    // nine times across, texel by texel (its row asks for blocky texels),
    // so every paper is whole texels of one colour and keeps hard edges
    // however far it is magnified. A dozen papers of ten to fifteen texels,
    // set well apart, each caught at another point of its tumble: flat to
    // the eye (every row), half turned (the middle four rows), edge on (the
    // middle two), or half turned and tipped (its upper half a texel ahead
    // of its lower). Most are turned, so the strip crossing a fighter covers
    // little of him. The middle row crosses every paper whole.
    struct Pose {
        int reach;  // rows either side of the middle
        int tip;    // texels the upper half leads the lower by
    };
    // Reach 3 covers six rows, 2 covers four and 1 covers two; a tip of 1 or -1 shifts the upper
    // rows. Repeated entries make those poses come up more often.
    static constexpr Pose kPoses[] = {{3, 0}, {2, 0}, {2, 0}, {1, 0}, {1, 0}, {2, 1}, {2, -1}};
    constexpr int kPoseCount = sizeof kPoses / sizeof kPoses[0];
    const int rows = static_cast<int>(f.h), mid = rows / 2;
    // The first paper starts 4 to 9 texels from the left.
    int x = 4 + static_cast<int>(6 * hashUnit(f.seed, 700));
    for (uint32_t i = 0;; ++i) {
        // Paper length is 10 to 15 texels.
        const int length = 10 + static_cast<int>(6 * hashUnit(f.seed, i)) % 6;
        const Pose& pose = kPoses[static_cast<int>(kPoseCount * hashUnit(f.seed, i + 100)) % kPoseCount];
        // Stops when a paper and its one-texel offset would come within 3 texels of the right
        // edge. x grows by at least 20 on each pass, so the loop always ends.
        if (x + length + 1 > f.w - 3) break;
        const Rgb paper = kPapers[static_cast<int>(hashUnit(f.seed, i + 300) * kColours) % kColours];
        // Rows run from mid - reach to mid + reach - 1, clamped to the strip: with 8 rows, mid 4
        // and reach 2, rows 2 to 5 are painted. Rows above mid shift right by tip.
        for (int row = std::max(0, mid - pose.reach); row < std::min(rows, mid + pose.reach); ++row)
            kit.fillRect(x + 1 + (row < mid ? pose.tip : 0), row, length, 1, paper);
        // Leaves 10 to 21 clear texels before the next paper, one more or less where a tip shifts
        // the rows.
        x += length + 1 + 9 + static_cast<int>(12 * hashUnit(f.seed, i + 400));
    }
}

// Five corners, each in its own fifth of the turn and shifted by up to 0.4 of it, at 55% to 95% of
// half the shorter side. A soft glow goes under a pentagon filled with a diagonal gradient from
// white to the colour.
void shapeShard(DrawKit& kit, const ShapeFrame& f) {
    const double cx = f.w / 2, cy = f.h / 2;
    std::vector<double> pts;
    for (int i = 0; i < 5; ++i) {
        const double a = 2 * kPi * (i + 0.4 * hashUnit(f.seed, i)) / 5;
        const double r = std::min(f.w, f.h) / 2 * (0.55 + 0.4 * hashUnit(f.seed, i + 5));
        pts.insert(pts.end(), {cx + std::cos(a) * r, cy + std::sin(a) * r});
    }
    radialFill(kit, cx, cy, f.w / 2, f.h / 2, {{0, f.colour, 0.45}, {1, f.colour, 0}});
    kit.polygonPath(pts);
    linearFill(kit, 0, 0, f.w, f.h, {{0, kWhite, 1}, {1, f.colour, 0.8}});
}

void shapeRock(DrawKit& kit, const ShapeFrame& f) {
    const int corners = std::max(5, static_cast<int>(f.param));
    const double cx = f.w / 2, cy = f.h / 2;
    // The rock turns a full turn over the row's frames; std::max(1, ...) keeps a zero frame count
    // from dividing by zero.
    const double turn = 2 * kPi * f.frame / std::max(1, f.frames);
    std::vector<double> pts;
    for (int i = 0; i < corners; ++i) {
        const double a = turn + 2 * kPi * (i + 0.35 * hashUnit(f.seed, i)) / corners;
        const double r = 0.72 + 0.25 * hashUnit(f.seed, i + 17);
        // Radii are 72% to 97% of each half-axis less one texel, so the outline stays inside the
        // cell.
        pts.insert(pts.end(), {cx + std::cos(a) * r * (f.w / 2 - 1), cy + std::sin(a) * r * (f.h / 2 - 1)});
    }
    kit.polygonPath(pts);
    // The gradient's axis tilts with cos(turn), so the lit side follows the rock as it turns.
    linearFill(kit, cx - f.w / 2 * std::cos(turn), cy - f.h / 2, cx + f.w / 2 * std::cos(turn), cy + f.h / 2,
               {{0, lighter(f.colour, 0.35), 1}, {0.55, f.colour, 1}, {1, darker(f.colour, 0.45), 1}});
    // The fill cleared the path, so it is built again for the darker outline.
    kit.polygonPath(pts);
    cairo_set_line_width(kit.cr(), 1.5);
    kit.setColour(darker(f.colour, 0.6));
    // The crack that follows joins corner 0, taken halfway in from the centre, to corner 2, taken
    // 60% of the way out. With at least five corners, pts[4] and pts[5] always exist.
    cairo_stroke(kit.cr());
    // A crack across the face.
    kit.strokeLine(pts[0] * 0.5 + cx * 0.5, pts[1] * 0.5 + cy * 0.5, pts[4] * 0.6 + cx * 0.4, pts[5] * 0.6 + cy * 0.4,
                   1.2, darker(f.colour, 0.5));
}

void shapeProjectile(DrawKit& kit, const ShapeFrame& f) {
    const double cy = f.h / 2, r = f.h * 0.36, cx = f.w * 0.6;
    // A tail polygon runs from near the left edge to the back of the body, fading in toward the
    // body.
    kit.polygonPath({f.w * 0.04, cy, cx - r * 0.4, cy - r * 0.8, cx, cy - r, cx, cy + r, cx - r * 0.4, cy + r * 0.8});
    linearFill(kit, 0, 0, cx, 0, {{0, f.colour, 0}, {1, f.colour, 0.7}});
    kit.fillEllipse(cx, cy, r * 1.15, r, darker(f.colour, 0.35));
    radialFill(kit, cx + r * 0.15, cy - r * 0.1, r, r * 0.9, {{0, kWhite, 1}, {0.5, lighter(f.colour, 0.4), 1}, {1, f.colour, 1}});
    // Three white spokes turn a full turn over the row's frames.
    const double turn = 2 * kPi * f.frame / std::max(1, f.frames);
    for (int i = 0; i < 3; ++i) {
        const double a = turn + 2 * kPi * i / 3;
        kit.capsule(cx, cy, cx + std::cos(a) * r * 0.8, cy + std::sin(a) * r * 0.7, 2, kWhite, 0.8);
    }
    // A lightened nose point runs from just past the body to the right edge.
    kit.polygonPath({cx + r * 1.1, cy - r * 0.5, f.w - 1, cy, cx + r * 1.1, cy + r * 0.5});
    kit.setColour(lighter(f.colour, 0.6));
    cairo_fill(kit.cr());
}

void shapeTarget(DrawKit& kit, const ShapeFrame& f) {
    // The rings sit 3 texels in from the edge, so the 4-wide dark stroke stays inside the cell.
    const double cx = f.w / 2, cy = f.h / 2, r = std::min(f.w, f.h) / 2 - 3;
    cairo_t* cr = kit.cr();
    // Each ring is stroked twice on the same path, a 4-wide dark rim and then a 2.2-wide bright
    // line over it; stroke_preserve keeps the path for the second stroke.
    for (double k : {1.0, 0.55}) {
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r * k, 0, 2 * kPi);
        cairo_set_line_width(cr, 4);
        kit.setColour(darker(f.colour, 0.5), 0.8);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 2.2);
        kit.setColour(f.colour);
        cairo_stroke(cr);
    }
    // Four crosshair spokes run from 25% to 105% of r.
    for (int i = 0; i < 4; ++i) {
        const double a = kPi / 2 * i;
        kit.capsule(cx + std::cos(a) * r * 0.25, cy + std::sin(a) * r * 0.25, cx + std::cos(a) * r * 1.05,
                    cy + std::sin(a) * r * 1.05, 2.5, f.colour);
    }
}

void shapeBarrier(DrawKit& kit, const ShapeFrame& f) {
    const Rgb metal{150, 160, 175};
    // Two legs on feet, a striped board between them.
    for (double x : {f.w * 0.2, f.w * 0.8}) {
        kit.fillRect(x - 3, f.h * 0.2, 6, f.h * 0.75, darker(metal, 0.25));
        kit.fillRoundedRect(x - 9, f.h - 7, 18, 6, 2, darker(metal, 0.5));
    }
    const double top = f.h * 0.18, boardH = f.h * 0.42;
    kit.fillRoundedRect(3, top, f.w - 6, boardH, 4, {240, 240, 235});
    cairo_t* cr = kit.cr();
    // Clips to the board so the slanted red stripes stop at its rounded corners. The restore lifts
    // the clip before the outline is drawn.
    cairo_save(cr);
    kit.roundedRectPath(3, top, f.w - 6, boardH, 4);
    cairo_clip(cr);
    // Stripes 8 wide every 16 texels, each leaning by boardH. Starting at -boardH makes the
    // stripes reach the board's left end too.
    for (double x = -boardH; x < f.w; x += 16) {
        kit.polygonPath({x, top + boardH, x + 8, top + boardH, x + 8 + boardH, top, x + boardH, top});
        kit.setColour({220, 50, 40});
        cairo_fill(cr);
    }
    cairo_restore(cr);
    kit.roundedRectPath(3, top, f.w - 6, boardH, 4);
    cairo_set_line_width(cr, 2);
    kit.setColour({40, 40, 50});
    cairo_stroke(cr);
    kit.fillEllipse(f.w / 2, top - 4, 5, 4, {255, 200, 60});
}

void shapeBlock(DrawKit& kit, const ShapeFrame& f) {
    const Rgb stone{140, 130, 120};
    const double face = f.h * 0.7;
    // Top face, then the front with its seams; a glow between cracks pulses by frame.
    kit.polygonPath({4, f.h - face, f.w * 0.28, 3, f.w - 4, 3, f.w - 4, f.h - face - 1});
    kit.setColour(lighter(stone, 0.3));
    cairo_fill(kit.cr());
    kit.fillRect(4, f.h - face, f.w - 8, face - 3, stone);
    kit.verticalGradient(4, f.h - face, f.w - 8, face - 3, lighter(stone, 0.05), darker(stone, 0.35));
    kit.strokeLine(4, f.h - face * 0.5, f.w - 4, f.h - face * 0.5, 1.5, darker(stone, 0.5));
    kit.strokeLine(f.w * 0.5, f.h - face, f.w * 0.5, f.h - face * 0.5, 1.5, darker(stone, 0.5));
    kit.strokeLine(f.w * 0.3, f.h - face * 0.5, f.w * 0.3, f.h - 3, 1.5, darker(stone, 0.5));
    // Frame 0 has no glow. From frame 1 on, the glow's alpha is 0.3 + 0.7 * progress.
    const double pulse = f.frame == 0 ? 0.0 : 0.3 + 0.7 * f.progress;
    if (pulse > 0) kit.softGlowEllipse(f.w / 2, f.h - face * 0.5, f.w * 0.35, face * 0.3, {255, 120, 60}, pulse);
    kit.roundedRectPath(4, f.h - face, f.w - 8, face - 3, 2);
    cairo_set_line_width(kit.cr(), 1.5);
    kit.setColour(darker(stone, 0.6));
    cairo_stroke(kit.cr());
}

void shapePost(DrawKit& kit, const ShapeFrame& f) {
    const Rgb metal{200, 205, 215};
    kit.fillEllipse(f.w / 2, f.h - 6, f.w / 2 - 2, 5, darker(metal, 0.55));
    kit.fillRect(f.w / 2 - 6, 8, 12, f.h - 14, metal);
    cairo_rectangle(kit.cr(), f.w / 2 - 6, 8, 12, f.h - 14);
    linearFill(kit, f.w / 2 - 6, 0, f.w / 2 + 6, 0, {{0, darker(metal, 0.3), 1}, {0.35, kWhite, 1}, {1, darker(metal, 0.5), 1}});
    // Red bands 6 texels tall every 14 texels, from y 14 down to 14 texels above the bottom.
    for (double y = 14; y < f.h - 14; y += 14) kit.fillRect(f.w / 2 - 6, y, 12, 6, {230, 60, 50});
    kit.fillEllipse(f.w / 2, 8, 8, 6, {255, 210, 70});
}

void shapeBomb(DrawKit& kit, const ShapeFrame& f) {
    const double r = std::min(f.w, f.h) * 0.36, cx = f.w * 0.48, cy = f.h * 0.58;
    kit.fillRect(cx + r * 0.35, cy - r * 1.1, r * 0.4, r * 0.35, {90, 90, 100});
    // The body's shading is centred up and to the left for a highlight. It turns clear abruptly
    // between stops 0.69 and 0.7, at 0.7 * 1.45, about 1.015 r, from that centre.
    radialFill(kit, cx - r * 0.3, cy - r * 0.35, r * 1.45, r * 1.45,
               {{0, {120, 120, 140}, 1}, {0.45, {40, 40, 52}, 1}, {0.69, {20, 20, 28}, 1}, {0.7, {0, 0, 0}, 0}});
    kit.fillEllipse(cx - r * 0.35, cy - r * 0.4, r * 0.2, r * 0.13, {220, 220, 235}, 0.8);
    // The fuse and its spark, flickering from cell to cell.
    const double fx = cx + r * 0.55, fy = cy - r * 1.1;
    kit.capsule(fx, fy, fx + r * 0.35, fy - r * 0.35, 2, {180, 150, 100});
    // The spark's size is hashed on the frame number, 30% to 50% of r, so it flickers from cell to
    // cell.
    const double spark = r * (0.3 + 0.2 * hashUnit(f.seed, f.frame));
    radialFill(kit, fx + r * 0.4, fy - r * 0.4, spark, spark, {{0, kWhite, 1}, {0.4, {255, 200, 60}, 0.9}, {1, {255, 90, 20}, 0}});
}

// m is 12% of the shorter side. Four rounded rectangles step outward by a quarter of m each, all
// at alpha 0.3, so the middle stacks four layers (about 0.76 opaque) and the outer band only one.
void shapeShade(DrawKit& kit, const ShapeFrame& f) {
    const double m = std::min(f.w, f.h) * 0.12;
    for (int i = 0; i < 4; ++i)
        kit.fillRoundedRect(m * (1 - i / 4.0), m * (1 - i / 4.0), f.w - 2 * m * (1 - i / 4.0),
                            f.h - 2 * m * (1 - i / 4.0), m, f.colour, 0.3);
}

void shapeEmitter(DrawKit& kit, const ShapeFrame& f) {
    const double cx = f.w / 2, cy = f.h / 2, r = std::min(f.w, f.h) * 0.42;
    radialFill(kit, cx, cy, r * 1.15, r * 1.15, {{0, f.colour, 0.6}, {1, f.colour, 0}});
    cairo_t* cr = kit.cr();
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.75, 0, 2 * kPi);
    cairo_set_line_width(cr, r * 0.18);
    kit.setColour(darker(f.colour, 0.45));
    cairo_stroke(cr);
    // The four spokes on the ring turn a full turn over the row's frames.
    const double turn = 2 * kPi * f.frame / std::max(1, f.frames);
    for (int i = 0; i < 4; ++i) {
        const double a = turn + kPi / 2 * i;
        kit.capsule(cx + std::cos(a) * r * 0.62, cy + std::sin(a) * r * 0.62, cx + std::cos(a) * r * 0.9,
                    cy + std::sin(a) * r * 0.9, r * 0.12, lighter(f.colour, 0.5));
    }
    radialFill(kit, cx, cy, r * 0.55, r * 0.55, {{0, kWhite, 1}, {0.5, lighter(f.colour, 0.5), 1}, {1, f.colour, 0.9}});
}
