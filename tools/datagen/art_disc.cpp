// The disc's cells: a white flying disc with a dark rim, a red inner ring and
// a highlight, its marks turned by the spin frame; tumbling and settling
// cells tip it; flaming and special cells wrap it in a glow. The catch
// marker is a ring.
#include <algorithm>
#include <cmath>

#include "disc/disc_drawing.h"
#include "tools/datagen/figure_art.h"

namespace {

constexpr int kShiftedMirror = 1;  // painted by the plain cell one pixel right
constexpr int kMarks = 3;          // the disc's marks repeat every third of a turn

void drawDisc(DrawKit& kit, double cx, double cy, double r, double squash, double turn) {
    const double ry = r * squash;
    kit.fillEllipse(cx, cy, r, ry, {58, 40, 48});
    kit.fillEllipse(cx, cy, r * 0.86, ry * 0.86, {240, 240, 248});
    kit.fillEllipse(cx, cy, r * 0.6, ry * 0.6, {206, 44, 52});
    kit.fillEllipse(cx, cy, r * 0.46, ry * 0.46, {250, 246, 240});
    // Marks on the face that turn with the spin.
    for (int i = 0; i < kMarks; ++i) {
        const double a = turn + i * 2 * kPi / kMarks;
        const double x0 = cx + std::cos(a) * r * 0.62, y0 = cy + std::sin(a) * ry * 0.62;
        const double x1 = cx + std::cos(a + 0.5) * r * 0.78, y1 = cy + std::sin(a + 0.5) * ry * 0.78;
        kit.capsule(x0, y0, x1, y1, std::max(1.2, r * 0.12), {40, 70, 190});
    }
    kit.fillEllipse(cx, cy, r * 0.14, ry * 0.14, {206, 44, 52});
    // A highlight towards the top left.
    kit.capsule(cx - r * 0.55, cy - ry * 0.35, cx - r * 0.15, cy - ry * 0.68, std::max(1.0, r * 0.12),
                {255, 255, 255}, 0.85);
}

}  // namespace

void paintDiscCell(DrawKit& kit, const CellToPaint& cell) {
    const CellLook& look = cell.look();
    if (look.subject == CellSubject::Disc && look.variant == kShiftedMirror) return;
    // Cells shared with the disc smear show the one picture: start clean.
    cairo_t* cr = kit.cr();
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_restore(cr);

    const double w = cell.width(), h = cell.height();
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.4;
    const double phase = look.frames > 0 ? static_cast<double>(look.frame) / look.frames : 0.0;
    const auto run = static_cast<DiscCellRun>(look.subject == CellSubject::Disc ? look.id : 0);
    double squash = 0.86, turn = phase * 2 * kPi / kMarks;
    bool flames = false, special = false;
    if (look.subject == CellSubject::Disc) switch (run) {
        case DiscCellRun::Tumble:
        case DiscCellRun::Step4: squash = 0.2 + 0.7 * std::fabs(std::cos(phase * kPi)); break;
        case DiscCellRun::Wobble: squash = 0.35 + 0.25 * std::fabs(std::sin(phase * 2 * kPi)); break;
        case DiscCellRun::Settle: squash = 0.4; break;
        case DiscCellRun::Flare55:
        case DiscCellRun::Flare54:
        case DiscCellRun::Flicker: flames = look.frame > 0; break;
        case DiscCellRun::Special:
        case DiscCellRun::Corkscrew: special = true; break;
        default: break;
        }
    if (flames) {
        // Flames streaming round the disc, growing with the frame.
        kit.softGlow(cx, cy, r * 1.25, {255, 140, 30}, 0.9);
        for (int i = 0; i < 6; ++i) {
            const double a = turn * 2 + i * kPi / 3;
            kit.softGlow(cx + std::cos(a) * r * 0.8, cy + std::sin(a) * r * 0.8, r * 0.5, {255, 220, 90}, 0.8);
        }
    }
    if (special) {
        kit.softGlow(cx, cy, std::min(w, h) * 0.5, {120, 220, 255}, 0.9);
        kit.softGlow(cx, cy, r * 0.9, {255, 255, 255}, 0.6);
    }
    drawDisc(kit, cx, cy, special ? r * 0.85 : r, squash, turn);
}

void paintCatchMarker(DrawKit& kit, const CellToPaint& cell) {
    const CellLook& look = cell.look();
    const double w = cell.width(), h = cell.height();
    const double phase = look.frames > 0 ? static_cast<double>(look.frame) / look.frames : 0.0;
    const double r = std::min(w, h) * (0.36 + 0.08 * phase);
    // A ring on the court: dark edge, bright band, a softer inner ring.
    kit.setColour({40, 30, 10}, 0.7);
    kit.ellipsePath(w / 2, h / 2, r, r);
    cairo_set_line_width(kit.cr(), 6.0);
    cairo_stroke(kit.cr());
    kit.setColour({255, 230, 70});
    kit.ellipsePath(w / 2, h / 2, r, r);
    cairo_set_line_width(kit.cr(), 3.5);
    cairo_stroke(kit.cr());
    kit.setColour({255, 255, 220}, 0.8);
    kit.ellipsePath(w / 2, h / 2, r * 0.55, r * 0.55);
    cairo_set_line_width(kit.cr(), 1.5);
    cairo_stroke(kit.cr());
}
