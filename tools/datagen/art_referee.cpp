// The referee: a figure in a striped shirt, turned, tossing the disc,
// pointing at the side that scored, and cheering the match's winner. Her
// feet stand on the cell's bottom edge, at its middle.
#include <vector>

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
const FigurePose kTossDown{0, L{20, 60}, L{-10, 20}, L{8, -8}, L{-8, -8}, 0, 0, 0, HeldDisc::InHand};
const FigurePose kTossUp{-5, L{175, 0}, L{-20, 20}, L{10, -4}, L{-8, -4}};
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
        {false, {kTossDown, kTossUp}},
        {true, {kTossDown, kTossUp}},
        {false, {kArmsCrossed, kPoint, kPoint, kPointHigh}},
        {true, {kArmsCrossed, kPoint, kPoint, kPointHigh}},
        {false, {kArmsCrossed, kPoint, kPointHigh, kCheer}},
        {true, {kArmsCrossed, kPoint, kPointHigh, kCheer}},
        {false, {kArmsCrossed, kCheer, kPointHigh, kCheer}},
    };
    return table[static_cast<size_t>(pose >= 0 && pose < static_cast<int>(table.size()) ? pose : 0)];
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
    const int count = static_cast<int>(keys.keys.size());
    const int key = look.frames <= 1 ? 0 : look.frame * (count - 1) / (look.frames - 1);
    const FigurePlacement place{w / 2, h - 1, h * 0.92, 1, 1, w - 1, h - 1, keys.facesLeft};
    drawFigure(kit, kRefereeLook, keys.keys[static_cast<size_t>(std::min(key, count - 1))], place, false);
    // The whistle at her mouth while she calls a point.
    if (look.id >= 5 && look.frame > 0) {
        const double sx = keys.facesLeft ? w / 2 - h * 0.07 : w / 2 + h * 0.07;
        kit.fillEllipse(sx, h * 0.2, h * 0.025, h * 0.018, {200, 200, 210});
    }
}
