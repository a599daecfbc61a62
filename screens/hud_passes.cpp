// The gauge pass and the overlay pass of a match frame.
#include "screens/hud_passes.h"

#include "shell/renderer.h"
#include "world/match_world.h"

namespace {

// The phases that show the gauges: all but the match-won sequence (4, 5).
constexpr MatchPhase kGaugePhases[] = {0, 1, 2, 3, 6, 7, 8, 9, 10, 100};

struct Point {
    float x, y;
};
// Where each part of one side's gauge stands on the screen.
struct GaugeLayout {
    Point frame, bar, hundreds, tens, units, full;
};
constexpr GaugeLayout kGauges[kSideCount] = {
    {{8, 386}, {181, 407}, {44, 446}, {56, 446}, {72, 451}, {117, 464}},
    {{441, 386}, {458, 407}, {547, 446}, {558, 446}, {574, 451}, {622, 464}},
};

bool showsGauges(MatchPhase phase) {
    for (MatchPhase p : kGaugePhases)
        if (p == phase) return true;
    return false;
}

// How many times `unit` goes into n, taken off in at most ten passes.
int32_t takeDigit(int32_t& n, int32_t unit) {
    int32_t digit = 0;
    for (int pass = 0; pass < 10; ++pass)
        if (n >= unit) {
            n -= unit;
            ++digit;
        }
    return digit;
}

void drawReadout(Renderer& r, const GaugeLayout& at, float fill) {
    // Only an exactly full gauge shows the picture.
    if (fill == 1.0f) {
        r.drawGaugeMax(at.full.x, at.full.y);
        return;
    }
    // Tenths of a percent, truncated in single precision (a gauge of 70 reads
    // 700). A fill outside 0..1 never comes; it is held to the digits' range.
    float tenths = fill * 1000.0f;
    if (!(tenths > 0.0f)) tenths = 0.0f;
    if (tenths > 999.0f) tenths = 999.0f;
    int32_t n = static_cast<int32_t>(tenths);
    const int32_t hundreds = takeDigit(n, 100);
    const int32_t tens = takeDigit(n, 10);
    const int32_t units = takeDigit(n, 1);
    r.drawGaugeDigit(at.hundreds.x, at.hundreds.y, hundreds);
    r.drawGaugeDigit(at.tens.x, at.tens.y, tens);
    r.drawGaugeSmallDigit(at.units.x, at.units.y, units);
}

// One overlay step: a kind's slots first..last, drawn in that order (or
// downwards when last < first).
struct OverlayStep {
    SystemEffectKind kind;
    int first, last;
};
// Later steps cover earlier ones; of each match-won pair the second slot
// lies under the first, and the third slot of kind 115 is never drawn.
constexpr OverlayStep kOverlayOrder[] = {
    {SystemCrossingStreak, 0, 5}, {SystemMatchWonOverlay, 0, 0}, {SystemMatchWonPieceE, 1, 1}, {SystemMatchWonPieceB, 1, 1}, {SystemMatchWonPieceD, 0, 0}, {SystemMatchWonPieceA, 1, 0}, {SystemMatchWonPieceC, 0, 0},
    {SystemMatchWonPieceB, 0, 0}, {SystemMatchWonPieceE, 0, 0}, {SystemTimeUpBanner, 0, 0}, {SystemScorePopUp, 0, 19}, {SystemSetIntroBanner, 0, 0}, {SystemSetNumberBanner, 0, 0}, {SystemFinalSetBanner, 0, 0},
    {SystemSetIntroCentre, 0, 0}, {SystemServeBanner, 0, 0}, {SystemSetWonBanner, 0, 0}, {SystemSuddenDeathBanner, 0, 0}, {SystemGameSetBanner, 0, 0}, {SystemTimeUpDrawBanner, 0, 0},
};

}  // namespace

void drawGaugesPass(Renderer& r, const MatchWorld& world, const CameraOffset&) {
    if (!showsGauges(world.matchPhase())) return;
    const float fill[kSideCount] = {world.playerGaugeFraction(kLeftSide), world.playerGaugeFraction(kRightSide)};
    for (Side side = 0; side < kSideCount; ++side) r.drawGaugeFrame(side, kGauges[side].frame.x, kGauges[side].frame.y);
    for (Side side = 0; side < kSideCount; ++side)
        r.drawGaugeBar(side, kGauges[side].bar.x, kGauges[side].bar.y, fill[side]);
    for (Side side = 0; side < kSideCount; ++side) drawReadout(r, kGauges[side], fill[side]);
}

void drawSystemEffectsPass(Renderer& r, const MatchWorld& world, const CameraOffset&) {
    for (const OverlayStep& step : kOverlayOrder) {
        const EffectSlot* pool = world.systemEffects.pool(step.kind);
        const int direction = step.last >= step.first ? 1 : -1;
        for (int i = step.first;; i += direction) {
            const EffectSlot& s = pool[i];
            if (s.active) r.drawSystemEffect(step.kind, s.x, s.y, s.z, s.timer, s.angle);
            if (i == step.last) break;
        }
    }
}
