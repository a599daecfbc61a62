// The power gauges' pictures on the system sheet: frames, bars, readout
// digits and the wobbling full-gauge picture.
#include "shell/game_random.h"
#include "screens/gauge_cells.h"
#include "shell/renderer.h"

namespace {

constexpr SpriteColour kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Two stacked pictures that a random number picks between.
struct FlickerRows {
    // Sheet rows in pixels; each top and bottom pair bounds one of two stacked cells.
    float evenTop, evenBottom, oddTop, oddBottom;
};
// The frames pick the upper cell on an even number, the bars the lower one.
constexpr FlickerRows kFrameRows{760, 885, 885, 1010};
constexpr FlickerRows kBarRows{803, 846, 760, 803};
constexpr float kFrameWidth = 190, kFrameHeight = 124;
// Sheet columns per side, 191 wide, while the quad is kFrameWidth, 190 pixels.
constexpr float kFrameColumns[2][2] = {{0, 191}, {191, 382}};  // left, right gauge
constexpr float kBarHeight = 42;
constexpr float kBarScreenLength = 94;  // at a full gauge
constexpr float kBarCellLength = 95;
constexpr float kBarFixedColumn = 477;        // the left bar's fixed end on the sheet
constexpr float kMirroredBarFixedColumn = 476;  // the right bar's, one column further in

// Columns: quad w, h; first cell's columns, the step per digit; rows.
struct DigitRow {
    // uLeft..uRight are digit 0's columns; digit d is shifted right by d * uStep, e.g. large 7
    // spans 382+105 = 487 to 397+105 = 502.
    float width, height, uLeft, uRight, uStep, vTop, vBottom;
};
constexpr DigitRow kLargeDigit{14, 20, 382, 397, 15, 846, 867};
constexpr DigitRow kSmallDigit{10, 15, 382, 393, 11, 867, 883};

constexpr PixelRect kMaxCell{382, 883, 491, 930};
// Drawn 200 x 74 from a cell one pixel larger each way.
constexpr PixelRect kSpareCell{0, 10, 201, 85};
constexpr float kSpareWidth = 200, kSpareHeight = 74;

// One gameRand call picks both rows, so top and bottom always come from the same cell.
void rowsByRandom(const FlickerRows& rows, float& top, float& bottom) {
    const bool even = gameRand() % 2 == 0;
    top = even ? rows.evenTop : rows.oddTop;
    bottom = even ? rows.evenBottom : rows.oddBottom;
}

}  // namespace

void Renderer::drawGaugeFrame(int side, float x, float y) {
    // Any side but 0 or 1 draws nothing, as it indexes kFrameColumns.
    if (side != 0 && side != 1) return;
    float top, bottom;
    rowsByRandom(kFrameRows, top, bottom);
    drawSheetQuad(kSystemSheetSlot, rectCorners(x, y, x + kFrameWidth, y + kFrameHeight), kFrameColumns[side][0],
                  top, kFrameColumns[side][1], bottom, kWhite, BlendMode::Alpha);
}

void Renderer::drawGaugeBar(int side, float x, float y, float fraction) {
    if (side != 0 && side != 1) return;
    float top, bottom;
    rowsByRandom(kBarRows, top, bottom);
    BlendMode blend = BlendMode::Alpha;
    // Only an exactly full bar can blend additively, on an even second random number; every other
    // fraction blends by alpha.
    if (fraction == 1.0f && gameRand() % 2 == 0) blend = BlendMode::Additive;
    const float length = kBarScreenLength * fraction;
    const float cells = kBarCellLength * fraction;
    // The left quad runs x - length .. x over columns 477 - cells .. 477, so the fixed end stays
    // at x as the fill shrinks.
    if (side == 0) {
        // Grows leftwards from its fixed end.
        drawSheetQuad(kSystemSheetSlot, rectCorners(x - length, y, x, y + kBarHeight), kBarFixedColumn - cells, top, kBarFixedColumn,
                      bottom, kWhite, blend);
    } else {
        // Grows rightwards, the same cell mirrored from one column further in.
        drawSheetQuad(kSystemSheetSlot, rectCorners(x, y, x + length, y + kBarHeight), kMirroredBarFixedColumn, top,
                      kMirroredBarFixedColumn - cells,
                      bottom, kWhite, blend);
    }
}

namespace {
void drawDigitRow(Renderer& r, const DigitRow& row, float x, float y, int32_t digit) {
    // Digits outside 0..9 draw nothing.
    if (digit < 0 || digit > 9) return;
    const float step = row.uStep * static_cast<float>(digit);
    r.drawSheetQuad(kSystemSheetSlot, Renderer::rectCorners(x, y, x + row.width, y + row.height), row.uLeft + step,
                    row.vTop, row.uRight + step, row.vBottom, kWhite, BlendMode::Alpha);
}
}  // namespace

void Renderer::drawGaugeDigit(float x, float y, int32_t digit) { drawDigitRow(*this, kLargeDigit, x, y, digit); }
void Renderer::drawGaugeSmallDigit(float x, float y, int32_t digit) { drawDigitRow(*this, kSmallDigit, x, y, digit); }

void Renderer::drawGaugeMax(float x, float y) {
    // j is 0..9 from one random number and the direction comes from another; e.g. j = 4 and wider
    // give left x-108, right x+8, top y-36, bottom y+4, a quad 116 wide and 40 high.
    const float j = static_cast<float>(gameRand() % 10);
    const bool wider = gameRand() % 2 == 0;
    // Squashed (wider and flatter) or stretched (narrower and taller) by j.
    const float s = wider ? 1.0f : -1.0f;
    const float left = x - 104.0f - s * j;
    const float right = x + 4.0f + s * j;
    const float top = y - 40.0f + s * j;
    const float bottom = y + 6.0f - s * 0.5f * j;
    drawSheetQuad(kSystemSheetSlot, rectCorners(left, top, right, bottom), kMaxCell.left, kMaxCell.top,
                  kMaxCell.right, kMaxCell.bottom, kWhite, BlendMode::Alpha);
}

void Renderer::drawSpareHudSprite(float x, float y) {
    drawSheetQuad(kSystemSheetSlot, rectCorners(x, y, x + kSpareWidth, y + kSpareHeight), kSpareCell.left,
                  kSpareCell.top, kSpareCell.right, kSpareCell.bottom, kWhite, BlendMode::Alpha);
}

// Lists the sheet rectangles the drawing code above samples, each tagged with a CellLook: two
// frames per side, two bar cells, ten digits of each size, then the full and spare pictures, 28
// cells in all.
std::vector<SpriteCell> gaugeSpriteCells() {
    // Truncates toward zero; every sheet value used here is whole, so nothing is lost.
    auto whole = [](float v) { return static_cast<int>(v); };
    auto look = [](GaugeCell cell, int frame, int frames, int side = 0) {
        return CellLook::of(CellSubject::GaugePart, static_cast<int>(cell)).frameOf(frame, frames).inVariant(side);
    };
    std::vector<SpriteCell> cells;
    for (int side = 0; side < 2; ++side) {
        const auto& columns = kFrameColumns[side];
        const FlickerRows& rows = kFrameRows;
        // Frame 0 is the even-number cell and frame 1 the odd one, matching rowsByRandom; the
        // variant is the side.
        cells.push_back({whole(columns[0]), whole(rows.evenTop), whole(columns[1]), whole(rows.evenBottom), 0,
                         look(GaugeCell::Frame, 0, 2, side)});
        cells.push_back({whole(columns[0]), whole(rows.oddTop), whole(columns[1]), whole(rows.oddBottom), 1,
                         look(GaugeCell::Frame, 1, 2, side)});
    }
    // The bar cell runs from 477 - 95 = 382 to 477, a full bar's span.
    const int barLeft = whole(kBarFixedColumn - kBarCellLength);
    cells.push_back({barLeft, whole(kBarRows.evenTop), whole(kBarFixedColumn), whole(kBarRows.evenBottom), 0,
                     look(GaugeCell::Bar, 0, 2)});
    cells.push_back({barLeft, whole(kBarRows.oddTop), whole(kBarFixedColumn), whole(kBarRows.oddBottom), 1,
                     look(GaugeCell::Bar, 1, 2)});
    struct DigitSet {
        const DigitRow& row;
        GaugeCell cell;
    };
    // Digit d's columns follow drawDigitRow's offset, e.g. small digit 3 spans 382+33 = 415 to
    // 393+33 = 426.
    for (const DigitSet set : {DigitSet{kLargeDigit, GaugeCell::LargeDigit}, DigitSet{kSmallDigit, GaugeCell::SmallDigit}})
        for (int d = 0; d <= 9; ++d)
            cells.push_back({whole(set.row.uLeft + set.row.uStep * d), whole(set.row.vTop),
                             whole(set.row.uRight + set.row.uStep * d), whole(set.row.vBottom), d,
                             look(set.cell, d, 10)});
    cells.push_back({kMaxCell.left, kMaxCell.top, kMaxCell.right, kMaxCell.bottom, 0, look(GaugeCell::Full, 0, 1)});
    cells.push_back({kSpareCell.left, kSpareCell.top, kSpareCell.right, kSpareCell.bottom, 0,
                     look(GaugeCell::Spare, 0, 1)});
    return cells;
}
