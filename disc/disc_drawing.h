#pragma once
// The disc's look: which quad and which cells of the disc pack (slot 41) each
// phase shows, as data that both the drawing methods and the demo art read.
#include <cstdint>
#include <span>

// Where the quad stands and how large it is.
enum class DiscQuad : uint8_t {
    Hidden,                 // far off the screen, one texel
    Plain,                  // 37 x 37
    Scaled,                 // 37w x 37w
    Wide,                   // 41 x 38
    WideScaled,             // 41w x 38w
    Rolling,                // 42 + k square, k = timer mod 8
    Special,                // 40w x 39w
    HeightGrown,            // 37 - z/2 square
    PlainAtRestElseScaled,  // plain when z is exactly -10, else scaled
    Settle,                 // wide while timer <= 22, then plain
};

// A run of cells picked by the timer.
enum class DiscCellRun : uint8_t {
    Hidden, Spin, Spin12, Tumble, Step4, Flare55, Flare54, Flicker, Wobble, Settle, Special,
    Corkscrew, CatchMarker,
};

struct DiscLook {
    DiscQuad quad;
    DiscCellRun run;
};

// What each of the three cell-drawing methods shows for one phase.
struct DiscPhaseLooks {
    DiscLook disc, afterimage, extra;
};

// From cycle position `from` on (until the next entry), this cell.
struct DiscRunCell {
    int from;
    int left, right, top, bottom;
    bool mirrored = false;
    bool upsideDown = false;
};

struct DiscRunTable {
    int modulus;  // 0: the timer itself picks the cell
    std::span<const DiscRunCell> cells;
};

const DiscRunTable& discRunTable(DiscCellRun run);
// The cell the run shows for a timer.
const DiscRunCell& discRunCell(DiscCellRun run, int32_t timer);
// False for a phase no disc logic ever sets.
bool findDiscPhaseLooks(int32_t phase, DiscPhaseLooks& looks);

struct DiscRect {
    float left, top, right, bottom;
};
DiscRect discQuadRect(DiscQuad quad, float x, float y, float z, int32_t timer);
