// Knock-down, reverse throws, refusals and poses.
#include "fighter_c_fixture.h"

namespace {

TEST_F(FighterCWorld, KnockedDownCannotBeHitInItsFirstTenFrames)
{
    PlayerRecord& p = player(0);
    p.actionState = 60;
    p.stateFrames = 0;
    p.z = -30.0f;
    flyDiscAt(p.x, p.y, p.z);
    world.disc.knockX = 5.0f;
    for (int i = 0; i < 10; ++i) runMachine(0);
    EXPECT_EQ(p.stateFrames, 10);
    EXPECT_EQ(world.timers.hitStopFrames, 0);
    runMachine(0); // frame 10: a touching disc knocks it down again
    EXPECT_EQ(p.actionState, 60);
    EXPECT_EQ(p.stateFrames, 1);
    EXPECT_EQ(world.timers.hitStopFrames, 5);
}

TEST_F(FighterCWorld, KnockDownLiesAndGetsUpThroughTheLanding)
{
    PlayerRecord& p = player(0);
    p.actionState = 60;
    p.stateFrames = 0;
    p.heading = 4.0f;
    p.aimAngle = 0.0f;
    p.moveSpeed = 0.0f; // no height: lands on its first movement step
    runFighter(0);
    EXPECT_EQ(p.actionState, 61);
    int lying = 0, landing = 0, frames = 0;
    while (p.actionState != 0 && frames < 100) {
        lying += p.actionState == 61;
        runFighter(0);
        landing += p.actionState == 10;
        ++frames;
    }
    EXPECT_EQ(p.actionState, 0);
    EXPECT_GE(lying, 10);
    EXPECT_EQ(landing, 2); // up again through the two-frame landing
}

// The ground reverse throw: effects and the freeze of both fighters on the
// 1st run, release on the 6th (the disc handed to the relaunch), standing
// again after the 43rd.
TEST_F(FighterCWorld, GroundReverseThrowReleasesOnItsSixthRun)
{
    for (int side = 0; side < 2; ++side) {
        SetUp();
        PlayerRecord& p = player(side);
        holdDisc(side);
        p.caughtDiscPhase = 108; // fighter C's own accelerating throw, sent back
        p.actionState = 70;
        p.stateFrames = 1;
        int release = 0, runs = 0;
        while (p.actionState == 70 && runs < 60) {
            ++runs;
            runMachine(side);
            if (runs == 1) {
                EXPECT_EQ(world.timers.sideFreezeFrames[0], 10);
                EXPECT_EQ(world.timers.sideFreezeFrames[1], 10);
                EXPECT_EQ(takeSounds().at(0), 18);
            }
            if (!release && p.caughtDiscPhase == 0) {
                release = runs;
                EXPECT_FLOAT_EQ(p.timingFactor, -0.4f);
            }
        }
        EXPECT_EQ(release, 6) << "side " << side;
        EXPECT_EQ(runs, 43);
        EXPECT_EQ(p.actionState, 0);
        EXPECT_FLOAT_EQ(p.timingFactor, 1.0f);
    }
}

TEST_F(FighterCWorld, AirReverseThrowReleasesOnItsEighthRunAndJumpsOn)
{
    PlayerRecord& p = player(0);
    p.z = -100.0f;
    world.disc.phase = 50;
    world.disc.z = p.z;
    p.caughtDiscPhase = 108;
    p.actionState = 71;
    p.stateFrames = 0;
    int release = 0, runs = 0;
    while (p.actionState == 71 && runs < 40) {
        ++runs;
        runMachine(0);
        if (!release && p.caughtDiscPhase == 0) release = runs;
    }
    EXPECT_EQ(release, 8);
    EXPECT_EQ(runs, 20);
    EXPECT_EQ(p.actionState, 11);
    EXPECT_EQ(p.stateFrames, 13);
}

TEST_F(FighterCWorld, RefusedSpecialsLastSixteenFrames)
{
    for (int state : {98, 99}) {
        SetUp();
        PlayerRecord& p = player(0);
        p.actionState = state;
        p.stateFrames = 0;
        for (int i = 0; i < 15; ++i) runMachine(0);
        EXPECT_EQ(p.actionState, state);
        runMachine(0);
        EXPECT_EQ(p.actionState, state == 98 ? 10 : 9);
        EXPECT_EQ(p.stateFrames, 0);
    }
}

// A pose ends on the update after the match flow writes 10000; the match
// winner's pose speaks on its 30th update.
TEST_F(FighterCWorld, PoseEndsOnTheFrameAfterTenThousand)
{
    for (int state : {200, 201, 202}) {
        SetUp();
        PlayerRecord& p = player(1);
        p.actionState = state;
        p.stateFrames = 0;
        int voices = 0;
        for (int i = 0; i < 40; ++i) {
            runMachine(1);
            for (int id : takeSounds()) voices += (id == 101 || id == 102);
        }
        EXPECT_EQ(p.actionState, state);
        EXPECT_EQ(voices, state == 202 ? 1 : 0);
        p.stateFrames = 10000;
        runMachine(1);
        EXPECT_EQ(p.actionState, 10);
        EXPECT_EQ(p.stateFrames, 0);
    }
}

} // namespace
