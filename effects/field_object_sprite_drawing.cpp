// The one routine that draws every field-object picture from its row. The
// random numbers are drawn in a fixed order (jitter, cell, mirror, alpha),
// each only by the rows that ask for it, as the match's one sequence needs.
#include <cstdint>
#include <utility>

#include "effects/field_object_sprites.h"
#include "shell/game_random.h"
#include "shell/renderer.h"

namespace {

// Pieces that face the middle of the screen turn round at this x.
constexpr float kScreenMiddleX = 320;
// With a Facing turn, a piece left of the middle keeps 0 degrees and one at or right of it turns
// to this angle.
constexpr float kFacingLeft = 180;
// With a ByCount turn, the angle argument is a count: a count of 4 turns the piece 60 degrees.
constexpr float kDegreesPerArmCount = 15;

// None draws no number. WhileCooling draws only while the counter is 0 or below, and Always draws
// every call. With a modulo of 3 and an offset of 1, a draw of 2 shifts by +1.
float jitter(const FieldObjectSpriteRow& row, int32_t counter) {
    switch (row.jitter) {
    case ObjectJitter::None: return 0;
    case ObjectJitter::WhileCooling:
        if (counter > 0) return 0;
        break;
    case ObjectJitter::Always: break;
    }
    const int32_t j = gameRand() % row.jitterModulo - row.jitterOffset;
    return static_cast<float>(j);
}

// Stepped: with counter 7, modulo 6 and divisor 2, 7 % 12 is 7, and 7 / 2 gives cell 3.
// BlockCycle: counter 20 gives m 5 and so cell 2; cell 1 is never returned, and a landed block
// always shows cell 0.
int32_t cellIndex(const FieldObjectSpriteRow& row, const FieldObjectSpriteArgs& a) {
    constexpr int32_t kLandedBlock = 1;
    switch (row.cells) {
    case ObjectCells::Fixed: return 0;
    case ObjectCells::Stepped: return a.counter % (row.cellModulo * row.cellDivisor) / row.cellDivisor;
    case ObjectCells::BlockCycle: {
        const int32_t m = a.counter % 15;
        if (a.phase == kLandedBlock || m <= 2) return 0;
        if (m <= 8) return 2;
        if (m <= 11) return 3;
        return 4;
    }
    case ObjectCells::SideCycle: {
        const int32_t m = a.counter % 12;
        // Counts 0 to 2 hold cell 0; counts 3 to 11 step through cells 1 to 9.
        return m <= 2 ? 0 : m - 2;
    }
    case ObjectCells::RandomPair: {
        // Six draws fold into cells 0, 1 and 2, two draws each.
        const int32_t n = gameRand() % 6;
        return n / 2;
    }
    }
    return 0;
}

// Only RandomOdd draws a number, after the jitter and the cell.
bool mirrored(const FieldObjectSpriteRow& row, float x) {
    switch (row.mirror) {
    case ObjectMirror::Never: return false;
    case ObjectMirror::RightHalf: return x >= kScreenMiddleX;
    case ObjectMirror::RandomOdd: return gameRand() % 2 != 0;
    }
    return false;
}

SpriteColour colourOf(const FieldObjectSpriteRow& row, const FieldObjectSpriteArgs& a) {
    const ObjectColourValues& c = row.base;
    switch (row.colour) {
    case ObjectColour::Linear:
        // Each channel is the base plus perZ times z. Alpha also adds alphaPerCounter per count,
        // so 0.05 from a base of 0 reaches 1 after 20 counts.
        return {c.red + row.perZ.red * a.z, c.green + row.perZ.green * a.z, c.blue + row.perZ.blue * a.z,
                c.alpha + row.perZ.alpha * a.z + row.alphaPerCounter * static_cast<float>(a.counter)};
    case ObjectColour::Pulse: {
        const int32_t m = a.counter % 40;
        // Green and blue fall from 1 to 0.05 over counts 0 to 19, then climb from 0 to 0.95; red
        // and alpha stay 1.
        const float gb = m < 20 ? 1.0f - 0.05f * static_cast<float>(m) : 0.05f * static_cast<float>(m - 20);
        return {1, gb, gb, 1};
    }
    case ObjectColour::RandomAlpha: {
        // With 8 choices and a step of 0.1, a draw of 7 lowers alpha by 0.7.
        const int32_t n = gameRand() % row.alphaChoices;
        return {c.red, c.green, c.blue, c.alpha - row.alphaStep * static_cast<float>(n)};
    }
    }
    return {c.red, c.green, c.blue, c.alpha};
}

float turnOf(const FieldObjectSpriteRow& row, const FieldObjectSpriteArgs& a) {
    switch (row.turn) {
    case ObjectTurn::None: return 0;
    case ObjectTurn::Facing: return a.x < kScreenMiddleX ? 0 : kFacingLeft;
    case ObjectTurn::ByCount: return kDegreesPerArmCount * a.angle;
    case ObjectTurn::ByArgument: return a.angle;
    }
    return 0;
}

QuadCorners cornersOf(const FieldObjectSpriteRow& row, const FieldObjectSpriteArgs& a, float j) {
    // Height scales the quad: z of -40 gives k of 1.2. A raised row also moves its anchor up by
    // the height, while an unraised one stays on the floor.
    const float k = row.scaled ? 1.0f - 0.005f * a.z : 1.0f;
    const float anchorY = row.raised ? a.y + a.z : a.y;
    switch (row.quad) {
    // right and bottom are the width and height measured from the scaled left and top, not edges.
    case ObjectQuad::Sized: {
        const float left = a.x + row.left * k + j;
        const float top = anchorY + row.top * k;
        return Renderer::rectCorners(left, top, left + row.right * k, top + row.bottom * k);
    }
    case ObjectQuad::Edges:
        return Renderer::rectCorners(a.x + row.left * k + j, anchorY + row.top * k, a.x + row.right * k + j,
                                     anchorY + row.bottom * k);
    // The collision box stands in for the row's edges and is offset by the object's point. The top
    // rises by rise times the height, so 0.2 over a height of 100 lifts it 20 pixels.
    case ObjectQuad::WallZone: {
        const CollisionBox& b = a.box;
        // In 64 bits: a box that reaches both ends of the int range still has a height.
        const float height = static_cast<float>(int64_t{b.bottom} - int64_t{b.top});
        return Renderer::rectCorners(static_cast<float>(b.left) + a.x,
                                     static_cast<float>(b.top) - row.rise * height + a.y,
                                     static_cast<float>(b.right) + a.x, static_cast<float>(b.bottom) + a.y);
    }
    case ObjectQuad::Turned: {
        // Here the jitter widens the quad upward and downward by the same amount instead of
        // shifting it sideways. The corners are then turned about the anchor.
        const float l = row.left * k, r = row.right * k, t = row.top * k - j, btm = row.bottom * k + j;
        const float ox[4] = {l, r, l, r};
        const float oy[4] = {t, t, btm, btm};
        return Renderer::rotatedCorners(a.x, anchorY, ox, oy, turnOf(row, a));
    }
    }
    return Renderer::rectCorners(0, 0, 0, 0);
}

}  // namespace

void Renderer::drawFieldObjectSprite(FieldObjectSprite sprite, const FieldObjectSpriteArgs& a) {
    const FieldObjectSpriteRow& row = fieldObjectSpriteRow(sprite);
    const float j = jitter(row, a.counter);
    const float cell = static_cast<float>(cellIndex(row, a));
    // The cell index steps u and v by the row's step; a negative stepV walks up the sheet.
    float uFirst = row.u + row.stepU * cell, uSecond = uFirst + row.cellWidth;
    const float vTop = row.v + row.stepV * cell, vBottom = vTop + row.cellHeight;
    // Swapping the u edges reverses the picture; the shift then moves both edges by the same
    // amount.
    if (mirrored(row, a.x)) {
        std::swap(uFirst, uSecond);
        uFirst += row.mirrorShift;
        uSecond += row.mirrorShift;
    }
    const SpriteColour colour = colourOf(row, a);
    drawSheetQuad(row.slot, cornersOf(row, a, j), uFirst, vTop, uSecond, vBottom, colour, row.blend);
}
