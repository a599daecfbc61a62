#pragma once
// Collects the cells the menu screens draw, by slot, for the demo art. Each
// drawing file adds the cells of its own tables.
#include <map>
#include <utility>
#include <vector>

#include "screens/menu_sprite.h"
#include "shell/renderer_blend.h"
#include "shell/sprite_registry.h"

class MenuCells {
public:
    // A cell in texels; either edge order (a mirrored source runs right to
    // left), and a column left of the image (a wrapped -1) counts as 0.
    // `look` says what the cell shows; a cell added twice keeps its first look.
    void add(int slot, const TextureCell& cell, CellLook look);
    // A sprite's cell is drawn additively when its blend makes black leave
    // the picture alone, as the sprite row says.
    void add(const ScreenSprite& sprite, CellLook look) {
        if (blackLeavesPictureAlone(sprite.blend)) look.drawnAdditively();
        add(sprite.slot, sprite.source, std::move(look));
    }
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
