// Each court layer's cell: the part of the court scene its quad covers,
// mapped from the screen into the cell's pixels (mirrored where the layer
// row runs its columns backwards). The two side walls share one picture, as
// do the two wall shades: those are painted in the cell's own pixels.
#include "tools/datagen/court_layers.h"

#include <algorithm>
#include <cairo.h>

#include <utility>

#include "tools/datagen/court_scene.h"

namespace {

enum Layer : int {
    Backdrop = 0, TopWall, BottomWall, CentreStrip, TopShade, BottomShade, BarrierShade,
    RightEndFront, LeftEndFront, RightEndShade, RightEndBack, LeftEndBack, ScoreboardPanel,
};

constexpr double kKickboardAbove = 3, kKickboardBelow = 2;  // around the walls' feet
constexpr double kShadeDepth = 30;                          // screen pixels the wall shade reaches
constexpr double kWallShadeStrength = 0.35;
constexpr double kShadeColour = 0.5;  // the shade layers' vertex colour

// Screen pixels to the cell's pixels.
void mapScreenIntoCell(DrawKit& kit, const LayerFrame& f) {
    const StageLayer& l = *f.row;
    cairo_t* cr = kit.cr();
    cairo_translate(cr, l.uFirst - f.cellLeft, 0);
    cairo_scale(cr, (l.uSecond - l.uFirst) / (f.screen.right - f.screen.left),
                (l.vBottom - l.vTop) / (f.screen.bottom - f.screen.top));
    cairo_translate(cr, -f.screen.left, -f.screen.top);
}

// How many of the cell's rows one screen pixel takes.
double rowsPerPixel(const LayerFrame& f) { return (f.row->vBottom - f.row->vTop) / (f.screen.bottom - f.screen.top); }

// The row of a wall cell where the wall meets the court, as a layer places it.
double wallFootRow(const LayerFrame& f, double courtEdgeY) { return (courtEdgeY - f.screen.top) * rowsPerPixel(f); }

// One wall picture for both side walls: rail, glass, and a kickboard wide
// enough to stand on the court's edge wherever either wall puts it.
void paintWall(DrawKit& kit, const CourtPlan& plan, int width, int height) {
    const CourtColours& c = plan.colours;
    const double topFoot = wallFootRow(layerFrame(plan.stage, TopWall), plan.court.top);
    const double bottomFoot = wallFootRow(layerFrame(plan.stage, BottomWall), plan.court.bottom);
    const double boardTop = std::min(topFoot, bottomFoot) - kKickboardAbove;
    const double boardBottom = std::min<double>(height, std::max(topFoot, bottomFoot) + kKickboardBelow);
    const double rail = std::max(5.0, height / 12.0);
    kit.fillRect(0, rail, width, boardTop - rail, c.glass, 0.14);
    for (double x = 40; x < width + boardTop; x += 90)
        kit.strokeLine(x, rail + 2, x - (boardTop - rail) * 0.6, boardTop - 2, 5, {255, 255, 255}, 0.12);
    for (double x = 0; x <= width; x += 64) kit.strokeLine(x, rail, x, boardTop, 1.5, c.wallRail, 0.6);
    kit.fillRoundedRect(0, 0, width, rail, rail / 2, c.wallRail);
    kit.fillRect(0, rail - 2, width, 2, darker(c.wallRail, 0.3));
    kit.fillRect(0, boardTop, width, boardBottom - boardTop, c.wallBoard);
    for (int i = 0; 128 * i < width; ++i)
        kit.fillRect(128 * i + 8, boardTop + 2, 112, (boardBottom - boardTop) / 2, plan.colours.banners[i % 4], 0.7);
    kit.fillRect(0, boardBottom - 2, width, 2, darker(c.wallBoard, 0.5));
}

// Both wall shades in one picture: a band fading away from the wall's foot.
void paintWallShade(DrawKit& kit, ShadePaint how, const CourtPlan& plan, int width) {
    const LayerFrame f = layerFrame(plan.stage, TopShade);
    const double foot = wallFootRow(f, plan.court.top), depth = kShadeDepth * rowsPerPixel(f);
    paintShadeRamp(kit, how, {0, foot, static_cast<double>(width), depth, 0, foot, kWallShadeStrength, 0, foot + depth, 0});
}

void paintSceneLayer(DrawKit& kit, const CourtPlan& plan, int layer, const LayerFrame& f, ShadePaint how) {
    cairo_save(kit.cr());
    mapScreenIntoCell(kit, f);
    const LayerQuad& a = f.screen;
    const bool rearPostInFront = a.left > plan.court.left || a.right < plan.court.left;
    switch (layer) {
        case Backdrop:
            drawArena(kit, plan, a);
            drawCourtFloor(kit, plan);
            break;
        case CentreStrip: drawCentreBarrier(kit, plan, a); break;
        case BarrierShade: shadeBarrier(kit, how, plan, a); break;
        case RightEndShade: shadeRightGoalEnd(kit, how, plan, a); break;
        case LeftEndFront: drawGoalEnd(kit, plan, GoalEnd::Left, GoalPart::InFront, a, rearPostInFront); break;
        case RightEndFront: drawGoalEnd(kit, plan, GoalEnd::Right, GoalPart::InFront, a, rearPostInFront); break;
        case LeftEndBack: drawGoalEnd(kit, plan, GoalEnd::Left, GoalPart::Behind, a, rearPostInFront); break;
        case RightEndBack: drawGoalEnd(kit, plan, GoalEnd::Right, GoalPart::Behind, a, rearPostInFront); break;
        case ScoreboardPanel: drawScoreboardPanel(kit, plan, a); break;
        default: break;
    }
    cairo_restore(kit.cr());
}

}  // namespace

void paintShadeRamp(DrawKit& kit, ShadePaint how, const ShadeRamp& r) {
    // On the sheet the darkening blend reads a texel's grey level; over a
    // picture the same darkening is a black veil at half the strength.
    cairo_t* cr = kit.cr();
    cairo_pattern_t* p = cairo_pattern_create_linear(r.x0, r.y0, r.x1, r.y1);
    for (const auto& [at, a] : {std::pair{0.0, r.a0}, std::pair{1.0, r.a1}}) {
        if (how == ShadePaint::OnSheet)
            cairo_pattern_add_color_stop_rgb(p, at, a, a, a);
        else
            cairo_pattern_add_color_stop_rgba(p, at, 0, 0, 0, a * kShadeColour);
    }
    cairo_set_source(cr, p);
    cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

LayerFrame layerFrame(int stage, int layer) {
    const CourtPlan& plan = courtPlan(stage);
    const StageLayer& l = stageLayer(stage, layer);
    const LayerInputs level{0, 0, 0, plan.court.centreX, plan.court.barrier, 1};
    const int left = std::min(l.uFirst, l.uSecond), right = std::max(l.uFirst, l.uSecond);
    return {&l, left, l.vTop, right - left, l.vBottom - l.vTop, placeStageLayer(l, level)};
}

namespace {

// The mirrored goal ends sample one column beyond their cells: the first
// court's the backdrop's last column, the second court's the shades' first.
// Those columns are left empty, so nothing of them shows as a seam; each
// lies off the screen or at the faint edge of its own picture.
void clipAwayBorrowedEdges(DrawKit& kit, int layer, const LayerFrame& f, ShadePaint how) {
    cairo_t* cr = kit.cr();
    if (layer == Backdrop) {
        cairo_rectangle(cr, 0, 0, f.cellWidth - 1, f.cellHeight);
        cairo_clip(cr);
    } else if (f.row->look == LayerLook::Shade && how == ShadePaint::OnSheet) {
        cairo_rectangle(cr, 1, 1, f.cellWidth - 2, f.cellHeight - 2);
        cairo_clip(cr);
    }
}

void paintLayer(DrawKit& kit, const CourtPlan& plan, int layer, const LayerFrame& f, ShadePaint how) {
    switch (layer) {
        case TopWall:
        case BottomWall: paintWall(kit, plan, f.cellWidth, f.cellHeight); return;
        case TopShade:
        case BottomShade: paintWallShade(kit, how, plan, f.cellWidth); return;
        default: paintSceneLayer(kit, plan, layer, f, how); return;
    }
}

}  // namespace

void paintCourtLayer(DrawKit& kit, int stage, int layer, ShadePaint how) {
    const LayerFrame f = layerFrame(stage, layer);
    cairo_save(kit.cr());
    clipAwayBorrowedEdges(kit, layer, f, how);
    paintLayer(kit, courtPlan(stage), layer, f, how);
    cairo_restore(kit.cr());
}

void paintForegroundPiece(DrawKit& kit, int stage, int width, int) {
    // Turned a quarter either way in front of the court, the piece's top
    // rows run down the screen's edges; a low rail lies along them, clear of
    // the court's lines, and starts where it would cross the top wall.
    constexpr double kRailTop = 128, kRailBottom = 146, kRailStart = 70, kBaluster = 24;
    const CourtColours& c = courtPlan(stage).colours;
    const double length = width - kRailStart;
    kit.fillRect(kRailStart, kRailTop + 6, length, kRailBottom - kRailTop - 10, {0, 0, 0}, 0.25);
    for (double u = kRailStart + 6; u < width - 4; u += kBaluster)
        kit.fillRect(u, kRailTop + 4, 4, kRailBottom - kRailTop - 6, darker(c.frame, 0.2));
    kit.fillRoundedRect(kRailStart, kRailTop, length, 6, 3, c.frame);
    kit.fillRect(kRailStart, kRailTop + 1, length, 2, lighter(c.frame, 0.6));
    kit.fillRect(kRailStart, kRailBottom - 4, length, 4, darker(c.frame, 0.3));
}
