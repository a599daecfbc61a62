// Each fighter's palette and build, told apart at a glance: J slim in blue
// with a cap, C in orange with spiky hair, D broad in purple with a
// headband. The right side wears the lighter palette.
#include "tools/datagen/figure_rig.h"

namespace {

constexpr int kKindJ = 1, kKindD = 3;

const FigureLook kLookJ{{242, 204, 176}, {28, 60, 150}, {40, 96, 226}, {240, 240, 250}, {28, 36, 72},
                        {236, 236, 240}, {90, 220, 255}, HeadStyle::Cap, 0.9, 1.05};
const FigureLook kLookC{{226, 176, 132}, {46, 30, 26}, {236, 122, 30}, {255, 222, 80}, {70, 48, 40},
                        {210, 40, 40}, {255, 200, 60}, HeadStyle::SpikyHair, 1.0, 1.0};
const FigureLook kLookD{{164, 112, 82}, {30, 24, 28}, {140, 56, 196}, {230, 44, 70}, {44, 40, 56},
                        {250, 250, 250}, {230, 110, 255}, HeadStyle::Headband, 1.3, 0.95};

}  // namespace

FigureLook fighterLook(int kind, int side) {
    FigureLook look = kind == kKindJ ? kLookJ : kind == kKindD ? kLookD : kLookC;
    if (side == 1) {
        look.shirt = lighter(look.shirt, 0.38);
        look.trousers = lighter(look.trousers, 0.3);
        look.trim = lighter(look.trim, 0.2);
        if (look.head == HeadStyle::Cap) look.hair = lighter(look.hair, 0.35);
    }
    return look;
}
