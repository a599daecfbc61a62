#pragma once
// The layout of every effect pool: how many slots each EffectKind's pool has
// and which consecutive slots form the left player's, the right player's and
// the neutral band. Spawning fills only the caller's band; the slices outside
// the bands are written directly by their owners. The table is the single
// source of the layout: storage offsets are derived from it.
#include <cstdint>

#include "effects/effect_kind.h"
#include "effects/effect_records.h"

// Inclusive slot range inside one pool; last < first means no range.
struct SlotRange {
    int16_t first;
    int16_t last;
    constexpr bool empty() const { return last < first; }
    constexpr int count() const { return empty() ? 0 : last - first + 1; }
};
constexpr SlotRange kNoBand{0, -1};

struct EffectPoolLayout {
    EffectKind poolKind;  // the kind whose pool it uses (19 for 20, 21 for 22)
    int16_t size;         // slots in the pool (0 on a row that shares a pool)
    SlotRange left;       // left player's band
    SlotRange right;      // right player's band
    SlotRange neutral;    // disc, stage and match band
};

// clang-format off
inline constexpr EffectPoolLayout kEffectPoolLayout[kEffectKindCount] = {
    // pool                 size  left      right     neutral
    {EffectRollingDust,      60, { 0, 19}, {20, 39}, {40, 59}},  // 0: neutral splits by angle (40-49 at 0, 50-59 else)
    {EffectGrowingBloom,      6, { 0,  1}, { 2,  3}, { 4,  5}},  // 1
    {EffectFadingBloom,       6, { 0,  1}, { 2,  3}, { 4,  5}},  // 2
    {EffectRisingPuff,        6, { 0,  1}, { 2,  3}, { 4,  5}},  // 3
    {EffectWallFlash,        12, { 0,  3}, { 4,  7}, { 8, 11}},  // 4
    {EffectDiscStreak,        6, { 0,  1}, { 2,  3}, { 4,  5}},  // 5
    {EffectSwingFlash,        6, { 0,  1}, { 2,  3}, { 4,  5}},  // 6
    {EffectBackSmear,        30, { 0,  9}, {10, 19}, {20, 29}},  // 7
    {EffectSpinningSpark,    60, { 0, 19}, {20, 39}, {40, 59}},  // 8
    {EffectFlyingSpark,      60, { 0, 19}, {20, 39}, {40, 59}},  // 9
    {EffectSlashFlash,       90, { 0, 29}, {30, 59}, {60, 89}},  // 10
    {EffectCatchFlash,        9, { 0,  2}, { 3,  5}, { 6,  8}},  // 11
    {EffectTurningBurst,     60, { 0, 19}, {20, 39}, {40, 59}},  // 12
    {EffectLineFlash,        40, { 0,  9}, {10, 19}, {20, 29}},  // 13: slice 30-39 moves during hit-stop
    {EffectWideningLine,     12, { 0,  3}, { 4,  7}, { 8, 11}},  // 14
    {EffectImpactRing,       30, { 0,  9}, {10, 19}, {20, 29}},  // 15
    {EffectDashDust,         60, { 0, 19}, {20, 39}, {40, 59}},  // 16
    {EffectSpeedStreak,      50, { 0, 19}, {20, 39}, {40, 49}},  // 17
    {EffectDashBlast,         9, { 0,  2}, { 3,  5}, { 6,  8}},  // 18
    {EffectFlareBehind,     110, { 0, 14}, {30, 44}, {60, 89}},  // 19: shared with 20; slice 90-109 moves in hit-stop
    {EffectFlareBehind,       0, {15, 29}, {45, 59}, kNoBand },  // 20: second half of each player band
    {EffectFlashRing,       100, { 0, 14}, {30, 44}, {60, 69}},  // 21: shared with 22; slices 70-79 (overlay), 80-99
    {EffectFlashRing,         0, {15, 29}, {45, 59}, kNoBand },  // 22: second half of each player band
    {EffectShrinkingFlash,   32, { 0,  7}, { 8, 15}, {16, 23}},  // 23: slice 24-31 written by the cut-in
    {EffectCutInPillar,       6, kNoBand,  kNoBand,  { 0,  5}},  // 24
    {EffectCutInSweep,       12, kNoBand,  kNoBand,  { 0, 11}},  // 25
    {EffectTurningWisp,      60, { 0,  9}, {10, 19}, {20, 59}},  // 26
    {EffectCutInBurst,        6, kNoBand,  kNoBand,  { 0,  5}},  // 27
    {EffectSmokePuff,        80, { 0, 19}, {20, 39}, {40, 59}},  // 28: slots 60-79 are never used
    {EffectShrinkingGlow,    30, { 0,  9}, {10, 19}, {20, 29}},  // 29
    {EffectSuperThrowGlow,    4, kNoBand,  kNoBand,  { 0,  3}},  // 30
    {EffectTurningBeam,      30, { 0,  9}, {10, 19}, {20, 29}},  // 31
    {EffectDiscSmear,         4, { 0,  0}, { 1,  1}, { 2,  3}},  // 32
    {EffectDiscJitterGlow,    4, { 0,  0}, { 1,  1}, { 2,  3}},  // 33
    {EffectSpinningWhirl,    12, { 0,  3}, { 4,  7}, { 8, 11}},  // 34
    {EffectDiscDarkWhirl,    12, { 0,  3}, { 4,  7}, { 8, 11}},  // 35
    {EffectFlickerFlare,     40, { 0,  9}, {10, 19}, {20, 39}},  // 36
    {EffectDiscShadowGlow,    9, { 0,  2}, { 3,  5}, { 6,  8}},  // 37
    {EffectLargeSmear,        9, { 0,  2}, { 3,  5}, { 6,  8}},  // 38
    {EffectSlowMotionBlast,   9, { 0,  2}, { 3,  5}, { 6,  8}},  // 39
    {EffectLightColumn,       2, kNoBand,  { 0,  0}, { 1,  1}},  // 40
    {EffectDiscSpinGlow,      2, kNoBand,  { 0,  0}, { 1,  1}},  // 41
    {EffectWideSmear,        30, { 0,  9}, {10, 19}, {20, 29}},  // 42
    {EffectWake,             60, { 0, 19}, {20, 39}, {40, 59}},  // 43
    {EffectTallBeam,         60, { 0, 19}, {20, 39}, {40, 59}},  // 44
    {EffectShrinkingSpin,     6, { 0,  1}, { 2,  3}, { 4,  5}},  // 45
    {EffectScreenBand,        6, { 0,  1}, { 2,  3}, { 4,  5}},  // 46
    {EffectInverseBar,       30, { 0,  9}, {10, 19}, {20, 29}},  // 47
    {EffectSmallBurst,       30, { 0,  4}, { 5,  9}, {10, 29}},  // 48
    {EffectDarkBeam,          7, { 0,  2}, { 3,  5}, { 6,  6}},  // 49
    {EffectFlickerBeam,       7, { 0,  2}, { 3,  5}, { 6,  6}},  // 50
    {EffectLargePuff,        12, { 0,  4}, { 5,  9}, {10, 11}},  // 51
    {EffectGroundCircle,      5, { 0,  1}, { 2,  3}, { 4,  4}},  // 52
    {EffectGroundPinTall,     5, { 0,  1}, { 2,  3}, { 4,  4}},  // 53
    {EffectGroundPinShort,    5, { 0,  1}, { 2,  3}, { 4,  4}},  // 54
    {EffectGroundOval,        5, { 0,  1}, { 2,  3}, { 4,  4}},  // 55
    {EffectGroundRound,       5, { 0,  1}, { 2,  3}, { 4,  4}},  // 56
    {EffectFallingBomb,      21, { 0,  9}, {10, 19}, {20, 20}},  // 57
    {EffectBombBlast,        21, { 0,  9}, {10, 19}, {20, 20}},  // 58
    {EffectProjectileBlast,  70, { 0, 29}, {30, 59}, {60, 69}},  // 59
    {EffectCourtMarker,       2, { 0,  0}, { 1,  1}, kNoBand },  // 60
    {EffectDartFlash,        60, { 0,  9}, {10, 19}, {20, 59}},  // 61
    {EffectDartPuff,         60, { 0, 19}, {20, 39}, {40, 59}},  // 62
    {EffectDiscTwinGlow,     10, kNoBand,  kNoBand,  { 4,  9}},  // 63: slots 0-3 are never used
    {EffectDiscBlink,         2, kNoBand,  kNoBand,  { 0,  1}},  // 64
    {EffectExplosion,        10, { 0,  1}, { 2,  3}, { 4,  9}},  // 65
    {EffectSlowingSpark,     24, { 0,  7}, { 8, 15}, {16, 23}},  // 66
    {EffectDiscCurtain,       8, { 0,  1}, { 2,  3}, { 4,  7}},  // 67
    {EffectDiscHalo,          2, kNoBand,  kNoBand,  { 0,  1}},  // 68
};
// clang-format on

// The fixed slices outside the bands, filled only by direct writers.
constexpr SlotRange kLineFlashHitStopSlice{30, 39};   // moves during hit-stop; never filled
constexpr SlotRange kFlareHitStopSlice{90, 109};  // moves during hit-stop; never filled
constexpr SlotRange kFlashRingOverlaySlice{70, 79};   // moves during hit-stop, drawn over everything
constexpr SlotRange kFlashRingSystemSlice{80, 99};    // moves with the system effects; never filled
constexpr SlotRange kShrinkingFlashCutInSlice{24, 31};     // written by the cut-in, moves during hit-stop
// Kinds 24, 25 and 27 (the cut-in's) have only a neutral band, which moves during hit-stop.

// Kind 0's neutral band splits by the spawn angle: behind the disc at 0.
constexpr SlotRange kRollingDustBehindDisc{40, 49};
constexpr SlotRange kRollingDustInFrontOfDisc{50, 59};

// Slot offset of a kind's pool inside its storage array (small or full slots).
constexpr int effectPoolOffset(int32_t kind) {
    const EffectKind owner = kEffectPoolLayout[kind].poolKind;
    const int firstOfStorage = owner < kSmallEffectKindCount ? 0 : kSmallEffectKindCount;
    int offset = 0;
    for (int k = firstOfStorage; k < owner; ++k) offset += kEffectPoolLayout[k].size;
    return offset;
}
constexpr int effectPoolSize(int32_t kind) {
    return kEffectPoolLayout[kEffectPoolLayout[kind].poolKind].size;
}
constexpr int kSmallEffectSlotTotal =
    effectPoolOffset(kSmallEffectKindCount - 1) + effectPoolSize(kSmallEffectKindCount - 1);
constexpr int kEffectSlotTotal = effectPoolOffset(kEffectKindCount - 1) + effectPoolSize(kEffectKindCount - 1);

// Every pool of kinds 0..68 in two flat arrays. pool(kind) gives slot 0 of
// the kind's pool; shared kinds (19/20, 21/22) give the same pool.
struct EffectPools {
    SmallEffectSlot smallSlots[kSmallEffectSlotTotal];
    EffectSlot slots[kEffectSlotTotal];

    SmallEffectSlot* smallPool(int32_t kind) { return smallSlots + effectPoolOffset(kind); }
    EffectSlot* pool(int32_t kind) { return slots + effectPoolOffset(kind); }
    const SmallEffectSlot* smallPool(int32_t kind) const { return smallSlots + effectPoolOffset(kind); }
    const EffectSlot* pool(int32_t kind) const { return slots + effectPoolOffset(kind); }
};

// ---- system effects (kinds 101..122) ----

struct SystemEffectPoolLayout {
    SystemEffectKind poolKind;  // the kind whose pool it uses
    int16_t size;               // 0 on a row that shares a pool
};

// clang-format off
inline constexpr SystemEffectPoolLayout kSystemEffectPoolLayout[kSystemEffectKindCount] = {
    {SystemScorePopUp, 20},  // shared with the point-value labels
    {SystemSetIntroBanner, 1},
    {SystemSetNumberBanner, 1},
    {SystemFinalSetBanner, 1},
    {SystemSetIntroCentre, 1},
    {SystemServeBanner, 1},
    {SystemSetWonBanner, 1},
    {SystemTimeUpBanner, 1},
    {SystemSuddenDeathBanner, 1},
    {SystemGameSetBanner, 1},
    {SystemMatchWonPieceA, 2},
    {SystemMatchWonPieceB, 2},
    {SystemMatchWonPieceC, 1},
    {SystemMatchWonPieceD, 1},
    {SystemMatchWonPieceE, 3},
    {SystemCrossingStreak, 6},
    {SystemMatchWonOverlay, 1},
    {SystemTimeUpDrawBanner, 1},
    {SystemDeflectSpark, 6},
    {SystemDiscHitMark, 6},
    {SystemScorePopUp, 0},  // uses the score pop-up's pool
    {SystemReverseThrowFlash, 2},
};
// clang-format on

constexpr bool isSystemEffectKind(int32_t kind) {
    return kind >= kFirstSystemEffectKind && kind <= kLastSystemEffectKind;
}
constexpr int systemEffectPoolOffset(int32_t kind) {
    const SystemEffectKind owner = kSystemEffectPoolLayout[kind - kFirstSystemEffectKind].poolKind;
    int offset = 0;
    for (int k = kFirstSystemEffectKind; k < owner; ++k) offset += kSystemEffectPoolLayout[k - kFirstSystemEffectKind].size;
    return offset;
}
constexpr int systemEffectPoolSize(int32_t kind) {
    const SystemEffectKind owner = kSystemEffectPoolLayout[kind - kFirstSystemEffectKind].poolKind;
    return kSystemEffectPoolLayout[owner - kFirstSystemEffectKind].size;
}
constexpr int kSystemEffectSlotTotal =
    systemEffectPoolOffset(kLastSystemEffectKind) + systemEffectPoolSize(kLastSystemEffectKind);

struct SystemEffectPools {
    EffectSlot slots[kSystemEffectSlotTotal];

    EffectSlot* pool(int32_t kind) { return slots + systemEffectPoolOffset(kind); }
    const EffectSlot* pool(int32_t kind) const { return slots + systemEffectPoolOffset(kind); }
};

static_assert(kSmallEffectSlotTotal == 78);
static_assert(kSystemEffectSlotTotal == 60);
static_assert(effectPoolSize(20) == 110 && effectPoolSize(22) == 100);
