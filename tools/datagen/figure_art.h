#pragma once
// The figure family's painters, one file each.
#include "tools/datagen/cell_painters.h"

void paintFighterPose(DrawKit& kit, const CellToPaint& cell);
void paintCutInPortrait(DrawKit& kit, const CellToPaint& cell);

// Where every cut-in portrait paints the fighter's head: its centre right of
// (negative: behind) and above the portrait's anchor, and its radius, in
// screen pixels (the left side's picture; the right side's is its mirror).
struct CutInFace {
    double right, up, radius;
};
CutInFace cutInFace();
void paintDiscCell(DrawKit& kit, const CellToPaint& cell);
void paintCatchMarker(DrawKit& kit, const CellToPaint& cell);
void paintRefereeCell(DrawKit& kit, const CellToPaint& cell);
