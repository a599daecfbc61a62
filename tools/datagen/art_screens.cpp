// The screen family's pictures.
#include "tools/datagen/cell_painters.h"

bool paintScreenCell(DrawKit&, const CellToPaint&) { return false; }
