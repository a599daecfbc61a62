/*
 * Hands a described cell to each painting family in order until one paints it, so an earlier
 * family wins any subject two families share.
 */
#include "tools/datagen/cell_painters.h"

namespace {

using FamilyPainter = bool (*)(DrawKit&, const CellToPaint&);

constexpr FamilyPainter kFamilies[] = {
    paintFigureCell, paintCourtCell, paintEffectCell, paintHudCell, paintScreenCell,
};

}  // namespace

bool paintDescribedCell(DrawKit& kit, const CellToPaint& cell) {
    // Cells with an unknown subject are refused here, so no family ever sees them.
    if (cell.look().subject == CellSubject::Unknown) return false;
    for (FamilyPainter paint : kFamilies)
        if (paint(kit, cell)) return true;
    return false;
}
