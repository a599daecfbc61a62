// A court seen small: every layer of the court, painted by the very code that
// paints its cell, carried from the cell's pixels to where the layer lies on
// the screen and scaled into the box, in the order the passes draw them.
#include <cairo.h>

#include "stage/stage_passes.h"
#include "tools/datagen/court_layers.h"
#include "tools/datagen/court_preview.h"

namespace {

constexpr double kScreenWidth = 640, kScreenHeight = 480;
constexpr int kBackdrop = 0;

void paintLayerOnScreen(DrawKit& kit, int stage, int layer) {
    const LayerFrame f = layerFrame(stage, layer);
    const StageLayer& l = *f.row;
    cairo_t* cr = kit.cr();
    cairo_save(cr);
    cairo_translate(cr, f.screen.left, f.screen.top);
    cairo_scale(cr, (f.screen.right - f.screen.left) / (l.uSecond - l.uFirst),
                (f.screen.bottom - f.screen.top) / (l.vBottom - l.vTop));
    cairo_translate(cr, f.cellLeft - l.uFirst, 0);
    cairo_rectangle(cr, 0, 0, f.cellWidth, f.cellHeight);
    cairo_clip(cr);
    paintCourtLayer(kit, stage, layer, ShadePaint::OverPicture);
    cairo_restore(cr);
}

}  // namespace

void drawCourtPreview(DrawKit& kit, int stageType, double x, double y, double w, double h) {
    const int stage = stageType == 1 ? 1 : 0;
    cairo_t* cr = kit.cr();
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / kScreenWidth, h / kScreenHeight);
    paintLayerOnScreen(kit, stage, kBackdrop);
    for (const StageLayerStep& step : stageBackLayers()) paintLayerOnScreen(kit, stage, step.layer);
    for (const StageLayerStep& step : stageFrontLayers()) paintLayerOnScreen(kit, stage, step.layer);
    cairo_restore(cr);
}
