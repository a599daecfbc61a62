// A super's cut-in portrait: the fighter's bust over speed lines in its
// special colour, the whole picture (the right side shows it mirrored).
#include <algorithm>
#include <cstdint>

#include "tools/datagen/figure_art.h"
#include "tools/datagen/figure_rig.h"
#include "tools/datagen/shared_pictures.h"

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

constexpr int kSpeedLines = 46;

}  // namespace

void paintCutInPortrait(DrawKit& kit, const CellToPaint& cell) {
    const double w = cell.width(), h = cell.height();
    const FigureLook look = fighterLook(cell.fighterKind, cell.side);
    // A band behind the bust, fading out at the top and bottom.
    kit.softGlowEllipse(w * 0.5, h * 0.5, w * 0.6, h * 0.42, darker(look.special, 0.35), 0.55);
    for (int i = 0; i < kSpeedLines; ++i) {
        const double y = h * (0.08 + 0.84 * unitOf(static_cast<uint32_t>(i * 3 + cell.fighterKind)));
        const double length = w * (0.3 + 0.6 * unitOf(static_cast<uint32_t>(i * 7 + 1)));
        const double start = -w * 0.1 + (w * 1.1 - length) * unitOf(static_cast<uint32_t>(i * 11 + 2));
        const double width = 1.5 + 5.0 * unitOf(static_cast<uint32_t>(i * 13 + 3));
        const Rgb colour = i % 3 == 0 ? Rgb{255, 255, 255} : lighter(look.special, 0.2);
        kit.capsule(start, y, start + length, y, width, colour, 0.35 + 0.4 * unitOf(static_cast<uint32_t>(i * 17 + 4)));
    }
    const double bustW = std::min(w, h * 0.85);
    drawFighterBust(kit, cell.fighterKind, cell.side, (w - bustW) / 2, h * 0.12, bustW, h * 0.88);
}
