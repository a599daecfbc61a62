// A super's cut-in portrait: the fighter mid-shout, head and shoulders, on a
// slanted band of speed lines in its special colour. The right side shows
// the same picture mirrored, so both sides paint it facing right. Every
// fighter's bust stands at the same place and size about the picture's
// anchor, whatever the picture's own size, so the three cut-ins match on
// screen.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "fighters/drawing/fighter_drawing_table.h"
#include "tools/datagen/figure_art.h"
#include "tools/datagen/figure_rig.h"
#include "tools/datagen/fighter_bust.h"

namespace {

// A fixed hash of a line's number: the same lines on every run.
uint32_t hashOf(uint32_t n) {
    n ^= n >> 16;
    n *= 0x7feb352dU;
    n ^= n >> 15;
    n *= 0x846ca68bU;
    n ^= n >> 16;
    return n;
}
double unitOf(uint32_t n) { return (hashOf(n) & 0xffffU) / 65535.0; }

// The head about the anchor, in screen pixels. While the portrait shows, the
// fighter that fires the super is drawn again over it, and the super's
// spokes, swirls and bursts turn about a point 40 pixels above its feet; a
// super is fired mostly near the centre line, high or low on the court.
// The face therefore stands high on the picture's trailing side, the part
// that rests over the fighter's own back court, clear of all of them; a
// fighter near the centre line lands on the band and the leading shoulder
// instead.
constexpr double kHeadRight = -96, kHeadUp = 200, kHeadRadius = 36;
// Shoulders a little broader than the fighter's build: the bust fills the
// picture's trailing side below the head.
constexpr double kShoulders = 1.15;
constexpr int kSpeedLines = 44;
// The band behind the head rises towards the leading edge, where its top
// meets the picture's top row: its faded top edge is never cut by the
// picture's own.
constexpr double kBandSlant = 0.18;
// The bust ends at the chest: it fades out between these depths below the
// head's centre, in head radii.
constexpr double kChestFadeFrom = 3.4, kChestFadeTo = 5.4;
// Texels over which the picture fades out at either side edge, so the band
// and a shoulder running past it dissolve instead of ending in a hard cut
// while the picture slides across the screen.
constexpr double kEdgeFade = 26;

// How much of a group a mask lets through at a point along its line (0 to 1).
struct MaskStop {
    double at, alpha;
};

// Puts a group down through a mask that runs along (x0, y0) to (x1, y1)
// through the stops, and lets the group go.
void putDownFading(cairo_t* cr, cairo_pattern_t* group, double x0, double y0, double x1, double y1,
                   std::initializer_list<MaskStop> stops) {
    cairo_pattern_t* fade = cairo_pattern_create_linear(x0, y0, x1, y1);
    for (const MaskStop& stop : stops) cairo_pattern_add_color_stop_rgba(fade, stop.at, 0, 0, 0, stop.alpha);
    cairo_set_source(cr, group);
    cairo_mask(cr, fade);
    cairo_pattern_destroy(fade);
    cairo_pattern_destroy(group);
}

}  // namespace

CutInFace cutInFace() { return {kHeadRight, kHeadUp, kHeadRadius}; }

void paintCutInPortrait(DrawKit& kit, const CellToPaint& cell) {
    const double w = cell.width(), h = cell.height();
    const CutInPicture& picture = fighterDrawing(cell.fighterKind)->cutIn;
    const double sx = picture.width / static_cast<double>(picture.quadWidth);
    const double sy = picture.height / static_cast<double>(picture.quadHeight);
    const double anchorX = -picture.quadLeft * sx, anchorY = -picture.quadTop * sy;
    const double headX = anchorX + kHeadRight * sx, headY = anchorY - kHeadUp * sy, r = kHeadRadius * sy;
    const FigureLook look = fighterLook(cell.fighterKind, cell.side);
    cairo_t* cr = kit.cr();
    // Everything is laid in a group first, then put down through a mask that
    // fades it out at the picture's side edges: no hard edge of the picture
    // crosses the screen, and what lies under it (a banner, the
    // court) shows through where its band and the bust thin out.
    cairo_push_group(cr);
    // The band: a slanted strip behind the head and shoulders, deep in the
    // special colour, its long edges fading out rather than cut.
    const double slant = std::atan(kBandSlant);
    const double bandTop = 0, bandHeight = r * 6.2;
    cairo_save(cr);
    cairo_translate(cr, w, bandTop);
    cairo_rotate(cr, -slant);
    cairo_translate(cr, -w, -bandTop);
    const Rgb deep = mix(darker(look.special, 0.68), {8, 8, 26}, 0.4);
    cairo_pattern_t* across = cairo_pattern_create_linear(0, bandTop, 0, bandTop + bandHeight);
    for (const auto& [at, alpha] : {std::pair{0.0, 0.0}, std::pair{0.14, 0.9}, std::pair{0.8, 0.9}, std::pair{1.0, 0.0}})
        cairo_pattern_add_color_stop_rgba(across, at, deep.r / 255.0, deep.g / 255.0, deep.b / 255.0, alpha);
    cairo_rectangle(cr, -w, bandTop, 3 * w, bandHeight);
    cairo_set_source(cr, across);
    cairo_fill(cr);
    cairo_pattern_destroy(across);
    // Speed lines along the band, fading towards its edges like the band.
    for (int i = 0; i < kSpeedLines; ++i) {
        const double t = 0.12 + 0.76 * unitOf(static_cast<uint32_t>(i * 3 + cell.fighterKind));
        const double y = bandTop + bandHeight * t;
        const double length = w * (0.25 + 0.5 * unitOf(static_cast<uint32_t>(i * 7 + 1)));
        const double start = -w * 0.1 + (w * 1.1 - length) * unitOf(static_cast<uint32_t>(i * 11 + 2));
        const double width = 2.0 + 4.0 * unitOf(static_cast<uint32_t>(i * 13 + 3));
        const Rgb colour = i % 3 == 0 ? lighter(look.special, 0.6) : look.special;
        const double edge = std::min(1.0, std::min(t - 0.1, 0.9 - t) * 6);
        kit.capsule(start, y, start + length, y, width, colour,
                    edge * (0.3 + 0.35 * unitOf(static_cast<uint32_t>(i * 17 + 4))));
    }
    cairo_restore(cr);
    kit.softGlow(headX - r * 0.3, headY, r * 2.4, look.special, 0.5);
    // The bust, down to the chest: below it the body fades into the band.
    cairo_push_group(cr);
    drawBust(kit, cell.fighterKind, cell.side, {headX, headY, r, h, false, kShoulders}, BustMood::Shouting);
    putDownFading(cr, cairo_pop_group(cr), 0, headY + r * kChestFadeFrom, 0, headY + r * kChestFadeTo,
                  {{0, 1}, {1, 0}});
    cairo_pattern_t* content = cairo_pop_group(cr);
    // The fade: whole over the picture, to nothing over the last texels of
    // either side edge.
    const double edge = kEdgeFade / w;
    putDownFading(cr, content, 0, 0, w, 0, {{0, 0}, {edge, 1}, {1 - edge, 1}, {1, 0}});
}
