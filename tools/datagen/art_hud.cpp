// The HUD family's pictures.
#include "tools/datagen/cell_painters.h"

bool paintHudCell(DrawKit&, const CellToPaint&) { return false; }
