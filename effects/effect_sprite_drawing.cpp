// The one routine that draws every effect picture from its row, with the
// hooks of the pictures whose rule is a program of its own. Rotation uses
// the exact degree factor, unlike the world's motion.
#include <utility>

#include "effects/effect_sprites.h"
#include "shell/game_random.h"
#include "shell/renderer.h"

namespace {

// Offsets of the quad's four sides from its anchor point, in pixels; they are added to the anchor
// directly or rotated about it.
struct Edges {
    float left, top, right, bottom;
};

// C++ keeps the sign of %, so -3 % 2 is -1. Testing != 0 counts negative odd numbers as odd, where
// == 1 would not.
bool isOdd(int32_t n) { return n % 2 != 0; }
// The parity of an angle truncated toward zero: -3.5 counts as -3, odd.
bool angleIsOdd(float angle) { return isOdd(static_cast<int32_t>(angle)); }

// Sums a base, scaled by s only when the row asks, with terms linear in timer, in whole quarters
// of timer, in angle and in angle times timer. Example: base 10 scaled by 0.9, perTimer 2,
// perQuarterTimer 1, timer 5 gives 9 + 10 + 1 = 20.
float edgeValue(const QuadEdge& e, bool scaled, float s, int32_t timer, float angle) {
    const float t = static_cast<float>(timer);
    return (scaled ? e.base * s : e.base) + e.perTimer * t + e.perQuarterTimer * static_cast<float>(timer / 4) +
           e.perAngle * angle + e.perAngleTimer * angle * t;
}

// s shrinks the scaled bases with height: z 100 gives half size, and z 200 leaves nothing of them.
Edges quadEdges(const EffectSprite& row, const EffectSpriteArgs& a) {
    const float s = 1.0f - 0.005f * a.z;
    Edges q{edgeValue(row.left, row.scaled, s, a.timer, a.angle), edgeValue(row.top, row.scaled, s, a.timer, a.angle),
            edgeValue(row.right, row.scaled, s, a.timer, a.angle),
            edgeValue(row.bottom, row.scaled, s, a.timer, a.angle)};
    // Growing outward by -z/k: the edges move apart while the sprite is in the air.
    if (row.outwardX != 0) {
        // With outwardX -4 and z 20, left drops by 5 and right rises by 5, widening the quad by
        // 10.
        q.left += a.z / row.outwardX;
        q.right -= a.z / row.outwardX;
    }
    if (row.outwardY != 0) {
        q.top += a.z / row.outwardY;
        q.bottom -= a.z / row.outwardY;
    }
    return q;
}

// Chooses the atlas origin of the cell to show this frame; only the rules that pick by timer read
// the bounds or the modulo.
CellOrigin pickCell(const EffectSprite& row, int32_t timer) {
    switch (row.cells) {
    case CellRule::ByTimer:
    case CellRule::ByTimerModulo: {
        const int32_t t = row.cells == CellRule::ByTimerModulo ? timer % row.modulo : timer;
        // Each bound is the last timer value of its cell. With bounds {3, 7} and three cells, t 5
        // picks cell 1 and t 9 falls through to cell 2.
        for (int i = 0; i + 1 < row.cellCount; ++i)
            if (t <= row.bounds[i]) return row.origins[i];
        return row.origins[row.cellCount - 1];
    }
    case CellRule::Flipbook: {
        // One frame per two ticks, six frames to a row: timer 14 gives frame 7, column 1 of row 1.
        const int32_t f = timer / 2;
        return {static_cast<float>(row.cellWidth * (f % 6)), static_cast<float>(row.cellHeight * (f / 6))};
    }
    case CellRule::ByTimerParity: return row.origins[isOdd(timer) ? 1 : 0];
    case CellRule::ByCounter: {
        // Each cell lasts three ticks of a cycle of modulo ticks: modulo 12 and timer 7 give cell
        // 2, at u = 2 cell widths.
        const int32_t c = (timer % row.modulo) / 3;
        return {row.cellWidth * static_cast<float>(c), row.origins[0].v};
    }
    // Takes a number from the shared game random sequence on every draw of such a row.
    case CellRule::ByRandom: return row.origins[gameRand() % row.cellCount];
    }
    return row.origins[0];
}

// Mirroring swaps the horizontal texture edges; flipping, below, swaps the vertical ones.
bool mirrored(MirrorRule rule, const EffectSpriteArgs& a) {
    switch (rule) {
    case MirrorRule::Never: return false;
    case MirrorRule::FlagClear: return a.flag == 0;
    case MirrorRule::AngleNegative: return a.angle < 0;
    case MirrorRule::AngleNotNegative: return a.angle >= 0;
    case MirrorRule::Always: return true;
    case MirrorRule::AngleOdd: return angleIsOdd(a.angle);
    }
    return false;
}

// Draws a random number only for the rule that asks for one.
bool flipped(FlipRule rule, const EffectSpriteArgs& a) {
    switch (rule) {
    case FlipRule::Never: return false;
    case FlipRule::RandomOdd: return isOdd(gameRand());
    case FlipRule::TimerOdd: return isOdd(a.timer);
    case FlipRule::AnglePositive: return a.angle > 0;
    }
    return false;
}

// The base colour comes from the row when fixedColour is set, otherwise from the slot's tint;
// alpha always comes from the row.
SpriteColour rowColour(const EffectSprite& row, const EffectSpriteArgs& a) {
    const float t = static_cast<float>(a.timer);
    SpriteColour c = row.fixedColour ? SpriteColour{row.red, row.green, row.blue, row.alpha}
                                     : SpriteColour{a.red, a.green, a.blue, row.alpha};
    switch (row.fade) {
    case ColourFade::PerFrame:
        c.red -= row.redSlope * t;
        c.green -= row.greenSlope * t;
        c.blue -= row.blueSlope * t;
        break;
    case ColourFade::AfterFrame30: {
        // Timer 40 gives k 1.0, which takes a colour of 1 down to 0.
        const float k = a.timer > 30 ? 0.1f * (t - 30) : 0.0f;
        c.red -= k;
        c.green -= k;
        c.blue -= k;
        break;
    }
    case ColourFade::LastFiveFrames: {
        // Timer 0 subtracts 1.0, timer 4 subtracts 0.2, and from timer 5 on nothing is subtracted.
        const float k = a.timer < 5 ? 1.0f - 0.2f * t : 0.0f;
        c.red -= k;
        c.green -= k;
        c.blue -= k;
        break;
    }
    }
    // The alpha slope applies whatever the colour fade is.
    c.alpha -= row.alphaSlope * t;
    return c;
}

}  // namespace

// Random numbers are drawn in this order: the cell, then the flip, then the hook. They come from
// the shared game sequence, so reordering these steps changes every later draw.
void Renderer::drawEffectSprite(int32_t sprite, const EffectSpriteArgs& a) {
    const EffectSprite* found = effectSprite(sprite);
    if (!found) return;
    const EffectSprite& row = *found;

    // An angle of 1/20 with timer 20 gives alpha 1, and timer 10 gives 0.5.
    if (row.hook == SpriteHook::ScreenFlash) {
        // One pixel of the atlas over the whole screen, fading as its timer
        // counts down against the reciprocal of its start kept in the angle.
        drawSheetQuad(row.slot, rectCorners(0, 0, 640, 480), 0, 0, 1, 1,
                      {a.red, a.green, a.blue, static_cast<float>(a.timer) * a.angle}, row.blend);
        return;
    }
    if (row.hook == SpriteHook::SizeByTimerOverZ && a.z == 0) return;  // no size without a divisor

    Edges q = quadEdges(row, a);
    CellOrigin cell = pickCell(row, a.timer);
    float cellWidth = row.cellWidth;
    bool mirror = mirrored(row.mirror, a);
    bool flip = flipped(row.flip, a);
    SpriteColour colour = rowColour(row, a);
    BlendMode blend = row.blendRule == BlendRule::DarkenWhenAngleNegative && a.angle < 0 ? BlendMode::Darken : row.blend;
    float anchorX = a.x;
    // Raised rows move the anchor by the slot's z.
    float anchorY = row.raised ? a.y + a.z : a.y;
    const float t = static_cast<float>(a.timer);

    switch (row.hook) {
    case SpriteHook::None:
    case SpriteHook::ScreenFlash: break;
    case SpriteHook::ParityRing:
        // An odd ring darkens what lies below and fades its colour too.
        if (angleIsOdd(a.angle)) {
            blend = BlendMode::Darken;
            colour.red -= 0.055f * t;
            colour.green -= 0.055f * t;
            colour.blue -= 0.055f * t;
        }
        break;
    case SpriteHook::Jitter: {
        // The jittered edges replace the row's edges outright: width 197..202 and height 61..66
        // pixels, times s.
        const float s = 1.0f - 0.005f * a.z;
        const int32_t j1 = gameRand() % 6;
        const int32_t j2 = gameRand() % 6;
        const int32_t j3 = gameRand() % 6;
        const int32_t j4 = gameRand() % 6;
        q.left = static_cast<float>(j1 - 168) * s;
        q.top = static_cast<float>(j2 - 35) * s;
        q.right = q.left + static_cast<float>(j3 + 197) * s;
        q.bottom = q.top + static_cast<float>(j4 + 61) * s;
        break;
    }
    case SpriteHook::ZSelectsFacing:
        // Any other z draws the cell as stored.
        if (a.z == 1) flip = true;
        else if (a.z == 2) mirror = true;
        else if (a.z == 3) mirror = flip = true;
        break;
    case SpriteHook::SizeByTimerOverZ: {
        // Timer 10 over z 20 draws the quad at half its edges.
        const float k = t / a.z;
        q = {q.left * k, q.top * k, q.right * k, q.bottom * k};
        break;
    }
    case SpriteHook::AngleSelects:
        // An odd angle picks the second origin with a 209-pixel cell. Angle 15 flips only, 25
        // mirrors only, 35 does both, and 5 does neither.
        if (angleIsOdd(a.angle)) {
            cell = row.origins[1];
            cellWidth = 209;
        }
        flip = (a.angle > 10 && a.angle <= 20) || a.angle > 30;
        mirror = a.angle > 20;
        break;
    case SpriteHook::FlickerHeight: {
        // h runs from -20 to 9, so the quad's height runs from 8 to 66 pixels.
        const float h = static_cast<float>(gameRand() % 30 - 20);
        q.top = -24 - h;
        q.bottom = 24 + h;
        break;
    }
    case SpriteHook::FlickerAlpha: {
        const int32_t n = gameRand() % 5;
        colour.alpha = 1.0f - 0.1f * static_cast<float>(n);
        break;
    }
    case SpriteHook::Curtain: {
        // From 60 pixels above y down to the screen row z, centred on that span.
        const float top = a.y - 60;
        const float length = a.z - top;
        q.top = -length / 2;
        q.bottom = length / 2;
        anchorY = top + length / 2;
        // A non-negative angle uses origins 0 and 1, a negative one 2 and 3; the cell alternates
        // every two ticks and flips every four.
        const int pair = a.angle >= 0 ? 0 : 2;
        cell = row.origins[pair + (a.timer % 4 <= 1 ? 0 : 1)];
        flip = a.timer % 8 >= 4;
        break;
    }
    }

    // Swapping a pair of texture coordinates mirrors or flips the picture without moving the quad.
    float uFirst = cell.u, uSecond = cell.u + cellWidth;
    float vTop = cell.v, vBottom = cell.v + row.cellHeight;
    if (mirror) std::swap(uFirst, uSecond);
    if (flip) std::swap(vTop, vBottom);

    const float ox[4] = {q.left, q.right, q.left, q.right};
    const float oy[4] = {q.top, q.top, q.bottom, q.bottom};
    // Rotating rows turn the offsets about the anchor by the angle in degrees; the others stay
    // axis-aligned.
    const QuadCorners corners = row.rotates ? rotatedCorners(anchorX, anchorY, ox, oy, a.angle)
                                            : rectCorners(anchorX + q.left, anchorY + q.top, anchorX + q.right,
                                                          anchorY + q.bottom);
    // Kept as a named local so it lives until the draw below has run.
    const BlockyTexels blocks(*this, row.blockyTexels);
    drawSheetQuad(row.slot, corners, uFirst, vTop, uSecond, vBottom, colour, blend);
}
