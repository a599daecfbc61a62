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

struct EffectPoolLayout {
    EffectKind poolKind;  // the kind whose pool it uses (19 for 20, 21 for 22)
    int16_t size;         // slots in the pool (0 on a row that shares a pool)
    SlotRange left;       // left player's band
    SlotRange right;      // right player's band
    SlotRange neutral;    // disc, stage and match band
};

// clang-format off
inline constexpr EffectPoolLayout kEffectPoolLayout[kEffectKindCount] = {
    //  pool size   left       right      neutral
    {  0,  60, { 0, 19}, {20, 39}, {40, 59}},  // 0: neutral splits by angle (40-49 at 0, 50-59 else)
    {  1,   6, { 0,  1}, { 2,  3}, { 4,  5}},
    {  2,   6, { 0,  1}, { 2,  3}, { 4,  5}},
    {  3,   6, { 0,  1}, { 2,  3}, { 4,  5}},
    {  4,  12, { 0,  3}, { 4,  7}, { 8, 11}},
    {  5,   6, { 0,  1}, { 2,  3}, { 4,  5}},
    {  6,   6, { 0,  1}, { 2,  3}, { 4,  5}},
    {  7,  30, { 0,  9}, {10, 19}, {20, 29}},
    {  8,  60, { 0, 19}, {20, 39}, {40, 59}},
    {  9,  60, { 0, 19}, {20, 39}, {40, 59}},
    { 10,  90, { 0, 29}, {30, 59}, {60, 89}},
    { 11,   9, { 0,  2}, { 3,  5}, { 6,  8}},
    { 12,  60, { 0, 19}, {20, 39}, {40, 59}},
    { 13,  40, { 0,  9}, {10, 19}, {20, 29}},  // slice 30-39 moves during hit-stop
    { 14,  12, { 0,  3}, { 4,  7}, { 8, 11}},
    { 15,  30, { 0,  9}, {10, 19}, {20, 29}},
    { 16,  60, { 0, 19}, {20, 39}, {40, 59}},
    { 17,  50, { 0, 19}, {20, 39}, {40, 49}},
    { 18,   9, { 0,  2}, { 3,  5}, { 6,  8}},
    { 19, 110, { 0, 14}, {30, 44}, {60, 89}},  // shared with 20; slice 90-109 moves during hit-stop
    { 19,   0, {15, 29}, {45, 59}, kNoBand },  // 20: second half of each player band
    { 21, 100, { 0, 14}, {30, 44}, {60, 69}},  // shared with 22; slices 70-79 (overlay), 80-99
    { 21,   0, {15, 29}, {45, 59}, kNoBand },  // 22: second half of each player band
    { 23,  32, { 0,  7}, { 8, 15}, {16, 23}},  // slice 24-31 written by the cut-in
    { 24,   6, kNoBand,  kNoBand,  { 0,  5}},
    { 25,  12, kNoBand,  kNoBand,  { 0, 11}},
    { 26,  60, { 0,  9}, {10, 19}, {20, 59}},
    { 27,   6, kNoBand,  kNoBand,  { 0,  5}},
    { 28,  80, { 0, 19}, {20, 39}, {40, 59}},  // slots 60-79 are never used
    { 29,  30, { 0,  9}, {10, 19}, {20, 29}},
    { 30,   4, kNoBand,  kNoBand,  { 0,  3}},
    { 31,  30, { 0,  9}, {10, 19}, {20, 29}},
    { 32,   4, { 0,  0}, { 1,  1}, { 2,  3}},
    { 33,   4, { 0,  0}, { 1,  1}, { 2,  3}},
    { 34,  12, { 0,  3}, { 4,  7}, { 8, 11}},
    { 35,  12, { 0,  3}, { 4,  7}, { 8, 11}},
    { 36,  40, { 0,  9}, {10, 19}, {20, 39}},
    { 37,   9, { 0,  2}, { 3,  5}, { 6,  8}},
    { 38,   9, { 0,  2}, { 3,  5}, { 6,  8}},
    { 39,   9, { 0,  2}, { 3,  5}, { 6,  8}},
    { 40,   2, kNoBand,  { 0,  0}, { 1,  1}},
    { 41,   2, kNoBand,  { 0,  0}, { 1,  1}},
    { 42,  30, { 0,  9}, {10, 19}, {20, 29}},
    { 43,  60, { 0, 19}, {20, 39}, {40, 59}},
    { 44,  60, { 0, 19}, {20, 39}, {40, 59}},
    { 45,   6, { 0,  1}, { 2,  3}, { 4,  5}},
    { 46,   6, { 0,  1}, { 2,  3}, { 4,  5}},
    { 47,  30, { 0,  9}, {10, 19}, {20, 29}},
    { 48,  30, { 0,  4}, { 5,  9}, {10, 29}},
    { 49,   7, { 0,  2}, { 3,  5}, { 6,  6}},
    { 50,   7, { 0,  2}, { 3,  5}, { 6,  6}},
    { 51,  12, { 0,  4}, { 5,  9}, {10, 11}},
    { 52,   5, { 0,  1}, { 2,  3}, { 4,  4}},
    { 53,   5, { 0,  1}, { 2,  3}, { 4,  4}},
    { 54,   5, { 0,  1}, { 2,  3}, { 4,  4}},
    { 55,   5, { 0,  1}, { 2,  3}, { 4,  4}},
    { 56,   5, { 0,  1}, { 2,  3}, { 4,  4}},
    { 57,  21, { 0,  9}, {10, 19}, {20, 20}},
    { 58,  21, { 0,  9}, {10, 19}, {20, 20}},
    { 59,  70, { 0, 29}, {30, 59}, {60, 69}},
    { 60,   2, { 0,  0}, { 1,  1}, kNoBand },
    { 61,  60, { 0,  9}, {10, 19}, {20, 59}},
    { 62,  60, { 0, 19}, {20, 39}, {40, 59}},
    { 63,  10, kNoBand,  kNoBand,  { 4,  9}},  // slots 0-3 are never used
    { 64,   2, kNoBand,  kNoBand,  { 0,  1}},
    { 65,  10, { 0,  1}, { 2,  3}, { 4,  9}},
    { 66,  24, { 0,  7}, { 8, 15}, {16, 23}},
    { 67,   8, { 0,  1}, { 2,  3}, { 4,  7}},
    { 68,   2, kNoBand,  kNoBand,  { 0,  1}},
};
// clang-format on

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
