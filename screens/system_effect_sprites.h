#pragma once
// The system effects' pictures on the system sheet, as rows: which cell each
// kind shows (some pick it by z), its quad about the anchor at rest and the
// rule by which the timer or the angle resizes it.
#include <cstdint>

#include "effects/effect_pools.h"
#include "shell/renderer_blend.h"

// Which of a row's pictures z selects.
enum class PictureByZ : uint8_t {
    One,              // always the first
    PointValue,       // 0 first, exactly 1 second, anything else third
    ZeroPicksFirst,   // 0 first, anything else second
    ZeroOrTwoFirst,   // 0 or exactly 2 first, anything else second
};

// How the quad changes from its rest size.
enum class SizeRule : uint8_t {
    Rest,
    GrowsWithAngle,       // a larger by the angle about the centre
    GrowsWithTwiceAngle,  // twice the angle
    StretchesLate,        // from the row's timer on: wider and flatter each frame
    ShrinksToWidth,       // timers 0..9: ten times as wide, no height, to rest at 10
    ShrinksToHeight,      // timers 0..9: no width, ten times as high, to rest at 10
    ShrinksFromSixfold,   // timers 0..5: (6 - timer) times the rest quad
    JumpsThenStretches,   // after the row's timer: the late quad, changed by the stretch each frame
};

// One quad of the system sheet about an anchor: corner offsets (left, top,
// width, height) and the texture columns (first > second: mirrored) and rows.
struct SystemSpriteQuad {
    float left, top, width, height;
    float uFirst, uSecond, vTop, vBottom;
    BlendMode blend;
};

// Columns: kind; picture rule and up to three (first, second) column pairs;
// v rows; rest quad left, top, width, height; size rule (with the late
// stretch's start and its per-frame change of left, top, width, height);
// blend.
struct SystemSprite {
    SystemEffectKind kind;
    PictureByZ picture;
    float columns[3][2];
    float vTop, vBottom;
    float left, top, width, height;
    SizeRule size = SizeRule::Rest;
    int32_t stretchFrom = 0;
    float stretchLeft = 0, stretchTop = 0, stretchWidth = 0, stretchHeight = 0;
    BlendMode blend = BlendMode::Alpha;
    bool raised = false;  // anchored at the height z above the court point
    float lateLeft = 0, lateTop = 0, lateWidth = 0, lateHeight = 0;
};

// The row of a drawn kind (121 draws as 101), or null for a kind without a
// picture here.
const SystemSprite* systemSprite(SystemEffectKind kind);
// The quad a slot shows this frame.
SystemSpriteQuad systemSpriteQuad(const SystemSprite& sprite, float z, int32_t timer, float angle);
// Every row, for the demo art.
const SystemSprite* systemSpriteRows(int& count);
