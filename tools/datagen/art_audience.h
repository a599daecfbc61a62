#pragma once
// The audience's figures.
#include "tools/datagen/draw_kit.h"

// Figure 1..17's animation cell (A = 0) filling a width x height cell.
void paintAudienceFigure(DrawKit& kit, int figure, int cell, int width, int height);
