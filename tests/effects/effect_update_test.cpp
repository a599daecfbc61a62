// The effect update: each kind's life and motion from its rule row, the
// programs of the slow-motion blast, the bomb, its blast and the court
// marker, the confetti, debris, particles and the cut-in script.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "shell/game_random.h"
#include "support/first_court.h"
#include "world/match_world.h"

namespace {

// How many numbers the shared generator gave between two states.
int drawsBetween(uint32_t before, uint32_t after) {
    // Replays the shared generator from the earlier state one draw at a time and returns the count
    // at which its state first equals the later one, or -1 if 100000 draws never reach it. On a
    // match the generator is left at the later state, so a caller's next draws carry on from where
    // the measured update left them.
    setGameRandomState(before);
    for (int n = 0; n < 100000; ++n) {
        if (gameRandomState() == after) return n;
        gameRand();
    }
    return -1;
}

// Each test gets a fresh world, with the generator seeded to 1 and the first court laid out, so
// random draws and court bounds repeat from run to run.
struct EffectUpdateTest : ::testing::Test {
    std::unique_ptr<MatchWorld> w = std::make_unique<MatchWorld>();

    void SetUp() override {
        setGameRandomState(1);
        layOutFirstCourt(w->court);
    }
    // By reference, so a test can seed a slot in place or read it after passes.
    EffectSlot& slot(EffectKind kind, int i) { return w->effectPools.pool(kind)[i]; }
    // Counts the active slots in the inclusive range first..last of a kind's pool; tests use it to
    // see which band's range a spawn landed in.
    int live(EffectKind kind, int first, int last) {
        int n = 0;
        for (int i = first; i <= last; ++i) n += w->effectPools.pool(kind)[i].active;
        return n;
    }
    int liveStreaks() const {
        int n = 0;
        for (const StreakParticle& s : w->streaks) n += s.active;
        return n;
    }
    int liveRubble() const {
        int n = 0;
        for (const RubbleChunk& c : w->rubble) n += c.active;
        return n;
    }
    // One band pass is one call each of left, right and neutral, in that order; every count of
    // passes in these tests counts calls to this.
    void bandPasses() {
        w->updateLeftEffects();
        w->updateRightEffects();
        w->updateNeutralEffects();
    }
    // Band passes until the slot is free; the number of passes it took.
    int passesUntilFreed(EffectKind kind, int i) {
        // Gives up after 1000 passes with -1, so a slot that never frees fails its expectation
        // instead of looping for ever.
        for (int n = 1; n <= 1000; ++n) {
            bandPasses();
            if (!slot(kind, i).active) return n;
        }
        return -1;
    }
    // Ids of the pending requests in the slots below kMusicSoundSlot, in slot order; the music
    // slot is not looked at.
    std::vector<SoundId> sounds() const {
        std::vector<SoundId> ids;
        for (int i = 0; i < kMusicSoundSlot; ++i)
            if (w->soundQueue[i].pending) ids.push_back(w->soundRequestId(i));
        return ids;
    }
};

TEST_F(EffectUpdateTest, LivesEndOnTheirRowsTick) {
    struct Case {
        EffectKind kind;
        int timer;
        int passes;
    };
    // Each row is a spawn timer and the passes until the first neutral slot frees: the back smear
    // takes 12 whatever its timer, a shrinking flash started at 10 takes 10 and one started at 0
    // ends on the first pass.
    const Case cases[] = {
        {EffectBackSmear, 0, 12},
        {EffectShrinkingFlash, 10, 10},  // counts down
        {EffectShrinkingFlash, 0, 1},
        {EffectSlowingSpark, 20, 20},    // counts down to exactly 0
    };
    for (const Case& c : cases) {
        // Clearing between cases puts each spawn in the first neutral slot of its kind.
        w->clearPools();
        // The arguments run kind, flag, angle, x, y, z, timer, then red, green and blue; only the
        // kind and the timer change per case.
        w->spawnNeutralEffect(c.kind, 0, 0, 100, 200, 0, c.timer, 1, 1, 1);
        const int first = kEffectPoolLayout[c.kind].neutral.first;
        EXPECT_EQ(passesUntilFreed(c.kind, first), c.passes) << "kind " << c.kind << " timer " << c.timer;
    }
}

// Motions of the rows, each from (300, 200) in the left band over a few
// band passes (to a tenth of a pixel: the degree factor bends the directions
// a little).
TEST_F(EffectUpdateTest, MotionsMoveAndTurnAsTheirRowsSay) {
    struct Case {
        EffectKind kind;
        float angle, x;
        int passes;
        float dx, dy, dAngle;
    };
    // Per pass that is: the wake backs off 2 at angle 0 and 6 at -180 (which is +x); the dark beam
    // closes 0.2 on x 320 from either side and goes right when on it; the dart flash goes 10 along
    // 90, the dart puff 10 along 0; the tall pin turns -4.8 and the oval -0.4.
    const Case cases[] = {
        {EffectWake, 0, 300, 5, -10, 0, 0},        // back along its angle by 2
        {EffectWake, -180, 300, 5, 30, 0, 0},      // by 6 while its angle is negative
        {EffectDarkBeam, 0, 310, 10, 2, 0, 0},     // toward the centre line from either side
        {EffectDarkBeam, 0, 330, 10, -2, 0, 0},
        {EffectDarkBeam, 0, 320, 1, 0.2f, 0, 0},   // on the line itself it goes right
        {EffectDartFlash, 90, 300, 5, 0, 50, 0},   // along its angle by 10
        {EffectDartPuff, 0, 300, 5, 50, 0, 0},
        {EffectGroundPinTall, 10, 300, 5, 0, 0, -24},
        {EffectGroundOval, 10, 300, 5, 0, 0, -2},
    };
    for (const Case& c : cases) {
        w->clearPools();
        w->spawnLeftEffect(c.kind, 0, c.angle, c.x, 200, 0, 0, 1, 1, 1);
        const EffectSlot& s = slot(c.kind, kEffectPoolLayout[c.kind].left.first);
        // The spawn is in the left band, yet all three band passes run, and the slot must still be
        // live after them.
        for (int i = 0; i < c.passes; ++i) bandPasses();
        EXPECT_NEAR(s.x - c.x, c.dx, 0.1f) << "kind " << c.kind << " angle " << c.angle << " x " << c.x;
        EXPECT_NEAR(s.y - 200, c.dy, 0.1f) << "kind " << c.kind << " angle " << c.angle;
        EXPECT_NEAR(s.angle - c.angle, c.dAngle, 1e-3f) << "kind " << c.kind;
        EXPECT_TRUE(s.active) << "kind " << c.kind;
    }
}

// The ground pictures count on for ever, each turning at its own rate, until
// the pools are cleared; the neutral pass leaves them alone.
TEST_F(EffectUpdateTest, GroundPicturesLiveOnUntilThePoolsAreCleared) {
    const EffectKind kinds[] = {EffectGroundCircle, EffectGroundPinTall, EffectGroundPinShort, EffectGroundOval,
                                EffectGroundRound};
    // Per-pass turns, matched to the kinds above by index.
    const float turns[] = {0, -4.8f, 0.4f, -0.4f, 4.8f};
    for (EffectKind kind : kinds) {
        // Each kind gets one right-band and one neutral copy, read back below as slots 2 and 4.
        w->spawnRightEffect(kind, 0, 0, 300, 200, 0, 0, 1, 1, 1);
        w->spawnNeutralEffect(kind, 0, 0, 300, 200, 0, 0, 1, 1, 1);
    }
    for (int i = 0; i < 1000; ++i) bandPasses();
    for (int k = 0; k < 5; ++k) {
        // Slot 4 holds the neutral copy, whose timer is still 0 after 1000 passes; slot 2 holds
        // the right copy, which has counted to 1000 and turned 1000 times its rate.
        EXPECT_EQ(slot(kinds[k], 4).timer, 0) << "kind " << kinds[k];
        const EffectSlot& s = slot(kinds[k], 2);
        EXPECT_TRUE(s.active) << "kind " << kinds[k];
        EXPECT_EQ(s.timer, 1000) << "kind " << kinds[k];
        // A 0.05 margin allows for float error summed over 1000 turns.
        EXPECT_NEAR(s.angle, 1000 * turns[k], 0.05f) << "kind " << kinds[k];
    }
    w->clearPools();
    for (EffectKind kind : kinds) EXPECT_FALSE(slot(kind, 2).active) << "kind " << kind;
}

TEST_F(EffectUpdateTest, SlowingSparkTravelsTheSumOfItsTimersAndOneStartedAtZeroNeverEnds) {
    // Slot 16 is the first neutral slot of this kind; from timer 20 it moves 0.3 per unit of timer
    // left and frees when the count reaches 0.
    w->spawnNeutralEffect(EffectSlowingSpark, 0, 0, 100, 200, 0, 20, 1, 1, 1);
    for (int i = 0; i < 20; ++i) bandPasses();
    EXPECT_NEAR(slot(EffectSlowingSpark, 16).x - 100, 0.3 * 190, 1e-3);  // 0.3 x (19 + ... + 0) = 57
    EXPECT_FALSE(slot(EffectSlowingSpark, 16).active);

    // Started at 0 there is nothing to count down, and it is still live after 50 passes.
    w->spawnNeutralEffect(EffectSlowingSpark, 0, 0, 100, 200, 0, 0, 1, 1, 1);
    for (int i = 0; i < 50; ++i) bandPasses();
    EXPECT_TRUE(slot(EffectSlowingSpark, 16).active);
}

TEST_F(EffectUpdateTest, ConfettiFliesByItsFacingAndAnyOtherAngleStandsButDies) {
    const float angles[] = {0, 180, 90};
    // After 11 neutral updates: 15 a step leftward at angle 0, rightward at 180 and none at 90,
    // all three freed on the eleventh.
    const float travel[] = {-165, 165, 0};
    for (int i = 0; i < 3; ++i) {
        // Confetti is written straight into its array with a zero timer rather than spawned.
        w->confetti[i] = EffectSlot{.active = 1, .angle = angles[i], .x = 300, .y = 200};
    }
    for (int n = 0; n < 10; ++n) w->updateNeutralEffects();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(w->confetti[i].active);
    w->updateNeutralEffects();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(w->confetti[i].active);
        EXPECT_FLOAT_EQ(w->confetti[i].x - 300, travel[i]);
    }
}

TEST_F(EffectUpdateTest, DiscFollowersEndOnTheFirstUnfrozenFrameOfTheirPhase) {
    struct Case {
        EffectKind kind;
        int32_t ending, holding;
    };
    // Each row holds the disc phase that ends the follower and one that keeps it; it must survive
    // a pass at the keeping phase, and a hit-stop-proof update at the ending phase, then free on
    // the band pass that follows.
    const Case cases[] = {
        {EffectDiscStreak, 153, 1},     {EffectSuperThrowGlow, 1, 106}, {EffectDiscJitterGlow, 110, 1},
        {EffectDiscDarkWhirl, 1, 111},  {EffectDiscShadowGlow, 1, 120}, {EffectDiscSpinGlow, 50, 1},
        {EffectDiscTwinGlow, 21, 1},    {EffectDiscBlink, 0, 1},        {EffectDiscCurtain, 1, 146},
        {EffectDiscHalo, 1, 147},
    };
    for (const Case& c : cases) {
        w->clearPools();
        w->spawnNeutralEffect(c.kind, 0, 0, 100, 200, 0, 0, 1, 1, 1);
        const int i = kEffectPoolLayout[c.kind].neutral.first;
        // The phase is set after the spawn, so the spawn itself never sees the ending phase.
        w->disc.phase = c.holding;
        bandPasses();
        EXPECT_TRUE(slot(c.kind, i).active) << "kind " << c.kind;
        w->disc.phase = c.ending;
        w->updateHitStopProofEffects();  // a frozen frame leaves it be
        EXPECT_TRUE(slot(c.kind, i).active) << "kind " << c.kind;
        bandPasses();
        EXPECT_FALSE(slot(c.kind, i).active) << "kind " << c.kind;
    }
}

TEST_F(EffectUpdateTest, FollowersTurnTheirOwnWay) {
    w->disc.x = 50;
    w->disc.y = 60;
    w->disc.vx = 0;
    w->disc.vy = 5;  // heading about 90
    // Read back from the world rather than written as 90, so the twin-glow expectations hold
    // whatever rounding the heading has.
    const float heading = w->discHeading();
    // Phase 106 keeps the super-throw glow live through the passes below.
    w->disc.phase = 106;
    // The super-throw glow moves 0 down, a spin moves it up.
    w->spawnNeutralEffect(EffectSuperThrowGlow, 0, 0, 0, 0, 0, 0, 1, 1, 1);
    w->spawnLeftEffect(EffectSpinningWhirl, 0, 0, 0, 0, 0, 0, 1, 1, 1);
    // The twin glows fan by their slot's parity.
    w->disc.phase = 1;
    w->spawnNeutralEffect(EffectDiscTwinGlow, 0, 0, 0, 0, 0, 0, 1, 1, 1);
    w->spawnNeutralEffect(EffectDiscTwinGlow, 0, 0, 0, 0, 0, 0, 1, 1, 1);
    // Back to 106, which ends neither the super-throw glow nor the twin glows.
    w->disc.phase = 106;
    w->updateLeftEffects();
    w->updateNeutralEffects();
    EXPECT_FLOAT_EQ(slot(EffectSuperThrowGlow, 0).angle, -20);
    // The glow's x follows the disc's 50 instead of staying at its spawn 0.
    EXPECT_FLOAT_EQ(slot(EffectSuperThrowGlow, 0).x, 50);
    EXPECT_EQ(slot(EffectSuperThrowGlow, 0).timer, 2);  // counted twice while kept
    EXPECT_FLOAT_EQ(slot(EffectSpinningWhirl, 0).angle, 16);
    // After one neutral update the even slot sits 117 past the heading and the odd slot 117 short
    // of it, 3 back from 120 on each side.
    EXPECT_FLOAT_EQ(slot(EffectDiscTwinGlow, 4).angle, heading + 120 - 3);
    EXPECT_FLOAT_EQ(slot(EffectDiscTwinGlow, 5).angle, heading - 120 + 3);
}

TEST_F(EffectUpdateTest, TwinGlowsSettleThirtyEitherSideOfTheHeadingAfterTheirFan) {
    w->disc.phase = 1;
    w->disc.vx = 5;  // heading 0
    w->spawnNeutralEffect(EffectDiscTwinGlow, 0, 0, 0, 0, 0, 29, 1, 1, 1);
    w->spawnNeutralEffect(EffectDiscTwinGlow, 0, 0, 0, 0, 0, 29, 1, 1, 1);
    for (int i = 0; i < 5; ++i) w->updateNeutralEffects();
    // Five updates carry the timer from 29 to 34, past the end of the fan, and the glows sit 30
    // either side of heading 0.
    EXPECT_EQ(slot(EffectDiscTwinGlow, 4).timer, 34);
    EXPECT_FLOAT_EQ(slot(EffectDiscTwinGlow, 4).angle, 30);
    EXPECT_FLOAT_EQ(slot(EffectDiscTwinGlow, 5).angle, -30);
}

TEST_F(EffectUpdateTest, DiscStreakFollowsOnlyWhileItsTimerStaysZero) {
    w->disc.x = 10;
    w->disc.phase = 1;
    w->spawnNeutralEffect(EffectDiscStreak, 0, 0, 0, 0, 0, 0, 1, 1, 1);
    w->spawnNeutralEffect(EffectDiscStreak, 0, 0, 0, 0, 0, 3, 1, 1, 1);
    w->updateNeutralEffects();
    EXPECT_EQ(slot(EffectDiscStreak, 4).timer, 0);  // fell back from 1
    EXPECT_FLOAT_EQ(slot(EffectDiscStreak, 4).x, 10);
    // A timer of 3 counts on to 4, and the streak stays at its spawn x 0 instead of following the
    // disc to 10.
    EXPECT_EQ(slot(EffectDiscStreak, 5).timer, 4);
    EXPECT_FLOAT_EQ(slot(EffectDiscStreak, 5).x, 0);
}

TEST_F(EffectUpdateTest, HitStopMovesOnlyFlashesCutInsSlicesAndParticles) {
    w->spawnLeftEffect(EffectBackSmear, 0, 0, 100, 200, 0, 0, 1, 1, 1);
    // Debris seeded with an x speed of 1; its x must still be 100 after the frozen frames.
    w->debris[0] = DebrisSlot{.active = 1, .x = 100, .z = -50, .vx = 1};
    slot(EffectFlashRing, 70) = EffectSlot{.active = 1};
    w->screenFlashes[0] = EffectSlot{.active = 1, .timer = 60};
    w->spawnStreakParticle(0, 0, 0, 1, 1, 1, 10, 0);
    w->spawnDotParticle(0, 0, -50, 1, 1, 1, 10, 0, 0);
    w->cutIns[0] = CutInSlot{.active = 1, .x = -120, .y = 330};
    // Three frames of hit stop and three updates: the back smear and debris stay put, while
    // flash-ring slot 70, the screen flash, the streak, the dot and the cut-in each advance three
    // times.
    w->timers.hitStopFrames = 3;
    for (int i = 0; i < 3; ++i) w->update(false);
    EXPECT_EQ(slot(EffectBackSmear, 0).timer, 0);
    EXPECT_FLOAT_EQ(w->debris[0].x, 100);
    EXPECT_EQ(slot(EffectFlashRing, 70).timer, 3);
    EXPECT_EQ(w->screenFlashes[0].timer, 57);
    EXPECT_EQ(w->streaks[0].timer, 3);
    // Three updates at the x speed of 10 given at spawn.
    EXPECT_FLOAT_EQ(w->dots[0].x, 30);
    EXPECT_EQ(w->cutIns[0].timer, 3);
}

TEST_F(EffectUpdateTest, SlowMotionBlastFreezesEveryOtherPairOfFramesAndSprays120Streaks) {
    w->spawnNeutralEffect(EffectSlowMotionBlast, 0, 0, 300, 200, 0, 0, 1, 1, 1);
    int raised = 0;
    int draws = 0;
    for (int tick = 0; tick < 64; ++tick) {
        // Cleared every tick, so each tick on which the blast raises hit stop to 2 is counted
        // once.
        w->timers.hitStopFrames = 0;
        const uint32_t before = gameRandomState();
        w->updateNeutralEffects();
        draws += drawsBetween(before, gameRandomState());
        raised += w->timers.hitStopFrames == 2;
        for (StreakParticle& s : w->streaks) s.active = 0;  // room for the next spray, counted below
    }
    EXPECT_EQ(raised, 32);
    EXPECT_EQ(draws, 240);  // angle and speed for each of 4 x 30 streaks
    // Slot 6 is the blast's first neutral slot; it has freed within the 64 ticks.
    EXPECT_FALSE(slot(EffectSlowMotionBlast, 6).active);

    // Run again without clearing the streaks: all four sprays of 30 are still in the pool at the
    // end.
    w->spawnNeutralEffect(EffectSlowMotionBlast, 0, 0, 300, 200, 0, 0, 1, 1, 1);
    for (int tick = 0; tick < 64; ++tick) w->updateNeutralEffects();
    // Streaks live 21 updates and nothing else updates them here.
    EXPECT_EQ(liveStreaks(), 120);
}

TEST_F(EffectUpdateTest, BombLandsWithItsSoundStreaksBandEffectsAndRubble) {
    // A right-owned bomb one step above the court, falling 2 a frame.
    EffectSlot& bomb = slot(EffectFallingBomb, 10);
    // Slot 10 is in the right band; a z of -1 is above the court, as positive z is below it.
    bomb = EffectSlot{.active = 1, .angle = 1, .x = 450, .y = 250, .z = -1, .red = 0, .green = 0, .blue = 2};
    w->updateRightEffects();
    EXPECT_FALSE(bomb.active);
    EXPECT_EQ(sounds(), std::vector<SoundId>{Sound::BombLanding});
    EXPECT_EQ(liveStreaks(), 20);
    // The blast, the flash ring, the smear and the beam each land in the right band's range of
    // their pool, at slots 10..19, 30..59, 10..19 and 3..5.
    EXPECT_EQ(live(EffectBombBlast, 10, 19), 1);
    EXPECT_FLOAT_EQ(slot(EffectBombBlast, 10).angle, 10);
    EXPECT_EQ(live(EffectFlashRing, 30, 59), 1);
    EXPECT_EQ(live(EffectWideSmear, 10, 19), 1);
    EXPECT_EQ(live(EffectFlickerBeam, 3, 5), 1);
    // The left ranges of the same pools stay empty, so the bomb's band, not the pass that ran it,
    // chooses where these go.
    EXPECT_EQ(live(EffectBombBlast, 0, 9) + live(EffectFlashRing, 0, 29) + live(EffectWideSmear, 0, 9), 0);
    EXPECT_EQ(liveRubble(), 6);
    // Each chunk is thrown upward at between 2 and 7 a step.
    for (const RubbleChunk& c : w->rubble)
        if (c.active) {
            EXPECT_GE(c.vz, -7);
            EXPECT_LE(c.vz, -2);
        }
}

TEST_F(EffectUpdateTest, FallingBombTrailsSparksAndSmokeEveryOtherTick) {
    EffectSlot& bomb = slot(EffectFallingBomb, 0);
    bomb = EffectSlot{.active = 1, .angle = 0, .x = 100, .y = 250, .z = -100, .red = 0, .green = 0, .blue = 1};
    // The draws are counted over this single left update: 12 in all.
    const uint32_t before = gameRandomState();
    w->updateLeftEffects();
    EXPECT_EQ(drawsBetween(before, gameRandomState()), 3 * 3 + 3);
    EXPECT_EQ(live(EffectSmokePuff, 0, 19), 1);
    w->updateLeftEffects();
    // The second update lays no smoke, so the pool still holds only the first puff.
    EXPECT_EQ(live(EffectSmokePuff, 0, 19), 1);  // odd timer: no puff
    EXPECT_TRUE(bomb.active);
}

TEST_F(EffectUpdateTest, BlastKnocksDownOnlyItsHalfsFighterOnceInItsFirstTwoTicks) {
    PlayerRecord& left = w->players[kLeftSide];
    PlayerRecord& right = w->players[kRightSide];
    // Each fighter stands in a 40 by 40 box around its position, one in each half of the court.
    left.x = 200, left.y = 300, left.hitBox = {180, 280, 220, 320};
    right.x = 450, right.y = 300, right.hitBox = {430, 280, 470, 320};

    // In the right half, though spawned in the left band: the right fighter falls.
    w->spawnLeftEffect(EffectBombBlast, 0, 0, 450, 300, 0, 4, 1, 1, 1);
    w->updateLeftEffects();
    EXPECT_EQ(right.actionState, Action::KnockedDown);
    EXPECT_FLOAT_EQ(right.moveSpeed, 13);
    EXPECT_NE(left.actionState, Action::KnockedDown);
    EXPECT_EQ(w->timers.hitStopFrames, 5);
    // Reset, to see whether the same blast knocks the fighter down again on its second update.
    right.actionState = 0;
    w->updateLeftEffects();
    EXPECT_EQ(right.actionState, 0);  // once only

    // Timer 5 still hits, timer 6 no longer.
    const int timers[] = {5, 6};
    const bool hits[] = {true, false};
    for (int i = 0; i < 2; ++i) {
        w->clearPools();
        left.actionState = 0;
        w->spawnLeftEffect(EffectBombBlast, 0, 0, 200, 300, 0, timers[i], 1, 1, 1);
        w->updateLeftEffects();
        EXPECT_EQ(left.actionState == Action::KnockedDown, hits[i]) << "timer " << timers[i];
    }
}

TEST_F(EffectUpdateTest, CourtMarkerIsHeldInTheOpponentsHalf) {
    // 150 is the state that keeps the right-owned marker; while it holds, the marker at (600, 100)
    // is pulled to the left half's right edge and the court's top.
    w->players[kRightSide].actionState = 150;
    slot(EffectCourtMarker, 1) = EffectSlot{.active = 1, .x = 600, .y = 100};
    w->updateRightEffects();
    EXPECT_FLOAT_EQ(slot(EffectCourtMarker, 1).x, w->court.leftHalfMaxX);
    EXPECT_FLOAT_EQ(slot(EffectCourtMarker, 1).y, w->court.top);
    // Once the owner leaves that state, the next right pass frees the slot.
    w->players[kRightSide].actionState = 0;
    w->updateRightEffects();
    EXPECT_FALSE(slot(EffectCourtMarker, 1).active);
}

TEST_F(EffectUpdateTest, DotPeaksAndLandsAndDebrisEndsTheTickAfterPassingTheCourt) {
    w->spawnDotParticle(0, 0, -10, 1, 1, 1, 0, -5, 0);
    float peak = 0;
    int updates = 0;
    // The 100-update cap stops the loop if the dot never lands.
    while (w->dots[0].active && updates < 100) {
        w->updateDotParticle(0);
        // Negative z is up, so the peak is the smallest z seen.
        peak = std::min(peak, w->dots[0].z);
        ++updates;
    }
    EXPECT_FLOAT_EQ(peak, -37.5f);
    EXPECT_EQ(updates, 23);

    w->spawnDebris(0, 0, 0, -2, 0, 0, 0, 4, 5, 1, 1, 1);
    // From z -2 one left pass takes it to 2, below the court, yet it is still active; the pass
    // after that frees it.
    w->updateLeftEffects();
    EXPECT_FLOAT_EQ(w->debris[0].z, 2);
    EXPECT_TRUE(w->debris[0].active);
    w->updateLeftEffects();
    EXPECT_FALSE(w->debris[0].active);
}

struct CutInTest : EffectUpdateTest {
    void startCutIn(Side side) {
        w->players[side].x = 200;
        w->players[side].y = 300;
        // The fighter stands at (200, 300), and the cut-in starts off screen on its own side: x
        // -120 for the left, 760 for the right.
        w->cutIns[side] = CutInSlot{.active = 1, .x = side == kLeftSide ? -120.0f : 760.0f, .y = 330};
    }
    // Counts over the whole pool of the kind, whatever its bands.
    int liveKind(EffectKind kind) { return live(kind, 0, effectPoolSize(kind) - 1); }
};

TEST_F(CutInTest, BurstsComeAtTimersOneEighteenTwentyAndTwentyTwo) {
    startCutIn(kLeftSide);
    w->updateHitStopProofEffects();  // timer 0: sparks only
    EXPECT_EQ(liveStreaks(), 6);
    EXPECT_FALSE(w->screenFlashes[0].active);
    w->updateHitStopProofEffects();  // timer 1
    EXPECT_EQ(liveStreaks(), 112);
    EXPECT_EQ(w->screenFlashes[0].timer, 60);  // first counted the next frame
    EXPECT_EQ(live(EffectShrinkingFlash, 24, 31), 1);
    EXPECT_EQ(liveKind(EffectCutInPillar), 3);
    EXPECT_EQ(liveKind(EffectCutInSweep), 6);
    EXPECT_FLOAT_EQ(slot(EffectCutInPillar, 0).y, 260);  // 40 above the fighter
    const int bursts[] = {0, 1, 1, 2, 2, 3};  // after timers 17..22
    for (int t = 2; t <= 22; ++t) {
        w->updateHitStopProofEffects();
        if (t >= 17) {
            EXPECT_EQ(liveKind(EffectCutInBurst), bursts[t - 17]) << "timer " << t;
        }
    }
    // By timer 22 one flash ring is live in slots 70..79.
    EXPECT_EQ(live(EffectFlashRing, 70, 79), 1);
}

TEST_F(CutInTest, PicturesSlideInDriftAndLeave) {
    startCutIn(kLeftSide);
    startCutIn(kRightSide);
    // Steps the hit-stop-proof pass until the left cut-in's timer reaches the target or it frees;
    // the right cut-in moves in the same calls.
    auto runTo = [&](int steps) {
        while (w->cutIns[0].timer < steps && w->cutIns[0].active) w->updateHitStopProofEffects();
    };
    runTo(5);
    // -120 to 130 in 5 steps is 50 a step; the right one mirrors, 760 to 510.
    EXPECT_FLOAT_EQ(w->cutIns[0].x, 130);
    EXPECT_FLOAT_EQ(w->cutIns[1].x, 510);
    runTo(40);
    // 35 more steps of drift add 17.5, half a pixel each, rightward for the left picture and
    // leftward for the right.
    EXPECT_FLOAT_EQ(w->cutIns[0].x, 147.5f);
    EXPECT_FLOAT_EQ(w->cutIns[1].x, 492.5f);
    // Ten more steps go 50 a step outward: 147.5 to 647.5 and 492.5 to -7.5.
    runTo(50);
    EXPECT_FALSE(w->cutIns[0].active);
    EXPECT_FLOAT_EQ(w->cutIns[0].x, 647.5f);  // slid in the step that freed it
    EXPECT_FLOAT_EQ(w->cutIns[1].x, -7.5f);
}

TEST_F(CutInTest, BothFlashesBusySkipsOnlyTheFlash) {
    w->screenFlashes[0] = EffectSlot{.active = 1, .timer = 100};
    w->screenFlashes[1] = EffectSlot{.active = 1, .timer = 100};
    startCutIn(kLeftSide);
    w->updateHitStopProofEffects();
    w->updateHitStopProofEffects();
    // Both flashes go on counting from 100 and no new one is started, yet the sweeps and streaks
    // still come.
    EXPECT_EQ(w->screenFlashes[0].timer, 98);
    EXPECT_EQ(w->screenFlashes[1].timer, 98);
    EXPECT_EQ(liveKind(EffectCutInSweep), 6);
    EXPECT_EQ(liveStreaks(), 112);
}

}  // namespace
