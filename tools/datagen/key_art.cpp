/*
 * Paints the game's key art with cairo through a DrawKit: courtFloor and nightCourt build a night
 * court backdrop, curvedTrail, flyingDisc, confetti and trophy supply the props, and the three
 * key-art functions layer them with fighter busts from drawBust. Every painter draws straight into
 * the kit's cairo context, so what is drawn later covers what came before, and each key-art
 * function relies on that order. titleKeyArt, for example, lays the floor's shade after the busts
 * so it darkens their lower bodies. The helpers that make a gradient destroy it after filling, and
 * those that rotate or scale wrap that in cairo_save and cairo_restore.
 */
#include "tools/datagen/key_art.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/datagen/art_screens.h"
#include "tools/datagen/fighter_bust.h"
#include "world/player_record.h"

namespace screen_art {

void courtFloor(DrawKit& kit, double w, double h, const CourtFloor& floor) {
    // The far corners sit inside the width and the near corners overhang it. nightCourt's 0.26 and
    // 0.08 on an 800-wide picture put the far corners at 208 and 592 and the near ones at -64 and
    // 864, so the floor covers the picture's whole bottom edge.
    const double nearLeft = -floor.nearOverhang, nearRight = 1.0 + floor.nearOverhang;
    const double farLeft = floor.farEdge, farRight = 1.0 - floor.farEdge;
    kit.polygonPath({w * farLeft, floor.top, w * farRight, floor.top, w * nearRight, h, w * nearLeft, h});
    kit.setColour(floor.floor);
    cairo_fill(kit.cr());
    // The centre line runs straight down at half the width; each side line joins a far corner to
    // its near corner, so it lies on the floor's slanted edge. They are stroked after the fill so
    // they show on top of it.
    for (const auto& [x0, x1] : {std::pair{0.5, 0.5}, std::pair{farLeft, nearLeft}, std::pair{farRight, nearRight}})
        kit.strokeLine(w * x0, floor.top, w * x1, h, floor.lineWidth, floor.lines, 0.5);
}

// Layers run from back to front: sky, six lamps spaced 0.16 of the width apart from 0.1 to 0.9,
// then the crowd band, then the floor, which is painted last so it overlaps them.
void nightCourt(DrawKit& kit, double w, double h, double floorTop) {
    kit.verticalGradient(0, 0, w, h, kNight, kDusk);
    // The stands' lights and the crowd as a dark band under them.
    for (int lamp = 0; lamp < 6; ++lamp) kit.softGlow(w * (0.1 + lamp * 0.16), h * 0.05, 46, {120, 150, 255}, 0.3);
    // The band ends exactly at floorTop, so the floor's far edge meets its foot.
    kit.verticalGradient(0, floorTop - h * 0.12, w, h * 0.12, {14, 16, 40}, {22, 26, 58}, 0.8);
    courtFloor(kit, w, h, {.top = floorTop, .farEdge = 0.26, .nearOverhang = 0.08, .floor = {24, 52, 86},
                           .lines = {120, 170, 220}, .lineWidth = 3});
}

namespace {

// The disc's colours are shared by flyingDisc and the disc in the trophy; kTrail is shared by
// curvedTrail and flyingDisc's streak and glow.
constexpr Rgb kDiscFace{232, 236, 248};
constexpr Rgb kDiscStripe{200, 50, 50};
constexpr Rgb kTrail{170, 210, 255};

double radiansOf(double degrees) { return degrees * kPi / 180.0; }

// A point along a quadratic curve.
struct Point {
    double x, y;
};
// Quadratic Bézier with control point c: t = 0 gives a and t = 1 gives b. The curve bends towards
// c but does not pass through it; t = 0.5 gives 0.25a + 0.5c + 0.25b.
Point along(Point a, Point c, Point b, double t) {
    const double u = 1 - t;
    return {u * u * a.x + 2 * u * t * c.x + t * t * b.x, u * u * a.y + 2 * u * t * c.y + t * t * b.y};
}

// A streak of light along a curve, thin and faint at its start, full at its
// end where the disc is.
void curvedTrail(DrawKit& kit, Point from, Point bend, Point to, double width) {
    // The curve is drawn as 48 short capsules. Each is sized and faded by its far end t1, so the
    // streak grows towards `to`.
    constexpr int kSteps = 48;
    for (int i = 0; i < kSteps; ++i) {
        const double t0 = static_cast<double>(i) / kSteps, t1 = static_cast<double>(i + 1) / kSteps;
        const Point a = along(from, bend, to, t0), b = along(from, bend, to, t1);
        // Width runs from about 0.22 of `width` on the first segment to all of it on the last, and
        // opacity from just over 0.05 to 0.45.
        kit.capsule(a.x, a.y, b.x, b.y, width * (0.2 + 0.8 * t1), kTrail, 0.05 + 0.4 * t1 * t1);
    }
    // A second pass lays a white core a quarter as wide over the glow; it must follow the first
    // pass or the glow would cover it.
    for (int i = 0; i < kSteps; ++i) {
        const double t0 = static_cast<double>(i) / kSteps, t1 = static_cast<double>(i + 1) / kSteps;
        const Point a = along(from, bend, to, t0), b = along(from, bend, to, t1);
        kit.capsule(a.x, a.y, b.x, b.y, width * 0.25 * t1, {255, 255, 255}, 0.6 * t1);
    }
}


// Confetti: papers of several colours, sizes and turns, the same every run.
void confetti(DrawKit& kit, double w, double h, int pieces, uint32_t seed) {
    static constexpr Rgb kColours[] = {{255, 90, 90},  {90, 200, 255}, {255, 220, 80},
                                       {140, 255, 140}, {230, 130, 255}, {255, 255, 255}};
    // A linear congruential step that updates `seed` in place, with uint32 arithmetic wrapping.
    // Bits 8 to 23 become a fraction in [0, 1) scaled by `range`, so a given seed always yields
    // the same confetti.
    const auto next = [&seed](double range) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % 65536 / 65536.0 * range;
    };
    cairo_t* cr = kit.cr();
    for (int piece = 0; piece < pieces; ++piece) {
        // The draws are taken in a fixed order; reordering them changes every piece. Size falls in
        // 3 to 8 and squash in 0.3 to 1. Half a turn is enough, because a rectangle looks the same
        // after turning by pi.
        const double x = next(w), y = next(h), turn = next(kPi), size = 3 + next(5), squash = 0.3 + next(0.7);
        // Save and restore keep each piece's translate, rotate and scale from stacking onto the
        // next piece.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, turn);
        cairo_scale(cr, 1.0, squash);
        // The rectangle is centred on the translated origin, so the scale flattens it about its
        // own middle.
        kit.fillRect(-size, -size * 0.6, size * 2, size * 1.2, kColours[piece % 6], 0.9);
        cairo_restore(cr);
    }
}

// Measurements are for scale 1, with the rim at `top`. The handles are stroked first: their rings,
// centred 64 from the middle with radius 22, reach in to 42, and the 62-wide cup then covers their
// inner halves.
void trophy(DrawKit& kit, double cx, double top, double scale) {
    cairo_t* cr = kit.cr();
    const Rgb gold = kGold, deep{190, 130, 30};
    const auto cupPath = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 62 * scale, top);
        cairo_line_to(cr, cx + 62 * scale, top);
        cairo_curve_to(cr, cx + 62 * scale, top + 70 * scale, cx + 28 * scale, top + 95 * scale, cx, top + 95 * scale);
        cairo_curve_to(cr, cx - 28 * scale, top + 95 * scale, cx - 62 * scale, top + 70 * scale, cx - 62 * scale, top);
        cairo_close_path(cr);
    };
    for (const double side : {-1.0, 1.0}) {  // handles
        cairo_new_path(cr);
        cairo_arc(cr, cx + side * 64 * scale, top + 30 * scale, 22 * scale, 0, 2 * kPi);
        kit.setColour(deep);
        cairo_set_line_width(cr, 9 * scale);
        cairo_stroke(cr);
    }
    cupPath();
    // A horizontal sheen: the deep colour at both edges, a pale highlight at 35% and gold at 60%
    // of the cup's width.
    cairo_pattern_t* shine = cairo_pattern_create_linear(cx - 62 * scale, 0, cx + 62 * scale, 0);
    cairo_pattern_add_color_stop_rgb(shine, 0, deep.r / 255.0, deep.g / 255.0, deep.b / 255.0);
    cairo_pattern_add_color_stop_rgb(shine, 0.35, 1.0, 0.95, 0.7);
    cairo_pattern_add_color_stop_rgb(shine, 0.6, gold.r / 255.0, gold.g / 255.0, gold.b / 255.0);
    cairo_pattern_add_color_stop_rgb(shine, 1, deep.r / 255.0, deep.g / 255.0, deep.b / 255.0);
    cairo_set_source(cr, shine);
    // The path is preserved so the same outline can be stroked dark after the fill.
    cairo_fill_preserve(cr);
    // The context holds its own reference to the source pattern, so dropping ours here leaves the
    // fill unaffected.
    cairo_pattern_destroy(shine);
    kit.setColour({90, 60, 10});
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // A dark ellipse across the rim reads as the cup's opening; the disc is then drawn 2 units
    // above it.
    kit.fillEllipse(cx, top, 62 * scale, 10 * scale, {120, 80, 20});
    // A disc resting in the cup, and the stem and foot.
    kit.fillEllipse(cx, top - 2 * scale, 34 * scale, 9 * scale, kDiscFace);
    kit.fillEllipse(cx, top - 2 * scale, 16 * scale, 4 * scale, kDiscStripe);
    // The stem starts at 92, inside the bowl's foot at 95, and the two plates begin at 120 and
    // 138, inside the parts above them, so no seams show.
    kit.fillRect(cx - 10 * scale, top + 92 * scale, 20 * scale, 30 * scale, deep);
    kit.fillRoundedRect(cx - 46 * scale, top + 120 * scale, 92 * scale, 20 * scale, 4 * scale, gold);
    kit.fillRoundedRect(cx - 56 * scale, top + 138 * scale, 112 * scale, 16 * scale, 4 * scale, {70, 50, 30});
}

}  // namespace

void gameName(DrawKit& kit, const char* words, double x, double y, double w, double h, double size) {
    // The shadow is a copy of the style offset down and right by size/20 (3.9 px at size 78). Its
    // outline is its own colour, so it reads as one solid shape behind the gold letters.
    TextStyle shadow = wordsStyle(size, {60, 20, 10}, size / 14);
    shadow.outline = shadow.colour;
    shadow.letterSpacingPx = size / 10;
    TextStyle style = shadow;
    style.colour = kGold;
    style.outline = kInk;
    kit.text(words, x + size / 20, y + size / 20, w, h, shadow);
    kit.text(words, x, y, w, h, style);
}

void flyingDisc(DrawKit& kit, double x, double y, double radius, double heading, double trail) {
    const double a = radiansOf(heading);
    // Unit vector pointing back along the flight.
    const double bx = -std::cos(a), by = -std::sin(a);  // backwards along the flight
    cairo_t* cr = kit.cr();
    if (trail > 0) {
        // Perpendicular to the flight, used to give the streak's base its width.
        const double px = -by, py = bx;  // across the flight
        // A triangle 0.7 of the radius wide at the disc, narrowing to a point `trail` pixels
        // behind; a trail of zero or less draws no streak.
        kit.polygonPath({x + px * radius * 0.35, y + py * radius * 0.35, x + bx * trail, y + by * trail,
                         x - px * radius * 0.35, y - py * radius * 0.35});
        cairo_pattern_t* fade = cairo_pattern_create_linear(x, y, x + bx * trail, y + by * trail);
        cairo_pattern_add_color_stop_rgba(fade, 0, kTrail.r / 255.0, kTrail.g / 255.0, kTrail.b / 255.0, 0.7);
        cairo_pattern_add_color_stop_rgba(fade, 1, kTrail.r / 255.0, kTrail.g / 255.0, kTrail.b / 255.0, 0);
        cairo_set_source(cr, fade);
        cairo_fill(cr);
        cairo_pattern_destroy(fade);
    }
    kit.softGlow(x, y, radius * 1.8, kTrail, 0.45);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The disc tilts by only a quarter of its heading; a heading of -28 degrees gives -7.
    cairo_rotate(cr, a * 0.25);
    // A dark ellipse set 0.12 of the radius below the face shows the disc's thickness; the
    // flattened face, its red ring and an upper-left highlight follow.
    kit.fillEllipse(0, radius * 0.12, radius, radius * 0.4, {40, 40, 60});
    kit.fillEllipse(0, 0, radius, radius * 0.38, kDiscFace);
    kit.ellipsePath(0, 0, radius * 0.62, radius * 0.23);
    kit.setColour(kDiscStripe);
    cairo_set_line_width(cr, radius * 0.1);
    cairo_stroke(cr);
    kit.fillEllipse(-radius * 0.3, -radius * 0.12, radius * 0.3, radius * 0.08, {255, 255, 255}, 0.9);
    cairo_restore(cr);
}

void titleKeyArt(DrawKit& kit, const char* name, double w, double h) {
    nightCourt(kit, w, h, h * 0.62);
    kit.softGlow(w / 2, h * 0.48, 260, {90, 110, 220}, 0.35);
    // The three, J and C turned in towards D in the middle.
    drawBust(kit, Fighter::J, 0, {w * 0.22, h * 0.52, 44, h}, BustMood::Determined);
    drawBust(kit, Fighter::C, 0, {w * 0.78, h * 0.52, 44, h, true}, BustMood::Determined);
    drawBust(kit, Fighter::D, 0, {w * 0.5, h * 0.47, 50, h}, BustMood::Determined);
    // The floor's shade rises over their bodies.
    cairo_pattern_t* ground = cairo_pattern_create_linear(0, h * 0.62, 0, h * 0.8);
    // The shade fades from clear at the floor's top to 0.9 opacity at 0.8 of the height. Below
    // that, cairo's default pad extend keeps it at 0.9 to the bottom.
    cairo_pattern_add_color_stop_rgba(ground, 0, 0.02, 0.03, 0.1, 0);
    cairo_pattern_add_color_stop_rgba(ground, 1, 0.02, 0.03, 0.1, 0.9);
    cairo_rectangle(kit.cr(), 0, h * 0.62, w, h * 0.38);
    cairo_set_source(kit.cr(), ground);
    cairo_fill(kit.cr());
    cairo_pattern_destroy(ground);
    // The name, and a disc that has swept in under it from the left.
    gameName(kit, name, 20, h * 0.04, w - 40, h * 0.2, 78);
    // The curved streak ends just before the disc, so the disc itself is drawn with no trail of
    // its own.
    curvedTrail(kit, {w * 0.02, h * 0.36}, {w * 0.45, h * 0.3}, {w * 0.86, h * 0.2}, 16);
    flyingDisc(kit, w * 0.88, h * 0.195, 26, -28, 0);
    kit.text("FLYING DISC SHOWDOWN", 0, h * 0.235, w, 26, wordsStyle(19, {200, 220, 255}, 1.5));
}

void logoKeyArt(DrawKit& kit, const char* name, double w, double h) {
    // A title card from edge to edge: a night-blue band between gold rules,
    // the court's lines running away under the name, and a disc sweeping
    // across the card on a streak of light.
    constexpr double kRule = 3;
    // The gold fill, then a dark band inset by kRule, leave gold rules at the top and bottom. The
    // gradient is inset one pixel more, leaving a dark line between gold and blue.
    kit.fillRect(0, 0, w, h, kGold);
    kit.fillRect(0, kRule, w, h - 2 * kRule, {70, 50, 14});
    kit.verticalGradient(0, kRule + 1, w, h - 2 * kRule - 2, {26, 34, 96}, {6, 8, 30});
    for (int line = -6; line <= 6; ++line)
        kit.strokeLine(w / 2 + line * 46, kRule, w / 2 + line * 110, h - kRule, 1.5, {90, 120, 220}, 0.22);
    kit.softGlowEllipse(w / 2, h / 2, w * 0.36, h * 0.7, {80, 100, 220}, 0.45);
    curvedTrail(kit, {w * 0.1, h * 0.8}, {w * 0.5, h * 0.98}, {w * 0.87, h * 0.36}, 12);
    // The game's badge at the left: a gold ring round a disc in flight.
    const double badgeX = h * 0.95, badgeR = h / 2 - kRule - 2;
    kit.fillEllipse(badgeX, h / 2, badgeR, badgeR, kGold);
    kit.fillEllipse(badgeX, h / 2, badgeR - 3, badgeR - 3, {150, 30, 30});
    kit.fillEllipse(badgeX, h / 2, badgeR - 7, badgeR - 7, {20, 26, 80});
    flyingDisc(kit, badgeX + 2, h / 2 + 2, badgeR * 0.62, -20, badgeR * 0.8);
    // The name's box runs from 8 px past the badge to 0.82 of the width, leaving room for the
    // small disc at 0.89.
    gameName(kit, name, badgeX + badgeR + 8, 2, w * 0.82 - badgeX - badgeR, h - 4, 50);
    flyingDisc(kit, w * 0.89, h * 0.34, 17, -25, 0);
}

void endingKeyArt(DrawKit& kit, const char* heading, double w, double h) {
    kit.verticalGradient(0, 0, w, h, {12, 16, 50}, {60, 20, 60});
    kit.softGlow(w / 2, h * 0.42, 260, {255, 200, 90}, 0.35);
    for (int ray = 0; ray < 12; ++ray) {  // light fanning up behind the cup
        // Angles run from 1.08 pi to 1.85 pi. With y pointing down their sines are negative, so
        // every ray leans up from (w/2, 0.6h), 0.7 of the width long.
        const double a = kPi * (1.08 + ray * 0.07);
        kit.capsule(w / 2, h * 0.6, w / 2 + std::cos(a) * w * 0.7, h * 0.6 + std::sin(a) * w * 0.7, 26,
                    {255, 220, 140}, 0.07);
    }
    // The back confetti is confined to the top 85% and drawn before the busts and podium, so they
    // cover it.
    confetti(kit, w, h * 0.85, 90, 0x2F6B1D3u);
    // D is drawn first and highest, so J and C overlap it.
    drawBust(kit, Fighter::D, 0, {w * 0.5, h * 0.31, 46, h}, BustMood::Smiling);
    drawBust(kit, Fighter::J, 0, {w * 0.2, h * 0.43, 46, h}, BustMood::Smiling);
    drawBust(kit, Fighter::C, 0, {w * 0.78, h * 0.43, 46, h, true}, BustMood::Smiling);
    // The podium in front of them, the cup on it.
    kit.fillRect(w / 2 - 130, h * 0.74, 260, h * 0.26, {70, 70, 110});
    kit.fillRect(w / 2 - 130, h * 0.74, 260, 8, {150, 150, 200});
    trophy(kit, w / 2, h * 0.44, 1.0);
    // A different seed keeps this front layer from repeating the back layer's pattern.
    confetti(kit, w, h * 0.2, 24, 0x51A7C3u);  // a few pieces in front, above the faces
    // The words keep off the picture's right edge, where the credit lines
    // run under it.
    kit.text(heading, 40, h * 0.03, w - 90, 56, wordsStyle(42, kGold, 3));
    kit.text("CHAMPION OF THE VORN TRIAL", 40, h * 0.85, w - 90, 40, wordsStyle(24, kWhite, 2));
}

}  // namespace screen_art
