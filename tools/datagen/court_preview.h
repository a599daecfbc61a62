#pragma once
// A court seen small, as the stage previews show it.
#include "tools/datagen/draw_kit.h"

// A stage type's court seen from the game's camera, filling the box.
void drawCourtPreview(DrawKit& kit, int stageType, double x, double y, double w, double h);
