// A fighter's body cell: the figure in the pose of the cell's states and
// frame, standing where the row's quad puts the ground, at the size the
// fighter is drawn on screen, facing the opponent as its side draws the cell:
// the left side's opponent stands to its right, the right side's to its left,
// and a cell the side shows mirrored holds the figure turned the other way.
#include <algorithm>

#include "fighters/drawing/fighter_sprite_table.h"
#include "tools/datagen/figure_art.h"
#include "tools/datagen/figure_poses.h"

namespace {

constexpr int kKindJ = 1, kKindD = 3;
constexpr int kRightSide = 1;

SpriteFighter spriteFighter(int kind) {
    return kind == kKindJ ? SpriteFighter::J : kind == kKindD ? SpriteFighter::D : SpriteFighter::C;
}

struct ScreenBox {
    double left, top, right, bottom;
};

ScreenBox evaluate(const SpriteQuad& quad, int frame) {
    // On the ground (height 0, scale 1) at the cell's first frame.
    const auto edge = [&](const EdgeTerm& e) { return e.a + e.b + e.d * frame; };
    ScreenBox box{edge(quad.left), edge(quad.top), edge(quad.right), edge(quad.bottom)};
    if (quad.sized) box.right += box.left, box.bottom += box.top;
    return box;
}

// The row's step that shows this cell, or null.
const SpriteStep* stepOf(const SpriteRow& row, const SpriteCell& cell) {
    for (const std::vector<SpriteStep>* steps : {&row.steps, &row.randomSteps})
        for (const SpriteStep& step : *steps)
            if (step.u0 == cell.left && step.v0 == cell.top && step.u1 == cell.right && step.v1 == cell.bottom)
                return &step;
    return nullptr;
}

// How tall the fighter stands on screen: the top of its standing quad.
double standingHeight(const FighterSprites& sprites) {
    const SpriteRow* stand = sprites.row(0);
    if (!stand || stand->bodyQuads.empty()) return 80.0;
    return -evaluate(stand->bodyQuads[0], 0).top * 0.93;
}

}  // namespace

void paintFighterPose(DrawKit& kit, const CellToPaint& cell) {
    const CellLook& look = cell.look();
    const FighterSprites& sprites = fighterSprites(spriteFighter(cell.fighterKind), 0);
    const double w = cell.width(), h = cell.height();
    // Where the row's quad puts the anchor (the feet) in the cell; a cell the
    // row draws mirrored has it mirrored in the cell.
    double groundX = w / 2, groundY = h - 2, pxPerScreen = 1.0;
    const SpriteRow* row = sprites.row(look.id);
    const SpriteStep* step = row ? stepOf(*row, cell.cell) : nullptr;
    if (step && step->quad < static_cast<int>(row->bodyQuads.size())) {
        const ScreenBox box = evaluate(row->bodyQuads[static_cast<size_t>(step->quad)], std::max(step->from, 0));
        if (box.right - box.left > 1 && box.bottom - box.top > 1) {
            pxPerScreen = w / (box.right - box.left);
            groundX = -box.left / (box.right - box.left) * w;
            groundY = -box.top / (box.bottom - box.top) * h;
            if (step->uLeft > step->uRight) groundX = w - groundX;
        }
    }
    groundX = std::clamp(groundX, w * 0.2, w * 0.8);
    groundY = std::clamp(groundY, h * 0.3, h - 1.0);
    bool glow = false;
    const FigurePose pose = figurePoseFor(cell.fighterKind, look.id, look.frame, look.frames, glow);
    const bool opponentOnLeft = cell.side == kRightSide;
    const bool drawnMirrored = look.variant == kCellDrawnMirrored;
    const FigurePlacement place{groundX, groundY, standingHeight(sprites) * pxPerScreen, 1, 1, w - 1, h - 1,
                                opponentOnLeft != drawnMirrored};
    drawFigure(kit, fighterLook(cell.fighterKind, cell.side), pose, place, glow);
}
