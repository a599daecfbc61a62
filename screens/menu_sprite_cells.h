#pragma once
// Collects the cells the menu screens draw, by slot, for the demo art. Each
// drawing file adds the cells of its own tables.
#include <map>
#include <vector>

#include "screens/menu_sprite.h"
#include "shell/sprite_registry.h"

class MenuCells {
public:
    // A cell in texels; either edge order (a mirrored source runs right to
    // left), and a column left of the image (a wrapped -1) counts as 0.
    void add(int slot, const TextureCell& cell);
    void add(const ScreenSprite& sprite) { add(sprite.slot, sprite.source); }
    const std::map<int, std::vector<SpriteCell>>& bySlot() const { return cells_; }

private:
    std::map<int, std::vector<SpriteCell>> cells_;
};

// Each drawing file's contribution.
void addTitleScreenCells(MenuCells& cells);
void addSelectScreenCells(MenuCells& cells);
void addVersusScreenCells(MenuCells& cells);
// The ending picture is returned apart: it is painted over the unused cells
// of its sheet that it overlaps.
void addEndingScreenCells(MenuCells& cells, SpriteCell& endingPicture);
void addSceneObjectCells(MenuCells& cells);
void addStaffRollCells(MenuCells& cells);
