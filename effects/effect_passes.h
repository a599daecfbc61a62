#pragma once
// The four effect passes as data: each is the ordered list of slot ranges it
// advances, a slot at a time, tick then motion. The order is part of the
// game: some rules draw random numbers, and a slot filled during the passes
// moves in the same frame only if its range comes later. No slot is advanced
// by two passes.
#include <array>
#include <cstdint>

#include "effects/effect_kind.h"
#include "effects/effect_pools.h"
#include "effects/effect_records.h"

// The records a pass step walks.
enum class PassPool : uint8_t {
    Effect,        // slots of `kind`'s pool
    GoalConfetti,
    Debris,
    ScreenFlash,
    CutIn,         // slot 0 moves as the left side's cut-in, slot 1 as the right's
};

struct EffectPassStep {
    PassPool pool = PassPool::Effect;
    EffectKind kind = EffectRollingDust;  // Effect steps only: whose pool and whose rule pair
    SlotRange slots = kNoBand;
};

// The left and the right pass visit the same kinds in the same order, each
// over its own side's band. A kind that shares its pool (19 with 20, 21 with
// 22) is visited once over its side's whole band with its own pair.
inline constexpr EffectKind kPlayerPassKinds[] = {
    EffectGrowingBloom, EffectLineFlash, EffectSwingFlash, EffectFadingBloom, EffectRisingPuff, EffectBackSmear,
    EffectCatchFlash, EffectSlashFlash, EffectSpinningSpark, EffectFlyingSpark, EffectTurningBurst,
    EffectWideningLine, EffectImpactRing, EffectDashDust, EffectSpeedStreak, EffectDashBlast,
    EffectFlareBehind,  // and the flares in front
    EffectFlashRing,    // and the rings in front
    EffectShrinkingFlash, EffectTurningWisp, EffectSmokePuff, EffectShrinkingGlow, EffectTurningBeam,
    EffectSpinningWhirl, EffectLargeSmear, EffectSlowMotionBlast, EffectFlickerFlare, EffectWideSmear, EffectWake,
    EffectTallBeam, EffectShrinkingSpin, EffectScreenBand, EffectDarkBeam, EffectFlickerBeam, EffectLargePuff,
    EffectGroundCircle, EffectGroundPinTall, EffectGroundPinShort, EffectGroundOval, EffectGroundRound,
    EffectFallingBomb, EffectBombBlast, EffectProjectileBlast,
    EffectCourtMarker,  // one slot per side: the left player's is slot 0
    EffectDartFlash, EffectDartPuff, EffectExplosion, EffectSlowingSpark, EffectDiscCurtain,
};

inline constexpr EffectKind kNeutralPassKinds[] = {
    EffectRollingDust,  // both its layers
    EffectWallFlash, EffectDiscStreak, EffectBackSmear, EffectSpinningSpark, EffectFlyingSpark, EffectSlashFlash,
    EffectTurningBurst, EffectLineFlash, EffectWideningLine, EffectImpactRing, EffectFlareBehind, EffectFlashRing,
    EffectShrinkingFlash, EffectTurningWisp, EffectSmokePuff, EffectShrinkingGlow, EffectSuperThrowGlow,
    EffectDiscSmear, EffectDiscJitterGlow, EffectDiscDarkWhirl, EffectFlickerFlare, EffectDiscShadowGlow,
    EffectSlowMotionBlast, EffectLightColumn, EffectDiscSpinGlow, EffectWideSmear, EffectWake, EffectScreenBand,
    EffectInverseBar, EffectSmallBurst, EffectDartFlash, EffectDartPuff, EffectDiscTwinGlow, EffectDiscBlink,
    EffectExplosion, EffectSlowingSpark, EffectDiscCurtain, EffectDiscHalo,
};

// Kept moving while the match is frozen by hit-stop.
inline constexpr EffectPassStep kHitStopPassSteps[] = {
    {.pool = PassPool::ScreenFlash, .slots = {0, kScreenFlashCount - 1}},
    {.pool = PassPool::CutIn, .slots = {0, 1}},
    {PassPool::Effect, EffectLineFlash, kLineFlashHitStopSlice},
    {PassPool::Effect, EffectFlareBehind, kFlareHitStopSlice},
    {PassPool::Effect, EffectFlashRing, kFlashRingOverlaySlice},
    {PassPool::Effect, EffectShrinkingFlash, kShrinkingFlashCutInSlice},
    {PassPool::Effect, EffectCutInPillar, kEffectPoolLayout[EffectCutInPillar].neutral},
    {PassPool::Effect, EffectCutInSweep, kEffectPoolLayout[EffectCutInSweep].neutral},
    {PassPool::Effect, EffectCutInBurst, kEffectPoolLayout[EffectCutInBurst].neutral},
};

namespace effect_pass_detail {

// A side's band of a kind; a kind whose pool another kind shares takes both
// halves of the side's band.
constexpr SlotRange playerBand(EffectKind kind, int side) {
    const EffectPoolLayout& own = kEffectPoolLayout[kind];
    SlotRange band = side == 0 ? own.left : own.right;
    if (kind + 1 < kEffectKindCount && kEffectPoolLayout[kind + 1].poolKind == kind) {
        const EffectPoolLayout& partner = kEffectPoolLayout[kind + 1];
        band.last = (side == 0 ? partner.left : partner.right).last;
    }
    return band;
}

constexpr auto playerPass(int side) {
    std::array<EffectPassStep, std::size(kPlayerPassKinds) + 1> steps{};
    int n = 0;
    for (EffectKind kind : kPlayerPassKinds) steps[n++] = {PassPool::Effect, kind, playerBand(kind, side)};
    const int16_t firstDebris = static_cast<int16_t>(side * kDebrisBandSize);
    steps[n] = {.pool = PassPool::Debris,
                .slots = {firstDebris, static_cast<int16_t>(firstDebris + kDebrisBandSize - 1)}};
    return steps;
}

constexpr auto neutralPass() {
    std::array<EffectPassStep, std::size(kNeutralPassKinds) + 2> steps{};
    int n = 0;
    for (EffectKind kind : kNeutralPassKinds) steps[n++] = {PassPool::Effect, kind, kEffectPoolLayout[kind].neutral};
    steps[n++] = {.pool = PassPool::GoalConfetti, .slots = {0, kConfettiCount - 1}};
    steps[n] = {.pool = PassPool::Debris, .slots = {2 * kDebrisBandSize, kDebrisCount - 1}};
    return steps;
}

}  // namespace effect_pass_detail

inline constexpr auto kLeftPassSteps = effect_pass_detail::playerPass(0);
inline constexpr auto kRightPassSteps = effect_pass_detail::playerPass(1);
inline constexpr auto kNeutralPassSteps = effect_pass_detail::neutralPass();
