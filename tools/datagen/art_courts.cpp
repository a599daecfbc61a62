// The court family's pictures.
#include "tools/datagen/cell_painters.h"

bool paintCourtCell(DrawKit&, const CellToPaint&) { return false; }
