// The figure family's pictures: fighters, cut-in portraits, the disc, the
// shadow, the catch marker and the referee.
#include "tools/datagen/cell_painters.h"
#include "tools/datagen/figure_art.h"
#include "tools/datagen/placeholder_art.h"

// Sends the figure family's subjects to their painters and returns true once painted, or false
// without drawing for any other subject. The shadow is painted from the cell's sheet edges, disc
// and disc-smear cells share paintDiscCell, and referee poses and size marks share
// paintRefereeCell.
bool paintFigureCell(DrawKit& kit, const CellToPaint& cell) {
    switch (cell.look().subject) {
    case CellSubject::Shadow:
        paintSoftShadow(kit, cell.cell.left, cell.cell.top, cell.cell.right, cell.cell.bottom);
        return true;
    case CellSubject::FighterPose: paintFighterPose(kit, cell); return true;
    case CellSubject::CutInPortrait: paintCutInPortrait(kit, cell); return true;
    case CellSubject::Disc:
    case CellSubject::DiscSmear: paintDiscCell(kit, cell); return true;
    case CellSubject::CatchMarker: paintCatchMarker(kit, cell); return true;
    case CellSubject::RefereePose:
    case CellSubject::RefereeSizeMark: paintRefereeCell(kit, cell); return true;
    default: return false;
    }
}
