// The disc pack's cell runs and the phase table of the disc, its afterimages
// and the extra discs.
#include <iterator>

#include "disc/disc_drawing.h"

namespace {

// Cells are pixel columns left..right and rows top..bottom of slot 41.
constexpr DiscRunCell kHiddenCells[] = {{0, 0, 1, 0, 1}};

// Three 38-pixel cells change at positions 0, 4 and 8. Under Spin's modulus 11 the last cell lasts
// only positions 8 to 10; under Spin12's modulus 12 each cell lasts four frames.
constexpr DiscRunCell kSpinCells[] = {
    {0, 0, 38, 0, 38}, {4, 38, 76, 0, 38}, {8, 76, 114, 0, 38}};

// Four cells of two frames each under modulus 8.
constexpr DiscRunCell kTumbleCells[] = {
    {0, 0, 38, 40, 78}, {2, 38, 76, 40, 78}, {4, 76, 114, 40, 78}, {6, 114, 152, 40, 78}};

// The same four cells as the tumble, one frame each under modulus 4.
constexpr DiscRunCell kStep4Cells[] = {
    {0, 0, 38, 40, 78}, {1, 38, 76, 40, 78}, {2, 76, 114, 40, 78}, {3, 114, 152, 40, 78}};

// Three frames on the first cell, three per cell across the strip, then back
// across it flipped (the way back sits one pixel left of the way out).
constexpr DiscRunCell kFlareCells[] = {
    {0, 0, 38, 0, 38},
    {3, 114, 152, 0, 38},  {6, 152, 190, 0, 38},  {9, 190, 228, 0, 38},
    {12, 228, 266, 0, 38}, {15, 266, 304, 0, 38}, {18, 304, 342, 0, 38},
    {21, 342, 380, 0, 38}, {24, 380, 418, 0, 38}, {27, 418, 456, 0, 38},
    {30, 379, 417, 0, 38, true}, {33, 341, 379, 0, 38, true}, {36, 303, 341, 0, 38, true},
    {39, 265, 303, 0, 38, true}, {42, 227, 265, 0, 38, true}, {45, 189, 227, 0, 38, true},
    {48, 151, 189, 0, 38, true}, {51, 113, 151, 0, 38, true},
};

// The flare strip at one frame per cell.
constexpr DiscRunCell kFlickerCells[] = {
    {0, 0, 38, 0, 38},
    {1, 114, 152, 0, 38},  {2, 152, 190, 0, 38},  {3, 190, 228, 0, 38},
    {4, 228, 266, 0, 38},  {5, 266, 304, 0, 38},  {6, 304, 342, 0, 38},
    {7, 342, 380, 0, 38},  {8, 380, 418, 0, 38},  {9, 418, 456, 0, 38},
    {10, 379, 417, 0, 38, true}, {11, 341, 379, 0, 38, true}, {12, 303, 341, 0, 38, true},
    {13, 265, 303, 0, 38, true}, {14, 227, 265, 0, 38, true}, {15, 189, 227, 0, 38, true},
    {16, 151, 189, 0, 38, true}, {17, 113, 151, 0, 38, true},
};

// Runs out across seven cells, then back over five of them mirrored. With modulus 25 the first
// cell shows for positions 0 to 2, the middle ones for two each and the last for 23 and 24.
constexpr DiscRunCell kWobbleCells[] = {
    {0, 160, 202, 40, 79},  {3, 202, 244, 40, 79},  {5, 244, 286, 40, 79},
    {7, 286, 328, 40, 79},  {9, 328, 370, 40, 79},  {11, 370, 412, 40, 79},
    {13, 412, 454, 40, 79},
    {15, 370, 412, 40, 79, true}, {17, 328, 370, 40, 79, true}, {19, 286, 328, 40, 79, true},
    {21, 244, 286, 40, 79, true}, {23, 202, 244, 40, 79, true},
};

// The disc settling on the court: the wide cell rocking, then at rest.
constexpr DiscRunCell kSettleCells[] = {
    {0, 454, 496, 40, 79},        {3, 454, 496, 40, 79, true},  {5, 454, 496, 40, 79},
    {8, 454, 496, 40, 79, true},  {12, 454, 496, 40, 79},       {17, 454, 496, 40, 79, true},
    {23, 0, 38, 0, 38},
};

// Cells 41 pixels wide on rows 80 to 120, one frame each under modulus 12, and the way back
// mirrored.
constexpr DiscRunCell kSpecialCells[] = {
    {0, 0, 41, 80, 120},    {1, 41, 82, 80, 120},   {2, 82, 123, 80, 120},
    {3, 123, 164, 80, 120}, {4, 164, 205, 80, 120}, {5, 205, 246, 80, 120},
    {6, 246, 287, 80, 120},
    {7, 204, 245, 80, 120, true}, {8, 163, 204, 80, 120, true}, {9, 122, 163, 80, 120, true},
    {10, 81, 122, 80, 120, true}, {11, 40, 81, 80, 120, true},
};

// Ten cells out, then eight back flipped upside down rather than mirrored, one frame each under
// modulus 18.
constexpr DiscRunCell kCorkscrewCells[] = {
    {0, 0, 38, 120, 158},    {1, 38, 76, 120, 158},   {2, 76, 114, 120, 158},
    {3, 114, 152, 120, 158}, {4, 152, 190, 120, 158}, {5, 190, 228, 120, 158},
    {6, 228, 266, 120, 158}, {7, 266, 304, 120, 158}, {8, 304, 342, 120, 158},
    {9, 342, 380, 120, 158},
    {10, 304, 342, 120, 158, false, true}, {11, 266, 304, 120, 158, false, true},
    {12, 228, 266, 120, 158, false, true}, {13, 190, 228, 120, 158, false, true},
    {14, 152, 190, 120, 158, false, true}, {15, 114, 152, 120, 158, false, true},
    {16, 76, 114, 120, 158, false, true},  {17, 38, 76, 120, 158, false, true},
};

// Three 51-pixel cells, each shown for four of drawCatchMarker's twelve frames.
constexpr DiscRunCell kCatchMarkerCells[] = {
    {0, 0, 51, 460, 511}, {4, 51, 102, 460, 511}, {8, 102, 153, 460, 511}};

// Indexed by DiscCellRun.
const DiscRunTable kRuns[] = {
    {0, kHiddenCells},  {11, kSpinCells},    {12, kSpinCells},     {8, kTumbleCells},
    {4, kStep4Cells},   {55, kFlareCells},   {54, kFlareCells},    {18, kFlickerCells},
    {25, kWobbleCells}, {0, kSettleCells},   {12, kSpecialCells},  {18, kCorkscrewCells},
    {12, kCatchMarkerCells},
};

using Q = DiscQuad;
using R = DiscCellRun;

// Used for phase 0 and for any phase with no range below.
constexpr DiscLook kHidden{Q::Hidden, R::Hidden};

// One look shared by the disc, its afterimages and the extra discs.
constexpr DiscPhaseLooks same(DiscLook look) { return {look, look, look}; }

// Each row is picked by PhaseRange::row, so the rows must stay in the order of their index
// comments.
constexpr DiscPhaseLooks kLookRows[] = {
    /* 0 */ same(kHidden),
    /* 1 */ same({Q::Plain, R::Spin}),
    /* 2 */ {{Q::Plain, R::Spin}, {Q::HeightGrown, R::Flicker}, {Q::Scaled, R::Flicker}},
    /* 3 */ same({Q::Scaled, R::Spin}),
    /* 4 */ {{Q::Scaled, R::Tumble}, {Q::Scaled, R::Spin}, {Q::Scaled, R::Spin}},
    /* 5 */ {{Q::Scaled, R::Spin}, {Q::Scaled, R::Spin}, {Q::PlainAtRestElseScaled, R::Spin}},
    /* 6 */ same({Q::Scaled, R::Tumble}),
    /* 7 */ same({Q::Rolling, R::Tumble}),
    /* 8 */ same({Q::Scaled, R::Spin12}),
    /* 9 */ {{Q::Scaled, R::Flare55}, {Q::Scaled, R::Flare54}, {Q::Scaled, R::Flare54}},
    /* 10 */ {{Q::Scaled, R::Flicker}, {Q::HeightGrown, R::Flicker}, {Q::Scaled, R::Flicker}},
    /* 11 */ {{Q::Wide, R::Wobble}, {Q::WideScaled, R::Wobble}, {Q::Wide, R::Wobble}},
    /* 12 */ same({Q::Settle, R::Settle}),
    /* 13 */ same({Q::Scaled, R::Step4}),
    /* 14 */ same({Q::Special, R::Special}),
    /* 15 */ same({Q::Scaled, R::Corkscrew}),
};

// A phase matches when it lies in first..last, both included, and then it uses kLookRows[row].
struct PhaseRange {
    int first, last;
    int row;
};

// Phases 0-159 are DiscPhases; 510-523 are the extra discs' own phases.
constexpr PhaseRange kPhaseRanges[] = {
    {0, 0, 0}, {6, 6, 0}, {50, 50, 0}, {103, 103, 0}, {105, 105, 0}, {110, 110, 0},
    {139, 139, 0}, {146, 146, 0},
    {1, 5, 1}, {101, 101, 1}, {117, 118, 1}, {125, 125, 1}, {128, 130, 1}, {133, 134, 1},
    {137, 137, 1}, {140, 140, 1}, {142, 142, 1}, {147, 148, 1}, {150, 151, 1}, {156, 156, 1},
    {159, 159, 1},
    {120, 120, 2},
    {9, 9, 3}, {138, 138, 3}, {144, 144, 3}, {157, 157, 3},
    {141, 141, 4},
    {108, 109, 5},
    {10, 10, 6}, {13, 14, 6}, {102, 102, 6}, {104, 104, 6}, {119, 119, 6}, {121, 121, 6},
    {123, 123, 6}, {131, 131, 6}, {135, 135, 6}, {145, 145, 6}, {149, 149, 6}, {154, 155, 6},
    {510, 511, 6},
    {11, 11, 7},
    {12, 12, 8}, {126, 126, 8},
    {20, 20, 9}, {90, 90, 9}, {520, 520, 9},
    {21, 21, 10}, {124, 124, 10}, {152, 153, 10}, {521, 521, 10},
    {22, 22, 11}, {24, 25, 11}, {106, 107, 11}, {522, 522, 11},
    {23, 23, 12}, {523, 523, 12},
    {100, 100, 13},
    {111, 116, 14}, {122, 122, 14}, {127, 127, 14}, {132, 132, 14}, {143, 143, 14},
    {158, 158, 14},
    {136, 136, 15},
};

}  // namespace

// The enum value is the index, so kRuns must follow DiscCellRun's declaration order.
const DiscRunTable& discRunTable(DiscCellRun run) { return kRuns[static_cast<int>(run)]; }

// Picks the last cell whose from is at most the cycle position, which relies on each run's cells
// rising by from. Flare55 at timer 60 gives 60 % 55 = 5, so the cell starting at 3 is shown. A
// modulus of 0 uses the raw timer: the settle run keeps its rest cell from timer 23 on. A negative
// position matches no cell and falls back to the first one.
const DiscRunCell& discRunCell(DiscCellRun run, int32_t timer) {
    const DiscRunTable& table = discRunTable(run);
    const int32_t c = table.modulus ? timer % table.modulus : timer;
    const DiscRunCell* pick = &table.cells.front();
    for (const DiscRunCell& cell : table.cells)
        if (cell.from <= c) pick = &cell;
    return *pick;
}

// A linear scan in which the first range holding the phase wins. An unlisted phase returns false
// and leaves looks unchanged.
bool findDiscPhaseLooks(int32_t phase, DiscPhaseLooks& looks) {
    for (const PhaseRange& range : kPhaseRanges) {
        if (phase >= range.first && phase <= range.last) {
            looks = kLookRows[range.row];
            return true;
        }
    }
    return false;
}

DiscRect discQuadRect(DiscQuad quad, float x, float y, float z, int32_t timer) {
    // Height scale: a disc in the air is drawn larger.
    const float w = 1.0f - z * 0.005f;
    const auto box = [](float left, float top, float width, float height) {
        return DiscRect{left, top, left + width, top + height};
    };
    switch (quad) {
        // Moving the quad 1000 pixels left puts it off the screen.
        case DiscQuad::Hidden: return box(x - 1000.0f, y + z - 18.5f, 37.0f, 37.0f);
        case DiscQuad::Plain: return box(x - 18.5f, y + z - 18.5f, 37.0f, 37.0f);
        case DiscQuad::Scaled:
            return box(x - 18.5f * w, y + z - 18.5f * w, 37.0f * w, 37.0f * w);
        case DiscQuad::Wide: return box(x - 20.5f, y + z - 19.0f, 41.0f, 38.0f);
        case DiscQuad::WideScaled:
            return box(x - 20.5f * w, y + z - 19.0f * w, 41.0f * w, 38.0f * w);
        // k runs 0 to 7, so the quad grows from 42 to 49 pixels while its corner moves back by k/2
        // in whole pixels. For example, timer 13 gives k 5, half 2 and size 47.
        case DiscQuad::Rolling: {
            const int32_t k = timer % 8;
            const float half = static_cast<float>(k / 2);
            const float size = static_cast<float>(42 + k);
            return box(x - 21.0f - half, y + z - 32.0f - half, size, size);
        }
        case DiscQuad::Special:
            return box(x - 20.0f * w, y + z - 28.0f * w, 40.0f * w, 39.0f * w);
        // The size grows by half the height and the corner moves by a quarter of it, so the quad
        // stays centred. At z -20 the size is 47 and the left edge is x - 23.5.
        case DiscQuad::HeightGrown: {
            const float size = 37.0f - z / 2.0f;
            return box(x - 18.5f + z / 4.0f, y + z - 18.5f + z / 4.0f, size, size);
        }
        case DiscQuad::PlainAtRestElseScaled:
            // This resolves to a single nested call, since Plain and Scaled do not recurse. Only a
            // z of exactly -10 counts as rest.
            return discQuadRect(z == -10.0f ? DiscQuad::Plain : DiscQuad::Scaled, x, y, z, timer);
        case DiscQuad::Settle:
            // The switch at timer 22 matches the settle run, whose 38-pixel rest cell starts at
            // 23.
            return discQuadRect(timer <= 22 ? DiscQuad::Wide : DiscQuad::Plain, x, y, z, timer);
    }
    // A value outside the enum is placed like the hidden quad.
    return box(x - 1000.0f, y + z - 18.5f, 37.0f, 37.0f);
}
