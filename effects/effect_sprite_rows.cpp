// The picture rows of every effect sprite. Cells are in atlas pixels, quad
// edges in screen pixels about the anchor at rest (z 0, timer 0, angle 0).
#include <iterator>

#include "effects/effect_sprites.h"

namespace {

using C = CellRule;
using M = MirrorRule;
using F = FlipRule;
using H = SpriteHook;
using B = BlendMode;

// Builds an edge that changes only with the timer, leaving both angle terms zero. Under the
// QuadEdge rule, kind 1's right edge e(87, 1, -1) at timer 8 comes to 87 + 8 - 8/4 = 93, so that
// edge drifts outward by three pixels every four frames. With one argument the edge is a fixed
// offset from the anchor, which is how most rows in the table are written.
constexpr QuadEdge e(float base, float perTimer = 0, float perQuarterTimer = 0) {
    // The braces fill QuadEdge's fields by position, in the order base, perTimer, perQuarterTimer,
    // perAngle, perAngleTimer. If the struct's fields are reordered or a new one is inserted ahead
    // of these, every row built with e() changes meaning without any compile error, so this list
    // and byAngle's must be kept in step with the struct.
    return {base, perTimer, perQuarterTimer, 0, 0};
}
// Builds an edge that changes with the angle, and optionally with the angle times the timer,
// leaving both timer-only terms zero. Kind 15's left edge byAngle(-40, -1) sits at -40 - angle, so
// an angle of 20 puts it at -60. Kind 21's byAngle(0, -0.5f, -0.5f) sits at -0.5 angle (1 +
// timer), so angle 10 at timer 2 gives -15 against the right edge's 15, a 30-pixel square.
constexpr QuadEdge byAngle(float base, float perAngle, float perAngleTimer = 0) {
    // The same positional order as in e(), here with the two timer-only slots zeroed. Kind 23
    // passes a base and angle term of 0 and only an angle-times-timer term, so its size follows
    // angle times timer alone and vanishes when either is 0.
    return {base, 0, 0, perAngle, perAngleTimer};
}

// The smears of kinds 7, 38 and 42 share their cells.
#define SMEAR_CELLS {{0, 550}, {159, 550}, {318, 550}, {477, 550}, {636, 550}, {795, 550}, {590, 410}}
// The puffs of kinds 3 and 51.
#define PUFF_CELLS {{0, 410}, {114, 410}, {228, 410}, {342, 410}, {456, 410}}
// The sweeps of kinds 25 and 26.
#define SWEEP_CELLS {{200, 230}, {323, 230}, {446, 230}, {569, 230}, {692, 230}, {815, 230}, \
                     {200, 304}, {323, 304}, {446, 304}, {569, 304}, {692, 304}, {815, 304}}

// Builds one rubble chunk row on slot 93 with the ByCounter rule. That rule steps a single origin
// along its atlas row by one cell width for every three counts of the counter modulo `modulo`.
// With modulo 36 that gives 12 steps; with 24, 8 steps. Each call's v is the previous call's v
// plus its height: 0, 53, 106, 153, 177, 213. The six chunk pictures therefore sit in stacked
// strips starting at column 0.
constexpr EffectSprite rubble(float w, float h, float v, int16_t modulo, float halfW, float halfH) {
    // Designated initializers must name fields in their declaration order, so slot comes before
    // the cell size, cells and cellCount here. cellCount stays 1 because ByCounter moves a single
    // origin instead of choosing among listed cells, so bounds is left all zero. All other fields
    // keep their EffectSprite defaults until the lines below set them.
    EffectSprite s{.slot = 93, .cellWidth = w, .cellHeight = h, .cells = C::ByCounter, .cellCount = 1};
    // Only the first origin is set. The cell's u starts at 0 and the counter rule adds multiples
    // of cellWidth to it. As a worked case, counter 40 with modulo 36 gives 4 / 3 = 1, which puts
    // u one cell width along, at 64 for the first chunk.
    s.origins[0] = {0, v};
    // The modulo bounds how far along the strip the counter can step. The caller passes 36 for
    // five chunks and 24 for the fifth call, whose strip holds fewer steps. A modulo of 0 would
    // leave the counter rule's remainder undefined, so every call passes a positive value.
    s.modulo = modulo;
    // The edges come from the caller's half sizes, not from w and h, and have no timer or angle
    // terms, so a chunk keeps one size over its life. The first chunk's 31.5 against its 64-pixel
    // cell leaves the quad one pixel narrower than the cell. scaled stays false, so height never
    // shrinks these bases.
    s.left = e(-halfW);
    s.right = e(halfW);
    s.top = e(-halfH);
    s.bottom = e(halfH);
    // Both outward divisors are 4, so under the field's rule each edge moves out by -z/4. A chunk
    // at z -8 has every edge pushed 2 pixels out, which makes the quad 4 pixels wider and taller
    // than at rest.
    s.outwardX = s.outwardY = 4;
    // Alpha replaces the default Additive blend, so chunks cover what lies under them instead of
    // brightening it. Colour is not fixed, so the slot's own colour is used, and with no slopes
    // set it does not fade over the timer.
    s.blend = B::Alpha;
    return s;
}

// clang-format off
constexpr EffectSprite kRows[kEffectSpriteCount] = {
    // 0
    {.cellWidth = 224, .cellHeight = 84, .cellCount = 5, .bounds = {1, 3, 5, 7},
     .origins = {{0, 0}, {224, 0}, {448, 0}, {672, 0}, {0, 84}},
     .left = e(-111.5f), .right = e(111.5f), .top = e(-41.5f), .bottom = e(41.5f), .outwardX = 100, .outwardY = 100,
     .rotates = false, .fixedColour = true, .red = 0.8f, .green = 0.4f, .blue = 0.2f, .alpha = 0.7f,
     .mirror = M::FlagClear},
    // 1: the bloom widens by the timer and narrows by its quarter
    {.cellWidth = 88, .cellHeight = 78, .origins = {{510, 190}},
     .left = e(-87, 0, -1), .right = e(87, 1, -1), .top = e(-77, -1), .bottom = e(77, -1, 1),
     .outwardX = 4, .outwardY = 4, .rotates = false, .fixedColour = true, .red = 0.4f, .green = 0.8f, .blue = 1,
     .greenSlope = 0.05f, .blueSlope = 0.05f, .alphaSlope = 0.05f, .mirror = M::FlagClear},
    // 2
    {.cellWidth = 133, .cellHeight = 108, .origins = {{870, 190}},
     .left = e(-132, 2), .right = e(132), .top = e(-90, -2), .bottom = e(90, 2), .outwardX = 4, .outwardY = 4,
     .rotates = false, .fixedColour = true, .red = 1, .green = 1, .blue = 1,
     .redSlope = 0.05f, .greenSlope = 0.05f, .blueSlope = 0.05f, .alphaSlope = 0.05f,
     .blend = B::AdditiveColor, .mirror = M::FlagClear},
    // 3: height scales it about the court point without raising it
    {.cellWidth = 114, .cellHeight = 131, .cellCount = 5, .bounds = {3, 7, 10, 13}, .origins = PUFF_CELLS,
     .left = e(-113), .right = e(113), .top = e(-130), .bottom = e(130), .scaled = true, .raised = false,
     .rotates = false, .fixedColour = true, .red = 1, .green = 1, .blue = 1, .redSlope = 0.05f, .greenSlope = 0.05f,
     .alphaSlope = 0.025f, .blend = B::AdditiveColor, .mirror = M::FlagClear},
    // 4
    {.cellWidth = 100, .cellHeight = 100, .cellCount = 11, .bounds = {2, 4, 6, 8, 10, 12, 14, 16, 18, 20},
     .origins = {{230, 90}, {330, 90}, {430, 90}, {530, 90}, {630, 90}, {730, 90}, {830, 90}, {0, 190}, {100, 190},
                 {200, 190}, {300, 190}},
     .left = e(-85), .right = e(85), .top = e(-85), .bottom = e(85), .outwardX = 100, .outwardY = 100,
     .fixedColour = true, .red = 0, .green = 0.6f, .blue = 1},
    // 5: reaches far behind the anchor
    {.cellWidth = 110, .cellHeight = 20, .origins = {{400, 190}},
     .left = e(-220), .right = e(18), .top = e(-16), .bottom = e(16), .scaled = true,
     .fixedColour = true, .red = 1, .green = 0.8f, .blue = 0.3f, .blend = B::AdditiveColor, .flip = F::RandomOdd},
    // 6
    {.cellWidth = 109, .cellHeight = 120, .cellCount = 7, .bounds = {3, 5, 7, 9, 11, 13},
     .origins = {{0, 290}, {109, 290}, {218, 290}, {327, 290}, {436, 290}, {545, 290}, {654, 290}},
     .left = e(-86), .right = e(86), .top = e(-96), .bottom = e(96), .outwardX = 100, .outwardY = 100,
     .fixedColour = true, .red = 1, .green = 1, .blue = 1, .redSlope = 0.1f, .greenSlope = 0.1f,
     .alphaSlope = 0.05f, .blend = B::AdditiveColor},
    // 7: thins by 6 pixels a frame
    {.cellWidth = 159, .cellHeight = 121, .cellCount = 7, .bounds = {1, 2, 3, 4, 5, 6}, .origins = SMEAR_CELLS,
     .left = e(-235), .right = e(5), .top = e(-100, 3), .bottom = e(100, -3), .outwardX = 100, .outwardY = 100,
     .fixedColour = true, .red = 0.6f, .green = 0.6f, .blue = 0.4f, .greenSlope = 0.05f, .blueSlope = 0.05f,
     .alphaSlope = 0.05f},
    // 8
    {.cellWidth = 121, .cellHeight = 24, .origins = {{900, 10}},
     .left = e(-60), .right = e(60), .top = e(-11.5f), .bottom = e(11.5f), .outwardX = 4, .outwardY = 6,
     .alphaSlope = 0.1f},
    // 9: kind 8 with a slower fade
    {.cellWidth = 121, .cellHeight = 24, .origins = {{900, 10}},
     .left = e(-60), .right = e(60), .top = e(-11.5f), .bottom = e(11.5f), .outwardX = 4, .outwardY = 6,
     .alphaSlope = 0.05f},
    // 10
    {.cellWidth = 44, .cellHeight = 118, .cellCount = 5, .bounds = {4, 6, 8, 10},
     .origins = {{750, 410}, {794, 410}, {838, 410}, {882, 410}, {926, 410}},
     .left = e(-63), .right = e(63), .top = e(-137), .bottom = e(137), .alphaSlope = 0.05f},
    // 11
    {.cellWidth = 66, .cellHeight = 107, .cellCount = 5, .bounds = {1, 2, 3, 5},
     .origins = {{0, 680}, {66, 680}, {132, 680}, {198, 680}, {264, 680}},
     .left = e(-65), .right = e(65), .top = e(-106), .bottom = e(106), .outwardX = 2, .outwardY = 2,
     .alphaSlope = 0.1f},
    // 12
    {.cellWidth = 123, .cellHeight = 122, .cellCount = 5, .bounds = {3, 6, 9, 12},
     .origins = {{330, 680}, {453, 680}, {576, 680}, {699, 680}, {822, 680}},
     .left = e(-122), .right = e(122), .top = e(-121.5f), .bottom = e(120.5f), .outwardX = 4, .outwardY = 6,
     .alphaSlope = 0.05f},
    // 13: 18-pixel cells stretched to 50
    {.cellWidth = 240, .cellHeight = 18, .cellCount = 5, .bounds = {2, 4, 6, 7},
     .origins = {{600, 190}, {600, 208}, {600, 226}, {600, 244}, {600, 262}},
     .left = e(-239), .right = e(239), .top = e(-25), .bottom = e(25), .outwardX = 4, .outwardY = 6},
    // 14: widens by 60 and thins by 2 pixels a frame
    {.cellWidth = 331, .cellHeight = 9, .origins = {{0, 790}},
     .left = e(-165, -30), .right = e(165, 30), .top = e(-15, 1), .bottom = e(15, -1), .outwardX = 2, .outwardY = 30},
    // 15: the angle enlarges it; one cell serves timers 3 to 6
    {.cellWidth = 81, .cellHeight = 81, .cellCount = 13, .bounds = {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24},
     .origins = {{0, 800}, {81, 800}, {81, 800}, {162, 800}, {243, 800}, {324, 800}, {405, 800}, {486, 800},
                 {567, 800}, {648, 800}, {729, 800}, {810, 800}, {891, 800}},
     .left = byAngle(-40, -1), .right = byAngle(40, 1), .top = byAngle(-40, -1), .bottom = byAngle(40, 1),
     .outwardX = 4, .outwardY = 4, .blend = B::AdditiveColor},
    // 16
    {.cellWidth = 29, .cellHeight = 26, .cellCount = 11, .bounds = {2, 4, 6, 8, 10, 12, 14, 16, 18, 20},
     .origins = {{0, 881}, {29, 881}, {58, 881}, {87, 881}, {116, 881}, {145, 881}, {174, 881}, {203, 881},
                 {232, 881}, {261, 881}, {290, 881}},
     .left = e(-14), .right = e(14), .top = e(-12.5f), .bottom = e(12.5f), .outwardX = 4, .outwardY = 4},
    // 17
    {.cellWidth = 120, .cellHeight = 6, .origins = {{900, 35}},
     .left = e(-170), .right = e(30), .top = e(-1.5f), .bottom = e(1.5f), .outwardX = 4, .outwardY = 6,
     .alphaSlope = 0.1f},
    // 18
    {.slot = 91, .cellWidth = 178, .cellHeight = 114, .cellCount = 10, .bounds = {2, 4, 6, 8, 10, 12, 14, 16, 18},
     .origins = {{0, 0}, {178, 0}, {356, 0}, {534, 0}, {712, 0}, {0, 114}, {178, 114}, {356, 114}, {534, 114},
                 {712, 114}},
     .left = e(-130), .right = e(83), .top = e(-68), .bottom = e(68), .outwardX = 4, .outwardY = 6},
    // 19, also kind 20's slots
    {.cellWidth = 49, .cellHeight = 97, .cellCount = 10, .bounds = {2, 3, 4, 5, 6, 7, 8, 9, 10},
     .origins = {{0, 910}, {49, 910}, {98, 910}, {147, 910}, {196, 910}, {245, 910}, {294, 910}, {343, 910},
                 {392, 910}, {441, 910}},
     .left = e(-60), .right = e(60), .top = e(-120), .bottom = e(120), .outwardX = 4, .outwardY = 4},
    {},  // 20: kind 19's row
    // 21, also kind 22's slots: a square of side angle that grows by the angle every frame
    {.slot = 91, .cellWidth = 194, .cellHeight = 194, .origins = {{0, 230}},
     .left = byAngle(0, -0.5f, -0.5f), .right = byAngle(0, 0.5f, 0.5f), .top = byAngle(0, -0.5f, -0.5f),
     .bottom = byAngle(0, 0.5f, 0.5f), .outwardX = 4, .outwardY = 4, .alphaSlope = 0.055f, .hook = H::ParityRing},
    {},  // 22: kind 21's row
    // 23: its timer counts down, so it shrinks to nothing
    {.slot = 91, .cellWidth = 194, .cellHeight = 194, .origins = {{0, 230}},
     .left = byAngle(0, 0, -1), .right = byAngle(0, 0, 1), .top = byAngle(0, 0, -1), .bottom = byAngle(0, 0, 1)},
    // 24: stands on the anchor, 478 pixels up its own axis
    {.slot = 91, .cellWidth = 241, .cellHeight = 479, .cells = C::ByTimerModulo, .cellCount = 3, .bounds = {2, 5},
     .origins = {{0, 540}, {241, 540}, {482, 540}}, .modulo = 9,
     .left = e(-120), .right = e(120), .top = e(-478), .bottom = e(0)},
    // 25
    {.slot = 91, .cellWidth = 123, .cellHeight = 74, .cellCount = 12,
     .bounds = {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22}, .origins = SWEEP_CELLS,
     .left = e(-350), .right = e(16), .top = e(-6), .bottom = e(216)},
    // 26
    {.slot = 91, .cellWidth = 123, .cellHeight = 74, .cellCount = 12,
     .bounds = {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22}, .origins = SWEEP_CELLS,
     .left = e(-116), .right = e(6), .top = e(-2), .bottom = e(72), .scaled = true},
    // 27
    {.slot = 92, .cellWidth = 156, .cellHeight = 158, .cellCount = 9, .bounds = {2, 4, 6, 8, 10, 12, 14, 16},
     .origins = {{0, 0}, {156, 0}, {312, 0}, {468, 0}, {624, 0}, {780, 0}, {0, 158}, {156, 158}, {312, 158}},
     .left = e(-232.5f), .right = e(232.5f), .top = e(-235.5f), .bottom = e(235.5f)},
    // 28
    {.slot = 91, .cellWidth = 97, .cellHeight = 97, .cellCount = 10, .bounds = {2, 4, 6, 8, 10, 12, 14, 16, 18},
     .origins = {{200, 380}, {297, 380}, {394, 380}, {491, 380}, {588, 380}, {685, 380}, {782, 380}, {879, 380},
                 {0, 430}, {97, 430}},
     .left = e(-48), .right = e(48), .top = e(-48), .bottom = e(48), .outwardX = 4, .outwardY = 4},
    // 29: shrinks by 8 pixels a frame
    {.slot = 91, .cellWidth = 243, .cellHeight = 243, .origins = {{781, 781}},
     .left = e(-100, 4), .right = e(100, -4), .top = e(-100, 4), .bottom = e(100, -4), .scaled = true},
    // 30
    {.slot = 91, .cellWidth = 83, .cellHeight = 86, .origins = {{941, 695}},
     .left = e(-41), .right = e(41), .top = e(-42.5f), .bottom = e(42.5f), .blend = B::AdditiveColor},
    // 31: starts at the anchor and lies ahead of it
    {.slot = 91, .cellWidth = 81, .cellHeight = 165, .origins = {{943, 531}},
     .left = e(0), .right = e(81), .top = e(-82), .bottom = e(82), .redSlope = 0.04f, .greenSlope = 0.04f,
     .blueSlope = 0.04f, .alphaSlope = 0.04f, .blend = B::AdditiveColor},
    // 32: the disc picture, narrowing by 2 and stretching by 60 pixels a frame
    {.slot = 41, .cellWidth = 38, .cellHeight = 38, .cells = C::ByTimerModulo, .cellCount = 3, .bounds = {3, 7},
     .origins = {{0, 0}, {38, 0}, {76, 0}}, .modulo = 11,
     .left = e(-18.5f, 1), .right = e(18.5f, -1), .top = e(-18.5f, -30), .bottom = e(18.5f, 30),
     .fixedColour = true, .red = 1, .green = 1, .blue = 1, .alphaSlope = 0.14f, .blend = B::Alpha},
    // 33: edges jittered by the hook
    {.cellWidth = 89, .cellHeight = 36, .origins = {{770, 300}}, .scaled = true, .blend = B::AdditiveColor,
     .hook = H::Jitter},
    // 34
    {.slot = 91, .cellWidth = 163, .cellHeight = 163, .origins = {{780, 531}},
     .left = e(-125), .right = e(125), .top = e(-125), .bottom = e(125), .redSlope = 0.05f, .greenSlope = 0.05f,
     .blueSlope = 0.05f, .blend = B::AdditiveColor, .mirror = M::AngleNegative},
    // 35
    {.slot = 91, .cellWidth = 80, .cellHeight = 54, .origins = {{944, 35}},
     .left = e(-59), .right = e(59), .top = e(-39.5f), .bottom = e(39.5f), .scaled = true, .blend = B::Darken,
     .mirror = M::AngleNegative},
    // 36: lies wholly behind the anchor
    {.slot = 92, .cellWidth = 114, .cellHeight = 89, .cellCount = 7, .bounds = {2, 5, 8, 11, 14, 17},
     .origins = {{470, 158}, {584, 158}, {698, 158}, {812, 158}, {470, 247}, {584, 247}, {698, 247}},
     .left = e(-170), .right = e(-20), .top = e(-44), .bottom = e(44), .scaled = true, .blend = B::AdditiveColor,
     .flip = F::RandomOdd},
    // 37
    {.slot = 92, .cellWidth = 114, .cellHeight = 56, .origins = {{900, 250}},
     .left = e(-86), .right = e(27), .top = e(-28), .bottom = e(27), .scaled = true, .blend = B::Inverse,
     .flip = F::RandomOdd},
    // 38: kind 7's cells with other bounds
    {.cellWidth = 159, .cellHeight = 121, .cellCount = 7, .bounds = {1, 2, 4, 6, 8, 10}, .origins = SMEAR_CELLS,
     .left = e(-400), .right = e(80), .top = e(-200), .bottom = e(200)},
    // 39, also kind 58's slots: the angle enlarges it
    {.slot = 94, .cellWidth = 160, .cellHeight = 160, .cells = C::Flipbook,
     .left = byAngle(-80, -1), .right = byAngle(80, 1), .top = byAngle(-80, -1), .bottom = byAngle(80, 1),
     .blend = B::ColorTimesAlpha},
    // 40: a column standing 18 pixels below the anchor
    {.cellWidth = 19, .cellHeight = 105, .origins = {{500, 900}},
     .left = e(-18), .right = e(18), .top = e(-190), .bottom = e(18), .blend = B::AdditiveColor},
    // 41
    {.slot = 92, .cellWidth = 74, .cellHeight = 74, .origins = {{0, 320}},
     .left = e(-36.5f), .right = e(36.5f), .top = e(-36.5f), .bottom = e(36.5f), .scaled = true,
     .blend = B::AdditiveColor},
    // 42: kind 7's cells, thinning by 6 pixels a frame
    {.cellWidth = 159, .cellHeight = 121, .cellCount = 7, .bounds = {1, 2, 3, 4, 6, 8}, .origins = SMEAR_CELLS,
     .left = e(-340), .right = e(20), .top = e(-150, 3), .bottom = e(150, -3), .outwardX = 100, .outwardY = 100,
     .blend = B::AdditiveColor},
    // 43
    {.slot = 92, .cellWidth = 177, .cellHeight = 64, .cellCount = 7, .bounds = {1, 3, 5, 7, 9, 11},
     .origins = {{80, 340}, {257, 340}, {434, 340}, {611, 340}, {788, 340}, {0, 404}, {177, 404}},
     .left = e(-150), .right = e(26), .top = e(-27), .bottom = e(23), .scaled = true, .blend = B::AdditiveColor,
     .blendRule = BlendRule::DarkenWhenAngleNegative, .flip = F::RandomOdd},
    // 44: z picks the facing
    {.slot = 92, .cellWidth = 100, .cellHeight = 550, .origins = {{924, 474}},
     .left = e(-150), .right = e(150), .top = e(-549), .bottom = e(549), .raised = false, .redSlope = 0.025f,
     .greenSlope = 0.025f, .blueSlope = 0.025f, .blend = B::AdditiveColor, .hook = H::ZSelectsFacing},
    // 45: sized by timer over z
    {.slot = 92, .cellWidth = 170, .cellHeight = 170, .origins = {{0, 470}},
     .left = e(-84.5f), .right = e(84.5f), .top = e(-84.5f), .bottom = e(84.5f), .raised = false,
     .blend = B::AdditiveColor, .hook = H::SizeByTimerOverZ},
    // 46: a 22-pixel strip stretched across the screen
    {.slot = 92, .cellWidth = 22, .cellHeight = 204, .cellCount = 8, .bounds = {2, 4, 6, 8, 10, 12, 14},
     .origins = {{170, 470}, {192, 470}, {214, 470}, {236, 470}, {258, 470}, {280, 470}, {302, 470}, {324, 470}},
     .left = e(-800.5f), .right = e(799.5f), .top = e(-204), .bottom = e(204), .blend = B::AdditiveColor},
    // 47: the angle picks the cell and the facing
    {.slot = 92, .cellWidth = 210, .cellHeight = 40, .origins = {{350, 470}, {350, 510}},
     .left = e(-430), .right = e(430), .top = e(-60), .bottom = e(60), .rotates = false, .blend = B::Inverse,
     .hook = H::AngleSelects},
    // 48: never turned, mirrored by a negative angle
    {.slot = 92, .cellWidth = 93, .cellHeight = 93, .cellCount = 8, .bounds = {2, 4, 6, 8, 10, 12, 14},
     .origins = {{0, 930}, {93, 930}, {186, 930}, {279, 930}, {372, 930}, {465, 930}, {558, 930}, {651, 930}},
     .left = e(-46), .right = e(46), .top = e(-46), .bottom = e(46), .rotates = false, .blend = B::AdditiveColor,
     .mirror = M::AngleNegative},
    // 49: a beam 60 to 739 pixels ahead of the anchor
    {.slot = 92, .cellWidth = 680, .cellHeight = 41, .cells = C::ByTimerModulo, .cellCount = 6,
     .bounds = {1, 3, 5, 7, 9}, .origins = {{0, 889}, {0, 848}, {0, 807}, {0, 766}, {0, 725}, {0, 684}},
     .modulo = 12, .left = e(60), .right = e(739), .top = e(-20), .bottom = e(20), .fade = ColourFade::AfterFrame30,
     .blend = B::Darken, .mirror = M::AngleNegative},
    // 50: the hook sets its height
    {.slot = 92, .cellWidth = 335, .cellHeight = 25, .origins = {{350, 560}},
     .left = e(-10), .right = e(658), .top = e(-24), .bottom = e(24), .blend = B::AdditiveColor,
     .hook = H::FlickerHeight},
    // 51: kind 3's cells
    {.cellWidth = 114, .cellHeight = 131, .cellCount = 5, .bounds = {2, 4, 6, 8}, .origins = PUFF_CELLS,
     .left = e(-100), .right = e(126), .top = e(-60), .bottom = e(200), .scaled = true, .blend = B::AdditiveColor,
     .mirror = M::AngleOdd},
    // 52-56: ground pictures whose alpha flickers
    {.slot = 95, .cellWidth = 237, .cellHeight = 237, .origins = {{0, 0}},
     .left = e(-118), .right = e(118), .top = e(-118), .bottom = e(118), .hook = H::FlickerAlpha},
    {.slot = 95, .cellWidth = 25, .cellHeight = 103, .origins = {{729, 0}},
     .left = e(-12), .right = e(12), .top = e(-78), .bottom = e(24), .hook = H::FlickerAlpha},
    {.slot = 95, .cellWidth = 25, .cellHeight = 93, .origins = {{754, 0}},
     .left = e(-12), .right = e(12), .top = e(-68), .bottom = e(24), .hook = H::FlickerAlpha},
    {.slot = 95, .cellWidth = 269, .cellHeight = 177, .origins = {{460, 0}},
     .left = e(-134), .right = e(134), .top = e(-88), .bottom = e(88), .blend = B::AdditiveColor,
     .hook = H::FlickerAlpha},
    {.slot = 95, .cellWidth = 223, .cellHeight = 223, .origins = {{237, 0}},
     .left = e(-111), .right = e(111), .top = e(-111), .bottom = e(111), .blend = B::AdditiveColor,
     .hook = H::FlickerAlpha},
    {},  // 57: never drawn
    {},  // 58: kind 39's row
    // 59: kind 39's sheet at a fixed size
    {.slot = 94, .cellWidth = 160, .cellHeight = 160, .cells = C::Flipbook,
     .left = e(-80), .right = e(80), .top = e(-80), .bottom = e(80), .blend = B::ColorTimesAlpha},
    // 60
    {.slot = 93, .cellWidth = 74, .cellHeight = 74, .origins = {{0, 277}},
     .left = e(-36.5f), .right = e(36.5f), .top = e(-36.5f), .bottom = e(36.5f), .blend = B::Alpha},
    // 61: narrows by 10 and grows 4 pixels taller a frame
    {.cellWidth = 137, .cellHeight = 48, .origins = {{880.5f, 300.5f}},
     .left = e(-98, 5), .right = e(68, -5), .top = e(-23.5f, -2), .bottom = e(23.5f, 2), .blend = B::ColorTimesAlpha,
     .flip = F::TimerOdd},
    // 62: kind 0's cells half a pixel in
    {.cellWidth = 224, .cellHeight = 84, .cellCount = 5, .bounds = {1, 3, 5, 7},
     .origins = {{0.5f, 0.5f}, {224.5f, 0.5f}, {448.5f, 0.5f}, {672.5f, 0.5f}, {0.5f, 84.5f}},
     .left = e(-111.5f), .right = e(111.5f), .top = e(-41.5f), .bottom = e(41.5f), .scaled = true,
     .blend = B::ColorTimesAlpha, .mirror = M::Always, .flip = F::AnglePositive},
    // 63: kind 37's cell and quad
    {.slot = 92, .cellWidth = 114, .cellHeight = 56, .origins = {{900, 250}},
     .left = e(-86), .right = e(27), .top = e(-28), .bottom = e(27), .scaled = true, .blend = B::ColorTimesAlpha,
     .flip = F::RandomOdd},
    // 64
    {.slot = 92, .cellWidth = 43, .cellHeight = 75, .cells = C::ByTimerParity, .cellCount = 2,
     .origins = {{938, 158}, {981, 158}},
     .left = e(-42), .right = e(42), .top = e(-84), .bottom = e(84), .scaled = true, .blend = B::ColorTimesAlpha,
     .mirror = M::AngleNotNegative},
    // 65: the angle is its size
    {.slot = 94, .cellWidth = 160, .cellHeight = 160, .cells = C::Flipbook,
     .left = byAngle(-1, -1), .right = byAngle(1, 1), .top = byAngle(-1, -1), .bottom = byAngle(1, 1),
     .blend = B::ColorTimesAlpha},
    // 66
    {.slot = 95, .cellWidth = 75, .cellHeight = 19, .origins = {{780, 0}},
     .left = e(-50), .right = e(118), .top = e(-25), .bottom = e(25), .scaled = true,
     .fade = ColourFade::LastFiveFrames, .blend = B::ColorTimesAlpha, .flip = F::TimerOdd},
    // 67: spans rows, told by the hook; the second pair of cells for a negative angle
    {.slot = 95, .cellWidth = 101, .cellHeight = 125, .origins = {{1, 239}, {203, 239}, {102, 239}, {304, 239}},
     .left = e(-340), .right = e(60), .fade = ColourFade::LastFiveFrames, .blend = B::ColorTimesAlpha,
     .blendRule = BlendRule::DarkenWhenAngleNegative, .hook = H::Curtain},
    // 68
    {.slot = 92, .cellWidth = 125, .cellHeight = 125, .origins = {{679.5f, 403.5f}},
     .left = e(-150), .right = e(150), .top = e(-150), .bottom = e(150), .scaled = true,
     .blend = B::OneTimesAlpha},
    // dot particle
    {.cellWidth = 4, .cellHeight = 4, .origins = {{1000, 0}},
     .left = e(-1.5f), .right = e(1.5f), .top = e(-1.5f), .bottom = e(1.5f), .outwardX = 80, .outwardY = 80,
     .rotates = false, .blend = B::AdditiveColor},
    // streak particle: trails 40 pixels behind, reaches 240 ahead
    {.cellWidth = 120, .cellHeight = 6, .origins = {{900, 35}},
     .left = e(-40), .right = e(240), .top = e(-3), .bottom = e(3), .outwardX = 4, .redSlope = 0.05f,
     .greenSlope = 0.05f, .blueSlope = 0.05f, .alphaSlope = 0.05f, .blend = B::AdditiveColor},
    // debris
    {.slot = 91, .cellWidth = 34, .cellHeight = 33, .origins = {{990, 0}},
     .left = e(-16.5f), .right = e(16.5f), .top = e(-16), .bottom = e(16), .scaled = true},
    // goal confetti: a line from the anchor along its angle, thicker the higher;
    // its papers are flat blocks, blown up four times and more
    {.slot = 91, .cellWidth = 305, .cellHeight = 6, .origins = {{0, 530}},
     .left = e(0), .right = e(1200), .top = e(-2.5f), .bottom = e(2.5f), .outwardY = 4, .raised = false,
     .blockyTexels = true},
    // screen flash
    {.slot = 91, .cellWidth = 1, .cellHeight = 1, .origins = {{0, 0}}, .blend = B::Alpha, .hook = H::ScreenFlash},
    // rubble chunk kinds 0..5
    rubble(64, 53, 0, 36, 31.5f, 26),
    rubble(42, 53, 53, 36, 20.5f, 26),
    rubble(44, 47, 106, 36, 21.5f, 23),
    rubble(35, 24, 153, 36, 17, 11.5f),
    rubble(38, 36, 177, 24, 18.5f, 17.5f),
    rubble(24, 25, 213, 36, 11.5f, 12),
    // projectile body: each cell shows for 3 frames of its counter
    {.slot = 93, .cellWidth = 74, .cellHeight = 37, .cells = C::ByTimerModulo, .cellCount = 3, .bounds = {2, 5},
     .origins = {{0, 240}, {74, 240}, {148, 240}}, .modulo = 9,
     .left = e(-40), .right = e(33), .top = e(-18), .bottom = e(18), .scaled = true, .blend = B::Alpha},
    // projectile glow: reaches 150 pixels behind, flickering from call to call
    {.cellWidth = 155, .cellHeight = 90, .cells = C::ByRandom, .cellCount = 3,
     .origins = {{559, 934}, {714, 934}, {869, 934}},
     .left = e(-150), .right = e(4), .top = e(-44), .bottom = e(45), .scaled = true,
     .fixedColour = true, .red = 1, .green = 1, .blue = 1},
};
// clang-format on

}  // namespace

// Returns the table row for a sprite id, which is an effect kind or one of the EffectSpriteId
// values after the kinds. kRows is filled by position, so the row at each index must stay at its
// id: SpriteRubbleChunk0 + k reaches the k-th rubble() row only because those six calls follow the
// screen flash in enum order. Adding an id means adding a row at the same place.
const EffectSprite* effectSprite(int32_t sprite) {
    // The redirects run before the range check, so each target id must itself be a valid index.
    // They are one-way: the front flare draws with the behind flare's row, not the other way
    // round.
    if (sprite == EffectFlareInFront) sprite = EffectFlareBehind;
    if (sprite == EffectFlashRingInFront) sprite = EffectFlashRing;
    // The bomb blast borrows the slow-motion blast's row, so any change to that row also changes
    // how the bomb blast looks.
    if (sprite == EffectBombBlast) sprite = EffectSlowMotionBlast;
    // The negative test matters because the id is a signed int32_t. An id at or past
    // kEffectSpriteCount, or EffectFallingBomb, gives null, and callers must check for null before
    // drawing.
    if (sprite < 0 || sprite >= kEffectSpriteCount || sprite == EffectFallingBomb) return nullptr;
    // The row lives in a constexpr array at namespace scope, so the pointer stays valid for the
    // whole run. It points at read-only data that the caller neither owns nor frees.
    return &kRows[sprite];
}
