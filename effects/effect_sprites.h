#pragma once
// The pictures of the pooled effects as rows: which atlas cell a slot shows
// (picked by its timer), the quad about its anchor and how height, timer and
// angle change it, the anchor, rotation, colour rule, blend and the mirror
// and flip rules. One routine (Renderer::drawEffectSprite) draws every row;
// the few pictures whose rule is a program of its own name a hook.
#include <cstdint>

#include "effects/effect_kind.h"
#include "shell/renderer_blend.h"

constexpr int32_t kRubbleChunkKindCount = 6;

// The sprite ids beyond the effect kinds: records drawn with a row of their own.
enum EffectSpriteId : int32_t {
    SpriteDotParticle = kEffectKindCount,
    SpriteStreakParticle,
    SpriteDebris,
    SpriteGoalConfetti,
    SpriteScreenFlash,
    SpriteRubbleChunk0,  // one row per chunk kind
    SpriteProjectile = SpriteRubbleChunk0 + kRubbleChunkKindCount,
    SpriteProjectileGlow,
    kEffectSpriteCount,
};

enum class CellRule : uint8_t {
    ByTimer,         // the first bound the timer does not exceed picks the cell; past the last, the last cell
    ByTimerModulo,   // the same on the timer modulo `modulo`
    Flipbook,        // f = timer / 2 truncated: column f mod 6, row f / 6 of square cells
    ByTimerParity,   // even timer the first cell, odd the second
    ByCounter,       // rubble: (counter mod `modulo`) / 3 steps one cell width along the row
    ByRandom,        // a number from the shared generator modulo the cell count picks the cell
};

enum class MirrorRule : uint8_t { Never, FlagClear, AngleNegative, AngleNotNegative, Always, AngleOdd };
enum class FlipRule : uint8_t { Never, RandomOdd, TimerOdd, AnglePositive };
enum class BlendRule : uint8_t { Fixed, DarkenWhenAngleNegative };
enum class ColourFade : uint8_t {
    PerFrame,        // each channel less its slope times the timer
    AfterFrame30,    // r, g, b less 0.1 (t - 30) once the timer passes 30
    LastFiveFrames,  // r, g, b less 1 - 0.2 t while the timer is below 5
};

// The exceptions whose whole rule is a short program of the routine.
enum class SpriteHook : uint8_t {
    None,
    ParityRing,      // 21: the angle's parity picks additive or darkening, each with its own fade
    Jitter,          // 33: four random numbers move the edges
    ZSelectsFacing,  // 44: z 0..3 picks as stored, flipped, mirrored, both
    SizeByTimerOverZ,// 45: the square scales by t / z; z 0 draws nothing
    AngleSelects,    // 47: the angle's parity picks the cell, its size the facing; no rotation
    FlickerHeight,   // 50: one random number sets the height
    FlickerAlpha,    // 52-56: one random number lowers the alpha
    Curtain,         // 67: spans the rows from y - 60 down to z
    ScreenFlash,     // the whole screen, fading by timer times angle
};

struct CellOrigin {
    float u, v;
};

// One quad edge: base (times the height scale s when `scaled`) plus the
// timer, quarter-timer, angle and angle-times-timer terms, then moved outward
// by -z/outward (0: no growth).
struct QuadEdge {
    float base = 0;
    float perTimer = 0;
    float perQuarterTimer = 0;  // times timer / 4 truncated
    float perAngle = 0;
    float perAngleTimer = 0;
};

constexpr int kMaxCells = 13;

// Columns: texture slot; cell size; cell rule with its bounds, origins and
// modulo; the four edges (left, right, top, bottom), whether the bases take
// the height scale, the outward growth divisors across and down; anchor
// raised by the height; rotation; colour (fixed or the slot's) with its
// slopes and fade; blend and its rule; mirror, flip; hook. A row may ask for
// its texels to be blown up as blocks.
struct EffectSprite {
    int16_t slot = 90;
    float cellWidth = 0, cellHeight = 0;
    CellRule cells = CellRule::ByTimer;
    int8_t cellCount = 1;
    int8_t bounds[kMaxCells - 1] = {};
    CellOrigin origins[kMaxCells] = {};
    int16_t modulo = 0;
    QuadEdge left{}, right{}, top{}, bottom{};
    bool scaled = false;                    // bases times s = 1 - 0.005 z
    float outwardX = 0, outwardY = 0;       // edges move out by -z/k
    bool raised = true;                     // anchor (x, y + z); else (x, y)
    bool rotates = true;
    bool blockyTexels = false;              // blown up as blocks, not blended (Renderer::BlockyTexels)
    bool fixedColour = false;               // fixed rgb instead of the slot's
    float red = 0, green = 0, blue = 0;     // the fixed colour
    float redSlope = 0, greenSlope = 0, blueSlope = 0;  // subtracted per timer frame
    float alpha = 1, alphaSlope = 0;
    ColourFade fade = ColourFade::PerFrame;
    BlendMode blend = BlendMode::Additive;
    BlendRule blendRule = BlendRule::Fixed;
    MirrorRule mirror = MirrorRule::Never;
    FlipRule flip = FlipRule::Never;
    SpriteHook hook = SpriteHook::None;
};

// The row of a sprite id (an EffectKind or an EffectSpriteId); null for a kind
// that is never drawn (57) or drawn with another's row (20, 22, 58 give their
// partner's row).
const EffectSprite* effectSprite(int32_t sprite);
