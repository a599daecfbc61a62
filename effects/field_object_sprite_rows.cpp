// The field objects' picture rows. Cells are in sheet pixels; quad edges in
// screen pixels about the object's point, before the height scale.
#include <cassert>

#include "effects/field_object_sprites.h"

namespace {

using Q = ObjectQuad;
using T = ObjectTurn;
using J = ObjectJitter;
using Cells = ObjectCells;
using M = ObjectMirror;
using Colour = ObjectColour;
using B = BlendMode;

constexpr int kStageSheet = 70;
constexpr int kAtlas0 = 90, kAtlas1 = 91, kAtlas2 = 92, kAtlas3 = 93, kAtlas5 = 95;

// The beam's core and the sinking mark share their picture.
constexpr FieldObjectSpriteRow beamCore(ObjectColourValues base, float alphaPerCounter) {
    return {.slot = kAtlas3, .quad = Q::Turned, .scaled = true, .raised = true,
            .left = -59, .right = 59, .top = -45.5f, .bottom = 45.5f, .turn = T::Facing,
            .u = 0, .v = 353, .cellWidth = 119, .cellHeight = 92, .cells = Cells::Stepped, .stepU = 119,
            .cellModulo = 6, .cellDivisor = 2, .blend = B::Alpha, .base = base, .alphaPerCounter = alphaPerCounter};
}

// clang-format off
constexpr FieldObjectSpriteRow kRows[kFieldObjectSpriteCount] = {
    // Barrier: jitters a pixel either way; the mirrored columns sit one texel to the left.
    {.slot = kStageSheet, .quad = Q::Sized, .left = -31.5f, .right = 63, .top = -83, .bottom = 120,
     .jitter = J::Always, .jitterModulo = 3, .jitterOffset = 1,
     .u = 1580, .v = 83, .cellWidth = 64, .cellHeight = 121, .mirror = M::RightHalf, .mirrorShift = -1},
    // Block: five bands of three counts; the cell at 603 is never shown.
    {.slot = kAtlas3, .quad = Q::Sized, .scaled = true, .raised = true, .left = -31, .right = 62, .top = -46,
     .bottom = 66, .u = 540, .v = 53, .cellWidth = 63, .cellHeight = 67, .cells = Cells::BlockCycle, .stepU = 63},
    // Block glow: pulses red over 40 counts.
    {.slot = kAtlas1, .left = -26.5f, .right = 26.5f, .top = -54, .bottom = -3,
     .u = 900, .v = 0, .cellWidth = 54, .cellHeight = 52, .blend = B::Additive, .colour = Colour::Pulse},
    // Post: shakes only during its cool-down after a deflection.
    {.slot = kStageSheet, .left = -22, .right = 22, .top = -55, .bottom = 12,
     .jitter = J::WhileCooling, .jitterModulo = 10, .jitterOffset = 5,
     .u = 997, .v = 655, .cellWidth = 45, .cellHeight = 68},
    // Bomb core: six pictures, one a count.
    {.slot = kAtlas3, .quad = Q::Sized, .scaled = true, .raised = true, .left = -39, .right = 78, .top = -55,
     .bottom = 75, .u = 74, .v = 277, .cellWidth = 79, .cellHeight = 76, .cells = Cells::Stepped, .stepU = 79,
     .cellModulo = 6},
    // Bomb arm: hangs below its anchor and turns 15 degrees a count; a random one of three cells.
    {.slot = kAtlas5, .quad = Q::Turned, .scaled = true, .raised = true, .left = -70, .right = 0, .top = 0,
     .bottom = 186, .turn = T::ByCount, .u = 780, .v = 19, .cellWidth = 36, .cellHeight = 94,
     .cells = Cells::RandomPair, .stepU = 36, .blend = B::Additive},
    // Wall shade: the zone itself, darkening the floor.
    {.slot = kAtlas2, .quad = Q::WallZone, .u = 350, .v = 585, .cellWidth = 99, .cellHeight = 99,
     .blend = B::Darken},
    // Wall glow: rises a fifth of the zone above it; random facing, then random alpha.
    {.slot = kAtlas2, .quad = Q::WallZone, .rise = 0.2f, .u = 680, .v = 794, .cellWidth = 111, .cellHeight = 136,
     .mirror = M::RandomOdd, .blend = B::Additive, .colour = Colour::RandomAlpha, .base = {1, 0.7f, 0.2f, 1},
     .alphaStep = 0.1f, .alphaChoices = 8},
    // Beam ground glow: on the floor whatever the height, fading as the beam rises.
    {.slot = kAtlas2, .quad = Q::Turned, .scaled = true, .left = 30, .right = 698, .top = -24, .bottom = 24,
     .turn = T::Facing, .jitter = J::Always, .jitterModulo = 10, .jitterOffset = 5,
     .u = 350, .v = 560, .cellWidth = 335, .cellHeight = 25, .blend = B::AdditiveColor,
     .base = {1, 0.6f, 0.2f, 1}, .perZ = {0.005f, 0.005f, 0.005f, 0.005f}},
    // Beam glow band: flickers in height.
    {.slot = kAtlas2, .quad = Q::Turned, .scaled = true, .raised = true, .left = -10, .right = 658, .top = -24,
     .bottom = 24, .turn = T::Facing, .jitter = J::Always, .jitterModulo = 30, .jitterOffset = 20,
     .u = 350, .v = 560, .cellWidth = 335, .cellHeight = 25, .blend = B::AdditiveColor},
    beamCore({1, 1, 1, 1}, 0),
    // Beam dark band: six rows stepping up every 2 counts; darkens red only in the air.
    {.slot = kAtlas2, .quad = Q::Turned, .scaled = true, .raised = true, .left = 50, .right = 729, .top = -20,
     .bottom = 20, .turn = T::Facing, .u = 0, .v = 889, .cellWidth = 680, .cellHeight = 41,
     .cells = Cells::Stepped, .stepV = -41, .cellModulo = 6, .cellDivisor = 2, .blend = B::Darken,
     .base = {0, 1, 1, 1}, .perZ = {-0.01f, 0, 0, 0}},
    // Beam side piece: ten cells over a 12-count cycle.
    {.slot = kAtlas0, .quad = Q::Turned, .scaled = true, .raised = true, .left = -60, .right = 60, .top = -120,
     .bottom = 120, .turn = T::ByArgument, .u = 0, .v = 910, .cellWidth = 49, .cellHeight = 97,
     .cells = Cells::SideCycle, .stepU = 49, .blend = B::Additive, .base = {1, 0.4f, 0.1f, 1}},
    // Sinking mark: the beam's core fading in over 20 counts.
    beamCore({1, 1, 1, 0}, 0.05f),
};
// clang-format on

// How many cells the index rule reaches (the block's skipped cell included).
int cellIndexCount(const FieldObjectSpriteRow& row) {
    switch (row.cells) {
    case Cells::Fixed: return 1;
    case Cells::Stepped: return row.cellModulo;
    case Cells::BlockCycle: return 5;
    case Cells::SideCycle: return 10;
    case Cells::RandomPair: return 3;
    }
    return 1;
}

constexpr int kBlockSkippedCell = 1;

}  // namespace

const FieldObjectSpriteRow& fieldObjectSpriteRow(FieldObjectSprite sprite) {
    const int index = static_cast<int>(sprite);
    assert(index >= 0 && index < kFieldObjectSpriteCount);
    return kRows[index];
}

std::vector<ObjectCellRect> fieldObjectSpriteCells(FieldObjectSprite sprite) {
    const FieldObjectSpriteRow& row = fieldObjectSpriteRow(sprite);
    std::vector<ObjectCellRect> cells;
    for (int i = 0; i < cellIndexCount(row); ++i) {
        if (row.cells == Cells::BlockCycle && i == kBlockSkippedCell) continue;
        const float u = row.u + row.stepU * static_cast<float>(i), v = row.v + row.stepV * static_cast<float>(i);
        cells.push_back({u, v, u + row.cellWidth, v + row.cellHeight});
        if (row.mirror != ObjectMirror::Never && row.mirrorShift != 0)
            cells.push_back({u + row.mirrorShift, v, u + row.cellWidth + row.mirrorShift, v + row.cellHeight});
    }
    return cells;
}
