// The system effects' picture rows and the sizing rules that read them.
#include "screens/system_effect_sprites.h"

#include <iterator>

namespace {

using P = PictureByZ;
using S = SizeRule;

// clang-format off
constexpr SystemSprite kSprites[] = {
    // kind  picture            columns                                   v rows     left    top    w    h
    {SystemScorePopUp, P::PointValue,     {{0, 128}, {128, 256}, {256, 384}},        0,   77,    -63.5f, -38,   127,  76, S::GrowsWithAngle},
    {SystemSetIntroBanner, P::One,            {{384, 754}},                               0,   79,   -184.5f, -39,   369,  78},
    {SystemSetNumberBanner, P::ZeroPicksFirst, {{754, 831}, {831, 908}},                   0,   93,      -38,  -46,    76,  92},
    {SystemFinalSetBanner, P::One,            {{0, 212}},                                77,  158,   -105.5f, -40,   211,  80},
    {SystemSetIntroCentre, P::One,            {{212, 532}},                              79,  173,   -159.5f, -46.5f, 319, 93},
    {SystemServeBanner, P::One,            {{0, 412}},                               173,  333,   -205.5f, -79.5f, 411, 159,
     S::StretchesLate, 55, -80, 16, 160, -32},
    {SystemSetWonBanner, P::One,            {{532, 966}},                              93,  206,   -216.5f, -56,   433, 112, S::GrowsWithAngle},
    {SystemTimeUpBanner, P::One,            {{0, 370}},                               333,  444,   -184.5f, -55,   369, 110, S::ShrinksToWidth},
    {SystemSuddenDeathBanner, P::One,            {{412, 954}},                             274,  384,   -270.5f, -54.5f, 541, 109, S::GrowsWithTwiceAngle},
    {SystemGameSetBanner, P::One,            {{370, 766}},                             384,  477,   -197.5f, -46,   395,  92, S::GrowsWithAngle},
    // The match-won piece's right edge stands at +65, not +67.
    {SystemMatchWonPieceA, P::One,            {{412, 547}},                             213,  261,      -67, -23.5f, 132,  47},
    {SystemMatchWonPieceB, P::One,            {{412, 479}},                             173,  213,      -33, -19.5f,  66,  39},
    {SystemMatchWonPieceC, P::One,            {{0, 329}},                               444,  536,     -164, -45.5f, 328,  91},
    {SystemMatchWonPieceD, P::One,            {{766, 1002}},                            384,  465,   -117.5f, -40,   235,  80},
    {SystemMatchWonPieceE, P::ZeroOrTwoFirst, {{329, 519}, {519, 709}},                 477,  548,    -94.5f, -35,   189,  70},
    // The streak's anchor is its right end.
    {SystemCrossingStreak, P::One,            {{766, 954}},                             465,  492,    -1000,  -26,  1000,  52},
    // The match-won overlay, mirrored when the right side wins.
    {SystemMatchWonOverlay, P::ZeroPicksFirst, {{703, 1024}, {1023, 702}},               783, 1024,     -320, -240,   640, 480,
     S::Rest, 0, 0, 0, 0, 0, BlendMode::Additive},
    {SystemTimeUpDrawBanner, P::One,            {{0, 424}},                               548,  679,   -211.5f, -65,   423, 130, S::ShrinksToHeight},
    // The marks on the court, drawn by the ground pass with the camera offset.
    {SystemDeflectSpark, P::One,            {{603, 752}},                             548,  646,      -74, -48.5f, 148,  97, S::ShrinksToWidth},
    {SystemDiscHitMark, P::One,            {{424, 603}},                             548,  637,      -89,  -44,   178,  88, S::ShrinksFromSixfold},
    // Held at the thrower's height; after timer 10 it jumps wide and flattens
    // each frame until its height turns negative and the quad is culled.
    {SystemReverseThrowFlash, P::One,      {{1665, 2013}},                           220,  470,  -103.8f, -74.4f, 208.2f, 149.4f,
     S::JumpsThenStretches, 10, -100, 12, 200, -24, BlendMode::Alpha, true, -121.1f, -86.8f, 242.9f, 174.3f},
};
// clang-format on


int pictureIndex(PictureByZ rule, float z) {
    // Floats are compared exactly, so a z of 0.999 counts as "anything else" and takes the last
    // picture of its rule.
    switch (rule) {
        case PictureByZ::One: return 0;
        // Only the point-value rows carry three column pairs, so this is the one rule that may
        // return 2.
        case PictureByZ::PointValue: return z == 0.0f ? 0 : z == 1.0f ? 1 : 2;
        case PictureByZ::ZeroPicksFirst: return z == 0.0f ? 0 : 1;
        case PictureByZ::ZeroOrTwoFirst: return z == 0.0f || z == 2.0f ? 0 : 1;
    }
    // Reached only for a value outside the enumerators, since the switch has no default.
    return 0;
}

}  // namespace

// A linear scan in table order that returns the first row whose kind matches.
const SystemSprite* systemSprite(SystemEffectKind kind) {
    // The label has no row of its own and borrows the pop-up's columns and sizing.
    if (kind == SystemPointValueLabel) kind = SystemScorePopUp;  // drawn as a pop-up
    for (const SystemSprite& s : kSprites)
        if (s.kind == kind) return &s;
    return nullptr;
}

// Hands out the table itself along with its length, 21 rows.
const SystemSprite* systemSpriteRows(int& count) {
    count = static_cast<int>(std::size(kSprites));
    return kSprites;
}

// Starts from the rest quad and the columns that z picks, then lets the row's size rule reshape it
// for this timer and angle.
SystemSpriteQuad systemSpriteQuad(const SystemSprite& s, float z, int32_t timer, float angle) {
    // Mirroring comes from the column order alone: the match-won overlay with a non-zero z takes
    // {1023, 702}, so uFirst is greater than uSecond.
    const float* columns = s.columns[pictureIndex(s.picture, z)];
    SystemSpriteQuad q{s.left, s.top, s.width, s.height, columns[0], columns[1], s.vTop, s.vBottom, s.blend};
    const float t = static_cast<float>(timer);
    // Timer 10 and any negative timer fall outside this span, so the shrinking rules give the rest
    // quad there.
    const bool settling = timer >= 0 && timer <= 9;
    switch (s.size) {
        case SizeRule::Rest:
            break;
        // Left and top move back by half of what width and height gain, so the centre stays put.
        // For the set-won banner at angle 10, left goes from -216.5 to -221.5 and width from 433
        // to 443.
        case SizeRule::GrowsWithAngle:
            q.left -= angle / 2.0f;
            q.top -= angle / 2.0f;
            q.width += angle;
            q.height += angle;
            break;
        case SizeRule::GrowsWithTwiceAngle:
            q.left -= angle;
            q.top -= angle;
            q.width += 2.0f * angle;
            q.height += 2.0f * angle;
            break;
        case SizeRule::StretchesLate:
            // At timer == stretchFrom, k is 0 and the quad is still at rest. For the serve banner
            // at timer 57, k is 2, which gives left -365.5, top -47.5, width 731 and height 95,
            // with the centre unchanged.
            if (timer >= s.stretchFrom) {
                const float k = static_cast<float>(timer - s.stretchFrom);
                q.left += s.stretchLeft * k;
                q.top += s.stretchTop * k;
                q.width += s.stretchWidth * k;
                q.height += s.stretchHeight * k;
            }
            break;
        case SizeRule::ShrinksToWidth:
            // This replaces the rest values rather than offsetting them. For the time-up banner at
            // timer 4, width is 369 × 6 = 2214 with left at -1107, and height is 110 × 0.4 = 44
            // with top at -22.
            if (settling) {
                q.left = s.left * (10.0f - t);
                q.top = s.top * (0.1f * t);
                q.width = s.width * (10.0f - t);
                q.height = s.height * (0.1f * t);
            }
            break;
        case SizeRule::ShrinksToHeight:
            // This mirrors ShrinksToWidth with the axes swapped: the height starts tenfold and the
            // width starts at zero.
            if (settling) {
                q.left = s.left * (0.1f * t);
                q.top = s.top * (10.0f - t);
                q.width = s.width * (0.1f * t);
                q.height = s.height * (10.0f - t);
            }
            break;
        case SizeRule::ShrinksFromSixfold:
            // For the disc-hit mark at timer 2, k is 4, which gives a width of 712 and a left of
            // -356. At timer 5 the quad is back at rest size.
            if (timer >= 0 && timer <= 5) {
                const float k = 6.0f - t;
                q.left = s.left * k;
                q.top = s.top * k;
                q.width = s.width * k;
                q.height = s.height * k;
            }
            break;
        case SizeRule::JumpsThenStretches:
            // The test is strict, so timer 10 still shows the rest quad. At timer 11 the flash
            // jumps to left -221.1, width 442.9 and height 150.3. Its height first turns negative
            // at timer 18, where it is 174.3 - 8 × 24 = -17.7.
            if (timer > s.stretchFrom) {
                const float k = static_cast<float>(timer - s.stretchFrom);
                q.left = s.lateLeft + s.stretchLeft * k;
                q.top = s.lateTop + s.stretchTop * k;
                q.width = s.lateWidth + s.stretchWidth * k;
                q.height = s.lateHeight + s.stretchHeight * k;
            }
            break;
    }
    // No rule clamps the result, so a late stretch can leave the width or height negative.
    return q;
}
