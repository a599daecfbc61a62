#include "tools/datagen/shared_pictures.h"

void drawCourtPreview(DrawKit& kit, int stageType, double x, double y, double w, double h) {
    kit.fillRect(x, y, w, h, stageType == 0 ? Rgb{60, 110, 170} : Rgb{170, 110, 60});
    kit.strokeLine(x + w / 2, y, x + w / 2, y + h, 2, {240, 240, 240});
}
