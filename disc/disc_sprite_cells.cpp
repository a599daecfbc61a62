// The disc pack's cells for the demo art, taken from the disc's run tables.
#include <algorithm>

#include "disc/disc_drawing.h"
#include "shell/graphics_pack.h"
#include "shell/sprite_registry.h"

namespace {

// A mirrored cell one pixel left of a plain cell of its run shows that
// cell's picture (the mirror samples one column to the left): its look says
// so, and the plain cell paints the pixels.
constexpr int kShiftedMirror = 1;

bool isShiftedMirror(const DiscRunTable& table, const DiscRunCell& cell) {
    if (!cell.mirrored) return false;
    return std::any_of(table.cells.begin(), table.cells.end(), [&](const DiscRunCell& c) {
        return !c.mirrored && c.left == cell.left + 1 && c.right == cell.right + 1 && c.top == cell.top &&
               c.bottom == cell.bottom;
    });
}

void addRunCells(std::vector<SpriteCell>& cells, DiscCellRun run, CellSubject subject) {
    int label = 0;
    const DiscRunTable& table = discRunTable(run);
    const int count = static_cast<int>(table.cells.size());
    for (const DiscRunCell& cell : table.cells) {
        CellLook look = CellLook::of(subject, static_cast<int>(run)).frameOf(label, count);
        if (isShiftedMirror(table, cell)) look.inVariant(kShiftedMirror);
        const SpriteCell painted{cell.left, cell.top, cell.right, cell.bottom, label++, look};
        const bool known = std::any_of(cells.begin(), cells.end(), [&](const SpriteCell& c) {
            return c.left == painted.left && c.top == painted.top && c.right == painted.right &&
                   c.bottom == painted.bottom;
        });
        if (!known) cells.push_back(painted);
    }
}

}  // namespace

void addDiscSpriteCells(SpriteRegistry& registry) {
    std::vector<SpriteCell> disc;
    for (DiscCellRun run : {DiscCellRun::Spin, DiscCellRun::Tumble, DiscCellRun::Step4,
                            DiscCellRun::Flare55, DiscCellRun::Wobble, DiscCellRun::Settle,
                            DiscCellRun::Special, DiscCellRun::Corkscrew})
        addRunCells(disc, run, CellSubject::Disc);
    registry.add({kDiscSlot, "", SpriteRole::Disc, 0, 0, std::move(disc)});

    std::vector<SpriteCell> marker;
    addRunCells(marker, DiscCellRun::CatchMarker, CellSubject::CatchMarker);
    registry.add({kDiscSlot, "", SpriteRole::CatchMarker, 0, 0, std::move(marker)});
}
