// A fighter's body cell: the figure in the pose of the cell's states and
// frame, standing where the row's quad puts the ground, at the size the
// fighter is drawn on screen, facing the opponent as its side draws the cell:
// the left side's opponent stands to its right, the right side's to its left,
// and a cell the side shows mirrored holds the figure turned the other way.
#include <algorithm>

#include "fighters/drawing/fighter_sprite_table.h"
#include "shell/graphics_pack.h"
#include "tools/datagen/fighter_cell_facing.h"
#include "tools/datagen/fighter_hand_release.h"
#include "tools/datagen/figure_art.h"
#include "tools/datagen/figure_poses.h"

namespace {

constexpr int kRightSide = 1;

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

// What the cell's hand shows, from the frame counters its side draws it on:
// empty if any throwing state draws it on or after the disc leaves the hand,
// holding the disc if every throwing state that draws it does so before; and
// how far along its side of the release the first such state draws it.
HandPlacement handOf(const CellToPaint& cell, const FighterSprites& sprites) {
    constexpr int kOpenEnd = 1 << 20;  // a cell held until its state ends
    const SheetRect shown = sheetRectOf(cell.cell);
    HandPlacement hand;
    bool placed = false;
    for (int state = 0; state < kSpriteStateCount; ++state) {
        int goneFrom = 0;
        const SpriteRow* row = sprites.row(state);
        if (!row || !discGoneFromCounter(cell.fighterKind, state, goneFrom)) continue;
        const int slot = cell.sheet.slot;
        for (const SpriteStep& step : row->randomSteps)
            if (step.slot == slot && sharePicture(step.rect(), shown)) return {HandRule::Empty, -1.0};
        for (size_t i = 0; i < row->steps.size(); ++i) {
            const SpriteStep& step = row->steps[i];
            if (step.slot != slot || !sharePicture(step.rect(), shown)) continue;
            // A row picked by the counter's remainder comes round again while
            // its state runs on, as does the last cell of any row.
            const bool last = i + 1 == row->steps.size();
            const int end = row->modulus != 0 || last ? kOpenEnd : row->steps[i + 1].from;
            const int lastFrom = row->steps.back().from;
            if (end > goneFrom) {
                // A state whose disc is never in the hand keeps its run's spread.
                if (goneFrom == 0 || row->modulus != 0) return {HandRule::Empty, -1.0};
                const double along =
                    lastFrom > goneFrom ? std::max(0, step.from - goneFrom) / double(lastFrom - goneFrom) : 0.0;
                return {HandRule::Empty, along};
            }
            if (!placed) hand = {HandRule::HoldsDisc, std::max(step.from, 0) / static_cast<double>(goneFrom)};
            placed = true;
        }
    }
    return hand;
}

}  // namespace

void paintFighterPose(DrawKit& kit, const CellToPaint& cell) {
    const CellLook& look = cell.look();
    const FighterSprites& sprites = fighterSprites(cell.fighterKind, 0);
    const FighterSprites& sideSprites = fighterSprites(cell.fighterKind, cell.side);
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
    const FigurePose pose = figurePoseFor(cell.fighterKind, look.id, look.frame, look.frames, glow, handOf(cell, sideSprites));
    const bool opponentOnLeft = cell.side == kRightSide;
    const int leftSlot = cell.sheet.slot - cell.sheet.side * kRightSlotOffset;
    const bool drawnMirrored = cellDrawnMirrored(cell.fighterKind, cell.side, leftSlot, sheetRectOf(cell.cell));
    const FigurePlacement place{groundX, groundY, standingHeight(sprites) * pxPerScreen, 1, 1, w - 1, h - 1,
                                opponentOnLeft != drawnMirrored};
    drawFigure(kit, fighterLook(cell.fighterKind, cell.side), pose, place, glow);
}
