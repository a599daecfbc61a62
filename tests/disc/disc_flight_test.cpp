// Disc flight: wall bounces, goal ends, curves, rolling, lobs and jump throws.
#include <cmath>

#include "disc_fixture.h"

using FlightTest = DiscTest;

TEST_F(FlightTest, StraightThrowBouncesOffTheTopWallWithSoundSparksAndShake) {
    throwDisc(1, 300.0f, 155.0f, -10.0f, 4.0f, -6.0f);
    world.disc.knockY = -3.0f;
    EffectSlot* glow = world.effectPools.pool(5);
    glow[4].active = 1;
    glow[4].angle = 300.0f;
    glow[5].active = 0;
    glow[5].angle = 40.0f;
    discFrame();
    const DiscState& d = world.disc;
    EXPECT_EQ(d.y, 151.0f);  // top + 11
    EXPECT_EQ(d.vy, 6.0f);
    EXPECT_EQ(d.knockY, 3.0f);
    EXPECT_EQ(d.phase, 1);
    EXPECT_EQ(pendingSounds(230), 1);
    EXPECT_EQ(world.stageShakes[StageShakeIndex::TopWall].framesLeft, 10);
    EXPECT_EQ(activeDots(), 30);
    // The wall flash, in the neutral band of kind 4, ahead of a rightward disc.
    const EffectSlot* flash = world.effectPools.pool(4);
    ASSERT_TRUE(flash[8].active);
    EXPECT_EQ(flash[8].angle, 0.0f);
    EXPECT_EQ(flash[8].x, 339.0f);
    EXPECT_EQ(flash[8].y, 161.0f);
    EXPECT_EQ(glow[4].angle, -300.0f);
    EXPECT_EQ(glow[5].angle, 40.0f);  // inactive slots keep their angle
}

TEST_F(FlightTest, StraightThrowBouncesOffTheBottomWall) {
    throwDisc(1, 300.0f, 400.0f, -10.0f, -4.0f, 6.0f);
    discFrame();
    EXPECT_EQ(world.disc.y, 403.0f);  // bottom - 17
    EXPECT_EQ(world.disc.vy, -6.0f);
    EXPECT_EQ(world.stageShakes[StageShakeIndex::BottomWall].framesLeft, 10);
    const EffectSlot* flash = world.effectPools.pool(4);
    ASSERT_TRUE(flash[8].active);
    EXPECT_EQ(flash[8].angle, 180.0f);
    EXPECT_EQ(flash[8].x, 261.0f);
    EXPECT_EQ(flash[8].y, 373.0f);
}

TEST_F(FlightTest, GoalEndParksTheDiscEvenWhenAWallIsReachedInTheSameFrame) {
    struct Case {
        float x, vx, parkedX;
        int shake;
    };
    for (const Case& c : {Case{20.0f, -5.0f, 0.0f, StageShakeIndex::LeftGoal},
                          Case{620.0f, 5.0f, 640.0f, StageShakeIndex::RightGoal}}) {
        SetUp();
        throwDisc(1, c.x, 150.0f, -10.0f, c.vx, -5.0f);  // also past the top wall
        discFrame();
        EXPECT_EQ(world.disc.x, c.parkedX);
        EXPECT_EQ(world.disc.y, 145.0f);  // not bounced
        EXPECT_EQ(world.disc.vy, -5.0f);
        EXPECT_EQ(world.disc.hitBox.right, 0);
        EXPECT_EQ(world.stageShakes[c.shake].framesLeft, 20);
        EXPECT_EQ(world.stageShakes[StageShakeIndex::TopWall].framesLeft, -1);
        EXPECT_EQ(pendingSounds(230), 0);
    }
}

TEST_F(FlightTest, CurveBecomesAStraightFlightAtAWall) {
    throwDisc(2, 300.0f, 152.0f, -10.0f, 0.0f, 0.0f);
    world.disc.heading = 268.0f;  // nearly straight up, drifting left
    world.disc.turnRate = 1.0f;
    world.disc.speed = 8.0f;
    world.disc.knockSpeed = 4.0f;
    EffectSlot* glow = world.effectPools.pool(5);
    glow[4].active = 1;
    discFrame();
    const DiscState& d = world.disc;
    EXPECT_EQ(d.phase, 1);
    EXPECT_LE(d.y, 150.0f);  // left beyond the wall line for this frame
    EXPECT_GT(d.vy, 0.0f);
    EXPECT_LE(d.vx, -1.0f);  // at least one pixel a frame across
    EXPECT_EQ(pendingSounds(230), 1);
    EXPECT_EQ(glow[4].active, 0);
    // Next frame it flies straight, away from the wall, without a new bounce.
    const float yAtWall = d.y;
    discFrame();
    EXPECT_EQ(world.disc.phase, 1);
    EXPECT_EQ(world.disc.y, yAtWall + world.disc.vy);
    EXPECT_EQ(pendingSounds(230), 1);
}

// Where a curve that meets a wall while drifting left puts its wall flash:
// the shrinking curve's top flash sits above the disc, the others as a
// straight flight's.
TEST_F(FlightTest, CurveWallFlashByCurveAndWall) {
    struct Case {
        int phase;
        float heading, y;  // the heading before this frame's turn
        float flashAngle, flashDy;
        int shake;
    };
    for (const Case& c : {Case{2, 224.0f, 150.0f, 90.0f, 10.0f, StageShakeIndex::TopWall},
                          Case{3, 226.0f, 150.0f, 90.0f, -10.0f, StageShakeIndex::TopWall},
                          Case{2, 134.0f, 405.0f, 180.0f, -30.0f, StageShakeIndex::BottomWall},
                          Case{3, 136.0f, 405.0f, 180.0f, -30.0f, StageShakeIndex::BottomWall}}) {
        SetUp();
        throwDisc(c.phase, 300.0f, c.y, -10.0f, 0.0f, 0.0f);
        world.disc.heading = c.heading;
        world.disc.turnRate = 1.0f;
        world.disc.speed = 8.0f;
        discFrame();
        const DiscState& d = world.disc;
        ASSERT_EQ(d.phase, 1) << c.phase << "/" << c.y;
        EXPECT_LT(d.vx, -1.0f);
        EXPECT_EQ(world.stageShakes[c.shake].framesLeft, 10);
        EXPECT_EQ(activeDots(), 30);
        const EffectSlot* flash = world.effectPools.pool(4);
        ASSERT_TRUE(flash[8].active) << c.phase << "/" << c.y;
        EXPECT_EQ(flash[8].angle, c.flashAngle) << c.phase << "/" << c.y;
        EXPECT_EQ(flash[8].x, d.x - 35.0f);
        EXPECT_EQ(flash[8].y, d.y + c.flashDy) << c.phase << "/" << c.y;
    }
}

TEST_F(FlightTest, CurvesTurnByTheirRateAndShrinkingWrapsBelowZero) {
    throwDisc(2, 300.0f, 280.0f, -10.0f, 0.0f, 0.0f);
    world.disc.heading = 359.0f;
    world.disc.turnRate = 3.0f;
    world.disc.speed = 5.0f;
    discFrame();
    EXPECT_EQ(world.disc.heading, 362.0f);  // not wrapped
    const float r = 362.0f * world.degreeFactor;
    EXPECT_FLOAT_EQ(world.disc.vx, std::cos(r) * 5.0f);

    throwDisc(3, 300.0f, 280.0f, -10.0f, 0.0f, 0.0f);
    world.disc.heading = 2.0f;
    world.disc.turnRate = 3.0f;
    discFrame();
    EXPECT_EQ(world.disc.heading, 359.0f);
}

TEST_F(FlightTest, RollingDiscSpeedsUpUntilItParksAndSlidesAlongAWall) {
    throwDisc(11, 320.0f, 406.0f, 0.0f, 1.0f, 1.0f);
    float lastVx = 1.0f;
    int frames = 0;
    while (world.disc.x != 640.0f && frames < 100) {
        discFrame();
        ++frames;
        EXPECT_FLOAT_EQ(world.disc.vx, lastVx * 1.2f);
        lastVx = world.disc.vx;
        if (world.disc.x != 640.0f) {
            EXPECT_LE(world.disc.y, 403.0f);
        }
    }
    EXPECT_EQ(world.disc.x, 640.0f);
    EXPECT_EQ(world.disc.vy, 0.0f);  // slid along the bottom wall
    EXPECT_EQ(world.stageShakes[StageShakeIndex::RightGoal].framesLeft, 20);
}

TEST_F(FlightTest, LobOnAWallLineIsMovedBackOneClampAFrame) {
    throwDisc(9, 10.0f, 120.0f, -50.0f, 0.0f, 0.0f);  // past the left goal line and the top wall
    world.disc.gravity = 0.0f;
    discFrame();
    EXPECT_EQ(world.disc.x, 18.0f);
    EXPECT_EQ(world.disc.y, 120.0f);
    discFrame();
    EXPECT_EQ(world.disc.y, 151.0f);
}

TEST_F(FlightTest, LobLandsAsGroundedAndHighLobRollsOnAtHalfSpeed) {
    throwDisc(9, 200.0f, 280.0f, -1.0f, 3.0f, 1.0f, -2.0f);
    world.disc.gravity = 0.5f;
    world.disc.timer = 9;
    discFrame();
    EXPECT_EQ(world.disc.phase, 22);
    EXPECT_EQ(world.disc.timer, 0);
    EXPECT_EQ(world.disc.vx, 0.0f);
    EXPECT_EQ(world.disc.vz, -0.5f);  // gravity still taken after landing
    EXPECT_TRUE(world.effectPools.pool(15)[20].active);

    throwDisc(10, 200.0f, 280.0f, -1.0f, 3.0f, 1.0f, -2.0f);
    world.disc.timer = 9;
    discFrame();
    EXPECT_EQ(world.disc.phase, 11);
    EXPECT_EQ(world.disc.timer, 10);  // logic +1, the landing leaves it
    EXPECT_EQ(world.disc.vx, 1.5f);
    EXPECT_EQ(world.disc.vy, 0.5f);
    EXPECT_EQ(pendingSounds(231), 1);
}

// The jump throw that sinks to the court bounces up as a high lob which,
// with the gravity it is given there, comes down again and ends the point.
TEST_F(FlightTest, BouncingJumpThrowComesDownAsAHighLob) {
    throwDisc(14, 100.0f, 280.0f, -40.0f, 8.0f, 0.0f, 11.0f);
    world.disc.gravity = 0.0f;  // a disc that was just held
    world.disc.knockZ = 6.0f;
    int frames = 0;
    while (world.disc.phase == 14 && frames < 50) {
        discFrame();
        ++frames;
    }
    ASSERT_EQ(world.disc.phase, 10);
    EXPECT_EQ(world.disc.z, -1.0f);
    EXPECT_EQ(world.disc.vz, 11.0f);
    EXPECT_EQ(world.timers.hitStopFrames, 1);
    EXPECT_EQ(world.screenShake.active, 1);
    EXPECT_EQ(world.screenShake.framesLeft, 4);
    EXPECT_EQ(world.screenShake.amplitude, 4);
    EXPECT_EQ(activeDots(), 80);
    EXPECT_EQ(activeStreaks(), 3);
    while (world.disc.phase == 10 && frames < 200) {
        discFrame();
        ++frames;
    }
    EXPECT_EQ(world.disc.phase, 11);
    EXPECT_LT(frames, 200);
}

TEST_F(FlightTest, TossedDiscGetsABoxOnlyWithinTenOfTheCourt) {
    throwDisc(90, 340.0f, 454.0f, -30.0f, 3.0f, -2.0f, 8.0f);
    int frames = 0;
    while (world.disc.phase == 90 && frames < 100) {
        discFrame();
        ++frames;
        if (world.disc.phase != 90) break;
        const bool hasBox = world.disc.hitBox.right != 0;
        EXPECT_EQ(hasBox, world.disc.z >= -10.0f) << frames;
    }
    EXPECT_EQ(world.disc.phase, 22);
    EXPECT_EQ(world.disc.z, 0.0f);
    EXPECT_EQ(world.disc.knockZ, 7.0f);
    EXPECT_EQ(world.disc.gravity, 0.28f);
    EXPECT_EQ(world.disc.vx, 3.0f);  // the landing keeps vx
}

TEST_F(FlightTest, FallingDiscAppliesEveryCourtClampThatHolds) {
    throwDisc(20, 10.0f, 120.0f, -50.0f, 0.0f, 0.0f);
    discFrame();
    EXPECT_EQ(world.disc.x, 18.0f);
    EXPECT_EQ(world.disc.y, 151.0f);
}
