#include "tools/datagen/fighter_cell_facing.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "shell/graphics_pack.h"

namespace {

// A cell's place: the left side's slot and its rectangle on the sheet.
using CellPlace = std::tuple<int, int, int, int, int>;

// How many frames of a side's drawing show a cell as it lies and mirrored.
struct FacingFrames {
    int plain = 0, mirrored = 0;
};

// The frames a row's step stays on screen: up to the next step, or to the
// end of a looping row's cycle. The last step of a row that does not loop
// holds until its state ends, which the table does not know: it counts once,
// as does each cell picked at random.
int framesShown(const SpriteRow& row, size_t i) {
    if (i + 1 < row.steps.size()) return std::max(1, row.steps[i + 1].from - row.steps[i].from);
    if (row.modulus != 0) return std::max(1, row.modulus - row.steps[i].from);
    return 1;
}

// Every state's row of a side, counted per state (a row several states draw
// counts for each), the right side's swapped rows included.
std::map<CellPlace, FacingFrames> facingFramesOf(const FighterSprites& sprites, int side) {
    std::map<CellPlace, FacingFrames> frames;
    const int offset = side * kRightSlotOffset;
    for (int state = 0; state < kSpriteStateCount; ++state) {
        const SpriteRow* row = sprites.row(state);
        if (row == nullptr) continue;
        const auto count = [&](const SpriteStep& step, int shown) {
            FacingFrames& use = frames[{step.slot - offset, step.u0, step.v0, step.u1, step.v1}];
            (step.uLeft > step.uRight ? use.mirrored : use.plain) += shown;
        };
        for (size_t i = 0; i < row->steps.size(); ++i) count(row->steps[i], framesShown(*row, i));
        for (const SpriteStep& step : row->randomSteps) count(step, 1);
    }
    return frames;
}

}  // namespace

bool cellDrawnMirrored(FighterKind kind, int side, int leftSlot, const SheetRect& cell) {
    const std::map<CellPlace, FacingFrames> facing = facingFramesOf(fighterSprites(kind, side), side);
    // A cell cut one pixel off another holds the same picture on the sheet,
    // so their frames count together.
    FacingFrames use;
    for (const auto& [place, frames] : facing) {
        const auto& [slot, left, top, right, bottom] = place;
        if (slot == leftSlot && sharePicture(cell, {left, top, right, bottom})) {
            use.plain += frames.plain;
            use.mirrored += frames.mirrored;
        }
    }
    // On a tie, the side's usual way: the right side mirrors the left's art.
    const bool usuallyMirrored = side == 1;
    return use.mirrored != use.plain ? use.mirrored > use.plain : usuallyMirrored;
}
