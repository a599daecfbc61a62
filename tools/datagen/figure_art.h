#pragma once
// The figure family's painters, one file each.
#include "tools/datagen/cell_painters.h"

void paintFighterPose(DrawKit& kit, const CellToPaint& cell);
void paintCutInPortrait(DrawKit& kit, const CellToPaint& cell);
void paintDiscCell(DrawKit& kit, const CellToPaint& cell);
void paintCatchMarker(DrawKit& kit, const CellToPaint& cell);
void paintRefereeCell(DrawKit& kit, const CellToPaint& cell);
