#pragma once
// The referee's picture for each state and counter: which sheet, where the
// quad sits relative to her feet, and which cell of the sheet it shows.
#include <cstdint>
#include <vector>

struct RefereePicture {
    int slot;          // texture slot 50, 51 or 52
    float dx, w, h;    // quad (x + dx, y - h) .. (x + dx + w, y)
    int u, v;          // the cell's top-left corner in pixels
    int cellW, cellH;  // the cell's size; the quad is one pixel smaller
};

constexpr int kRefereeFirstSlot = 50;
constexpr int kRefereeStateCount = 10;

// False for a state outside 0..9 (nothing is drawn).
bool refereePicture(int32_t state, int32_t counter, RefereePicture& picture);

// Every distinct cell of one sheet that some state and counter shows.
struct RefereeSheetCell {
    int u, v, cellW, cellH;
    int state;
};
std::vector<RefereeSheetCell> refereeSheetCells(int slot);
