// The disc pack's cells for the demo art, taken from the disc's run tables.
#include <algorithm>

#include "disc/disc_drawing.h"
#include "shell/graphics_pack.h"
#include "shell/sprite_registry.h"

namespace {

void addRunCells(std::vector<SpriteCell>& cells, DiscCellRun run) {
    int label = 0;
    for (const DiscRunCell& cell : discRunTable(run).cells) {
        const SpriteCell painted{cell.left, cell.top, cell.right, cell.bottom, label++};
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
        addRunCells(disc, run);
    registry.add({kDiscSlot, "", SpriteRole::Disc, 0, 0, std::move(disc)});

    std::vector<SpriteCell> marker;
    addRunCells(marker, DiscCellRun::CatchMarker);
    registry.add({kDiscSlot, "", SpriteRole::CatchMarker, 0, 0, std::move(marker)});
}
