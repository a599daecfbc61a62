// A super's cut-in portrait: the fighter mid-shout on a slanted band of speed
// lines in its special colour. The right side shows the same picture
// mirrored, so both sides paint it facing right. Every fighter's bust stands
// at the same place and size about the picture's anchor, whatever the
// picture's own size, so the three cut-ins match on screen.
#include <algorithm>
#include <cstdint>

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

constexpr int kSpeedLines = 40;
// The head about the anchor, in screen pixels. The fighter is drawn again
// over its portrait wherever it stands, most often about the portrait's
// anchor or its own start mark below and behind it, and its burst of
// swirls, spokes and rings starts 40 pixels above its feet: the face stands
// high and toward the picture's leading edge, well clear of both, and the
// fighter lands on the shoulders instead.
constexpr double kHeadRight = 92, kHeadUp = 222, kHeadRadius = 50;
// The band's edges about the anchor, and its slant across the picture.
constexpr double kBandTop = -262, kBandBottom = 120, kBandSlant = 0.18;


}  // namespace

CutInFace cutInFace() { return {kHeadRight, kHeadUp, kHeadRadius}; }

void paintCutInPortrait(DrawKit& kit, const CellToPaint& cell) {
    const double w = cell.width(), h = cell.height();
    const CutInPicture& picture = fighterDrawing(cell.fighterKind)->cutIn;
    const double sx = picture.width / static_cast<double>(picture.quadWidth);
    const double sy = picture.height / static_cast<double>(picture.quadHeight);
    const double anchorX = -picture.quadLeft * sx, anchorY = -picture.quadTop * sy;
    const FigureLook look = fighterLook(cell.fighterKind, cell.side);
    const Rgb deep = mix(darker(look.special, 0.72), {10, 10, 30}, 0.4);
    // The band: dark enough that the face and the white of the lines read
    // against it, with a bright edge top and bottom.
    cairo_t* cr = kit.cr();
    const auto bandEdge = [&](double offset, double x) { return anchorY + offset - (x - anchorX) * kBandSlant; };
    kit.polygonPath({0, bandEdge(kBandTop, 0), w, bandEdge(kBandTop, w), w, bandEdge(kBandBottom, w), 0,
                     bandEdge(kBandBottom, 0)});
    kit.setColour(deep, 0.92);
    cairo_fill(cr);
    for (int i = 0; i < kSpeedLines; ++i) {
        const double across = unitOf(static_cast<uint32_t>(i * 3 + cell.fighterKind));
        const double length = w * (0.25 + 0.5 * unitOf(static_cast<uint32_t>(i * 7 + 1)));
        const double start = -w * 0.1 + (w * 1.1 - length) * unitOf(static_cast<uint32_t>(i * 11 + 2));
        const double y0 = bandEdge(kBandTop + 10 + (kBandBottom - kBandTop - 20) * across, start);
        const double width = 2.0 + 5.0 * unitOf(static_cast<uint32_t>(i * 13 + 3));
        const Rgb colour = i % 3 == 0 ? lighter(look.special, 0.6) : look.special;
        kit.capsule(start, y0, start + length, y0 - length * kBandSlant, width, colour,
                    0.25 + 0.35 * unitOf(static_cast<uint32_t>(i * 17 + 4)));
    }
    for (const double edge : {kBandTop, kBandBottom}) {
        kit.strokeLine(0, bandEdge(edge, 0), w, bandEdge(edge, w), 7, look.special);
        kit.strokeLine(0, bandEdge(edge, 0), w, bandEdge(edge, w), 2.5, lighter(look.special, 0.7));
    }
    // A glow of the special colour behind the head.
    const double headX = anchorX + kHeadRight * sx, headY = anchorY - kHeadUp * sy;
    cairo_save(cr);
    kit.polygonPath({0, bandEdge(kBandTop, 0), w, bandEdge(kBandTop, w), w, bandEdge(kBandBottom, w), 0,
                     bandEdge(kBandBottom, 0)});
    cairo_clip(cr);
    kit.softGlow(headX - kHeadRadius * 0.3 * sx, headY, kHeadRadius * 2.4 * sx, look.special, 0.55);
    cairo_restore(cr);
    drawBust(kit, cell.fighterKind, cell.side, {headX, headY, kHeadRadius * sy, h}, BustMood::Shouting);
}
