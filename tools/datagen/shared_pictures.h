#pragma once
// Pictures more than one family draws: the fighter's bust (cut-ins, the
// select screen's portraits) and a court seen small (stage previews).
#include "tools/datagen/draw_kit.h"

// The fighter's head and shoulders in its colours filling the box (x, y, w,
// h); `kind` 1 J, 2 C, 3 D; side 1 the lighter palette; `silhouette` draws
// it as a dark locked shape.
void drawFighterBust(DrawKit& kit, int kind, int side, double x, double y, double w, double h,
                     bool silhouette = false);
// A stage type's court seen from the game's camera, filling the box.
void drawCourtPreview(DrawKit& kit, int stageType, double x, double y, double w, double h);
