#pragma once
// Which way a fighter's figure faces on its sheet: a cell one side draws both
// ways is painted for the way most of its frames show it.
#include "fighters/drawing/fighter_sprite_table.h"
#include "shell/sprite_registry.h"
#include "world/fighter_kind.h"

inline SheetRect sheetRectOf(const SpriteCell& cell) { return {cell.left, cell.top, cell.right, cell.bottom}; }

// Whether a side's sheet holds the cell's figure mirrored, so the side's
// drawing shows it facing the opponent. `leftSlot` is the left side's slot of
// the sheet.
bool cellDrawnMirrored(FighterKind kind, int side, int leftSlot, const SheetRect& cell);
