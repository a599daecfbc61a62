// The referee: a figure in a striped shirt, turned, tossing the disc,
// pointing at the side that scored, and cheering the match's winner. Her
// feet stand on the cell's bottom edge, at its middle.
#include <algorithm>
#include <iterator>
#include <vector>

#include "stage/referee_poses.h"
#include "stage/referee_state.h"
#include "tools/datagen/figure_art.h"
#include "tools/datagen/figure_rig.h"

namespace {

const FigureLook kRefereeLook{{236, 196, 168}, {150, 60, 40}, {250, 250, 250}, {24, 24, 28}, {30, 30, 36},
                              {30, 30, 36}, {255, 255, 255}, HeadStyle::SpikyHair, 0.85, 1.1, true};

using L = LimbAngles;

struct RefereeKeys {
    bool facesLeft;
    std::vector<FigurePose> keys;  // spread over the pose's cells
};

const FigurePose kArmsCrossed{0, L{40, 95}, L{35, 100}, L{6, -4}, L{-6, -4}};
constexpr HeldDisc kDisc = HeldDisc::InHand;
const FigurePose kPoint{0, L{90, 0}, L{-15, 20}, L{10, -4}, L{-10, -4}};
const FigurePose kPointHigh{-5, L{120, 0}, L{-20, 30}, L{12, -4}, L{-10, -4}};
const FigurePose kCheer{0, L{165, 10}, L{-165, -10}, L{10, -4}, L{-10, -4}};

// By pose: idle, turned right, turned left, toss right, toss left, right
// scored, left scored, right's set, left's set, match won.
const RefereeKeys& keysOf(int pose) {
    static const std::vector<RefereeKeys> table = {
        {false, {kArmsCrossed}},
        {false, {kArmsCrossed}},
        {true, {kArmsCrossed}},
        {false, {}},  // the tosses go by her counter (tossPose)
        {true, {}},
        {false, {kArmsCrossed, kPoint, kPoint, kPointHigh}},
        {true, {kArmsCrossed, kPoint, kPoint, kPointHigh}},
        {false, {kArmsCrossed, kPoint, kPointHigh, kCheer}},
        {true, {kArmsCrossed, kPoint, kPointHigh, kCheer}},
        {false, {kArmsCrossed, kCheer, kPointHigh, kCheer}},
    };
    return table[static_cast<size_t>(pose >= 0 && pose < static_cast<int>(table.size()) ? pose : 0)];
}

// The toss, by her counter: she shows the disc, swings it down and back,
// brings it up and lets go on the counter the served disc takes off, then
// follows its flight with her arm raised and folds her arms again.
struct TossKey {
    int counter;
    FigurePose pose;
};
const TossKey kToss[] = {
    {0, {0, L{25, 70}, L{-10, 25}, L{8, -6}, L{-8, -6}, 0, 0, 0, kDisc}},
    {9, {4, L{-10, 15}, L{-20, 25}, L{10, -12}, L{-10, -12}, 0, 0, 5, kDisc}},
    {17, {6, L{-45, 10}, L{25, 20}, L{14, -22}, L{-12, -20}, 0, 0, 8, kDisc}},
    {23, {0, L{25, 5}, L{-15, 20}, L{12, -10}, L{-10, -8}, 0, 0, 0, kDisc}},
    {kRefereeTossCounter - 1, {-4, L{85, 10}, L{-25, 20}, L{10, -4}, L{-8, -4}, 0, 0, -8}},
    {36, {-8, L{150, 5}, L{-25, 20}, L{10, -4}, L{-8, -4}, 0, 0, -14}},
    {48, {-6, L{160, 5}, L{-20, 20}, L{8, -4}, L{-8, -4}, 0, 0, -10}},
    {kRefereeTossEnd - 1, kArmsCrossed},
};

// The counters of a serve that show this cell: false when none does.
bool tossCounters(const CellToPaint& cell, int& first, int& last) {
    first = -1;
    for (int counter = 0; counter < kRefereeTossEnd; ++counter) {
        RefereePicture p{};
        if (!refereePicture(cell.look().id, counter, p) || p.slot != cell.sheet.slot || p.u != cell.cell.left ||
            p.v != cell.cell.top)
            continue;
        if (first < 0) first = counter;
        last = counter;
    }
    return first >= 0;
}

// Her pose at a counter of the toss. The disc is in her hand only on cells
// drawn wholly before it leaves: from that counter on it flies by itself.
FigurePose tossPose(double counter, bool holdsDisc) {
    const TossKey* next = std::find_if(std::begin(kToss), std::end(kToss),
                                       [&](const TossKey& k) { return k.counter >= counter; });
    FigurePose pose;
    if (next == std::begin(kToss)) pose = next->pose;
    else if (next == std::end(kToss)) pose = std::prev(next)->pose;
    else {
        const TossKey& before = *std::prev(next);
        pose = blendPoses(before.pose, next->pose, (counter - before.counter) / (next->counter - before.counter));
    }
    pose.disc = holdsDisc ? HeldDisc::InHand : HeldDisc::None;
    return pose;
}

}  // namespace

void paintRefereeCell(DrawKit& kit, const CellToPaint& cell) {
    const double w = cell.width(), h = cell.height();
    const CellLook& look = cell.look();
    if (look.subject == CellSubject::RefereeSizeMark) {
        // Nothing draws this pixel; it only sizes the sheet.
        kit.fillRect(0, 0, w, h, {60, 60, 60}, 0.05);
        return;
    }
    const RefereeKeys& keys = keysOf(look.id);
    const FigurePlacement place{w / 2, h - 1, h * 0.92, 1, 1, w - 1, h - 1, keys.facesLeft};
    int first = 0, last = 0;
    if (keys.keys.empty()) {
        if (!tossCounters(cell, first, last)) first = last = 0;
        drawFigure(kit, kRefereeLook, tossPose((first + last) / 2.0, last < kRefereeTossCounter), place, false);
        return;
    }
    const int count = static_cast<int>(keys.keys.size());
    const int key = look.frames <= 1 ? 0 : look.frame * (count - 1) / (look.frames - 1);
    drawFigure(kit, kRefereeLook, keys.keys[static_cast<size_t>(std::min(key, count - 1))], place, false);
    // The whistle at her mouth while she calls a point.
    if (look.id >= 5 && look.frame > 0) {
        const double sx = keys.facesLeft ? w / 2 - h * 0.07 : w / 2 + h * 0.07;
        kit.fillEllipse(sx, h * 0.2, h * 0.025, h * 0.018, {200, 200, 210});
    }
}
