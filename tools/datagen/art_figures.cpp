// The figure family's pictures: fighters, cut-in portraits, the disc, the
// shadow, the catch marker and the referee.
#include "tools/datagen/cell_painters.h"
#include "tools/datagen/placeholder_art.h"

bool paintFigureCell(DrawKit& kit, const CellToPaint& cell) {
    switch (cell.look().subject) {
    case CellSubject::Shadow:
        paintSoftShadow(kit, cell.cell.left, cell.cell.top, cell.cell.right, cell.cell.bottom);
        return true;
    default: return false;
    }
}
