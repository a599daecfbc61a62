// The generator paints each side's fighter cell mirrored exactly when that
// side shows it mirrored, so the figure faces the opponent as it is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "fighters/drawing/fighter_sprite_table.h"
#include "shell/graphics_pack.h"
#include "shell/sprite_registry.h"
#include "tools/datagen/fighter_cell_facing.h"

namespace {

using Place = std::tuple<int, int, int, int, int>;  // left side's slot, rectangle

struct Uses {
    bool plain = false, mirrored = false;
};

// How every state of a side draws each rectangle, read from the resolved rows.
std::map<Place, Uses> usesOf(FighterKind kind, int side) {
    std::map<Place, Uses> uses;
    const FighterSprites& sprites = fighterSprites(kind, side);
    for (int state = 0; state < kSpriteStateCount; ++state) {
        const SpriteRow* row = sprites.row(state);
        if (row == nullptr) continue;
        for (const std::vector<SpriteStep>* steps : {&row->steps, &row->randomSteps})
            for (const SpriteStep& step : *steps) {
                Uses& use = uses[{step.slot - side * kRightSlotOffset, step.u0, step.v0, step.u1, step.v1}];
                (step.uLeft > step.uRight ? use.mirrored : use.plain) = true;
            }
    }
    return uses;
}

bool overlaps(const SpriteCell& a, const SpriteCell& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

TEST(FighterFacingTest, ACellIsPaintedMirroredExactlyWhenItsSideDrawsItMirrored) {
    const FighterKind kinds[] = {Fighter::J, Fighter::C, Fighter::D};
    // Per side: cells drawn only mirrored, and only as they lie.
    int checked[2][2] = {};
    for (const FighterKind kind : kinds)
        for (int side = 0; side < 2; ++side) {
            const std::map<Place, Uses> uses = usesOf(kind, side);
            for (const SpriteSheetCells& sheet : spriteRegistry().sheets()) {
                if (sheet.role != SpriteRole::Fighter || sheet.fighterKind != kind || sheet.side != side) continue;
                const int slot = sheet.slot - side * kRightSlotOffset;
                for (const SpriteCell& cell : sheet.cells) {
                    // A cell cut one pixel off another shares its picture, and
                    // the way most of their frames draw it: left out here.
                    const bool alone = std::none_of(sheet.cells.begin(), sheet.cells.end(), [&](const SpriteCell& o) {
                        return &o != &cell && overlaps(o, cell);
                    });
                    const auto found = uses.find({slot, cell.left, cell.top, cell.right, cell.bottom});
                    if (!alone || found == uses.end() || found->second.plain == found->second.mirrored) continue;
                    const bool mirrored = found->second.mirrored;
                    EXPECT_EQ(cellDrawnMirrored(kind, side, slot, sheetRectOf(cell)), mirrored)
                        << "fighter kind " << kind << " side " << side << " slot " << slot << " cell " << cell.left
                        << "," << cell.top;
                    ++checked[side][mirrored ? 1 : 0];
                }
            }
        }
    // Each side has cells of both kinds: the left side mostly draws its cells
    // as they lie, the right mostly mirrored, and a few the other way.
    for (int side = 0; side < 2; ++side) {
        EXPECT_GT(checked[side][0], 0) << side;
        EXPECT_GT(checked[side][1], 0) << side;
    }
}
