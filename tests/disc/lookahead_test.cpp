// The flight lookahead: landing and position predictions.
#include <cmath>
#include <limits>

#include "disc_fixture.h"

using LookaheadTest = DiscTest;

TEST_F(LookaheadTest, LandingWithoutPositiveGravityPredictsNothing) {
    for (float gravity : {0.0f, -0.7f}) {
        throwDisc(1, 300.0f, 250.0f, -50.0f, 5.0f, 1.0f, 3.0f);
        world.disc.gravity = gravity;
        world.prediction = {1.0f, 2.0f, 3.0f, 4.0f};
        world.predictDiscLanding();
        EXPECT_EQ(world.prediction.x, 0.0f);
        EXPECT_EQ(world.prediction.y, 0.0f);
        EXPECT_EQ(world.prediction.framesToLand, 0.0f);
        EXPECT_EQ(world.disc.events[DiscEvent::NoGravity], 0);
    }
}

TEST_F(LookaheadTest, LandingCountsTheFramesBeforeTheOneThatReachesTheCourt) {
    // z: -10, -10, -9, -7, -4, 0 with gravity 1 from vz 0.
    throwDisc(9, 300.0f, 250.0f, -10.0f, -2.0f, 1.0f, 0.0f);
    world.disc.gravity = 1.0f;
    world.predictDiscLanding();
    EXPECT_EQ(world.prediction.framesToLand, 4.0f);
    EXPECT_EQ(world.prediction.x, 290.0f);
    EXPECT_EQ(world.prediction.y, 255.0f);
    EXPECT_EQ(world.prediction.z, 0.0f);
    EXPECT_EQ(world.disc.events[DiscEvent::NoGravity], 1);  // lands short
    // The disc itself is not moved.
    EXPECT_EQ(world.disc.x, 300.0f);
    EXPECT_EQ(world.disc.vz, 0.0f);
}

TEST_F(LookaheadTest, LandingExactlyOnTheCentreLineIsNotShort) {
    throwDisc(9, 315.0f, 250.0f, -10.0f, 1.0f, 0.0f, 0.0f);
    world.disc.gravity = 1.0f;
    world.predictDiscLanding();
    EXPECT_EQ(world.prediction.x, 320.0f);
    EXPECT_EQ(world.disc.events[DiscEvent::NoGravity], 0);
}

// A copy that cannot come down (a position that is not a number, or a gravity
// too small to change its vertical speed) stops at the cap and is taken to land
// where the disc is.
TEST_F(LookaheadTest, LandingThatNeverComesGivesUpAtTheCap) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float z, gravity;
        bool landsShort;
    };
    for (const Case& c : {Case{nan, 0.7f, true}, Case{-50.0f, 1e-30f, true}}) {
        throwDisc(9, 200.0f, 250.0f, c.z, 5.0f, 1.0f, 0.0f);
        world.disc.gravity = c.gravity;
        world.predictDiscLanding();
        EXPECT_EQ(world.prediction.framesToLand, static_cast<float>(kLandingLookaheadCap)) << c.gravity;
        EXPECT_EQ(world.prediction.x, 200.0f);
        EXPECT_EQ(world.prediction.y, 250.0f);
        EXPECT_EQ(world.disc.events[DiscEvent::NoGravity], c.landsShort ? 1 : 0);
        world.disc.events[DiscEvent::NoGravity] = 0;
    }
    // A NaN across: nothing to land on, and no lands-short guess either.
    throwDisc(9, nan, 250.0f, -50.0f, 5.0f, 1.0f, 0.0f);
    world.disc.gravity = 1e-30f;
    world.predictDiscLanding();
    EXPECT_EQ(world.prediction.framesToLand, static_cast<float>(kLandingLookaheadCap));
    EXPECT_TRUE(std::isnan(world.prediction.x));
    EXPECT_EQ(world.disc.events[DiscEvent::NoGravity], 0);
}

TEST_F(LookaheadTest, PositionIsClampedToTheCourtAcross) {
    throwDisc(1, 600.0f, 280.0f, -10.0f, 10.0f, 0.0f);
    world.disc.gravity = 0.0f;
    world.predictDiscPosition(6);
    EXPECT_EQ(world.prediction.x, 620.0f);
    throwDisc(1, 40.0f, 280.0f, -10.0f, -10.0f, 0.0f);
    world.predictDiscPosition(6);
    EXPECT_EQ(world.prediction.x, 20.0f);
    EXPECT_EQ(world.prediction.framesToLand, 0.0f);
}

TEST_F(LookaheadTest, LobSlidesAlongAWallWhileAStraightDiscIsReflected) {
    struct Case {
        int phase;
        float expectedY;
    };
    // From y 170 at -10 a frame: 160, then at the wall 159 (top + 19).
    for (const Case& c : {Case{9, 159.0f}, Case{1, 169.0f}}) {
        throwDisc(c.phase, 300.0f, 170.0f, -60.0f, 0.0f, -10.0f, 0.0f);
        world.disc.gravity = 0.0f;
        world.predictDiscPosition(3);
        EXPECT_EQ(world.prediction.y, c.expectedY) << c.phase;
    }
}

TEST_F(LookaheadTest, PredictedDiscStaysWhereItLands) {
    throwDisc(9, 300.0f, 250.0f, -3.0f, 2.0f, 0.0f, 0.0f);
    world.disc.gravity = 1.0f;
    world.predictDiscPosition(10);
    // z: -3, -2, 0 (landed on the third frame at x 306).
    EXPECT_EQ(world.prediction.x, 306.0f);
    EXPECT_EQ(world.prediction.z, 0.0f);
}

TEST_F(LookaheadTest, RollingAndJumpThrowSpeedChanges) {
    throwDisc(11, 100.0f, 280.0f, 0.0f, 1.0f, 0.0f);
    world.disc.z = -0.5f;  // keep the copy airborne for the first frame
    world.disc.gravity = 0.0f;
    world.predictDiscPosition(2);
    EXPECT_FLOAT_EQ(world.prediction.x, 100.0f + 1.0f + 1.2f);
}

// Each phase's own speed change on a copy that stays airborne: from (300,
// 280) at 2 a frame across, two frames ahead.
TEST_F(LookaheadTest, PositionFollowsThePhasesSpeedChange) {
    const float f = 3.14f / 180.0f;
    struct Case {
        int phase;
        float heading, turnRate, speed, z;
        float x, y, predictedZ;
    };
    const Case cases[] = {
        {Disc::TGlide, 0, 0, 0, -50, 300 + 2 + 2.2f, 280, -50},
        {Disc::HCorkscrew, 0, 0, 0, -50, 300 + 2 + 2.08f, 280, -50},
        {Disc::B2Accelerating, 0, 0, 0, -50, 300 + 2 + 3.5f, 280, -50},
        {Disc::B2Invisible, 0, 0, 0, -50, 300 + 2 + 4, 280, -50},
        // Circles by its heading from the first step on, across as well.
        {Disc::AHoveringCircle, 0, 90, 3, -50, 302 + 3 * std::cos(90 * f), 280 + 3 * std::sin(90 * f), -50},
        // Spirals in y and height from its heading, which wraps past 360, and
        // is lifted to 10 above the court.
        {Disc::BCorkscrew, 300, 90, 4, -5, 300 + 2 + 2.08f, 280 + 4 * std::sin(300 * f), -10 - 4 * std::cos(300 * f)},
    };
    for (const Case& c : cases) {
        throwDisc(c.phase, 300.0f, 280.0f, c.z, 2.0f, 0.0f);
        world.disc.gravity = 0.0f;
        world.disc.heading = c.heading;
        world.disc.turnRate = c.turnRate;
        world.disc.speed = c.speed;
        world.predictDiscPosition(2);
        EXPECT_NEAR(world.prediction.x, c.x, 1e-3f) << c.phase;
        EXPECT_NEAR(world.prediction.y, c.y, 1e-3f) << c.phase;
        EXPECT_NEAR(world.prediction.z, c.predictedZ, 1e-3f) << c.phase;
        EXPECT_EQ(world.disc.heading, c.heading) << c.phase;  // the disc itself is not turned
    }
}
