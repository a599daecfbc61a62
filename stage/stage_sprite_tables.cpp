// The stage's picture rows: audience figures, backdrops and layers of both
// courts, scoreboard digits and lamp cells, in pixels of their sheets.
#include <cassert>

#include "stage/stage_sprites.h"

namespace {

using A = FigureAnimation;

// clang-format off
// Three-cell figures step 76 (or 74) pixels per cell, five-cell ones 68.
constexpr AudienceFigure kFigures[kAudienceFigureCount] = {
    // anim         w    h     left right top bottom mirrorable
    {A::Still,      31, 107,    0,   32,   0, 108, false},  // 1
    {A::Still,      31, 101,   32,   64,   0, 102, false},  // 2
    {A::ThreeCells, 75, 151,   64,  140,   0, 152, true, 31, 76, {6, 12, 25}, {6, 12, 25}},  // 3
    {A::ThreeCells, 75, 151,  292,  368,   0, 152, true, 39, 76, {8, 16, 31}, {8, 16, 31}},  // 4
    // Figure 5 has a timing of its own when it is mirrored.
    {A::ThreeCells, 75, 151,  520,  596,   0, 152, true, 26, 76, {6, 12, 25}, {4, 8, 21}},   // 5
    {A::Still,      63, 142,  748,  812,   0, 143, true},   // 6
    {A::Still,      89, 127,  812,  902,   0, 128, true},   // 7
    {A::Still,      74, 135,    0,   75, 152, 288, true},   // 8
    {A::ThreeCells, 73, 127,   75,  149, 152, 280, true, 31, 74, {6, 12, 25}, {6, 12, 25}},  // 9
    {A::ThreeCells, 73, 127,  297,  371, 152, 280, true, 31, 74, {6, 12, 25}, {6, 12, 25}},  // 10
    {A::ThreeCells, 73, 127,  519,  593, 152, 280, true, 31, 74, {6, 12, 25}, {6, 12, 25}},  // 11
    {A::FiveCells,  67, 124,  210,  278, 280, 405, true, 175, 68, {}, {}, 120, 30, 15, 128, 171, 20, 10},  // 12
    {A::FiveCells,  67, 124,  550,  618, 280, 405, true, 225, 68, {}, {}, 160, 40, 20, 168, 221, 30, 15},  // 13
    {A::FiveCells,  67, 124,  210,  278, 405, 530, true, 145, 68, {}, {}, 100, 30, 15, 108, 141, 20, 10},  // 14
    {A::Still,     120, 133,  741,  862, 152, 285, true},   // 15
    {A::Still,     104, 174,    0,  105, 288, 463, true},   // 16
    {A::Still,     104, 174,  105,  210, 288, 463, true},   // 17
};

using X = LayerX;
using Y = LayerY;
using S = ShakeAxis;
using L = LayerLook;

// Row 0 is the backdrop. Height 0 takes the barrier box's height. Mirrored
// parts of the first court are shifted one texel left; the second court's
// are not.
constexpr StageLayer kLayers[kStageTypeCount][kStageLayerCount] = {
    {
        {X::Camera,     -141, Y::Camera,        -497, S::None, 922, 1023,    0,  923,   0, 1024, L::White},
        {X::Camera,       64, Y::BarrierTop,     -54, S::Y,    512,   63,  923, 1436,   0,   64, L::White},
        {X::Camera,       64, Y::BarrierBottom,  -41, S::Y,    512,   63,  923, 1436,   0,   64, L::WhiteWithAlpha},
        {X::CentreLine,   -3, Y::BarrierTop,     -20, S::X,      6,    0, 1143, 1150,  64,  350, L::White},
        {X::Camera,      -10, Y::BarrierTop,     -20, S::Y,    573,   99, 1150, 1724,  64,  164, L::Shade},
        {X::Camera,      -10, Y::BarrierBottom,  -20, S::Y,    573,   99, 1150, 1724,  64,  164, L::Shade},
        {X::CentreLine,  -23, Y::BarrierTop,       0, S::X,     23,    0, 1336, 1360, 164,  513, L::Shade},
        {X::Camera,      562, Y::Camera,          48, S::X,    219,  403, 1142,  922,  64,  468, L::White},
        {X::Camera,     -142, Y::Camera,          48, S::X,    219,  403,  923, 1143,  64,  468, L::White},
        {X::Camera,      535, Y::Camera,         130, S::X,    185,  312, 1150, 1336, 164,  477, L::Shade},
        {X::Camera,      562, Y::Camera,          48, S::X,    219,   92, 1142,  922, 621,  714, L::White},
        {X::Camera,     -142, Y::Camera,          48, S::X,    219,   92,  923, 1143, 621,  714, L::White},
        {X::Camera,      139, Y::BarrierTop,    -166, S::None, 362,  143,  923, 1286, 477,  621, L::White},
    },
    {
        {X::Camera,     -141, Y::Camera,        -497, S::None, 922, 1023,    0,  923,   0, 1024, L::White},
        {X::Camera,       66, Y::BarrierTop,     -94, S::Y,    508,  114,  923, 1432,   0,  115, L::White},
        {X::Camera,       66, Y::BarrierBottom,  -84, S::Y,    508,  114,  923, 1432,   0,  115, L::WhiteWithAlpha},
        {X::CentreLine,   -9, Y::BarrierTop,      -5, S::X,     18,  286,  923,  942, 655,  942, L::White},
        {X::Camera,       10, Y::BarrierTop,       0, S::Y,    546,   74, 1160, 1434, 351,  389, L::Shade},
        {X::Camera,       10, Y::BarrierBottom,    0, S::Y,    546,   74, 1160, 1434, 351,  389, L::Shade},
        {X::CentreLine,  -34, Y::BarrierTop,       0, S::X,     36,  318, 1160, 1179, 389,  549, L::Shade},
        {X::Camera,      569, Y::Camera,         -89, S::X,    236,  539, 1160,  923, 115,  655, L::White},
        {X::Camera,     -165, Y::Camera,         -89, S::X,    236,  539,  923, 1160, 115,  655, L::White},
        {X::Camera,      450, Y::Camera,         118, S::X,    232,  444, 1179, 1296, 389,  612, L::Shade},
        {X::Camera,      569, Y::Camera,          28, S::X,     48,   98,  991,  942, 741,  840, L::White},
        {X::Camera,       23, Y::Camera,          28, S::X,     48,   98,  942,  991, 741,  840, L::White},
        {X::Camera,      117, Y::BarrierTop,    -215, S::None, 406,  235, 1160, 1567, 115,  351, L::White},
    },
};

// Digit n's columns are the first digit's shifted n steps: the first court's score digit 3 reads u
// 641 + 3 * 26 = 719 to 667 + 78 = 745, rows 220 to 255. The second court's two rows share one
// picture and differ in quad size and colour.
constexpr DigitSprite kDigits[kStageTypeCount][2] = {
    // slot               left top right bottom  uL   uR  step  vT   vB  darken  colour
    {{kSystemSheetSlot,     0,  0,  25,  34,     641, 667, 26, 220, 255, false, 1, 1, 1},    // score
     {kSystemSheetSlot,     0,  0,  12,  18,     641, 654, 13, 255, 274, false, 1, 1, 1}},   // clock
    // The second court's digits darken its panel: red figures.
    {{kStageSheetSlot,    -10,  0,  10,  30,    1432, 1453, 21,  0,  31, true, 0, 0.7f, 1},
     {kStageSheetSlot,    -10,  0,   6,  26,    1432, 1453, 21,  0,  31, true, 0, 1, 1}},
};
// clang-format on

}  // namespace

// Figures are numbered from 1, so figure 1 is row 0 and figure 17 is row 16. drawAudienceFigure
// checks the range before it calls this.
const AudienceFigure& audienceFigure(int figure) {
    assert(figure >= 1 && figure <= kAudienceFigureCount);
    return kFigures[figure - 1];
}

// The cell is found from the phase reduced by the figure's cycle. For figure 3 (cycle 31, bounds
// 6, 12, 25), phase 5 gives A, phase 40 gives c = 9 and B, phase 20 gives C, and phase 56 gives c
// = 25 and B again, because the third bound is exclusive.
int audienceCell(const AudienceFigure& f, int32_t phase, bool mirrored) {
    enum { CellA, CellB, CellC, CellD, CellE };
    // Still figures keep the default cycle of 1, so c is 0 and the modulo never divides by zero. c
    // keeps the sign of phase, which the comparisons below allow for.
    const int32_t c = phase % f.cycle;
    // Cells are chosen by comparisons only, so a negative phase still picks
    // one of the figure's own cells.
    switch (f.animation) {
        case FigureAnimation::Still:
            return CellA;
        case FigureAnimation::ThreeCells: {
            // Figure 5 is the only row whose mirrored bounds differ from its plain ones. For the
            // others the two choices give the same cell.
            const ThreeCellBounds& b = mirrored ? f.mirrored : f.plain;
            if (c <= b.first) return CellA;
            if (c <= b.second) return CellB;
            if (c < b.third) return CellC;
            return CellB;
        }
        case FigureAnimation::FiveCells:
            // On figure 12 (cycle 175, p1 120, m1 30, h1 15, p2 128, p3 171, m2 20, h2 10), phase
            // 50 gives 50 % 30 = 20 > 15 and so B. Phase 125 gives C, phase 140 gives 140 % 20 = 0
            // and so D, and phase 172 gives C.
            if (c <= f.p1) return c % f.m1 <= f.h1 ? CellA : CellB;
            if (c <= f.p2) return CellC;
            if (c < f.p3) return c % f.m2 <= f.h2 ? CellD : CellE;
            return CellC;
    }
    // This line is reached only if the animation holds a value outside the three enumerators. It
    // falls back to the first cell.
    return CellA;
}

// Row 0 of each court is its backdrop, and layers 1 to 12 follow in table order.
const StageLayer& stageLayer(int stageType, int layer) {
    assert(stageType >= 0 && stageType < kStageTypeCount && layer >= 0 && layer < kStageLayerCount);
    return kLayers[stageType][layer];
}

// The origin starts from the camera, then adds the centre line or a barrier edge as the row asks,
// then adds the shake on the one axis the row names. With camera (0, 0), centreX 320, barrier
// 100..300 and shake 2, the first court's layer 3 (dx -3, dy -20, width 6, height 0) lands at
// (319, 80, 325, 280).
LayerQuad placeStageLayer(const StageLayer& l, const LayerInputs& in) {
    float x0 = in.cameraX + l.dx;
    if (l.xFrom == LayerX::CentreLine) x0 += in.centreX;
    float y0 = in.cameraY + l.dy;
    if (l.yFrom == LayerY::BarrierTop) y0 += static_cast<float>(in.barrier.top);
    if (l.yFrom == LayerY::BarrierBottom) y0 += static_cast<float>(in.barrier.bottom);
    if (l.shake == ShakeAxis::X) x0 += in.shake;
    if (l.shake == ShakeAxis::Y) y0 += in.shake;
    // A height of exactly 0 spans the barrier box from top to bottom. Any other value is taken as
    // given.
    const float h = l.height != 0.0f ? l.height : static_cast<float>(in.barrier.bottom - in.barrier.top);
    return {x0, y0, x0 + l.width, y0 + h};
}

const DigitSprite& digitSprite(int stageType, DigitKind kind) {
    assert(stageType >= 0 && stageType < kStageTypeCount);
    // Every kind that is not Score takes row 1, the clock row.
    return kDigits[stageType][kind == DigitKind::Score ? 0 : 1];
}

// Lamp cells sit side by side in row 0 of the stage sheet, each 19 texels wide and starting at u
// 1440. Cell 5 runs from 1535 to 1554. drawStage0SetLamp passes half of a 0..23 counter, so k
// stays within 0..11.
PixelRect stage0LampCell(int k) {
    constexpr int16_t kLeft = 1440, kWidth = 19, kHeight = 16;
    const int16_t left = static_cast<int16_t>(kLeft + kWidth * k);
    return {left, 0, static_cast<int16_t>(left + kWidth), kHeight};
}
