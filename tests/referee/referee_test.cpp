// The referee's state machine and her toss.
#include <gtest/gtest.h>

#include "shell/game_random.h"
#include "support/first_court.h"
#include "world/match_world.h"

// SetUp seeds the game random state with 1, resets the world and places the referee at (320,494).
// Looping tests call it again to restart from that same state.
class RefereeTest : public ::testing::Test {
protected:
    void SetUp() override {
        setGameRandomState(1);
        world.resetAll();
        layOutFirstCourt(world.court);
        world.referee.x = 320.0f;
        world.referee.y = 494.0f;
    }
    // The referee's two steps of a world frame.
    void refereeFrame() {
        world.updateReferee();
        world.tossDiscFromReferee();
    }
    MatchWorld world;
};

// From any of states 0 to 2, a disc at x >= 400 (referee x + 80) gives state 1. A disc at x <= 240
// gives state 2, and anything in between gives 0. The counter stays at 64 throughout.
TEST_F(RefereeTest, TurnsTowardADiscEightyPixelsAwayOrMore) {
    struct Case {
        float discX;
        int state;
    };
    for (const Case& c : {Case{400.0f, 1}, Case{399.0f, 0}, Case{240.0f, 2}, Case{241.0f, 0}, Case{600.0f, 1}}) {
        for (int from : {0, 1, 2}) {
            world.referee.state = from;
            world.referee.counter = 64;
            world.disc.x = c.discX;
            world.updateReferee();
            EXPECT_EQ(world.referee.state, c.state) << c.discX;
            EXPECT_EQ(world.referee.counter, 64);
        }
    }
}

// For both serve states, the first update leaves the afterimages alone. The second empties them
// and resets the trail to length 0, step 1. The 28th launches the disc from (320±20, 494-40 = 454,
// -30). State 3 launches right at vx +3 and state 4 left at vx -3, with vy -(280*0.5/65), vz 8 and
// a trail of 21 at step 4. The 64th update returns the referee to state 0, with the counter left
// at 64.
TEST_F(RefereeTest, ServeEmptiesTheRingOnTheSecondUpdateTossesOnThe28thAndEndsOnThe64th) {
    for (int state : {3, 4}) {
        SetUp();
        world.referee.state = state;
        world.referee.counter = 0;
        world.disc.phase = 0;
        world.discTrail = {20, 2, 0};
        world.discAfterimages[7].y = 300.0f;
        refereeFrame();
        EXPECT_EQ(world.discAfterimages[7].y, 300.0f);
        refereeFrame();
        EXPECT_EQ(world.discAfterimages[7].y, kEmptyAfterimageY);
        EXPECT_EQ(world.discTrail.length, 0);
        EXPECT_EQ(world.discTrail.step, 1);
        for (int update = 3; update <= 27; ++update) refereeFrame();
        EXPECT_EQ(world.disc.phase, 0);
        refereeFrame();  // the 28th
        const DiscState& d = world.disc;
        EXPECT_EQ(d.phase, 90);
        EXPECT_EQ(d.timer, 0);
        EXPECT_EQ(d.x, state == 3 ? 340.0f : 300.0f);
        EXPECT_EQ(d.y, 454.0f);
        EXPECT_EQ(d.z, -30.0f);
        EXPECT_EQ(d.vx, state == 3 ? 3.0f : -3.0f);
        EXPECT_FLOAT_EQ(d.vy, -(280.0f * 0.5f / 65.0f));
        EXPECT_EQ(d.vz, 8.0f);
        EXPECT_EQ(d.knockZ, 8.0f);
        EXPECT_EQ(world.discTrail.length, 21);
        EXPECT_EQ(world.discTrail.step, 4);
        for (int update = 29; update <= 63; ++update) refereeFrame();
        EXPECT_EQ(world.referee.state, state);
        refereeFrame();  // the 64th
        EXPECT_EQ(world.referee.state, 0);
        EXPECT_EQ(world.referee.counter, 64);
    }
}

// States 5 and 6 wait 80 updates, and states 7 and 8 wait 180, with disc phase 25 untouched until
// then. The last update moves 5 to 4, 6 to 3, and 7 and 8 to 0. It also resets the counter to 0
// and sets the disc to phase 23 with timer 10000.
TEST_F(RefereeTest, WaitsAfterPointsAndSetsThenHandsTheDiscBack) {
    struct Case {
        int state, frames, nextState;
    };
    for (const Case& c : {Case{5, 80, 4}, Case{6, 80, 3}, Case{7, 180, 0}, Case{8, 180, 0}}) {
        SetUp();
        world.referee.state = c.state;
        world.referee.counter = 0;
        world.disc.phase = 25;
        for (int update = 1; update < c.frames; ++update) refereeFrame();
        EXPECT_EQ(world.referee.state, c.state);
        EXPECT_EQ(world.disc.phase, 25);
        refereeFrame();
        EXPECT_EQ(world.referee.state, c.nextState) << c.state;
        EXPECT_EQ(world.referee.counter, 0);
        EXPECT_EQ(world.disc.phase, 23);
        EXPECT_EQ(world.disc.timer, 10000);
    }
}

// On its first update, state 6 zeroes the disc's vx and vz. It puts the left fighter (actionState
// 3, on the ground) into pose 200 with stateFrames 0. The airborne right fighter keeps actionState
// 12.
TEST_F(RefereeTest, PointReactionStopsTheDiscAndPosesIdleGroundedFighters) {
    world.referee.state = 6;  // the left side scored
    world.disc.vx = 2.0f;
    world.disc.vz = 1.0f;
    PlayerRecord& left = world.players[0];
    PlayerRecord& right = world.players[1];
    left.actionState = 3;
    left.stateFrames = 9;
    right.actionState = 12;  // in the air
    right.z = -30.0f;
    refereeFrame();
    EXPECT_EQ(world.disc.vx, 0.0f);
    EXPECT_EQ(world.disc.vz, 0.0f);
    EXPECT_EQ(left.actionState, 200);
    EXPECT_EQ(left.stateFrames, 0);
    EXPECT_EQ(right.actionState, 12);
    // He lands later and takes his pose on his first idle frame.
    right.actionState = 0;
    right.z = 0.0f;
    left.stateFrames = 5;
    // Once the right fighter stands at actionState 0 and z 0, the next update gives him pose 201.
    // The left fighter's stateFrames is no longer reset.
    refereeFrame();
    EXPECT_EQ(right.actionState, 201);
    EXPECT_EQ(left.stateFrames, 5);  // a posing fighter is past the idle states
    // Update 80 ends the reaction in state 3 and sets both fighters' stateFrames to 10000.
    for (int update = 3; update <= 80; ++update) refereeFrame();
    EXPECT_EQ(world.referee.state, 3);
    EXPECT_EQ(left.stateFrames, 10000);
    EXPECT_EQ(right.stateFrames, 10000);
}

// State 9 only increments its counter and leaves the disc phase alone. States -1 and 10 change
// neither state nor counter.
TEST_F(RefereeTest, MatchWonOnlyCountsAndOtherStatesDoNothing) {
    world.referee.state = 9;
    world.referee.counter = 100;
    world.disc.phase = 1;
    refereeFrame();
    EXPECT_EQ(world.referee.counter, 101);
    EXPECT_EQ(world.disc.phase, 1);
    for (int state : {-1, 10}) {
        world.referee.state = state;
        refereeFrame();
        EXPECT_EQ(world.referee.state, state);
        EXPECT_EQ(world.referee.counter, 101);
    }
}
