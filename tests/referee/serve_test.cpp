// A whole serve on the first court: the referee tosses, the disc flies and
// lands, the stage logic scores the landing, the celebration runs and the
// disc goes back to the referee for the next toss.
#include <gtest/gtest.h>

#include "shell/game_random.h"
#include "world/match_world.h"

class ServeTest : public ::testing::Test {
protected:
    void SetUp() override {
        setGameRandomState(1);
        world.resetAll();
        world.court.stage = 0;
        world.setupStage(0);
    }
    // The parts of a match frame that the serve goes through, in their order.
    void matchFrame() {
        world.updateStage();
        world.updateReferee();
        world.tossDiscFromReferee();
        world.updateDisc();
        world.moveDisc();
        ++frames;
    }
    void runUntil(bool (*done)(const MatchWorld&), int limit) {
        const int start = frames;
        while (!done(world) && frames - start < limit) matchFrame();
        ASSERT_TRUE(done(world)) << "after " << frames << " frames";
    }
    MatchWorld world;
    int frames = 0;
};

TEST_F(ServeTest, TossFlightLandingScoreCelebrationAndReturn) {
    world.referee.state = 3;  // the match flow serves toward the right half
    world.referee.counter = 0;

    for (int i = 0; i < 27; ++i) {
        matchFrame();
        EXPECT_EQ(world.disc.phase, 0);
        EXPECT_EQ(world.disc.catchable, 0);
        EXPECT_EQ(world.disc.hitBox.right, 0);
    }
    matchFrame();
    ASSERT_EQ(world.disc.phase, 90);

    // In the air it may be caught only once it is within 10 of the court.
    while (world.disc.phase == 90 && frames < 200) {
        EXPECT_EQ(world.disc.hitBox.right != 0, world.disc.z >= -10.0f) << frames;
        EXPECT_EQ(world.disc.catchable, 1);
        matchFrame();
    }
    ASSERT_EQ(world.disc.phase, 22);
    EXPECT_GT(world.disc.x, world.court.centreX);

    runUntil([](const MatchWorld& w) { return w.disc.phase == 24; }, 5);
    EXPECT_EQ(world.score.points[0], 4);
    EXPECT_EQ(world.score.points[1], 0);
    EXPECT_EQ(world.referee.state, 6);
    EXPECT_EQ(world.disc.z, 0.0f);
    // The celebration took over the grounded timer (2): a streak, and confetti
    // from the next frame.
    int streaks = 0;
    for (const StreakParticle& streak : world.streaks) streaks += streak.active ? 1 : 0;
    EXPECT_EQ(streaks, 1);
    matchFrame();
    int confetti = 0;
    for (const EffectSlot& slot : world.confetti) confetti += slot.active ? 1 : 0;
    EXPECT_EQ(confetti, 1);

    runUntil([](const MatchWorld& w) { return w.disc.phase == 23; }, 40);
    EXPECT_EQ(world.disc.catchable, 0);
    // The referee ends her reaction and hands the disc back; she then tosses
    // toward the side that conceded.
    runUntil([](const MatchWorld& w) { return w.disc.phase == 0; }, 80);
    EXPECT_EQ(world.referee.state, 3);
    EXPECT_EQ(world.disc.x, world.court.centreX);
    EXPECT_EQ(world.disc.y, world.referee.y);
    EXPECT_EQ(world.disc.z, -10.0f);
    runUntil([](const MatchWorld& w) { return w.disc.phase == 90; }, 28);
    EXPECT_EQ(world.score.points[0], 4);
}
