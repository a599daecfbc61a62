// The fighter's bust: head and shoulders in a three-quarter view, drawn in
// units of the head's radius with the face towards +x (mirrored when it
// looks left). Flat cel shading with a rim of the fighter's special colour
// on the far edge; each fighter has its own hair, face and costume cut.
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "tools/datagen/fighter_bust.h"
#include "tools/datagen/figure_rig.h"

namespace {

using Path = std::function<void(cairo_t*)>;

// Outline and pupil colour; rimmedFill strokes every outline in it at 0.9 alpha, so it is the
// bust's line colour as much as a fill.
constexpr Rgb kInk{26, 18, 30};
constexpr Rgb kEyeWhite{248, 248, 252};
// The one flat fill for a locked fighter: paletteOf copies it into skin, hair, shirt, trim and
// brows, and rimmedFill uses it and a lighter tone of it in place of the shaded body and rim.
constexpr Rgb kLockedShape{24, 24, 32};
// Because drawBust scales the context by the head radius, this width scales with the bust: with a
// radius of 40 pixels the outline is 1.4 pixels wide.
constexpr double kOutline = 0.035;  // in head radii

// The colours every part draws with; rim is the fighter's special colour and iris that colour
// pulled towards black. With silhouette set, rimmedFill switches to flat fills and the detail
// painters return early or are skipped.
struct Palette {
    Rgb skin, hair, shirt, trim, rim, iris, brows;
    bool silhouette;
};

// Cairo takes channels in 0..1, so each 0..255 channel is divided by 255.
void setSource(cairo_t* cr, Rgb c, double alpha = 1.0) {
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
}

// A flat fill lit from the front: a darker tone on the far (back) side, the
// base colour towards the face, and a thin rim of light along the back edge.
void rimmedFill(cairo_t* cr, const Path& path, Rgb base, const Palette& p, double backX, double frontX,
                double rimWidth) {
    // Clip to the shape, paint it all in the rim colour, then fill the same shape again shifted
    // right by rimWidth: the shifted fill covers everything except a strip rimWidth wide along the
    // left (back) edges, and the clip stops it spilling past the right edge.
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    cairo_clip(cr);
    setSource(cr, p.silhouette ? lighter(kLockedShape, 0.15) : p.rim);
    cairo_paint(cr);
    // The shift is applied before the path is rebuilt, so the path itself moves; with rimWidth 0
    // the second fill covers the rim completely and no rim shows.
    cairo_translate(cr, rimWidth, 0);
    cairo_new_path(cr);
    path(cr);
    if (p.silhouette) {
        setSource(cr, kLockedShape);
    } else {
        // The gradient runs along x only, dark at backX, the base colour 45% of the way and a
        // lighter tone at frontX; callers pass the shape's own back and front extents so the full
        // ramp falls across it.
        cairo_pattern_t* shade = cairo_pattern_create_linear(backX, 0, frontX, 0);
        const Rgb dark = darker(base, 0.3), lit = lighter(base, 0.12);
        cairo_pattern_add_color_stop_rgb(shade, 0.0, dark.r / 255.0, dark.g / 255.0, dark.b / 255.0);
        cairo_pattern_add_color_stop_rgb(shade, 0.45, base.r / 255.0, base.g / 255.0, base.b / 255.0);
        cairo_pattern_add_color_stop_rgb(shade, 1.0, lit.r / 255.0, lit.g / 255.0, lit.b / 255.0);
        cairo_set_source(cr, shade);
        // The context holds its own reference to the pattern, so dropping this one before the fill
        // is fine.
        cairo_pattern_destroy(shade);
    }
    cairo_fill(cr);
    // Restoring before the outline removes both the clip and the rim shift, so the stroke follows
    // the unshifted shape and keeps both halves of its width instead of being cut to the inside.
    cairo_restore(cr);
    cairo_new_path(cr);
    path(cr);
    setSource(cr, kInk, 0.9);
    cairo_set_line_width(cr, kOutline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Paints inside a shape only (shadows and details that must not spill).
void insideOf(cairo_t* cr, const Path& path, const std::function<void()>& paint) {
    // Any transform the paint callback applies (the jaw shadow translates) is undone by the
    // restore together with the clip, so callers need not reset it.
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    paint();
    cairo_restore(cr);
}

// Starts a fresh path so nothing left over from an earlier call gets filled along with this shape.
void fillPath(cairo_t* cr, const Path& path, Rgb c, double alpha = 1.0) {
    cairo_new_path(cr);
    path(cr);
    setSource(cr, c, alpha);
    cairo_fill(cr);
}

// The round cap and join are set on the context and stay in force after the stroke, since nothing
// here saves or restores them.
void strokePath(cairo_t* cr, const Path& path, Rgb c, double width, double alpha = 1.0) {
    cairo_new_path(cr);
    path(cr);
    setSource(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// A closed outline of hair locks: each step from one point to the next bows
// in towards `pull`, so the locks come to points.
Path locksPath(std::vector<std::pair<double, double>> points, double pullX, double pullY, double bow) {
    // For each neighbouring pair a and b, the control point c is their midpoint moved the fraction
    // bow towards (pullX, pullY); placing both cubic handles 0.66 of the way from the ends to c
    // gives close to a quadratic curve through that bend. Example: a (0,0), b (1,0), pull
    // (0.5,-1), bow 0.25 gives c (0.5,-0.25). The modulo closes the loop from the last point back
    // to the first, and points[0] requires a non-empty list.
    return [points = std::move(points), pullX, pullY, bow](cairo_t* cr) {
        cairo_move_to(cr, points[0].first, points[0].second);
        for (size_t i = 0; i < points.size(); ++i) {
            const auto [ax, ay] = points[i];
            const auto [bx, by] = points[(i + 1) % points.size()];
            const double mx = (ax + bx) / 2, my = (ay + by) / 2;
            const double cx = mx + (pullX - mx) * bow, cy = my + (pullY - my) * bow;
            cairo_curve_to(cr, ax + (cx - ax) * 0.66, ay + (cy - ay) * 0.66, bx + (cx - bx) * 0.66,
                           by + (cy - by) * 0.66, bx, by);
        }
        cairo_close_path(cr);
    };
}

// --- Body --------------------------------------------------------------

struct Build {
    // Scales the torso's and neck's widths; buildOf gives 0.9 to 1.25.
    double bulk;   // shoulder width
    // Shifts the chin's curve points: 0.12 moves the chin's lowest point from y 1.15 to about 1.19
    // and pushes the jaw corners out, while a negative value rounds it.
    double jaw;    // how square the jaw is
};

Build buildOf(const FigureLook& look) {
    switch (look.head) {
    case HeadStyle::Headband: return {1.25, 0.12};
    case HeadStyle::Cap: return {0.95, 0.0};
    case HeadStyle::SpikyHair: return {0.9, -0.06};
    }
    return {1.0, 0.0};
}

// The head in head radii, about -1..1 across with its top at y -1.05; the curves on the +x side
// form brow, cheek and chin, so the face looks towards +x.
Path headPath(const Build& b) {
    const double j = b.jaw;
    return [j](cairo_t* cr) {
        cairo_move_to(cr, 0.05, -1.05);
        cairo_curve_to(cr, 0.55, -1.05, 0.88, -0.78, 0.93, -0.35);
        cairo_curve_to(cr, 0.97, -0.15, 0.97, 0.02, 0.95, 0.12);
        cairo_curve_to(cr, 1.0, 0.3, 0.98, 0.5, 0.9, 0.66 + j * 0.3);
        cairo_curve_to(cr, 0.84, 0.9 + j, 0.74 + j, 1.1 + j * 0.3, 0.5, 1.15 + j * 0.3);
        cairo_curve_to(cr, 0.25, 1.2 + j * 0.3, -0.1 - j, 1.02 + j, -0.35 - j, 0.8);
        cairo_curve_to(cr, -0.6, 0.55, -0.95, 0.35, -0.98, -0.05);
        cairo_curve_to(cr, -1.0, -0.6, -0.55, -1.05, 0.05, -1.05);
        cairo_close_path(cr);
    };
}

// Runs from y 0.5 down to 1.65, under the torso's shoulder line; with bulk 1.25 the back edge sits
// at x -0.65 and the front at 0.45.
Path neckPath(double bulk) {
    return [bulk](cairo_t* cr) {
        const double back = -0.52 * bulk, front = 0.36 * bulk;
        cairo_move_to(cr, back, 0.5);
        cairo_line_to(cr, front, 0.75);
        cairo_curve_to(cr, front, 1.1, front + 0.05, 1.35, front + 0.15, 1.65);
        cairo_line_to(cr, back - 0.15, 1.65);
        cairo_curve_to(cr, back - 0.05, 1.3, back, 0.9, back, 0.5);
        cairo_close_path(cr);
    };
}

// How far each shoulder reaches from the chest's centre at x -0.15, in units of bulk; drawCostume
// recomputes the same back and front from these for its gradients and details, so both must stay
// in step with torsoPath.
constexpr double kBackReach = 2.5, kFrontReach = 2.0;

// The shoulders: the near (back) one wider, as the chest turns towards the
// face; the body runs down past `bottom`.
Path torsoPath(double bulk, double bottom) {
    // bottom is the bust's lower edge in head radii below the head's centre; the body runs on to
    // bottom + 1 so its end never shows inside the placement.
    return [bulk, bottom](cairo_t* cr) {
        const double centre = -0.15, back = centre - kBackReach * bulk, front = centre + kFrontReach * bulk;
        cairo_move_to(cr, -0.6 * bulk, 1.3);
        cairo_curve_to(cr, -1.1 * bulk, 1.6, back + 0.6, 1.6, back + 0.15, 1.95);
        cairo_curve_to(cr, back - 0.3, 2.3, back - 0.35, 2.9, back - 0.3, 3.4);
        cairo_line_to(cr, back - 0.45, bottom + 1);
        cairo_line_to(cr, front + 0.4, bottom + 1);
        cairo_line_to(cr, front + 0.3, 3.3);
        cairo_curve_to(cr, front + 0.35, 2.7, front + 0.2, 2.1, front - 0.15, 1.9);
        cairo_curve_to(cr, front - 0.55, 1.62, 0.65 * bulk, 1.6, 0.45 * bulk, 1.35);
        cairo_close_path(cr);
    };
}

// Three costumes by head style: Headband gets a sleeveless top over bare skin, Cap a jersey, any
// other style a round-necked shirt. In silhouette only the flat torso is filled.
void drawCostume(cairo_t* cr, const FigureLook& look, const Palette& p, double bulk, double bottom) {
    const Path torso = torsoPath(bulk, bottom);
    const double back = -0.15 - kBackReach * bulk, front = -0.15 + kFrontReach * bulk;
    if (look.head == HeadStyle::Headband) {
        // A sleeveless top: bare shoulders and arms, the shirt over the chest.
        rimmedFill(cr, torso, p.skin, p, back, front, 0.08);
        if (p.silhouette) return;
        // The top's shape in the same head-radius space, and it is only ever drawn clipped to the
        // torso.
        const Path top = [bulk, bottom](cairo_t* c) {
            cairo_move_to(c, -1.3 * bulk, 1.5);
            cairo_curve_to(c, -1.1 * bulk, 2.2, -0.3, 2.1, -0.05, 2.0);
            cairo_curve_to(c, 0.3, 2.1, 0.9 * bulk, 2.1, 1.05 * bulk, 1.55);
            cairo_curve_to(c, 1.25 * bulk, 2.4, 1.2 * bulk, 3.0, 1.35 * bulk, bottom + 1);
            cairo_line_to(c, -1.6 * bulk, bottom + 1);
            cairo_curve_to(c, -1.5 * bulk, 3.0, -1.55 * bulk, 2.4, -1.3 * bulk, 1.5);
            cairo_close_path(c);
        };
        insideOf(cr, torso, [&] {
            rimmedFill(cr, top, p.shirt, p, -1.6 * bulk, 1.35 * bulk, 0.06);
            // Follows the top's neckline a few hundredths lower, so the trim edges the collar
            // without covering the skin above it.
            strokePath(cr, [bulk](cairo_t* c) {
                cairo_move_to(c, -1.3 * bulk, 1.53);
                cairo_curve_to(c, -1.1 * bulk, 2.2, -0.3, 2.1, -0.05, 2.04);
                cairo_curve_to(c, 0.3, 2.14, 0.9 * bulk, 2.1, 1.05 * bulk, 1.58);
            }, p.trim, 0.12);
            // The arms' muscle lines under the shoulders.
            strokePath(cr, [back](cairo_t* c) {
                // Placed from the back shoulder's reach, so it moves out with a wider build.
                cairo_move_to(c, back + 0.55, 2.6);
                cairo_curve_to(c, back + 0.45, 3.0, back + 0.5, 3.4, back + 0.6, 3.8);
            }, darker(p.skin, 0.35), 0.05, 0.7);
        });
        return;
    }
    // Every style other than Headband fills the whole torso with the shirt colour.
    rimmedFill(cr, torso, p.shirt, p, back, front, 0.08);
    if (p.silhouette) return;
    insideOf(cr, torso, [&] {
        if (look.head == HeadStyle::Cap) {
            // A jersey: a V neck edged in the trim and stripes over the shoulders.
            fillPath(cr, [](cairo_t* c) {
                cairo_move_to(c, -0.66, 1.35);
                cairo_line_to(c, 0.02, 2.3);
                cairo_line_to(c, 0.52, 1.4);
                cairo_line_to(c, 0.32, 1.35);
                cairo_line_to(c, 0.02, 1.95);
                cairo_line_to(c, -0.42, 1.35);
                cairo_close_path(c);
            }, p.trim);
            // Two stripes, one inside each shoulder, running from y 1.75 to the body's end; the
            // clip trims them to the torso's outline.
            for (const double x : {back + 0.55, front - 0.35})
                strokePath(cr, [x, bottom](cairo_t* c) {
                    cairo_move_to(c, x, 1.75);
                    cairo_curve_to(c, x - 0.1, 2.5, x - 0.15, 3.2, x - 0.2, bottom + 1);
                }, p.trim, 0.16);
        } else {
            // A round neck band and the sleeves' hems.
            strokePath(cr, [](cairo_t* c) {
                cairo_move_to(c, -0.68, 1.36);
                cairo_curve_to(c, -0.5, 1.8, 0.3, 1.8, 0.48, 1.4);
            }, p.trim, 0.14);
            // Short arcs near y 3.05 by each shoulder's outer edge mark where the sleeves end.
            for (const double x : {back + 0.1, front - 0.05})
                strokePath(cr, [x](cairo_t* c) {
                    cairo_move_to(c, x - 0.45, 3.05);
                    cairo_curve_to(c, x - 0.1, 2.95, x + 0.25, 3.0, x + 0.45, 3.15);
                }, p.trim, 0.12);
        }
    });
}

// --- Head details ------------------------------------------------------

void drawEar(cairo_t* cr, const Palette& p) {
    // The arc is drawn under a temporary scale, turning the unit circle into a 0.15 by 0.24
    // ellipse; cairo keeps path points in device space, so restoring the matrix leaves the ellipse
    // in place without stretching later strokes.
    const Path ear = [](cairo_t* c) {
        cairo_save(c);
        cairo_translate(c, -0.44, 0.22);
        cairo_scale(c, 0.15, 0.24);
        cairo_arc(c, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(c);
    };
    // The gradient's span -0.6..-0.3 matches the ear's own width.
    rimmedFill(cr, ear, p.skin, p, -0.6, -0.3, 0.03);
    if (p.silhouette) return;
    strokePath(cr, [](cairo_t* c) {
        cairo_move_to(c, -0.4, 0.1);
        cairo_curve_to(c, -0.5, 0.15, -0.5, 0.3, -0.42, 0.36);
    }, darker(p.skin, 0.35), 0.04);
}

// x and y locate the eye (y is the line its corners lie on), w is its width in head radii.
struct EyeSpot {
    double x, y, w;
};

// The eye's height is 0.2 × open: a shout passes 0.75, giving 0.15, so the eye narrows. The iris
// radius is 0.62 of that height but never below 0.075: 0.124 at full height and 0.093 in a shout.
void drawEye(cairo_t* cr, const Palette& p, const EyeSpot& e, double open, bool lashes) {
    const double h = 0.2 * open;
    const Path white = [e, h](cairo_t* c) {
        cairo_move_to(c, e.x - e.w / 2, e.y);
        cairo_curve_to(c, e.x - e.w / 4, e.y - h * 1.05, e.x + e.w / 4, e.y - h * 1.05, e.x + e.w / 2, e.y - h * 0.25);
        cairo_curve_to(c, e.x + e.w / 4, e.y + h * 0.6, e.x - e.w / 4, e.y + h * 0.6, e.x - e.w / 2, e.y);
        cairo_close_path(c);
    };
    fillPath(cr, white, kEyeWhite);
    // The iris looks ahead, towards the face's side.
    insideOf(cr, white, [&] {
        const double ix = e.x + e.w * 0.16, iy = e.y - h * 0.15, ir = std::max(h * 0.62, 0.075);
        cairo_new_path(cr);
        cairo_arc(cr, ix, iy, ir, 0, 2 * kPi);
        setSource(cr, p.iris);
        cairo_fill(cr);
        // The pupil is half the iris's radius, and the catch-light sits up and back from the
        // iris's centre.
        cairo_arc(cr, ix, iy, ir * 0.5, 0, 2 * kPi);
        setSource(cr, kInk);
        cairo_fill(cr);
        cairo_arc(cr, ix - ir * 0.35, iy - ir * 0.35, ir * 0.28, 0, 2 * kPi);
        setSource(cr, {255, 255, 255});
        cairo_fill(cr);
        // The upper lid's shadow on the eye.
        cairo_rectangle(cr, e.x - e.w, e.y - h * 1.2, e.w * 2, h * 0.35);
        setSource(cr, darker(p.skin, 0.5), 0.35);
        cairo_fill(cr);
    });
    // The upper lid: a bold line that flicks out at the back corner.
    strokePath(cr, [e, h](cairo_t* c) {
        cairo_move_to(c, e.x - e.w / 2 - 0.04, e.y + 0.02);
        cairo_curve_to(c, e.x - e.w / 4, e.y - h * 1.05, e.x + e.w / 4, e.y - h * 1.05, e.x + e.w / 2, e.y - h * 0.25);
    }, kInk, 0.055);
    if (lashes)
        for (const double k : {0.0, 0.12})
            strokePath(cr, [e, h, k](cairo_t* c) {
                cairo_move_to(c, e.x - e.w / 2 + k, e.y - h * 0.45 - k * 0.6);
                cairo_line_to(c, e.x - e.w / 2 - 0.08 + k * 0.5, e.y - h * 0.9 - k);
            }, kInk, 0.035);
}

// Brows drawn down towards the nose: a set, determined look, knitted harder
// in a shout.
void drawBrows(cairo_t* cr, const Palette& p, double knit) {
    // drop lowers the brows' inner ends near x 0.4 and 0.55, on either side of the nose: 0.06 when
    // smiling (knit 0), 0.084 at the usual 0.4 and 0.12 in a shout.
    const double drop = 0.06 + 0.06 * knit;
    const Path nearBrow = [drop](cairo_t* c) {
        cairo_move_to(c, -0.04, -0.2);
        cairo_curve_to(c, 0.1, -0.28, 0.26, -0.22, 0.4, -0.2 + drop);
        cairo_line_to(c, 0.38, -0.12 + drop);
        cairo_curve_to(c, 0.24, -0.14, 0.1, -0.18, -0.02, -0.14);
        cairo_close_path(c);
    };
    const Path farBrow = [drop](cairo_t* c) {
        cairo_move_to(c, 0.55, -0.19 + drop);
        cairo_curve_to(c, 0.66, -0.24, 0.78, -0.27, 0.88, -0.24);
        cairo_line_to(c, 0.87, -0.18);
        cairo_curve_to(c, 0.78, -0.2, 0.66, -0.17, 0.56, -0.11 + drop);
        cairo_close_path(c);
    };
    fillPath(cr, nearBrow, p.brows);
    fillPath(cr, farBrow, p.brows);
    // With the values drawBust passes, only a shout's knit of 1.0 is above 0.5 and gets the
    // crease.
    if (knit > 0.5)  // the crease between the brows
        strokePath(cr, [](cairo_t* c) {
            cairo_move_to(c, 0.47, -0.2);
            cairo_line_to(c, 0.49, -0.08);
        }, darker(p.skin, 0.4), 0.03);
}

// A ridge line down to the tip and a small light dot on the bridge.
void drawNose(cairo_t* cr, const Palette& p) {
    strokePath(cr, [](cairo_t* c) {
        cairo_move_to(c, 0.74, 0.18);
        cairo_curve_to(c, 0.8, 0.3, 0.86, 0.38, 0.84, 0.44);
        cairo_line_to(c, 0.74, 0.46);
    }, darker(p.skin, 0.4), 0.04);
    cairo_new_path(cr);
    cairo_arc(cr, 0.8, 0.3, 0.04, 0, 2 * kPi);
    setSource(cr, lighter(p.skin, 0.6), 0.8);
    cairo_fill(cr);
}

// Determined and Smiling are handled first; every other mood falls through to the shouting mouth.
void drawMouth(cairo_t* cr, const Palette& p, BustMood mood) {
    const Rgb lip = darker(p.skin, 0.5);
    if (mood == BustMood::Determined) {
        // Set firm, one corner pulled down.
        strokePath(cr, [](cairo_t* c) {
            cairo_move_to(c, 0.4, 0.74);
            cairo_curve_to(c, 0.5, 0.7, 0.62, 0.7, 0.74, 0.72);
        }, lip, 0.05);
        strokePath(cr, [](cairo_t* c) {
            cairo_move_to(c, 0.52, 0.83);
            cairo_line_to(c, 0.64, 0.83);
        }, darker(p.skin, 0.25), 0.04, 0.7);
        return;
    }
    if (mood == BustMood::Smiling) {
        // A wide grin, the upper teeth showing.
        const Path grin = [](cairo_t* c) {
            cairo_move_to(c, 0.36, 0.66);
            cairo_curve_to(c, 0.5, 0.7, 0.7, 0.68, 0.84, 0.6);
            cairo_curve_to(c, 0.8, 0.84, 0.52, 0.9, 0.36, 0.66);
            cairo_close_path(c);
        };
        fillPath(cr, grin, {90, 20, 30});
        insideOf(cr, grin, [&] {
            // A band across the grin's top edge, clipped so the upper teeth follow its curve.
            cairo_rectangle(cr, 0.3, 0.55, 0.6, 0.2);
            setSource(cr, kEyeWhite);
            cairo_fill(cr);
        });
        // The outline goes on after the teeth so its edge covers where they meet the lips.
        strokePath(cr, grin, kInk, 0.04);
        return;
    }
    // A shout: the jaw dropped, teeth and tongue showing.
    const Path open = [](cairo_t* c) {
        cairo_move_to(c, 0.32, 0.64);
        cairo_curve_to(c, 0.48, 0.58, 0.68, 0.57, 0.84, 0.6);
        cairo_curve_to(c, 0.82, 0.85, 0.7, 1.02, 0.56, 1.02);
        cairo_curve_to(c, 0.44, 1.0, 0.34, 0.85, 0.32, 0.64);
        cairo_close_path(c);
    };
    fillPath(cr, open, {70, 14, 24});
    insideOf(cr, open, [&] {
        // Upper teeth as a band across the top; the tongue is an ellipse centred on the mouth's
        // lowest point, so the clip leaves only its upper half.
        cairo_rectangle(cr, 0.2, 0.5, 0.8, 0.17);
        setSource(cr, kEyeWhite);
        cairo_fill(cr);
        cairo_save(cr);
        cairo_translate(cr, 0.58, 1.02);
        cairo_scale(cr, 0.2, 0.12);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        setSource(cr, {200, 80, 90});
        cairo_fill(cr);
    });
    strokePath(cr, open, kInk, 0.045);
}

// The cel shadow over the back of the face and under the hair line.
void shadeFace(cairo_t* cr, const Path& head, const Palette& p) {
    // The shadow region lies to the left (back) of a curve from the crown down past the cheek to
    // the chin, and the head's clip trims it to the face.
    insideOf(cr, head, [&] {
        cairo_move_to(cr, -1.2, -1.2);
        cairo_line_to(cr, -0.15, -1.2);
        cairo_curve_to(cr, -0.05, -0.4, -0.12, 0.3, 0.05, 0.6);
        cairo_curve_to(cr, 0.15, 0.85, 0.3, 1.0, 0.4, 1.4);
        cairo_line_to(cr, -1.2, 1.4);
        cairo_close_path(cr);
        setSource(cr, darker(p.skin, 0.35), 0.45);
        cairo_fill(cr);
        // Light on the cheek and the brow.
        cairo_save(cr);
        cairo_translate(cr, 0.72, 0.4);
        cairo_scale(cr, 0.16, 0.12);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        setSource(cr, lighter(p.skin, 0.5), 0.35);
        cairo_fill(cr);
    });
}

// --- Hair and headgear -------------------------------------------------

void drawCap(cairo_t* cr, const Palette& p, const Path& head) {
    // Short hair showing under the cap at the nape and by the ear.
    const Rgb hairColour{70, 44, 30};
    // The tuft colour is fixed rather than taken from the palette, and matches the brows paletteOf
    // gives Cap fighters.
    const Path tufts = locksPath({{-1.02, -0.1}, {-1.12, 0.28}, {-0.9, 0.12}, {-0.92, 0.5}, {-0.72, 0.2},
                                  {-0.62, 0.46}, {-0.5, 0.08}, {-0.2, 0.3}, {-0.15, -0.1}},
                                 -0.6, 0.0, 0.25);
    // Because the tufts' colour is a literal, silhouette has to substitute kLockedShape here
    // itself.
    rimmedFill(cr, tufts, p.silhouette ? kLockedShape : hairColour, p, -1.1, -0.2, 0.04);
    const Path dome = [](cairo_t* c) {
        cairo_move_to(c, -1.06, 0.02);
        cairo_curve_to(c, -1.12, -0.75, -0.5, -1.22, 0.1, -1.19);
        cairo_curve_to(c, 0.6, -1.17, 0.97, -0.87, 0.99, -0.38);
        cairo_curve_to(c, 0.5, -0.3, -0.4, -0.2, -1.06, 0.02);
        cairo_close_path(c);
    };
    // The brim's shadow is laid before the dome, so the dome then covers its upper part and only
    // the band over the forehead remains.
    if (!p.silhouette)  // the brim's shadow across the forehead
        insideOf(cr, head, [&] {
            cairo_move_to(cr, -1.2, -0.1);
            cairo_curve_to(cr, -0.3, -0.3, 0.5, -0.4, 1.2, -0.45);
            cairo_line_to(cr, 1.2, -0.18);
            cairo_curve_to(cr, 0.5, -0.12, -0.3, -0.04, -1.2, 0.1);
            cairo_close_path(cr);
            setSource(cr, darker(p.skin, 0.45), 0.45);
            cairo_fill(cr);
        });
    // The cap's crown takes p.hair, so a Cap fighter's hair colour is the cap's colour.
    rimmedFill(cr, dome, p.hair, p, -1.1, 1.0, 0.07);
    const Path brim = [](cairo_t* c) {
        cairo_move_to(c, 0.42, -0.36);
        cairo_curve_to(c, 0.9, -0.5, 1.4, -0.46, 1.66, -0.24);
        cairo_curve_to(c, 1.5, -0.12, 1.0, -0.13, 0.45, -0.24);
        cairo_close_path(c);
    };
    // A rim width of 0 gives the brim no rim strip; its gradient runs 0.4..1.7, across the brim's
    // own extent.
    rimmedFill(cr, brim, darker(p.hair, 0.3), p, 0.4, 1.7, 0.0);
    if (p.silhouette) return;
    // The panels' seams, the button and a disc badge on the front.
    strokePath(cr, [](cairo_t* c) {
        cairo_move_to(c, 0.1, -1.18);
        cairo_curve_to(c, 0.45, -0.95, 0.6, -0.6, 0.62, -0.34);
    }, darker(p.hair, 0.45), 0.035);
    strokePath(cr, [](cairo_t* c) {
        cairo_move_to(c, 0.1, -1.18);
        cairo_curve_to(c, -0.35, -0.95, -0.6, -0.5, -0.62, -0.12);
    }, darker(p.hair, 0.45), 0.035);
    cairo_new_path(cr);
    cairo_arc(cr, 0.1, -1.18, 0.08, 0, 2 * kPi);
    setSource(cr, p.trim);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 0.72, -0.7);
    cairo_scale(cr, 0.16, 0.14);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    setSource(cr, p.trim);
    // fill_preserve keeps the badge's ellipse so the same path can be stroked as its outline.
    cairo_fill_preserve(cr);
    setSource(cr, darker(p.hair, 0.4));
    cairo_set_line_width(cr, 0.03);
    cairo_stroke(cr);
    // Light along the dome's crown.
    strokePath(cr, [](cairo_t* c) {
        cairo_move_to(c, -0.55, -0.85);
        cairo_curve_to(c, -0.3, -1.05, 0.1, -1.1, 0.4, -1.0);
    }, lighter(p.hair, 0.45), 0.07, 0.6);
}

// The side lock is filled first so the main hair mass, drawn after, overlaps its upper end.
void drawSpikyHair(cairo_t* cr, const Palette& p) {
    // Bangs falling to the brows in front, locks swept back and up behind.
    const Path hair = locksPath({{1.0, -0.5}, {0.86, -0.06}, {0.7, -0.42}, {0.5, 0.0}, {0.34, -0.44},
                                 {0.1, -0.1}, {-0.08, -0.42}, {-0.22, 0.3}, {-0.42, -0.12}, {-0.7, 0.42},
                                 {-0.82, 0.0}, {-1.3, 0.26}, {-1.0, -0.4}, {-1.6, -0.36}, {-1.05, -0.78},
                                 {-1.4, -1.05}, {-0.62, -1.1}, {-0.55, -1.5}, {-0.06, -1.2}, {0.28, -1.52},
                                 {0.45, -1.12}, {1.0, -1.22}, {0.88, -0.85}, {1.26, -0.72}},
                                -0.05, -0.45, 0.22);
    // A long lock falling past the cheek in front of the ear.
    const Path sideLock = locksPath({{-0.3, -0.3}, {0.05, -0.2}, {-0.02, 0.45}, {-0.12, 0.95}, {-0.22, 0.4}},
                                    -0.6, 0.2, 0.15);
    rimmedFill(cr, sideLock, p.hair, p, -0.3, 0.1, 0.03);
    rimmedFill(cr, hair, p.hair, p, -1.5, 1.2, 0.07);
    if (p.silhouette) return;
    // Strands and gloss, so the mass reads as hair.
    const Rgb strand = darker(p.hair, 0.45), gloss = lighter(p.hair, 0.35);
    insideOf(cr, hair, [&] {
        // Each array holds a strand's start and end point; all six are added as subpaths and
        // stroked together at 0.8 alpha.
        for (const auto& [x0, y0, x1, y1] : {std::array{-0.1, -0.9, 0.5, -0.1}, std::array{-0.3, -0.8, 0.15, -0.15},
                                             std::array{-0.4, -0.9, -0.85, -0.1}, std::array{-0.5, -0.95, -1.25, -0.4},
                                             std::array{0.1, -0.95, 0.75, -0.3}, std::array{-0.3, -1.0, -0.45, -1.3}}) {
            cairo_move_to(cr, x0, y0);
            // The first handle sits at the midpoint nudged 0.1 forward and up, the second just
            // above the end point, so each strand bows and ends straight.
            cairo_curve_to(cr, (x0 + x1) / 2 + 0.1, (y0 + y1) / 2 - 0.1, x1, y1 - 0.1, x1, y1);
        }
        setSource(cr, strand, 0.8);
        cairo_set_line_width(cr, 0.035);
        cairo_stroke(cr);
        strokePath(cr, [](cairo_t* c) {
            cairo_move_to(c, -0.75, -0.75);
            cairo_curve_to(c, -0.45, -1.0, 0.05, -1.05, 0.45, -0.88);
        }, gloss, 0.06, 0.5);
        strokePath(cr, [](cairo_t* c) {
            cairo_move_to(c, -0.6, -0.6);
            cairo_curve_to(c, -0.35, -0.8, 0.0, -0.85, 0.3, -0.75);
        }, gloss, 0.04, 0.5);
    });
}

// The crop's lower edge dips to y 0.12 near the temple and rises again in front, which keeps the
// face clear.
void drawHeadband(cairo_t* cr, const Palette& p) {
    // Close-cropped hair with a flat top and a clean line at the temple.
    const Path crop = [](cairo_t* c) {
        cairo_move_to(c, 0.9, -0.42);
        cairo_curve_to(c, 0.92, -0.85, 0.6, -1.14, 0.05, -1.15);
        cairo_curve_to(c, -0.55, -1.15, -1.02, -0.75, -1.02, -0.1);
        cairo_curve_to(c, -0.85, 0.1, -0.6, 0.1, -0.4, -0.05);
        cairo_curve_to(c, -0.25, 0.05, -0.12, 0.2, -0.05, 0.12);
        cairo_curve_to(c, 0.05, -0.1, 0.3, -0.3, 0.55, -0.34);
        cairo_close_path(c);
    };
    rimmedFill(cr, crop, p.hair, p, -1.1, 1.0, 0.07);
    if (!p.silhouette)
        insideOf(cr, crop, [&] {  // the crop's sheen on the crown
            strokePath(cr, [](cairo_t* c) {
                cairo_move_to(c, -0.7, -0.75);
                cairo_curve_to(c, -0.4, -1.0, 0.1, -1.05, 0.5, -0.9);
            }, lighter(p.hair, 0.35), 0.09, 0.6);
        });
    // The band round the brow, knotted behind with two tails in the wind.
    const Path tails = [](cairo_t* c) {
        // Two closed tails in one path, so they are filled and outlined in one rimmedFill; they go
        // down before the band, which then covers their roots.
        cairo_move_to(c, -0.95, -0.3);
        cairo_curve_to(c, -1.3, -0.45, -1.6, -0.2, -2.0, -0.35);
        cairo_curve_to(c, -1.75, -0.05, -1.4, -0.12, -1.0, -0.08);
        cairo_close_path(c);
        cairo_move_to(c, -0.98, -0.12);
        cairo_curve_to(c, -1.3, 0.05, -1.5, 0.35, -1.85, 0.4);
        cairo_curve_to(c, -1.55, 0.5, -1.3, 0.3, -0.96, 0.04);
        cairo_close_path(c);
    };
    rimmedFill(cr, tails, darker(p.trim, 0.15), p, -2.0, -0.9, 0.05);
    const Path band = [](cairo_t* c) {
        cairo_move_to(c, 0.97, -0.5);
        cairo_curve_to(c, 0.4, -0.66, -0.4, -0.6, -1.02, -0.32);
        cairo_line_to(c, -1.0, -0.04);
        cairo_curve_to(c, -0.4, -0.3, 0.4, -0.36, 0.98, -0.22);
        cairo_close_path(c);
    };
    // The band spans the head from x -1.02 to 0.98 across the brow, over the crop's lower edge.
    rimmedFill(cr, band, p.trim, p, -1.0, 1.0, 0.05);
    if (p.silhouette) return;
    strokePath(cr, [](cairo_t* c) {
        cairo_move_to(c, 0.9, -0.42);
        cairo_curve_to(c, 0.4, -0.55, -0.4, -0.5, -0.95, -0.26);
    }, lighter(p.trim, 0.45), 0.045, 0.8);
    // The knot is a disc at the band's back end, where the tails start.
    cairo_new_path(cr);
    cairo_arc(cr, -0.98, -0.18, 0.11, 0, 2 * kPi);
    setSource(cr, darker(p.trim, 0.25));
    cairo_fill(cr);
}

// Fields are filled in declaration order: rim is the special colour, iris that colour mixed
// towards black by 0.45, brows fixed brown for Cap and a darker hair tone otherwise. Silhouette
// overwrites the colours drawn as fills; rim and iris stay, as rimmedFill and the skipped face
// painters make them unused then.
Palette paletteOf(const FigureLook& look, bool silhouette) {
    Palette p{look.skin, look.hair, look.shirt, look.trim, look.special, mix(look.special, {0, 0, 0}, 0.45),
              look.head == HeadStyle::Cap ? Rgb{70, 44, 30} : darker(look.hair, 0.1), silhouette};
    if (silhouette) p.skin = p.hair = p.shirt = p.trim = p.brows = kLockedShape;
    return p;
}

}  // namespace

// Everything is drawn in head radii about the head's centre: the context is moved there and scaled
// by r, with x negated when the fighter faces left. Order matters: costume, neck and jaw shadow,
// ear, head and face, then hair and headgear over the brow.
void drawBust(DrawKit& kit, FighterKind kind, int side, const BustPlacement& place, BustMood mood, bool silhouette) {
    const FigureLook look = fighterLook(kind, side);
    const Palette p = paletteOf(look, silhouette);
    const Build build = buildOf(look);
    const double r = place.headR;
    cairo_t* cr = kit.cr();
    cairo_save(cr);
    cairo_translate(cr, place.headX, place.headY);
    cairo_scale(cr, place.facesLeft ? -r : r, r);
    // Converts the placement's bottom to head radii below the head's centre: head at y 100, bottom
    // 220, radius 40 gives 3.
    const double bottom = (place.bottom - place.headY) / r;
    const bool shout = mood == BustMood::Shouting;
    // A shout throws the head back a little and squares the shoulders.
    cairo_save(cr);
    // place.shoulders widens only the torso; the neck below uses the unscaled bulk.
    drawCostume(cr, look, p, build.bulk * place.shoulders, bottom);
    const Path neck = neckPath(build.bulk);
    rimmedFill(cr, neck, darker(p.skin, 0.12), p, -0.6, 0.4, 0.06);
    if (!silhouette)
        insideOf(cr, neck, [&] {  // the jaw's shadow on the neck, following the jaw
            cairo_translate(cr, -0.05, 0.28);
            headPath(build)(cr);
            setSource(cr, darker(p.skin, 0.45), 0.55);
            cairo_fill(cr);
        });
    // The rotation comes after costume and neck are drawn, so it turns only the ear, head, face
    // and hair, by 0.06 radians about the head's centre.
    if (shout) cairo_rotate(cr, -0.06);
    drawEar(cr, p);
    const Path head = headPath(build);
    rimmedFill(cr, head, p.skin, p, -1.0, 1.0, 0.07);
    if (!silhouette) {
        shadeFace(cr, head, p);
        if (look.head == HeadStyle::SpikyHair) {  // a touch of colour on the cheek
            cairo_save(cr);
            cairo_translate(cr, 0.3, 0.45);
            cairo_scale(cr, 0.18, 0.09);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(cr);
            setSource(cr, {240, 110, 110}, 0.3);
            cairo_fill(cr);
        }
        const double open = shout ? 0.75 : 1.0;
        const bool lashes = look.head == HeadStyle::SpikyHair;
        // The near eye is set back and wider (0.36) than the far eye (0.24) for the three-quarter
        // turn.
        drawEye(cr, p, {0.18, 0.12, 0.36}, open, lashes);
        drawEye(cr, p, {0.7, 0.1, 0.24}, open, lashes);
        // Knit is 1 in a shout, 0 when smiling and 0.4 otherwise.
        drawBrows(cr, p, shout ? 1.0 : mood == BustMood::Smiling ? 0.0 : 0.4);
        drawNose(cr, p);
        drawMouth(cr, p, mood);
    }
    // Hair and headgear come last so they cover the top of the face and the brows; the cap needs
    // the head's path to clip its brim shadow.
    switch (look.head) {
    case HeadStyle::Cap: drawCap(cr, p, head); break;
    case HeadStyle::SpikyHair: drawSpikyHair(cr, p); break;
    case HeadStyle::Headband: drawHeadband(cr, p); break;
    }
    cairo_restore(cr);
    cairo_restore(cr);
}

void drawFighterBust(DrawKit& kit, FighterKind kind, int side, double x, double y, double w, double h, bool silhouette) {
    // The head radius is a fifth of the cell's shorter side: a 200 by 150 cell gives 30, with the
    // head's centre 52% across and 36% down and the bust's bottom on the cell's lower edge.
    const double r = std::min(w, h) * 0.2;
    // Only headX, headY, headR and bottom are given, so the placement's other fields keep their
    // defaults; the mood is always Determined.
    drawBust(kit, kind, side, {x + w * 0.52, y + h * 0.36, r, y + h}, BustMood::Determined, silhouette);
}
