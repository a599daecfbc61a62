#include "stage/referee_poses.h"

#include <algorithm>
#include <climits>

namespace {

// A held picture: shown while the counter is at most lastCounter.
struct HeldCell {
    int lastCounter;
    int u, v;
};

// A run of 4-frame cells laid out four to a row: frame
// f = min(max(c - first, 0) / 4, lastFrame) at (cellW * (f % 4), cellH * (row + f / 4)).
struct CellRun {
    int first;
    int lastFrame;
    int row;
};

struct RefereePose {
    int slot;
    float dx, w, h;
    int cellW, cellH;
    std::vector<HeldCell> held;  // tried first, in order
    bool hasRun;
    CellRun run;
};

constexpr int kForever = INT_MAX;

// The point reactions (5, 6) and the set ends (7, 8) show the same pictures;
// a set end holds its long picture 100 counts longer.
std::vector<HeldCell> rightScoredCells(int holdUntil) {
    return {{4, 650, 504},  {8, 0, 630},   {12, 208, 630},           {16, 416, 630},
            {20, 624, 630}, {24, 0, 755},  {holdUntil, 208, 755},   {holdUntil + 5, 416, 755},
            {kForever, 624, 755}};
}
std::vector<HeldCell> leftScoredCells(int holdUntil) {
    return {{4, 0, 504},    {8, 208, 504}, {12, 416, 504},          {16, 624, 504},
            {20, 0, 629},   {24, 208, 629}, {holdUntil, 416, 629},  {holdUntil + 5, 624, 629},
            {kForever, 0, 754}};
}

const std::vector<RefereePose>& poses() {
    static const std::vector<RefereePose> table = {
        /* 0 idle        */ {50, -104, 207, 124, 208, 125, {{kForever, 0, 0}}, false, {}},
        /* 1 turned right*/ {50, -104, 207, 124, 208, 125, {{kForever, 208, 0}}, false, {}},
        /* 2 turned left */ {50, -104, 207, 124, 208, 125, {{kForever, 416, 0}}, false, {}},
        /* 3 toss right  */ {50, -108, 215, 125, 216, 126, {{4, 625, 0}}, true, {5, 14, 1}},
        /* 4 toss left   */ {51, -106, 215, 125, 216, 126, {}, true, {1, 15, 0}},
        /* 5 right scored*/ {50, -104, 207, 124, 208, 125, rightScoredCells(70), false, {}},
        /* 6 left scored */ {51, -102, 207, 124, 208, 125, leftScoredCells(70), false, {}},
        /* 7 right's set */ {50, -104, 207, 124, 208, 125, rightScoredCells(170), false, {}},
        /* 8 left's set  */ {51, -102, 207, 124, 208, 125, leftScoredCells(170), false, {}},
        /* 9 match won   */ {52, -104, 207, 125, 208, 126,
                             {{6, 0, 0}, {12, 208, 0}, {18, 416, 0}, {24, 624, 0}, {30, 624, 126},
                              {50, 208, 252}, {56, 0, 252}, {62, 0, 0}, {kForever, 208, 0}},
                             false, {}},
    };
    return table;
}

}  // namespace

bool refereePicture(int32_t state, int32_t counter, RefereePicture& picture) {
    if (state < 0 || state >= kRefereeStateCount) return false;
    const RefereePose& pose = poses()[state];
    picture = {pose.slot, pose.dx, pose.w, pose.h, 0, 0, pose.cellW, pose.cellH};
    for (const HeldCell& cell : pose.held) {
        if (counter <= cell.lastCounter) {
            picture.u = cell.u;
            picture.v = cell.v;
            return true;
        }
    }
    const int frame = std::min(std::max(counter - pose.run.first, 0) / 4, pose.run.lastFrame);
    picture.u = pose.cellW * (frame % 4);
    picture.v = pose.cellH * (pose.run.row + frame / 4);
    return true;
}

std::vector<RefereeSheetCell> refereeSheetCells(int slot) {
    std::vector<RefereeSheetCell> cells;
    // Every picture is reached by some counter up to 200.
    for (int state = 0; state < kRefereeStateCount; ++state) {
        for (int counter = 0; counter <= 200; ++counter) {
            RefereePicture p{};
            if (!refereePicture(state, counter, p) || p.slot != slot) continue;
            const bool known = std::any_of(cells.begin(), cells.end(), [&](const RefereeSheetCell& c) {
                return c.u == p.u && c.v == p.v && c.cellW == p.cellW && c.cellH == p.cellH;
            });
            if (!known) cells.push_back({p.u, p.v, p.cellW, p.cellH, state});
        }
    }
    return cells;
}
