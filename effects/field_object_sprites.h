#pragma once
// The field objects' pictures as rows: the sheet, the quad's geometry, which
// cell of the sheet a frame shows, the jitter and the mirror, the blend and
// the colour rule. One routine (Renderer::drawFieldObjectSprite) draws every
// row; the random numbers a picture takes follow from its row, in the order
// jitter, cell, mirror, alpha.
#include <cstdint>
#include <vector>

#include "shell/renderer_blend.h"
#include "world/collision_box.h"

enum class FieldObjectSprite : uint8_t {
    Barrier,        // kind 0
    Block,          // kind 1
    BlockGlow,      // kind 1, landed
    Post,           // kind 2
    BombCore,       // kind 4
    BombArm,        // kind 4, four a frame
    WallShade,      // kind 5
    WallGlow,       // kind 5, twice a frame
    BeamGroundGlow, // kind 6, part D
    BeamGlowBand,   // kind 6, part C
    BeamCore,       // kind 6, part A
    BeamDarkBand,   // kind 6, part B
    BeamSide,       // kind 6, four a frame
    SinkingMark,    // kind 7
    Count,
};
constexpr int kFieldObjectSpriteCount = static_cast<int>(FieldObjectSprite::Count);

enum class ObjectQuad : uint8_t {
    Sized,     // left = x + left, right = left + right; top = y + top, bottom = top + bottom
    Edges,     // x + left .. x + right by y + top .. y + bottom
    WallZone,  // the box shifted by the camera in x, y; its top raised by `rise` of its height
    Turned,    // the local left..right by top..bottom turned about the anchor
};
enum class ObjectTurn : uint8_t {
    None,
    Facing,      // 0 left of screen x 320, else 180: the piece points to the middle
    ByCount,     // 15 degrees per count of the angle argument
    ByArgument,  // the angle argument in degrees
};
enum class ObjectCells : uint8_t {
    Fixed,
    Stepped,     // cell (counter / divisor) % modulo
    BlockCycle,  // landed, or counter % 15 up to 2: cell 0; 3..8: 2; 9..11: 3; 12..14: 4
    SideCycle,   // counter % 12 up to 2: cell 0, then counter % 12 - 2
    RandomPair,  // one draw: rand() % 6 / 2
};
enum class ObjectJitter : uint8_t {
    None,
    Always,        // one draw a frame
    WhileCooling,  // one draw while the counter is 0 or below
};
enum class ObjectMirror : uint8_t {
    Never,
    RightHalf,  // at screen x 320 or more
    RandomOdd,  // one draw: an odd one mirrors
};
enum class ObjectColour : uint8_t {
    Linear,       // colour + perZ * z, alpha + alphaPerCounter * counter
    Pulse,        // red 1; green and blue 1 - 0.05 m falling, then 0.05 (m - 20) rising, m = counter % 40
    RandomAlpha,  // one draw: alpha - alphaStep * (rand() % alphaChoices)
};

struct ObjectColourValues {
    float red = 1, green = 1, blue = 1, alpha = 1;
};

// Columns: sheet slot; geometry, whether the bases take the height scale
// s = 1 - 0.005 z, whether the anchor rises by z, the four edges (Sized:
// right and bottom are width and height), the wall glow's rise, the turn;
// jitter j = rand() % jitterModulo - jitterOffset (Sized/Edges: added to x,
// Turned: widens the quad by j above and below); the first cell's u, v, its
// size, the step to the next cell and the index rule's modulo and divisor;
// mirror and the columns' shift when mirrored; blend; colour.
struct FieldObjectSpriteRow {
    int16_t slot = 70;
    ObjectQuad quad = ObjectQuad::Edges;
    bool scaled = false;
    bool raised = false;
    float left = 0, right = 0, top = 0, bottom = 0;
    float rise = 0;
    ObjectTurn turn = ObjectTurn::None;
    ObjectJitter jitter = ObjectJitter::None;
    int32_t jitterModulo = 1, jitterOffset = 0;
    float u = 0, v = 0, cellWidth = 0, cellHeight = 0;
    ObjectCells cells = ObjectCells::Fixed;
    float stepU = 0, stepV = 0;
    int32_t cellModulo = 1, cellDivisor = 1;
    ObjectMirror mirror = ObjectMirror::Never;
    float mirrorShift = 0;
    BlendMode blend = BlendMode::Alpha;
    ObjectColour colour = ObjectColour::Linear;
    ObjectColourValues base{};
    ObjectColourValues perZ{0, 0, 0, 0};
    float alphaPerCounter = 0;
    float alphaStep = 0;
    int32_t alphaChoices = 1;
};

// What a picture is drawn from: screen x and y (the wall: the camera
// offset), the height, the counter, the angle argument (the arm's count a,
// the side piece's degrees), the block's phase and the wall's box.
struct FieldObjectSpriteArgs {
    float x = 0, y = 0, z = 0;
    int32_t counter = 0;
    float angle = 0;
    int32_t phase = 0;
    CollisionBox box{};
};

const FieldObjectSpriteRow& fieldObjectSpriteRow(FieldObjectSprite sprite);

// A cell a row can show, in sheet pixels, for the demo art.
struct ObjectCellRect {
    float left, top, right, bottom;
};
// Every cell the row shows in some frame, mirrored columns included.
std::vector<ObjectCellRect> fieldObjectSpriteCells(FieldObjectSprite sprite);
