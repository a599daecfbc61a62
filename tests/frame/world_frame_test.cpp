// The world's own frame: hit-stop, side freezes, the sides that have nothing
// to run, and the afterimage rings.
#include <gtest/gtest.h>

#include <memory>

#include "world/match_world.h"

namespace {

class WorldFrameTest : public ::testing::Test {
protected:
    std::unique_ptr<MatchWorld> world = std::make_unique<MatchWorld>();
    MatchWorld& w = *world;

    void SetUp() override {
        w.court.left = 17;
        w.court.right = 623;
        w.court.top = 140;
        w.court.bottom = 420;
        w.court.centreX = 320;
        w.court.leftHalfMaxX = 300;
        w.court.rightHalfMinX = 340;
        w.timers.discDelayFrames = -1;
        placeFighter(0, 2, 150.0f);
        placeFighter(1, 3, 500.0f);
    }

    void placeFighter(int side, int kind, float x) {
        PlayerRecord& p = w.players[side];
        p.fighterKind = kind;
        p.x = x;
        p.y = 280.0f;
    }
};

// The side freeze is counted down inside the fighters' step, so it shows
// whether that step ran.
TEST_F(WorldFrameTest, HitStopOneRunsOnlyParticlesAndEffectsThenTheNextFrameRunsInFull) {
    w.spawnDotParticle(100, 200, -50, 1, 1, 1, 2.0f, 0.0f, 0.0f);
    w.timers.hitStopFrames = 1;
    w.timers.sideFreezeFrames[0] = 5;
    w.update(false);
    EXPECT_FLOAT_EQ(w.dots[0].x, 102.0f);
    EXPECT_EQ(w.timers.hitStopFrames, 0);
    EXPECT_EQ(w.timers.sideFreezeFrames[0], 5);
    EXPECT_EQ(w.timers.discDelayFrames, -1);
    EXPECT_EQ(w.playerAfterimages[0][0].y, 0.0f);  // the ring was not sampled

    w.update(false);
    EXPECT_FLOAT_EQ(w.dots[0].x, 104.0f);
    EXPECT_EQ(w.timers.sideFreezeFrames[0], 4);
    EXPECT_EQ(w.playerAfterimages[0][0].y, -1000.0f);
}

TEST_F(WorldFrameTest, AFrozenSideRecordsEmptyEntriesAndCountsDown) {
    w.timers.sideFreezeFrames[0] = 2;
    w.playerTrails[0].enabled = 1;
    w.playerTrails[1].enabled = 1;
    w.update(true);
    EXPECT_EQ(w.timers.sideFreezeFrames[0], 1);
    EXPECT_EQ(w.playerTrails[0].enabled, 0);  // cleared every frame; only a running machine sets it
    EXPECT_EQ(w.playerTrails[1].enabled, 0);
    EXPECT_EQ(w.playerAfterimages[0][0].y, -1000.0f);
    w.update(true);
    w.update(true);
    EXPECT_EQ(w.timers.sideFreezeFrames[0], 0);
}

TEST_F(WorldFrameTest, AKindWithoutAFighterKeepsItsFreeze) {
    w.players[1].fighterKind = 4;
    w.timers.sideFreezeFrames[1] = 3;
    w.update(false);
    EXPECT_EQ(w.timers.sideFreezeFrames[1], 3);
    EXPECT_EQ(w.playerAfterimages[1][0].y, -1000.0f);
}

TEST_F(WorldFrameTest, AFighterWithoutAMachineStandsWhereItWasPlaced) {
    // A fighter kind without a state machine: its movement would clamp it
    // by an outer box nobody wrote, so nothing runs for it.
    w.players[1].fighterKind = Fighter::T;
    w.players[1].powerGauge = 130;
    w.update(false);
    EXPECT_FLOAT_EQ(w.players[1].x, 500.0f);
    EXPECT_FLOAT_EQ(w.players[1].y, 280.0f);
    EXPECT_FLOAT_EQ(w.players[1].powerGauge, 130.0f);
}

TEST_F(WorldFrameTest, AfterimageRingsShiftAndSampleTheEnabledSide) {
    w.playerAfterimages[0][0] = {5, 1, 2, 3, 4};
    w.playerAfterimages[0][50] = {9, 9, 9, 9, 9};
    w.playerTrails[0].enabled = 1;
    PlayerRecord& p = w.players[0];
    p.actionState = 23;
    p.z = -7;
    p.stateFrames = 6;
    w.recordAfterimages();
    const AfterimageEntry& newest = w.playerAfterimages[0][0];
    EXPECT_EQ(newest.state, 23);
    EXPECT_FLOAT_EQ(newest.x, 150.0f);
    EXPECT_FLOAT_EQ(newest.y, 280.0f);
    EXPECT_FLOAT_EQ(newest.z, -7.0f);
    EXPECT_EQ(newest.frame, 6);
    EXPECT_EQ(w.playerAfterimages[0][1].state, 5);
    EXPECT_EQ(w.playerAfterimages[0][50].state, 0);  // the oldest entry is dropped
    const AfterimageEntry& right = w.playerAfterimages[1][0];
    EXPECT_EQ(right.state, 0);
    EXPECT_EQ(right.y, -1000.0f);
}

}  // namespace

namespace {

TEST_F(WorldFrameTest, InitCommandsFillsEachSideByItsKindAndSide) {
    w.players[1].fighterKind = 2;
    w.initCommands();
    // Fighter C's special throw 42 is up-back, forward, A: mirrored on the right.
    EXPECT_EQ(w.players[0].specialCommands[2].length, 3);
    EXPECT_EQ(w.players[0].specialCommands[2].keys[1], Key::Right);
    EXPECT_EQ(w.players[1].specialCommands[2].keys[1], Key::Left);
    EXPECT_EQ(w.players[0].specialCommands[2].window, 20);

    // A side of another kind keeps whatever its table holds.
    w.players[1].fighterKind = 5;
    w.players[1].specialCommands[2].window = 77;
    w.initCommands();
    EXPECT_EQ(w.players[1].specialCommands[2].window, 77);
}

}  // namespace

namespace {

// Fighter C has all three machines: under a player or the CPU the right side
// runs its machine and then its movement, and the left side does not care who
// controls the right.
TEST_F(WorldFrameTest, EachSideRunsItsMachineThenItsMovementByControlSource) {
    for (bool rightIsCpu : {false, true}) {
        SCOPED_TRACE(rightIsCpu ? "right side under the CPU" : "two players");
        placeFighter(0, 2, 30.0f);   // outer box past the left back line
        placeFighter(1, 2, 350.0f);  // outer box past the right barrier edge
        w.initCommands();
        w.update(rightIsCpu);
        EXPECT_EQ(w.players[0].actionState, 0);
        // The machine wrote the box, the movement clamped by it.
        EXPECT_EQ(w.players[0].outerBox.left, 5);
        EXPECT_FLOAT_EQ(w.players[0].x, 42.0f);
        EXPECT_FLOAT_EQ(w.players[1].x, 365.0f);
    }
}

}  // namespace

namespace {

TEST_F(WorldFrameTest, AStartDelayHoldsTheFlyingDiscForExactlyItsFrames) {
    w.disc.phase = 20;
    w.disc.x = 320;
    w.disc.y = 280;
    w.disc.z = -100;
    w.disc.vx = 4;
    w.timers.discDelayFrames += 4;
    for (int frame = 1; frame <= 4; ++frame) {
        w.update(false);
        EXPECT_FLOAT_EQ(w.disc.x, 320.0f) << "frame " << frame;
    }
    w.update(false);
    EXPECT_GT(w.disc.x, 320.0f);
    EXPECT_EQ(w.timers.discDelayFrames, -1);
}

}  // namespace

namespace {

// A dashing fighter C records its trail every frame; frozen, its machine and
// movement stand still, so its ring gets the empty entry while the other
// side's ring gets the dash.
TEST_F(WorldFrameTest, AFrozenSideLeavesItsRingEmptyWhileTheOtherSideRecords) {
    placeFighter(1, 2, 500.0f);
    w.initCommands();
    for (int side = 0; side < 2; ++side) {
        PlayerRecord& p = w.players[side];
        p.actionState = 23;
        p.stateFrames = 3;
        p.vy = 4.0f;
    }
    w.timers.sideFreezeFrames[0] = 1;
    w.update(false);
    EXPECT_EQ(w.timers.sideFreezeFrames[0], 0);
    EXPECT_EQ(w.players[0].stateFrames, 3);
    EXPECT_FLOAT_EQ(w.players[0].y, 280.0f);
    EXPECT_EQ(w.playerAfterimages[0][0].state, 0);
    EXPECT_EQ(w.playerAfterimages[0][0].y, -1000.0f);
    EXPECT_EQ(w.playerAfterimages[1][0].state, 23);
    EXPECT_EQ(w.playerAfterimages[1][0].frame, 4);
    EXPECT_GT(w.playerAfterimages[1][0].y, 280.0f);

    // Thawed, the left side records its dash too.
    w.update(false);
    EXPECT_EQ(w.playerAfterimages[0][0].state, 23);
    EXPECT_EQ(w.playerAfterimages[0][1].y, -1000.0f);
}

}  // namespace
