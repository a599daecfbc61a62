/*
 * Drives MatchWorld::updateMatchFlow one frame at a time from a fixed random seed. It checks the
 * frame counts at which the match phase changes, which side is served to, and how sets and the
 * match are decided on points, on time-up or by a draw, and when the winners are posed. The
 * fixture owns a fresh world for each test: run steps it, timeUpWith leaves it one frame before a
 * time-up decision, and systemEffectLive reads a system effect pool's first slot. Several phases
 * test their frame count before counting, so a threshold of N frames is met one call later than it
 * looks.
 */
#include <gtest/gtest.h>

#include <memory>

#include "shell/game_random.h"
#include "world/match_world.h"

namespace {

// Each test gets its own world; a test that needs a clean world between cases replaces w.
struct MatchFlowTest : ::testing::Test {
    std::unique_ptr<MatchWorld> w = std::make_unique<MatchWorld>();

    // Seed 1 makes the coin toss and every other draw repeat from run to run; tests that predict a
    // draw reseed after peeking at it.
    void SetUp() override { setGameRandomState(1); }

    // One call of updateMatchFlow is one frame.
    void run(int frames) {
        for (int i = 0; i < frames; ++i) w->updateMatchFlow();
    }
    // Play with the clock run out and the disc waiting: the next frame is time-up.
    void timeUpWith(int setsLeft, int setsRight, int pointsLeft, int pointsRight) {
        // The score is rewritten whole: phase 1, clock 0 and a frame count of 0, with the given
        // sets and points, so no earlier case's won sets carry over.
        w->score = MatchScore{1, 0, 0, {setsLeft, setsRight}, {pointsLeft, pointsRight}};
        // Disc phase 0 counts as a dead disc in TimeUpWaitsForADeadDisc, so the decision is not
        // held back.
        w->disc.phase = 0;
    }
    // Only slot 0 of the kind's pool is looked at.
    bool systemEffectLive(int32_t kind) const { return w->systemEffects.pool(kind)[0].active != 0; }
};

// Phase 0 holds for 189 frames with the clock full and the referee at 0. The 190th call enters
// phase 1, restarts the phase frame count, starts the referee's toss (3 or 4) and spawns a ring at
// slot 70 of pool 21 and system effect 106.
TEST_F(MatchFlowTest, SetIntroLasts190FramesThenServes) {
    run(189);
    EXPECT_EQ(w->matchPhase(), 0);
    EXPECT_EQ(w->matchClock(), 999);
    EXPECT_EQ(w->referee.state, 0);
    run(1);
    EXPECT_EQ(w->matchPhase(), 1);
    EXPECT_EQ(w->score.phaseFrames, 0);
    EXPECT_TRUE(w->referee.state == 3 || w->referee.state == 4);
    EXPECT_EQ(w->referee.counter, 0);
    const EffectSlot& ring = w->effectPools.pool(21)[70];
    EXPECT_EQ(ring.active, 1);
    EXPECT_EQ(ring.angle, 80.0f);
    EXPECT_TRUE(systemEffectLive(106));
    // Sounds 38, 39 and 13 came at frames 40, 175 and 182.
    EXPECT_EQ(w->soundQueue[0].soundId, 38);
    EXPECT_EQ(w->soundQueue[1].soundId, 39);
    EXPECT_EQ(w->soundQueue[2].soundId, 13);
}

// With the left side one set up, the toss is state 3; with the right side ahead, it is the other
// toss, 4. The second run starts again from phase 0, so the intro plays again.
TEST_F(MatchFlowTest, TheSideBehindInSetsIsServedTo) {
    w->score.setsWon[0] = 1;
    run(190);
    EXPECT_EQ(w->referee.state, 3);  // toss toward the right side
    w->score = MatchScore{0, 0, 0, {0, 1}, {0, 0}};
    run(190);
    EXPECT_EQ(w->referee.state, 4);
}

TEST_F(MatchFlowTest, LevelSetsServeByACoinTossWhoseParityDiffersInSuddenDeath) {
    // The set intro serves to the left side (4) on an odd draw, the
    // sudden-death intro to the right side (3); nothing else draws in either.
    for (const uint32_t seed : {1u, 2u, 3u, 4u}) {
        // Peek at the first draw to learn its parity, then reseed so the intro's own draw gets the
        // same value.
        setGameRandomState(seed);
        const bool odd = gameRand() % 2 != 0;
        setGameRandomState(seed);
        w->score = MatchScore{0, 0, 0, {1, 1}, {0, 0}};
        run(190);
        EXPECT_EQ(w->referee.state, odd ? 4 : 3) << seed;

        setGameRandomState(seed);
        // Phase 9 with the sets level at 2-2 is the sudden-death intro. It ends in phase 10 and
        // launches the disc sideways at 2, with the sign following the toss.
        w->score = MatchScore{9, 999, 0, {2, 2}, {0, 0}};
        run(190);
        ASSERT_EQ(w->matchPhase(), 10);
        EXPECT_EQ(w->referee.state, odd ? 3 : 4) << seed;
        EXPECT_EQ(w->disc.vx, odd ? 2.0f : -2.0f) << seed;
    }
}

// On stage type 0 in the first set, eight score pop-up labels appear within 8 frames. Kind 121
// reads the same pool as SystemScorePopUp, as the accessor test shows.
TEST_F(MatchFlowTest, GoalLabelsShowInTheFirstSetOnly) {
    w->setStageType(0);
    run(8);
    int labels = 0;
    for (int i = 0; i < 20; ++i) labels += w->systemEffects.pool(SystemScorePopUp)[i].active;
    EXPECT_EQ(labels, 8);
    EXPECT_EQ(w->systemEffects.pool(121)[0].timer, 1);
    EXPECT_EQ(w->systemEffects.pool(121)[0].red, 1.0f);  // the right end's first
    EXPECT_EQ(w->systemEffects.pool(121)[4].red, 0.0f);  // the left end's

    // Empties the first run's effects so the second-set checks start from bare pools.
    w->clearPools();
    w->score = MatchScore{0, 0, 0, {1, 0}, {0, 0}};
    run(10);
    EXPECT_EQ(w->systemEffects.pool(SystemScorePopUp)[0].active, 0);
    EXPECT_EQ(w->systemEffects.pool(SystemSetNumberBanner)[0].z, 1.0f);  // the second set's banner
}

// A points win gives phase 2 and referee state 8 for the left, and phase 3 and state 7 for the
// right. Hit stop stays 0, unlike the 6 frames that a time-up decision sets.
TEST_F(MatchFlowTest, FifteenPointsWinASetEvenWithTheClockOut) {
    // A set won on points is not decided again by time-up in the same frame.
    timeUpWith(0, 0, 15, 3);
    run(1);
    EXPECT_EQ(w->matchPhase(), 2);
    EXPECT_EQ(w->setsWonLeft(), 1);
    EXPECT_EQ(w->setsWonRight(), 0);
    EXPECT_EQ(w->referee.state, 8);
    EXPECT_EQ(w->score.phaseFrames, 1);  // the clock step still counts the frame
    EXPECT_EQ(w->timers.hitStopFrames, 0);

    // At 14-15 the right side reaches 15 and wins the set.
    timeUpWith(0, 0, 14, 15);
    run(1);
    EXPECT_EQ(w->matchPhase(), 3);
    EXPECT_EQ(w->setsWonRight(), 1);
    EXPECT_EQ(w->referee.state, 7);
}

// From 999 the clock shows 1 after 3995 frames and 0 after 3996, which fits one tick every 4
// frames (999 × 4 = 3996). While the disc is in flight it then stays at 0 in phase 1.
TEST_F(MatchFlowTest, ClockRunsOutAfter3996FramesOfPlay) {
    w->score = MatchScore{1, 999, 0, {0, 0}, {0, 0}};
    w->disc.phase = 1;  // in flight, so time-up waits
    run(3995);
    EXPECT_EQ(w->matchClock(), 1);
    run(1);
    EXPECT_EQ(w->matchClock(), 0);
    run(400);
    EXPECT_EQ(w->matchClock(), 0);
    EXPECT_EQ(w->matchPhase(), 1);
}

// Each case gives the disc phase and timer at time-up. Phases 1 and 23, and phase 22 with timer 2,
// keep play in phase 1. Phase 22 with timer 3, phase 0 and phase 6 let the 4-8 score decide the
// set for the right, into phase 7.
TEST_F(MatchFlowTest, TimeUpWaitsForADeadDisc) {
    struct Case {
        DiscPhase phase;
        int32_t timer;
        bool dead;
    };
    const Case cases[] = {{1, 0, false}, {22, 2, false}, {23, 0, false}, {22, 3, true}, {0, 0, true}, {6, 0, true}};
    for (const Case& c : cases) {
        timeUpWith(0, 0, 4, 8);
        w->disc.phase = c.phase;
        w->disc.timer = c.timer;
        // Cleared for every case, because a dead case leaves it at 6.
        w->timers.hitStopFrames = 0;
        run(1);
        EXPECT_EQ(w->matchPhase(), c.dead ? 7 : 1) << "disc phase " << c.phase << " timer " << c.timer;
        if (c.dead) {
            EXPECT_EQ(w->setsWonRight(), 1);
            EXPECT_EQ(w->timers.hitStopFrames, 6);
            EXPECT_EQ(w->referee.state, 7);
        }
    }
}

// A 6-6 time-up in the third set (sets 1-1) is a draw that gives each side a set, making 2-2, and
// enters phase 8. The draw banner (118) comes on its 70th frame and phase 9 on its 180th. Phase 9
// refills the clock, clears the points and puts the disc in phase 23 with timer 10000.
TEST_F(MatchFlowTest, DrawnThirdSetLeadsToSuddenDeathWhoseFirstPointEndsTheMatch) {
    timeUpWith(1, 1, 6, 6);
    run(1);
    EXPECT_EQ(w->matchPhase(), 8);
    EXPECT_EQ(w->setsWonLeft(), 2);
    EXPECT_EQ(w->setsWonRight(), 2);
    EXPECT_EQ(w->referee.state, 0);
    run(69);
    EXPECT_FALSE(systemEffectLive(118));
    run(1);  // frame 70: the draw banner
    EXPECT_TRUE(systemEffectLive(118));
    run(109);
    EXPECT_EQ(w->matchPhase(), 8);
    run(1);  // frame 180: the sudden-death introduction
    EXPECT_EQ(w->matchPhase(), 9);
    EXPECT_EQ(w->matchClock(), 999);
    EXPECT_EQ(w->pointsLeft(), 0);
    EXPECT_EQ(w->disc.phase, 23);
    EXPECT_EQ(w->disc.timer, 10000);
    EXPECT_TRUE(systemEffectLive(109));

    // Phase 9 lasts 190 frames, like the set intro, and then serves into phase 10, where the clock
    // never runs.
    run(190);
    EXPECT_EQ(w->matchPhase(), 10);
    EXPECT_EQ(w->disc.vy, -2.0f);
    EXPECT_EQ(w->disc.vz, 12.0f);
    run(50);  // no clock, no decision without a point
    EXPECT_EQ(w->matchPhase(), 10);
    EXPECT_EQ(w->matchClock(), 999);

    // One point for the right ends sudden death: phase 3 with three sets for the right, then phase
    // 5 seventy frames later.
    w->score.points[1] = 2;
    run(1);
    EXPECT_EQ(w->matchPhase(), 3);
    EXPECT_EQ(w->setsWonRight(), 3);
    run(69);
    EXPECT_EQ(w->matchPhase(), 3);
    run(1);
    EXPECT_EQ(w->matchPhase(), 5);
}

// A first set drawn at 5-5 also enters phase 8. With the sets at 1-1 afterwards, it goes back to
// phase 0 after 180 frames rather than into sudden death. The draw banner is still live at that
// point, and no sudden-death effect (109) is spawned.
TEST_F(MatchFlowTest, ADrawnFirstSetStartsTheNextSetAtFrame180) {
    timeUpWith(0, 0, 5, 5);
    run(1);
    ASSERT_EQ(w->matchPhase(), 8);
    run(179);
    EXPECT_EQ(w->matchPhase(), 8);
    EXPECT_TRUE(systemEffectLive(118));
    run(1);
    EXPECT_EQ(w->matchPhase(), 0);
    EXPECT_EQ(w->score.phaseFrames, 0);
    EXPECT_EQ(w->setsWonLeft(), 1);
    EXPECT_EQ(w->setsWonRight(), 1);
    EXPECT_EQ(w->pointsLeft(), 0);
    EXPECT_EQ(w->disc.phase, 23);
    EXPECT_EQ(w->players[1].stateFrames, 10000);
    EXPECT_FALSE(systemEffectLive(109));
}

// Both sides on a point in sudden death: the left is checked first, so the left wins 3-2 into
// phase 2.
TEST_F(MatchFlowTest, SuddenDeathTestsTheLeftSideFirst) {
    w->score = MatchScore{10, 999, 0, {2, 2}, {1, 1}};
    run(1);
    EXPECT_EQ(w->matchPhase(), 2);
    EXPECT_EQ(w->setsWonLeft(), 3);
    EXPECT_EQ(w->setsWonRight(), 2);
}

// After a 1-0 lead, a drawn second set makes it 2-1, which gives the leader the match: phase 4 for
// the left, 5 for the right, 70 frames into phase 8, with no draw banner. The leader is held in
// 201 during phase 8 and freed to 0 at the switch. On the next frame it takes 202 while the other
// side takes 201.
TEST_F(MatchFlowTest, DrawnSecondSetAfterOneNilGivesTheLeaderTheMatchAtFrame70) {
    struct Case {
        int setsLeft, setsRight;
        MatchPhase won;
        Side winner;
    };
    for (const Case& c : {Case{1, 0, 4, 0}, Case{0, 1, 5, 1}}) {
        SCOPED_TRACE(testing::Message() << "sets " << c.setsLeft << "-" << c.setsRight);
        // A fresh world for each case, so the first case's phase and poses do not leak into the
        // second.
        w = std::make_unique<MatchWorld>();
        timeUpWith(c.setsLeft, c.setsRight, 3, 3);
        run(1);
        EXPECT_EQ(w->matchPhase(), 8);
        EXPECT_EQ(w->setsWonLeft(), c.setsLeft + 1);
        EXPECT_EQ(w->setsWonRight(), c.setsRight + 1);
        run(69);
        EXPECT_EQ(w->matchPhase(), 8);
        EXPECT_EQ(w->players[c.winner].actionState, 201);
        run(1);
        EXPECT_EQ(w->matchPhase(), c.won);
        EXPECT_TRUE(systemEffectLive(110));
        EXPECT_FALSE(systemEffectLive(118)) << "no draw banner";
        EXPECT_EQ(w->players[c.winner].actionState, 0) << "free to take the winner's pose";
        run(1);
        EXPECT_EQ(w->players[c.winner].actionState, 202);
        EXPECT_EQ(w->players[1 - c.winner].actionState, 201);
        EXPECT_EQ(w->setsWonLeft() + w->setsWonRight(), 3);
    }
}

// Phase 2 with the left at two sets and 15 points gives the match, phase 4. The 69 already in the
// frame count is not carried over: phase 4 starts at frame 0. On frame 1 the referee takes state 9
// and effect 117 appears. Phase 100 follows on the 250th call in phase 4 and then holds.
TEST_F(MatchFlowTest, MatchOverFollows250FramesAfterAMatchWin) {
    w->score = MatchScore{2, 0, 69, {2, 0}, {15, 0}};
    run(1);
    ASSERT_EQ(w->matchPhase(), 4);
    run(1);  // the match-won phase tests before it counts: frame 0
    EXPECT_EQ(w->referee.state, 0);
    run(1);  // frame 1
    EXPECT_EQ(w->referee.state, 9);
    EXPECT_TRUE(systemEffectLive(117));
    EXPECT_EQ(w->systemEffects.pool(117)[0].z, 0.0f);
    run(247);
    EXPECT_EQ(w->matchPhase(), 4);
    run(1);
    EXPECT_EQ(w->matchPhase(), 100);
    run(10);
    EXPECT_EQ(w->matchPhase(), 100);
}

// Phase 5 poses the grounded right fighter in 202 and sets its z to 1. The airborne left fighter
// is left alone until it lands and then takes 201. The kept stateFrames of 5 shows that a posed
// fighter is not posed again.
TEST_F(MatchFlowTest, MatchWinPosesEachGroundedFighterOnce) {
    w->score = MatchScore{5, 0, 0, {0, 2}, {0, 0}};
    w->players[0].z = -30;  // in the air
    run(1);
    EXPECT_EQ(w->players[1].actionState, 202);
    EXPECT_EQ(w->players[1].z, 1.0f);
    EXPECT_NE(w->players[0].actionState, 201);
    w->players[0].z = 0;
    w->players[1].stateFrames = 5;
    run(1);
    EXPECT_EQ(w->players[0].actionState, 201);
    EXPECT_EQ(w->players[1].stateFrames, 5);  // not posed again
}

// Phase 2 of a 1-0 match: the loser takes 201 at once. The winner is not posed while jumping or in
// landing state 10, and takes 200 only once it is in state 0 on the ground.
TEST_F(MatchFlowTest, SetWinnerPosesOnlyOnceBackOnTheCourt) {
    w->score = MatchScore{2, 500, 0, {1, 0}, {15, 2}};
    w->players[0].actionState = 13;  // jumping
    w->players[0].z = -20;
    run(1);
    EXPECT_EQ(w->players[0].actionState, 13);
    EXPECT_EQ(w->players[1].actionState, 201);
    w->players[0] .actionState = 10;  // landing is not idle yet
    w->players[0].z = 0;
    run(1);
    EXPECT_EQ(w->players[0].actionState, 10);
    w->players[0].actionState = 0;
    run(1);
    EXPECT_EQ(w->players[0].actionState, 200);
    // A set that does not end the match: the call at frame 50, a new set at 200.
    run(197);
    EXPECT_EQ(w->matchPhase(), 0);
    EXPECT_EQ(w->pointsLeft(), 0);
    EXPECT_EQ(w->players[0].stateFrames, 10000);
    EXPECT_EQ(w->disc.phase, 23);
    EXPECT_TRUE(systemEffectLive(107));
    EXPECT_EQ(w->disc.events[DiscEvent::NoGravity], 0);
}

// Time-up with the left ahead 9-2 and the disc held (phase 6, a dead disc) enters phase 6. The
// next frame grounds the disc as phase 22 with timer 3 and poses the winner in 200 and the loser
// in 201.
TEST_F(MatchFlowTest, TimeUpWithLeaderGroundsAHeldDisc) {
    timeUpWith(0, 0, 9, 2);
    w->disc.phase = 6;
    run(1);
    ASSERT_EQ(w->matchPhase(), 6);
    run(1);
    EXPECT_EQ(w->disc.phase, 22);
    EXPECT_EQ(w->disc.timer, 3);
    EXPECT_EQ(w->players[0].actionState, 200);
    EXPECT_EQ(w->players[1].actionState, 201);
    run(197);  // this phase tests before it counts: the new set comes on its 200th frame
    run(1);
    EXPECT_EQ(w->matchPhase(), 6);
    run(1);
    EXPECT_EQ(w->matchPhase(), 0);
}

// Time-up with the right at one set and ahead 7-1 wins the match through phase 7. Phase 5 begins
// 71 frames later with its frame count already at 1.
TEST_F(MatchFlowTest, TimeUpMatchWinStartsTheMatchWonPhaseCountedOnce) {
    timeUpWith(0, 1, 1, 7);
    run(1);
    ASSERT_EQ(w->matchPhase(), 7);
    run(70);
    EXPECT_EQ(w->matchPhase(), 7);  // frame 70 is tested on the 71st frame of the phase
    run(1);
    EXPECT_EQ(w->matchPhase(), 5);
    EXPECT_EQ(w->score.phaseFrames, 1);
    // The switch frees the right fighter to 0, so the match-won phase can pose it on the following
    // frame.
    EXPECT_EQ(w->players[1].actionState, 0);
    run(1);  // its first frame is already frame 1
    EXPECT_EQ(w->players[1].actionState, 202);  // posed again by the match-won phase
    EXPECT_EQ(w->referee.state, 9);
}

}  // namespace
