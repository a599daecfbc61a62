// The effect family's pictures.
#include "tools/datagen/cell_painters.h"

bool paintEffectCell(DrawKit&, const CellToPaint&) { return false; }
