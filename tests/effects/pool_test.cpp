/*
 * Checks how the world's effect pools are split and filled: each kind's left, right and neutral
 * slot ranges, the slot a spawn takes, the requests that are dropped, what a slot keeps from a
 * spawn, and the placing and motion of system effects, debris, particles and rubble. The fixture
 * sends every band spawn through one call with y 2, z 3, timer 0 and mid grey, and reads back a
 * kind's live slot indices from its small or full pool. Each test starts from a fresh world, and
 * each case loop clears the pools itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "world/match_world.h"

namespace {

enum Band { Left, Right, Neutral };

struct PoolTest : ::testing::Test {
    std::unique_ptr<MatchWorld> w = std::make_unique<MatchWorld>();

    void spawn(Band band, int32_t kind, float angle = 0, float x = 1) {
        switch (band) {
        case Left: w->spawnLeftEffect(kind, 0, angle, x, 2, 3, 0, 0.5f, 0.5f, 0.5f); break;
        case Right: w->spawnRightEffect(kind, 0, angle, x, 2, 3, 0, 0.5f, 0.5f, 0.5f); break;
        case Neutral: w->spawnNeutralEffect(kind, 0, angle, x, 2, 3, 0, 0.5f, 0.5f, 0.5f); break;
        }
    }
    // Indices of the live slots of a kind's pool.
    std::vector<int> live(int32_t kind) const {
        std::vector<int> slots;
        for (int i = 0; i < effectPoolSize(kind); ++i) {
            // Kinds below kSmallEffectKindCount keep their slots in the small pool; the rest use
            // the full one.
            const bool active = kind < kSmallEffectKindCount ? w->effectPools.smallPool(kind)[i].active
                                                             : w->effectPools.pool(kind)[i].active;
            if (active) slots.push_back(i);
        }
        return slots;
    }
};

TEST(EffectPoolLayout, BandsLieInsideTheirPoolAndNeverOverlap) {
    int pools = 0;
    for (int32_t owner = 0; owner < kEffectKindCount; ++owner) {
        // Only a kind that owns its pool opens one; a sharing kind's ranges are checked inside its
        // owner's pool.
        if (kEffectPoolLayout[owner].poolKind != owner) continue;
        ++pools;
        std::vector<int> owners(effectPoolSize(owner), -1);
        for (int32_t kind = 0; kind < kEffectKindCount; ++kind) {
            const EffectPoolLayout& l = kEffectPoolLayout[kind];
            if (l.poolKind != owner) continue;
            // All three bands of every kind in the pool are marked slot by slot, so any slot
            // claimed twice fails.
            for (const SlotRange r : {l.left, l.right, l.neutral}) {
                for (int i = r.first; i <= r.last; ++i) {
                    ASSERT_LT(i, effectPoolSize(owner)) << "kind " << kind;
                    EXPECT_EQ(owners[i], -1) << "kind " << kind << " slot " << i;
                    owners[i] = kind;
                }
            }
        }
    }
    EXPECT_EQ(pools, 67);  // 69 kinds, two pairs share
    // The pool sizes of the world record.
    EXPECT_EQ(effectPoolSize(10), 90);
    EXPECT_EQ(effectPoolSize(28), 80);
    EXPECT_EQ(effectPoolSize(59), 70);
}

TEST_F(PoolTest, ASpawnTakesTheFirstFreeSlotOfItsBand) {
    struct Case {
        Band band;
        int32_t kind;
        float angle;
        int expectedSlot;
    };
    // Kind 0's neutral spawn takes slot 40 at angle 0 and at -0.0 but slot 50 at angle 5, so the
    // angle picks the range; kinds 19 and 20 share one pool, whose left halves start at 0 and 15.
    const Case cases[] = {
        {Left, 8, 0, 0},     {Right, 8, 0, 20},   {Neutral, 8, 0, 40},  {Left, 19, 0, 0},   {Left, 20, 0, 15},
        {Right, 20, 0, 45},  {Neutral, 19, 0, 60}, {Right, 22, 0, 45},  {Neutral, 21, 0, 60}, {Right, 40, 0, 0},
        {Neutral, 40, 0, 1}, {Right, 60, 0, 1},   {Neutral, 63, 0, 4},  {Neutral, 0, 0, 40}, {Neutral, 0, 5, 50},
        {Neutral, 0, -0.0f, 40}, {Left, 0, 5, 0}, {Right, 32, 0, 1},    {Neutral, 48, 0, 10}, {Neutral, 68, 0, 0},
    };
    for (const Case& c : cases) {
        w->clearPools();
        spawn(c.band, c.kind, c.angle);
        EXPECT_EQ(live(c.kind), std::vector<int>{c.expectedSlot}) << "kind " << c.kind << " band " << c.band;
    }
    // A second spawn goes into the next free slot of the same band.
    w->clearPools();
    // The second request of the same band takes the next slot, 21.
    spawn(Right, 9);
    spawn(Right, 9);
    EXPECT_EQ(live(9), (std::vector<int>{20, 21}));
}

TEST_F(PoolTest, RequestsWithoutABandAreDropped) {
    struct Case {
        Band band;
        int32_t kind;
    };
    const Case cases[] = {{Left, 40},   {Left, 41},  {Neutral, 60}, {Neutral, 20}, {Neutral, 22}, {Left, 24},
                          {Right, 25},  {Left, 27},  {Right, 30},   {Left, 63},    {Right, 64},   {Left, 68},
                          {Right, 68},  {Left, -1},  {Neutral, 69}, {Right, 200}};
    for (const Case& c : cases) {
        spawn(c.band, c.kind);
        // Kinds -1, 69 and 200 have no pool to read back, so for them the test only makes the
        // call.
        if (c.kind >= 0 && c.kind < kEffectKindCount) {
            EXPECT_TRUE(live(c.kind).empty()) << "kind " << c.kind << " band " << c.band;
        }
    }
}

TEST_F(PoolTest, AFullBandDropsWithoutSpillingIntoItsNeighbours) {
    // Eleven requests with x 0..10 into a right band of three slots.
    for (int i = 0; i < 11; ++i) spawn(Right, 11, 0, static_cast<float>(i));
    EXPECT_EQ(live(11), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(w->effectPools.pool(11)[5].x, 2.0f);  // the three first requests

    for (int i = 0; i < 16; ++i) spawn(Left, 19);
    // Sixteen requests fill slots 0..14 and the sixteenth is dropped.
    EXPECT_EQ(live(19).size(), 15u);  // kind 19 stops at slot 14; kind 20's half stays free
    spawn(Left, 20);
    // live reads the shared pool, so kind 20's spawn shows up as slot 15 in kind 19's list.
    EXPECT_EQ(live(19).back(), 15);

    spawn(Left, 32);
    spawn(Left, 32);
    spawn(Neutral, 32);
    // Kind 32 has a single left slot, so the second left request is dropped; the neutral one takes
    // slot 2.
    EXPECT_EQ(live(32), (std::vector<int>{0, 2}));

    // Kind 60's right band is slot 1 alone; with it already taken, the request is dropped.
    w->effectPools.pool(60)[1].active = 1;
    spawn(Right, 60);
    EXPECT_EQ(live(60), std::vector<int>{1});
}

TEST_F(PoolTest, WhatEachSlotKeeps) {
    // Small kinds keep flag but no angle or colour; kinds 4..7 keep their old colour.
    w->spawnLeftEffect(3, 1, 45, 7, 8, 9, 2, 0.1f, 0.2f, 0.3f);
    const SmallEffectSlot& small = w->effectPools.smallPool(3)[0];
    EXPECT_EQ(small.flag, 1);
    EXPECT_EQ(small.timer, 2);
    EXPECT_EQ(small.x, 7.0f);

    w->effectPools.pool(6)[2].red = 0.9f;
    w->spawnRightEffect(6, 0, 45, 7, 8, 9, 2, 0.1f, 0.2f, 0.3f);
    EXPECT_EQ(w->effectPools.pool(6)[2].angle, 45.0f);
    // The angle is written but the red set before the spawn is kept.
    EXPECT_EQ(w->effectPools.pool(6)[2].red, 0.9f);

    w->spawnNeutralEffect(23, 0, 45, 7, 8, 9, 30, 0.1f, 0.2f, 0.3f);
    const EffectSlot& s = w->effectPools.pool(23)[16];
    // Kind 23's first neutral slot, 16, keeps both the timer and the colour.
    EXPECT_EQ(s.timer, 30);
    EXPECT_EQ(s.blue, 0.3f);
}

TEST_F(PoolTest, SystemEffectsAndDebris) {
    w->spawnSystemEffect(101, 1, 2, 0, 360, 0, 0, 0);
    w->spawnSystemEffect(121, 3, 4, 2, 360, 1, 1, 1);
    // The spawn of 121 lands in slot 1 of the pool it shares with 101, with x 3 and timer 1.
    EXPECT_EQ(w->systemEffects.pool(101)[1].x, 3.0f);  // 121 shares the pool of 101
    EXPECT_EQ(w->systemEffects.pool(101)[1].timer, 1);
    EXPECT_EQ(w->systemEffects.pool(101)[0].timer, 0);
    w->spawnSystemEffect(105, 1, 2, 3, 4, 1, 1, 1);
    w->spawnSystemEffect(105, 9, 2, 3, 4, 1, 1, 1);  // one slot: dropped
    EXPECT_EQ(w->systemEffects.pool(105)[0].x, 1.0f);
    EXPECT_EQ(w->systemEffects.pool(106)[0].active, 0);
    w->spawnSystemEffect(100, 1, 2, 3, 4, 1, 1, 1);  // no such kind: nothing

    // Fifty-one requests in debris band 1: slots 50..99 take x 0..49, and the fifty-first, x 50,
    // is dropped without spilling into slot 100 or below 50.
    for (int i = 0; i < 51; ++i) w->spawnDebris(1, static_cast<float>(i), 0, 0, 0, 0, 0, 0, 0, 1, 1, 1);
    EXPECT_EQ(w->debris[49].active, 0);
    EXPECT_EQ(w->debris[50].x, 0.0f);
    EXPECT_EQ(w->debris[99].x, 49.0f);
    EXPECT_EQ(w->debris[100].active, 0);
    // Bands 3 and -1 are dropped, leaving slots 0 and 100 empty.
    w->spawnDebris(3, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1);
    w->spawnDebris(-1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1);
    EXPECT_EQ(w->debris[0].active, 0);
    EXPECT_EQ(w->debris[100].active, 0);
}

TEST_F(PoolTest, ParticlesMoveAndDie) {
    // A dot spawned at z -10 rising at 5 peaks at -37.5 and lands in its 23rd update.
    w->spawnDotParticle(0, 0, -10, 1, 1, 1, 0, -5, 0);
    for (int i = 1; i <= 22; ++i) {
        w->updateDotParticle(0);
        ASSERT_EQ(w->dots[0].active, 1) << i;
    }
    w->updateDotParticle(0);
    EXPECT_EQ(w->dots[0].active, 0);
    // These numbers fit a pull of 0.5 added to the z speed after each move: ten rising moves sum
    // to 27.5, one move at 0, then twelve falling moves sum to 39, from -37.5 to 1.5.
    EXPECT_FLOAT_EQ(w->dots[0].z, 1.5f);

    // A streak spawned higher up flies faster and is freed by its 21st tick.
    w->spawnStreakParticle(0, 0, -100, 1, 1, 1, 10, 0);
    for (int i = 0; i < 20; ++i) {
        w->tickStreakParticle(0);
        w->moveStreakParticle(0);
    }
    EXPECT_EQ(w->streaks[0].active, 1);
    // Twenty moves bring it to x 300.
    EXPECT_NEAR(w->streaks[0].x, 300.0f, 1e-3);
    w->tickStreakParticle(0);
    EXPECT_EQ(w->streaks[0].active, 0);
}

TEST_F(PoolTest, LandingRubbleBreaksIntoThreeSmallChunks) {
    // Court bounds are set here, so the clamped x and y are the numbers given in this initialiser.
    w->court = CourtBounds{0, 140, 17, 623, 420, 300, 340, 320, {}};
    w->rubble[0] = RubbleChunk{1, 10, 500, -0.5f, 0, 0, 0, 0, 1, 0, 1, 1, 1};
    w->moveRubbleChunk(0);  // z -0.5 + 0 = -0.5, vz 0.7
    EXPECT_EQ(w->rubble[0].active, 1);
    EXPECT_EQ(w->rubble[0].x, 17.0f);   // kept inside the court
    EXPECT_EQ(w->rubble[0].y, 420.0f);
    // The second move lands the chunk: it frees, and three smaller chunks fill slots 1..3 at z -1,
    // with slot 4 left free.
    w->moveRubbleChunk(0);
    EXPECT_EQ(w->rubble[0].active, 0);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(w->rubble[i].active, 1);
        EXPECT_GE(w->rubble[i].chunkKind, 3);
        EXPECT_EQ(w->rubble[i].z, -1.0f);
    }
    EXPECT_EQ(w->rubble[4].active, 0);
}

}  // namespace
