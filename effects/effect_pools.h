#pragma once
// The layout of every effect pool: how many slots each EffectKind's pool has
// and which consecutive slots form the left player's, the right player's and
// the neutral band. Spawning fills only the caller's band; the slices outside
// the bands are written directly by their owners. The table is the single
// source of the layout: storage offsets are derived from it.
#include <cstdint>

#include "effects/effect_records.h"

using EffectKind = int32_t;        // 0..68
using SystemEffectKind = int32_t;  // 101..122

constexpr int kEffectKindCount = 69;
constexpr int kSmallEffectKindCount = 4;  // kinds 0..3 use SmallEffectSlot

// Inclusive slot range inside one pool; last < first means no range.
struct SlotRange {
    int16_t first;
    int16_t last;
    constexpr bool empty() const { return last < first; }
    constexpr int count() const { return empty() ? 0 : last - first + 1; }
};
constexpr SlotRange kNoBand{0, -1};

// Which of the three band passes advance a kind's bands: each pass named
// here runs the kind's update over that kind's own band. A band that no pass
// advances (kind 4's player bands, say) is never filled either.
enum EffectPass : uint8_t {
    PassNone = 0,
    PassLeft = 1,     // updateLeftEffects
    PassRight = 2,    // updateRightEffects
    PassNeutral = 4,  // updateNeutralEffects
    PassLR = PassLeft | PassRight,
    PassLRN = PassLeft | PassRight | PassNeutral,
};

struct EffectPoolLayout {
    EffectKind poolKind;  // the kind whose pool it uses (19 for 20, 21 for 22)
    int16_t size;         // slots in the pool (0 on a row that shares a pool)
    SlotRange left;       // left player's band
    SlotRange right;      // right player's band
    SlotRange neutral;    // disc, stage and match band
    uint8_t passes;       // EffectPass bits
};

// clang-format off
inline constexpr EffectPoolLayout kEffectPoolLayout[kEffectKindCount] = {
    //  pool size   left       right      neutral    passes
    {  0,  60, { 0, 19}, {20, 39}, {40, 59}, PassNeutral},  // 0: neutral splits by angle (40-49 at 0, 50-59 else)
    {  1,   6, { 0,  1}, { 2,  3}, { 4,  5}, PassLR},
    {  2,   6, { 0,  1}, { 2,  3}, { 4,  5}, PassLR},
    {  3,   6, { 0,  1}, { 2,  3}, { 4,  5}, PassLR},
    {  4,  12, { 0,  3}, { 4,  7}, { 8, 11}, PassNeutral},
    {  5,   6, { 0,  1}, { 2,  3}, { 4,  5}, PassNeutral},
    {  6,   6, { 0,  1}, { 2,  3}, { 4,  5}, PassLR},
    {  7,  30, { 0,  9}, {10, 19}, {20, 29}, PassLRN},
    {  8,  60, { 0, 19}, {20, 39}, {40, 59}, PassLRN},
    {  9,  60, { 0, 19}, {20, 39}, {40, 59}, PassLRN},
    { 10,  90, { 0, 29}, {30, 59}, {60, 89}, PassLRN},
    { 11,   9, { 0,  2}, { 3,  5}, { 6,  8}, PassLRN},
    { 12,  60, { 0, 19}, {20, 39}, {40, 59}, PassLRN},
    { 13,  40, { 0,  9}, {10, 19}, {20, 29}, PassLRN},  // slice 30-39 moves during hit-stop
    { 14,  12, { 0,  3}, { 4,  7}, { 8, 11}, PassLRN},
    { 15,  30, { 0,  9}, {10, 19}, {20, 29}, PassLRN},
    { 16,  60, { 0, 19}, {20, 39}, {40, 59}, PassLR},
    { 17,  50, { 0, 19}, {20, 39}, {40, 49}, PassLR},
    { 18,   9, { 0,  2}, { 3,  5}, { 6,  8}, PassLR},
    { 19, 110, { 0, 14}, {30, 44}, {60, 89}, PassLRN},  // shared with 20; slice 90-109 moves during hit-stop
    { 19,   0, {15, 29}, {45, 59}, kNoBand , PassLRN},  // 20: second half of each player band
    { 21, 100, { 0, 14}, {30, 44}, {60, 69}, PassLRN},  // shared with 22; slices 70-79 (overlay), 80-99
    { 21,   0, {15, 29}, {45, 59}, kNoBand , PassLRN},  // 22: second half of each player band
    { 23,  32, { 0,  7}, { 8, 15}, {16, 23}, PassLRN},  // slice 24-31 written by the cut-in
    { 24,   6, kNoBand,  kNoBand,  { 0,  5}, PassNone},
    { 25,  12, kNoBand,  kNoBand,  { 0, 11}, PassNone},
    { 26,  60, { 0,  9}, {10, 19}, {20, 59}, PassLRN},
    { 27,   6, kNoBand,  kNoBand,  { 0,  5}, PassNone},
    { 28,  80, { 0, 19}, {20, 39}, {40, 59}, PassLRN},  // slots 60-79 are never used
    { 29,  30, { 0,  9}, {10, 19}, {20, 29}, PassLRN},
    { 30,   4, kNoBand,  kNoBand,  { 0,  3}, PassNeutral},
    { 31,  30, { 0,  9}, {10, 19}, {20, 29}, PassLR},
    { 32,   4, { 0,  0}, { 1,  1}, { 2,  3}, PassNeutral},
    { 33,   4, { 0,  0}, { 1,  1}, { 2,  3}, PassNeutral},
    { 34,  12, { 0,  3}, { 4,  7}, { 8, 11}, PassLR},
    { 35,  12, { 0,  3}, { 4,  7}, { 8, 11}, PassNeutral},
    { 36,  40, { 0,  9}, {10, 19}, {20, 39}, PassLRN},
    { 37,   9, { 0,  2}, { 3,  5}, { 6,  8}, PassNeutral},
    { 38,   9, { 0,  2}, { 3,  5}, { 6,  8}, PassLR},
    { 39,   9, { 0,  2}, { 3,  5}, { 6,  8}, PassLRN},
    { 40,   2, kNoBand,  { 0,  0}, { 1,  1}, PassNeutral},
    { 41,   2, kNoBand,  { 0,  0}, { 1,  1}, PassNeutral},
    { 42,  30, { 0,  9}, {10, 19}, {20, 29}, PassLRN},
    { 43,  60, { 0, 19}, {20, 39}, {40, 59}, PassLRN},
    { 44,  60, { 0, 19}, {20, 39}, {40, 59}, PassLR},
    { 45,   6, { 0,  1}, { 2,  3}, { 4,  5}, PassLR},
    { 46,   6, { 0,  1}, { 2,  3}, { 4,  5}, PassLRN},
    { 47,  30, { 0,  9}, {10, 19}, {20, 29}, PassNeutral},
    { 48,  30, { 0,  4}, { 5,  9}, {10, 29}, PassNeutral},
    { 49,   7, { 0,  2}, { 3,  5}, { 6,  6}, PassLR},
    { 50,   7, { 0,  2}, { 3,  5}, { 6,  6}, PassLR},
    { 51,  12, { 0,  4}, { 5,  9}, {10, 11}, PassLR},
    { 52,   5, { 0,  1}, { 2,  3}, { 4,  4}, PassLR},
    { 53,   5, { 0,  1}, { 2,  3}, { 4,  4}, PassLR},
    { 54,   5, { 0,  1}, { 2,  3}, { 4,  4}, PassLR},
    { 55,   5, { 0,  1}, { 2,  3}, { 4,  4}, PassLR},
    { 56,   5, { 0,  1}, { 2,  3}, { 4,  4}, PassLR},
    { 57,  21, { 0,  9}, {10, 19}, {20, 20}, PassLR},
    { 58,  21, { 0,  9}, {10, 19}, {20, 20}, PassLR},
    { 59,  70, { 0, 29}, {30, 59}, {60, 69}, PassLR},
    { 60,   2, { 0,  0}, { 1,  1}, kNoBand , PassLR},
    { 61,  60, { 0,  9}, {10, 19}, {20, 59}, PassLRN},
    { 62,  60, { 0, 19}, {20, 39}, {40, 59}, PassLRN},
    { 63,  10, kNoBand,  kNoBand,  { 4,  9}, PassNeutral},  // slots 0-3 are never used
    { 64,   2, kNoBand,  kNoBand,  { 0,  1}, PassNeutral},
    { 65,  10, { 0,  1}, { 2,  3}, { 4,  9}, PassLRN},
    { 66,  24, { 0,  7}, { 8, 15}, {16, 23}, PassLRN},
    { 67,   8, { 0,  1}, { 2,  3}, { 4,  7}, PassLRN},
    { 68,   2, kNoBand,  kNoBand,  { 0,  1}, PassNeutral},
};
// clang-format on

// The fixed slices outside the bands, filled only by direct writers.
constexpr SlotRange kKind13HitStopSlice{30, 39};   // moves during hit-stop; never filled
constexpr SlotRange kKind19HitStopSlice{90, 109};  // moves during hit-stop; never filled
constexpr SlotRange kKind21OverlaySlice{70, 79};   // moves during hit-stop, drawn over everything
constexpr SlotRange kKind21SystemSlice{80, 99};    // moves with the system effects; never filled
constexpr SlotRange kKind23CutInSlice{24, 31};     // written by the cut-in, moves during hit-stop
// Kinds 24, 25 and 27 (the cut-in's) have only a neutral band, which moves during hit-stop.

// Kind 0's neutral band splits by the spawn angle: behind the disc at 0.
constexpr SlotRange kKind0NeutralBehind{40, 49};
constexpr SlotRange kKind0NeutralInFront{50, 59};

// Slot offset of a kind's pool inside its storage array (small or full slots).
constexpr int effectPoolOffset(EffectKind kind) {
    const EffectKind owner = kEffectPoolLayout[kind].poolKind;
    const int firstOfStorage = owner < kSmallEffectKindCount ? 0 : kSmallEffectKindCount;
    int offset = 0;
    for (int k = firstOfStorage; k < owner; ++k) offset += kEffectPoolLayout[k].size;
    return offset;
}
constexpr int effectPoolSize(EffectKind kind) {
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

    SmallEffectSlot* smallPool(EffectKind kind) { return smallSlots + effectPoolOffset(kind); }
    EffectSlot* pool(EffectKind kind) { return slots + effectPoolOffset(kind); }
    const SmallEffectSlot* smallPool(EffectKind kind) const { return smallSlots + effectPoolOffset(kind); }
    const EffectSlot* pool(EffectKind kind) const { return slots + effectPoolOffset(kind); }
};

// ---- system effects (kinds 101..122) ----

constexpr SystemEffectKind kFirstSystemEffectKind = 101;
constexpr SystemEffectKind kLastSystemEffectKind = 122;
constexpr int kSystemEffectKindCount = kLastSystemEffectKind - kFirstSystemEffectKind + 1;

struct SystemEffectPoolLayout {
    SystemEffectKind poolKind;  // 101 for 121
    int16_t size;               // 0 on a row that shares a pool
};

// clang-format off
inline constexpr SystemEffectPoolLayout kSystemEffectPoolLayout[kSystemEffectKindCount] = {
    {101, 20},  // 101 score pop-up, shared with the goal labels of 121
    {102, 1}, {103, 1}, {104, 1}, {105, 1}, {106, 1}, {107, 1}, {108, 1}, {109, 1}, {110, 1},
    {111, 2}, {112, 2}, {113, 1}, {114, 1}, {115, 3}, {116, 6}, {117, 1}, {118, 1},
    {119, 6}, {120, 6},
    {101, 0},   // 121 uses the pool of 101
    {122, 2},
};
// clang-format on

constexpr bool isSystemEffectKind(SystemEffectKind kind) {
    return kind >= kFirstSystemEffectKind && kind <= kLastSystemEffectKind;
}
constexpr int systemEffectPoolOffset(SystemEffectKind kind) {
    const SystemEffectKind owner = kSystemEffectPoolLayout[kind - kFirstSystemEffectKind].poolKind;
    int offset = 0;
    for (int k = kFirstSystemEffectKind; k < owner; ++k) offset += kSystemEffectPoolLayout[k - kFirstSystemEffectKind].size;
    return offset;
}
constexpr int systemEffectPoolSize(SystemEffectKind kind) {
    const SystemEffectKind owner = kSystemEffectPoolLayout[kind - kFirstSystemEffectKind].poolKind;
    return kSystemEffectPoolLayout[owner - kFirstSystemEffectKind].size;
}
constexpr int kSystemEffectSlotTotal =
    systemEffectPoolOffset(kLastSystemEffectKind) + systemEffectPoolSize(kLastSystemEffectKind);

struct SystemEffectPools {
    EffectSlot slots[kSystemEffectSlotTotal];

    EffectSlot* pool(SystemEffectKind kind) { return slots + systemEffectPoolOffset(kind); }
    const EffectSlot* pool(SystemEffectKind kind) const { return slots + systemEffectPoolOffset(kind); }
};

static_assert(kSmallEffectSlotTotal == 78);
static_assert(kSystemEffectSlotTotal == 60);
static_assert(effectPoolSize(20) == 110 && effectPoolSize(22) == 100);
