#pragma once
// The stage's pictures as data: the audience figures, the backdrop and
// layers of both courts, the scoreboard digits, and the texture slots they
// come from. The Renderer's stage methods and the demo-art registry both
// read these rows.
#include <cstdint>
#include <span>

#include "world/collision_box.h"

constexpr int kSystemSheetSlot = 60;  // digits of the first court, gauges, overlays
constexpr int kStageSheetSlot = 70;
constexpr int kAudienceSheetSlot = 80;
constexpr int kStageTypeCount = 2;

// ---- audience figures ----

enum class FigureAnimation : uint8_t {
    Still,       // one picture
    ThreeCells,  // A, B, C, B by the phase
    FiveCells,   // A/B swapping, C, D/E swapping, C
};

// Bounds of a three-cell cycle: A while c <= first, B while c <= second,
// C while c < third, B again from third on.
struct ThreeCellBounds {
    int32_t first, second, third;
};

// Columns: animation; quad w, h; first cell's u (left, right) and v (top,
// bottom); mirrorable; then the cycle: N, the cell step in u, and either the
// three-cell bounds (plain, mirrored) or the five-cell p1, m1, h1, p2, p3,
// m2, h2.
struct AudienceFigure {
    FigureAnimation animation;
    float width, height;
    int16_t left, right, top, bottom;
    bool mirrorable;
    int32_t cycle = 1;
    int16_t cellStep = 0;
    ThreeCellBounds plain{}, mirrored{};
    int32_t p1 = 0, m1 = 1, h1 = 0, p2 = 0, p3 = 0, m2 = 1, h2 = 0;
};

constexpr int kAudienceFigureCount = 17;
// Figure 1..17.
const AudienceFigure& audienceFigure(int figure);
// Which cell (0 = A .. 4 = E) the figure shows at this phase, plain or mirrored.
int audienceCell(const AudienceFigure& figure, int32_t phase, bool mirrored);

// ---- layers and backdrops ----

enum class LayerX : uint8_t { Camera, CentreLine };               // x0 = cx (+ C) + dx
enum class LayerY : uint8_t { Camera, BarrierTop, BarrierBottom };  // y0 = cy (+ B) + dy
enum class ShakeAxis : uint8_t { None, X, Y };
enum class LayerLook : uint8_t { White, Shade, WhiteWithAlpha };

// Columns: x origin and dx, y origin and dy, the axis the shake moves it
// along, quad w and h (h 0: the barrier box's height), the texture u in
// drawn order (first > second: mirrored) and v rows, the look.
struct StageLayer {
    LayerX xFrom;
    float dx;
    LayerY yFrom;
    float dy;
    ShakeAxis shake;
    float width, height;
    int16_t uFirst, uSecond, vTop, vBottom;
    LayerLook look;
};

constexpr int kStageLayerCount = 13;  // 0 the backdrop, 1..12 the layers
const StageLayer& stageLayer(int stageType, int layer);

// The values a layer may take besides the camera.
struct LayerInputs {
    float cameraX, cameraY;
    float shake;
    float centreX;
    CollisionBox barrier;
    float alpha;
};

// Where a layer's quad lies on the screen for these inputs.
struct LayerQuad {
    float left, top, right, bottom;
};
LayerQuad placeStageLayer(const StageLayer& layer, const LayerInputs& in);

// ---- scoreboard digits ----

// Columns: slot; quad from (x + left, y + top) to (x + right, y + bottom);
// first digit's u (left, right), the step per digit, v rows; Darken or
// Alpha, and the colour.
struct DigitSprite {
    int slot;
    float left, top, right, bottom;
    int16_t uLeft, uRight, uStep, vTop, vBottom;
    bool darken;
    float red, green, blue;
};
enum class DigitKind : uint8_t { Score, Clock };
// The rows of ten digits the sheets hold: the first court prints its score
// and clock from the system sheet, the second court both from its own sheet.
enum class DigitSet : uint8_t { FirstCourtScore, FirstCourtClock, SecondCourt };
const DigitSprite& digitSprite(int stageType, DigitKind kind);

// ---- set lamps and the foreground piece (cells for the demo art) ----
constexpr int kStage0LampCells = 12;
struct PixelRect {
    int16_t left, top, right, bottom;
};
PixelRect stage0LampCell(int k);
constexpr PixelRect kStage1LampCell{1296, 389, 1343, 425};
constexpr PixelRect kForegroundPieceCell{1462, 358, 2048, 1024};
