#pragma once
// The generator's painters: each family draws the cells whose description
// (`CellLook`) is of its subjects, inside the cell (the kit's origin is the
// cell's top-left corner and nothing lands outside it).
#include <string>

#include "shell/sprite_registry.h"
#include "tools/datagen/draw_kit.h"
#include "world/fighter_kind.h"

struct CellToPaint {
    const SpriteSheetCells& sheet;
    const SpriteCell& cell;
    FighterKind fighterKind;  // the pack's fighter, or the sheet's; Fighter::None for none
    int side;         // 0 left, 1 right (the lighter palette)
    const std::string& pack;
    int width() const { return cell.right - cell.left; }
    int height() const { return cell.bottom - cell.top; }
    const CellLook& look() const { return cell.look; }
};

// Each returns false when the cell's subject is not of its family.
bool paintFigureCell(DrawKit& kit, const CellToPaint& cell);  // fighters, cut-ins, disc, shadow, referee
bool paintCourtCell(DrawKit& kit, const CellToPaint& cell);   // courts, crowd, scoreboard, lamps
bool paintEffectCell(DrawKit& kit, const CellToPaint& cell);  // effects, field objects, projectiles
bool paintHudCell(DrawKit& kit, const CellToPaint& cell);     // gauges, banners, pop-ups, marks
bool paintScreenCell(DrawKit& kit, const CellToPaint& cell);  // menus, scenes, ending, staff roll

// Tries every family in turn; false when none knows the cell's subject.
bool paintDescribedCell(DrawKit& kit, const CellToPaint& cell);
