// Each fighter's palette and build, told apart at a glance: J slim in blue
// with a cap, C in orange with spiky hair, D broad in purple with a
// headband. Each side has its own kit so a fighter facing itself is told
// apart too: the left side wears the fighter's colour, the right side an away
// kit that keeps the colour on its cap, trim or trousers, with a shirt far
// from any skin tone.
#include "tools/datagen/figure_rig.h"
#include "world/fighter_kind.h"

namespace {

// By side: skin, hair (J: the cap), shirt, trim, trousers, shoes, special glow.
const FigureLook kLooksJ[2] = {
    {{242, 204, 176}, {28, 60, 150}, {40, 96, 226}, {240, 240, 250}, {28, 36, 72},
     {236, 236, 240}, {90, 220, 255}, HeadStyle::Cap, 0.9, 1.05},
    {{242, 204, 176}, {36, 92, 220}, {238, 242, 250}, {36, 92, 220}, {44, 84, 176},
     {36, 44, 80}, {90, 220, 255}, HeadStyle::Cap, 0.9, 1.05},
};
const FigureLook kLooksC[2] = {
    {{226, 176, 132}, {46, 30, 26}, {236, 122, 30}, {255, 222, 80}, {70, 48, 40},
     {210, 40, 40}, {255, 200, 60}, HeadStyle::SpikyHair, 1.0, 1.0},
    {{226, 176, 132}, {46, 30, 26}, {40, 44, 52}, {248, 130, 30}, {236, 122, 30},
     {250, 246, 236}, {255, 200, 60}, HeadStyle::SpikyHair, 1.0, 1.0},
};
const FigureLook kLooksD[2] = {
    {{164, 112, 82}, {30, 24, 28}, {140, 56, 196}, {230, 44, 70}, {44, 40, 56},
     {250, 250, 250}, {230, 110, 255}, HeadStyle::Headband, 1.3, 0.95},
    {{164, 112, 82}, {30, 24, 28}, {184, 132, 218}, {235, 86, 107}, {107, 105, 116},
     {250, 250, 250}, {230, 110, 255}, HeadStyle::Headband, 1.3, 0.95},
};

}  // namespace

FigureLook fighterLook(FighterKind kind, int side) {
    const FigureLook* looks = kind == Fighter::J ? kLooksJ : kind == Fighter::D ? kLooksD : kLooksC;
    return looks[side == 1 ? 1 : 0];
}
