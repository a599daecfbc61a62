// The menu screens' cells for the demo art, by system pack, each with what it
// shows.
#include "screens/menu_sprite_cells.h"

#include <algorithm>
#include <cmath>

#include "shell/graphics_pack.h"

// The index stored with a cell is the slot's cell count before the add, taken before the duplicate
// check.
void MenuCells::add(int slot, const TextureCell& cell, CellLook look) {
    std::vector<SpriteCell>& cells = cells_[slot];
    // Rounds to the nearest texel and clamps below at 0, so a wrapped -1 becomes 0 and 2040.6
    // becomes 2041.
    const auto texel = [](float v) { return std::max(0, static_cast<int>(std::lround(v))); };
    const SpriteCell painted{texel(std::min(cell.left, cell.right)), texel(std::min(cell.top, cell.bottom)),
                             texel(std::max(cell.left, cell.right)), texel(std::max(cell.top, cell.bottom)),
                             static_cast<int>(cells.size()), std::move(look)};
    // Duplicates are judged on the four rounded edges alone, so one rectangle under two looks or
    // two float sources keeps only the first.
    const bool known = std::any_of(cells.begin(), cells.end(), [&](const SpriteCell& c) {
        return c.left == painted.left && c.top == painted.top && c.right == painted.right &&
               c.bottom == painted.bottom;
    });
    if (!known) cells.push_back(painted);
}

// Each drawing file fills one shared MenuCells, which then yields one registry entry per slot; the
// ending picture gets its own entry afterwards, on slot 02.
void addMenuScreenSpriteCells(SpriteRegistry& registry) {
    MenuCells cells;
    SpriteCell endingPicture{};
    addTitleScreenCells(cells);
    addSelectScreenCells(cells);
    addVersusScreenCells(cells);
    addEndingScreenCells(cells, endingPicture);
    addSceneObjectCells(cells);
    addStaffRollCells(cells);
    for (const auto& [slot, slotCells] : cells.bySlot())
        registry.add({slot, packPathsForSlot(slot).front(), SpriteRole::System, 0, 0, slotCells});
    // Added after the per-slot entries, and as a separate entry with paintedLast set, so that it
    // is painted over the slot 02 cells it overlaps.
    SpriteSheetCells ending{kSystemSlot02, packPathsForSlot(kSystemSlot02).front(), SpriteRole::System, 0, 0,
                            {endingPicture}};
    ending.paintedLast = true;
    registry.add(std::move(ending));
    // Runs after every cell is registered, pinning the size of the two packs that the stripe
    // columns depend on.
    for (const int slot : {kSystemSlot00, kSystemSlot01})
        registry.fixPackSize(packPathsForSlot(slot).front(), kSystemPackWidth, kSystemPackHeight);
}
