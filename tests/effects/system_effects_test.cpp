// The system effects' frame: lifetimes, motion, the calls and flash rings
// they start, and that they keep running through hit-stop.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "shell/game_random.h"
#include "world/match_world.h"

namespace {

// The only reset is a default world per test. Table tests call clearPools between cases, so each
// spawn lands in slot 0.
struct SystemEffectsTest : ::testing::Test {
    std::unique_ptr<MatchWorld> w = std::make_unique<MatchWorld>();

    // Returns a reference into the kind's pool. It defaults to slot 0, where a spawn into an empty
    // pool lands in these tests.
    const EffectSlot& slot(SystemEffectKind kind, int i = 0) const { return w->systemEffects.pool(kind)[i]; }
    // The sound ids requested so far, in queue order, and the queue emptied.
    std::vector<SoundId> takeSounds() {
        std::vector<SoundId> ids;
        for (int i = 0; i < kMusicSoundSlot; ++i)
            if (w->soundQueue[i].pending) {
                ids.push_back(w->soundRequestId(i));
                w->soundQueue[i].pending = 0;
            }
        return ids;
    }
    int liveRings() const {
        int n = 0;
        // Both ends of the overlay slice are counted.
        for (int i = kFlashRingOverlaySlice.first; i <= kFlashRingOverlaySlice.last; ++i)
            n += w->effectPools.pool(EffectFlashRing)[i].active;
        return n;
    }
    // Updates until the slot is freed; returns the number of updates it took.
    int updatesUntilFreed(SystemEffectKind kind) {
        // The cap turns an effect that never ends into -1, which the caller's check fails on,
        // instead of an endless loop.
        for (int n = 1; n <= 1000; ++n) {
            w->updateSystemEffects();
            if (!slot(kind).active) return n;
        }
        return -1;
    }
};

TEST_F(SystemEffectsTest, SetWonBannerRollsUpIntoPlaceAndFlashesOnItsThirteenthUpdate) {
    // It starts 360 below its resting y of 250 and turned 360 degrees, and reaches 250 and 0 after
    // 12 updates.
    w->spawnSystemEffect(SystemSetWonBanner, 320, 610, 0, 360, 0, 0, 0);
    for (int i = 0; i < 12; ++i) w->updateSystemEffects();
    EXPECT_FLOAT_EQ(slot(SystemSetWonBanner).y, 250.0f);
    EXPECT_FLOAT_EQ(slot(SystemSetWonBanner).angle, 0.0f);
    EXPECT_EQ(liveRings(), 0);
    w->updateSystemEffects();
    // The 13th update starts one flash ring in the overlay slice, at (320, 240) with angle 80.
    ASSERT_EQ(liveRings(), 1);
    const EffectSlot& ring = w->effectPools.pool(EffectFlashRing)[kFlashRingOverlaySlice.first];
    EXPECT_EQ(ring.timer, 0);
    EXPECT_FLOAT_EQ(ring.angle, 80.0f);
    EXPECT_FLOAT_EQ(ring.x, 320.0f);
    EXPECT_FLOAT_EQ(ring.y, 240.0f);
    // The banner then creeps, losing 0.1 of y in that update.
    EXPECT_FLOAT_EQ(slot(SystemSetWonBanner).y, 250.0f - 0.1f);
}

TEST_F(SystemEffectsTest, IntroBannersRushAlongYThenCreep) {
    struct Case {
        SystemEffectKind kind;
        float startY, yAfterSix, yAfterSeven;
    };
    // The set intro banner's y falls from 500 to 230 in six updates and then by 0.5. The number
    // and final-set banners' y rises from -20 to 250 and then by 0.5.
    for (const Case& c :
         {Case{SystemSetIntroBanner, 500, 230, 229.5f}, Case{SystemSetNumberBanner, -20, 250, 250.5f},
          Case{SystemFinalSetBanner, -20, 250, 250.5f}}) {
        // Clearing the pools puts each kind's spawn into slot 0.
        w->clearPools();
        w->spawnSystemEffect(c.kind, 320, c.startY, 0, 0, 0, 0, 0);
        for (int i = 0; i < 6; ++i) w->updateSystemEffects();
        EXPECT_FLOAT_EQ(slot(c.kind).y, c.yAfterSix) << c.kind;
        w->updateSystemEffects();
        EXPECT_FLOAT_EQ(slot(c.kind).y, c.yAfterSeven) << c.kind;
        EXPECT_FLOAT_EQ(slot(c.kind).x, 320.0f) << c.kind;
    }
}

TEST_F(SystemEffectsTest, GameSetBannerCallsInItsFifteenthUpdateAndLeavesInItsHundredFiftyFirst) {
    w->spawnSystemEffect(SystemGameSetBanner, 320, 240, 0, 720, 0, 0, 0);
    for (int i = 0; i < 14; ++i) w->updateSystemEffects();
    EXPECT_TRUE(takeSounds().empty());
    w->updateSystemEffects();
    // Sound 17 is requested on the 15th update, together with a flash ring whose blue is 0.4.
    EXPECT_EQ(takeSounds(), std::vector<SoundId>{17});
    EXPECT_FLOAT_EQ(w->effectPools.pool(EffectFlashRing)[kFlashRingOverlaySlice.first].blue, 0.4f);
    // updatesUntilFreed counts from the 16th update, hence the +15: the slot frees on the 151st.
    EXPECT_EQ(updatesUntilFreed(SystemGameSetBanner) + 15, 151);
    EXPECT_TRUE(takeSounds().empty());
}

TEST_F(SystemEffectsTest, FullRingSliceSkipsTheFlashButNotTheBanner) {
    // Every overlay slot is filled with timer 100, leaving no room for the banner's flash.
    for (int i = kFlashRingOverlaySlice.first; i <= kFlashRingOverlaySlice.last; ++i)
        w->effectPools.pool(EffectFlashRing)[i] = EffectSlot{.active = 1, .timer = 100};
    w->spawnSystemEffect(SystemSetWonBanner, 320, 610, 0, 360, 0, 0, 0);
    for (int i = 0; i < 13; ++i) w->updateSystemEffects();
    // The first overlay slot still reads timer 100, so no ring replaced it, yet the banner has
    // moved on to 249.9.
    EXPECT_EQ(w->effectPools.pool(EffectFlashRing)[kFlashRingOverlaySlice.first].timer, 100);
    EXPECT_FLOAT_EQ(slot(SystemSetWonBanner).y, 250.0f - 0.1f);
}

TEST_F(SystemEffectsTest, PopupsCallTheirValueOnceAndLabelsNever) {
    struct Case {
        SystemEffectKind kind;
        float z;
        std::vector<SoundId> calls;
        int life;
    };
    // Score popups at z 0, 1 and 2.5 request 47, 48 and 49. Nothing is requested at z 3 or for the
    // label.
    const Case cases[] = {
        {SystemScorePopUp, 0, {47}, 81},    {SystemScorePopUp, 1, {48}, 81},
        {SystemScorePopUp, 2.5f, {49}, 81}, {SystemScorePopUp, 3, {}, 81},
        {SystemPointValueLabel, 1, {}, 80},
    };
    for (const Case& c : cases) {
        w->clearPools();
        w->spawnSystemEffect(c.kind, 100, 200, c.z, 360, 0, 0, 0);
        w->updateSystemEffects();
        EXPECT_EQ(takeSounds(), c.calls) << c.kind << " z " << c.z;
        // The +1 is the update made before the loop.
        EXPECT_EQ(updatesUntilFreed(SystemScorePopUp) + 1, c.life) << c.kind;
        EXPECT_TRUE(takeSounds().empty());
    }
}

TEST_F(SystemEffectsTest, PopupsRollInAndDriftByTheirSide) {
    struct Case {
        float red, angle, xAfter12, angleAfter12;
    };
    // 350 never meets 0 and keeps turning; a red of 0.5 does not drift.
    for (const Case& c :
         {Case{0, 360, 106, 0}, Case{1, 360, 94, 0}, Case{0.5f, 360, 100, 0}, Case{0, 350, 106, -10}}) {
        w->clearPools();
        w->spawnSystemEffect(SystemScorePopUp, 100, 200, 0, c.angle, c.red, 0, 0);
        for (int i = 0; i < 12; ++i) w->updateSystemEffects();
        EXPECT_FLOAT_EQ(slot(SystemScorePopUp).x, c.xAfter12) << c.red;
        EXPECT_FLOAT_EQ(slot(SystemScorePopUp).angle, c.angleAfter12) << c.angle;
    }
}

TEST_F(SystemEffectsTest, SlidesRunFastThenSlowThenFastByTheirDirection) {
    // Direction 1 of kind 111: down and right.
    w->spawnSystemEffect(SystemMatchWonPieceA, 0, 0, 1, 0, 0, 0, 0);
    // Ten fast updates of 20 each carry (0, 0) to (200, 200).
    for (int i = 0; i < 10; ++i) w->updateSystemEffects();
    EXPECT_FLOAT_EQ(slot(SystemMatchWonPieceA).x, 200.0f);
    EXPECT_FLOAT_EQ(slot(SystemMatchWonPieceA).y, 200.0f);
    for (int i = 0; i < 190; ++i) w->updateSystemEffects();
    // The next 190 updates add only 47.5 to x, which is 0.25 each.
    EXPECT_NEAR(slot(SystemMatchWonPieceA).x, 247.5f, 1e-2);
    // The slot frees on the 301st update. The 101 updates from the 201st on run fast again at 20,
    // and x can still be read after the slot is freed.
    EXPECT_EQ(updatesUntilFreed(SystemMatchWonPieceA) + 200, 301);
    EXPECT_NEAR(slot(SystemMatchWonPieceA).x, 247.5f + 20 * 101, 1e-2);

    struct Case {
        SystemEffectKind kind;
        float z, dx, dy;  // after one update
    };
    // Each listed direction moves 20 on both axes in one update. C at 2, and E at 4 or -2, leave
    // the piece where it is.
    const Case cases[] = {
        {SystemMatchWonPieceB, 2, -20, -20}, {SystemMatchWonPieceC, 1, -20, -20},
        {SystemMatchWonPieceC, 2, 0, 0},     {SystemMatchWonPieceD, 0, 20, 20},
        {SystemMatchWonPieceE, 1, -20, 20},  {SystemMatchWonPieceE, 3, -20, -20},
        {SystemMatchWonPieceE, 4, 0, 0},     {SystemMatchWonPieceE, -2, 0, 0},
    };
    for (const Case& c : cases) {
        w->clearPools();
        w->spawnSystemEffect(c.kind, 300, 300, c.z, 0, 0, 0, 0);
        w->updateSystemEffects();
        EXPECT_FLOAT_EQ(slot(c.kind).x, 300 + c.dx) << c.kind << " z " << c.z;
        EXPECT_FLOAT_EQ(slot(c.kind).y, 300 + c.dy) << c.kind << " z " << c.z;
    }
}

TEST_F(SystemEffectsTest, JitteringKindsDrawOneNumberPerLiveSlotIncludingTheirLastFrame) {
    struct Case {
        SystemEffectKind kind;
        int startTimer;
        int draws;  // in one update
    };
    // 119 jitters only from timer 10 on (after the tick).
    const Case cases[] = {{SystemSuddenDeathBanner, 0, 1}, {SystemDeflectSpark, 0, 0},
                          {SystemDeflectSpark, 9, 1},      {SystemDiscHitMark, 0, 1},
                          {SystemReverseThrowFlash, 0, 1}, {SystemDiscHitMark, 20, 1},
                          {SystemCrossingStreak, 0, 0}};
    for (const Case& c : cases) {
        w->clearPools();
        w->spawnSystemEffect(c.kind, 300, 300, 0, 0, 0, 0, 0);
        // The starting timer is written straight into the slot after the spawn.
        w->systemEffects.pool(c.kind)[0].timer = c.startTimer;
        // The expected state is seed 1 advanced by exactly the case's number of draws. The update
        // starts from the same seed and must end on that state, so one draw too many or too few
        // fails.
        setGameRandomState(1);
        for (int i = 0; i < c.draws; ++i) gameRand();
        const uint32_t expected = gameRandomState();
        setGameRandomState(1);
        w->updateSystemEffects();
        EXPECT_EQ(gameRandomState(), expected) << c.kind << " timer " << c.startTimer;
    }
}

TEST_F(SystemEffectsTest, BannersKeepMovingThroughHitStopWhileTheRestIsFrozen) {
    w->spawnSystemEffect(SystemCrossingStreak, 0, 264, 0, 0, 0, 0, 0);
    w->spawnSystemEffect(SystemTimeUpBanner, 320, 140, 0, 0, 0, 0, 0);
    w->timers.hitStopFrames = 6;
    w->rubble[0] = RubbleChunk{.active = 1, .y = 200, .z = -100};
    for (int i = 0; i < 3; ++i) w->update(false);
    // Three frozen updates still carry the streak from 0 to 300, 100 each, and age the banner's
    // timer to 3.
    EXPECT_NEAR(slot(SystemCrossingStreak).x, 300.0f, 1e-3);
    EXPECT_EQ(slot(SystemTimeUpBanner).timer, 3);
    // The frozen updates count hit-stop down from 6 to 3.
    EXPECT_EQ(w->timers.hitStopFrames, 3);
    EXPECT_EQ(w->rubble[0].counter, 0);  // the chunk waits
    w->timers.hitStopFrames = 0;
    w->update(false);
    // Once hit-stop is 0, the chunk's counter advances.
    EXPECT_EQ(w->rubble[0].counter, 1);
}

TEST_F(SystemEffectsTest, GroundRingsLiveEighteenUpdatesAndTheMatchWonOverlayStays) {
    // The first ground ring starts at timer 0 and the last at 16.
    w->effectPools.pool(EffectFlashRing)[kFlashRingSystemSlice.first] = EffectSlot{.active = 1};
    w->effectPools.pool(EffectFlashRing)[kFlashRingSystemSlice.last] = EffectSlot{.active = 1, .timer = 16};
    w->spawnSystemEffect(SystemMatchWonOverlay, 320, 240, 1, 0, 0, 0, 0);
    // The ring that started at 16 is gone within 17 updates, while the one from 0 lasts until the
    // 18th.
    for (int i = 0; i < 17; ++i) w->updateSystemEffects();
    EXPECT_TRUE(w->effectPools.pool(EffectFlashRing)[kFlashRingSystemSlice.first].active);
    EXPECT_FALSE(w->effectPools.pool(EffectFlashRing)[kFlashRingSystemSlice.last].active);
    w->updateSystemEffects();
    EXPECT_FALSE(w->effectPools.pool(EffectFlashRing)[kFlashRingSystemSlice.first].active);
    // The overlay's timer counts every update, 18 + 1000 = 1018, and the slot never frees.
    for (int i = 0; i < 1000; ++i) w->updateSystemEffects();
    EXPECT_TRUE(slot(SystemMatchWonOverlay).active);
    EXPECT_EQ(slot(SystemMatchWonOverlay).timer, 1018);
}

}  // namespace
