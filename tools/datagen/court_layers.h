#pragma once
// The layers of a court as pictures: each one painted in its own cell's
// pixels so that, placed where the stage's layer rows put it, it shows the
// part of the one court scene that lies there. The cells and the stage
// preview share this code.
#include <cstdint>

#include "stage/stage_sprites.h"
#include "tools/datagen/draw_kit.h"

// How a shade layer is painted: on the sheet as grey levels over black (the
// darkening blend halves the floor under white and leaves it under black),
// or straight over a picture as the darkening it will cause.
enum class ShadePaint : uint8_t { OnSheet, OverPicture };

// A shade's darkening of strength a0 at (x0, y0) running to a1 at (x1, y1)
// over the rectangle (x, y, w, h); outside the rectangle it leaves the cell
// transparent, which darkens nothing either.
struct ShadeRamp {
    double x, y, w, h;
    double x0, y0, a0, x1, y1, a1;
};
void paintShadeRamp(DrawKit& kit, ShadePaint how, const ShadeRamp& ramp);

// A layer's cell and where its quad lies with the camera level and nothing
// shaking.
struct LayerFrame {
    const StageLayer* row;
    int cellLeft, cellTop, cellWidth, cellHeight;
    LayerQuad screen;
};
LayerFrame layerFrame(int stage, int layer);

// Paints the layer with the kit's origin at its cell's top-left corner.
void paintCourtLayer(DrawKit& kit, int stage, int layer, ShadePaint shade);

// The stage's foreground piece, origin at its cell's top-left corner.
void paintForegroundPiece(DrawKit& kit, int stage, int width, int height);
