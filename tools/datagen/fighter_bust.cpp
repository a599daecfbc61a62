#include "tools/datagen/shared_pictures.h"

void drawFighterBust(DrawKit& kit, int kind, int side, double x, double y, double w, double h, bool silhouette) {
    const Rgb body = silhouette ? Rgb{24, 24, 32} : kind == 1 ? Rgb{40, 90, 220} : kind == 2 ? Rgb{230, 120, 30} : Rgb{150, 60, 200};
    const Rgb shade = side == 1 ? lighter(body, 0.4) : body;
    kit.fillEllipse(x + w / 2, y + h * 0.95, w * 0.45, h * 0.35, shade);
    kit.fillEllipse(x + w / 2, y + h * 0.4, w * 0.22, h * 0.25, silhouette ? shade : Rgb{240, 200, 160});
}
