// Fighter H's special throws in the disc: the corkscrews' drift and wall
// grind, the square wave's legs, the skipping disc's falling skips, the
// zig-zag's hops and the super corkscrew's hold on a gauge.
#include <cmath>

#include "disc_fixture.h"

class SpecialHDiscTest : public DiscTest {
protected:
};

TEST_F(SpecialHDiscTest, CorkscrewDriftsFasterEveryFrameAndGrindsAlongAWall) {
    throwDisc(Disc::HCorkscrew, 100.0f, 280.0f, -10.0f, 0.0f, 0.0f);
    DiscState& d = world.disc;
    d.heading = 0.0f;
    d.turnRate = 90.0f;  // a full circle every four frames
    d.speed = 10.0f;
    d.specialParam = 2.0f;
    for (int frame = 0; frame < 4; ++frame) discFrame();
    // The circle closes (to rounding); what is left is the drift, used before it grows.
    const float drift = 2.0f + 2.0f * 1.04f + 2.0f * 1.04f * 1.04f + 2.0f * 1.04f * 1.04f * 1.04f;
    EXPECT_NEAR(d.x, 100.0f + drift, 0.2f);
    EXPECT_NEAR(d.y, 280.0f, 0.2f);
    EXPECT_FLOAT_EQ(d.specialParam, 2.0f * 1.04f * 1.04f * 1.04f * 1.04f);
    EXPECT_EQ(d.catchable, 0);

    // Up into the top wall: held on its line, the circle goes on.
    SetUp();
    throwDisc(Disc::HCorkscrew, 100.0f, 155.0f, -10.0f, 0.0f, 0.0f);
    d.heading = 260.0f;
    d.turnRate = 10.0f;  // heading 270: straight up the court
    d.speed = 10.0f;
    discFrame();
    EXPECT_EQ(d.y, 151.0f);
    EXPECT_LT(d.vy, -9.9f);  // no bounce
    EXPECT_EQ(world.screenShake.amplitude, 2);
    EXPECT_EQ(activeStreaks(), 1);
}

TEST_F(SpecialHDiscTest, SquareWaveTurnsEveryLegLengthInAFourLegCycle) {
    // P 5 from a rightward leg: up after 9 frames, right after 14, down after 19.
    throwDisc(Disc::HSquareWave, 200.0f, 300.0f, -10.0f, 16.0f, 0.0f);
    world.disc.specialParam = 5.0f;
    world.disc.turnRate = 0.0f;
    struct Leg { int untilFrame; float vx, vy; };
    const Leg legs[] = {{8, 16, 0}, {13, 0, -16}, {18, 16, 0}, {23, 0, 16}, {28, 16, 0}};
    int frame = 1;
    for (const Leg& leg : legs) {
        for (; frame <= leg.untilFrame; ++frame) {
            discFrame();
            EXPECT_EQ(world.disc.vx, leg.vx) << frame;
            EXPECT_EQ(world.disc.vy, leg.vy) << frame;
        }
    }
    EXPECT_EQ(world.disc.turnRate, 0.0f);  // up, then down: the code is back

    // A leg length below 1 turns every frame, as P 1 does, without failing.
    for (float param : {1.0f, 0.0f, 0.9f, -3.0f, NAN}) {
        SetUp();
        throwDisc(Disc::HSquareWave, 200.0f, 300.0f, -10.0f, 16.0f, 0.0f);
        world.disc.specialParam = param;
        world.disc.turnRate = 11.0f;  // left legs, next vertical down
        const float expected[4][2] = {{0, 16}, {-16, 0}, {0, -16}, {-16, 0}};
        for (const auto& v : expected) {
            discFrame();
            EXPECT_EQ(world.disc.vx, v[0]) << param;
            EXPECT_EQ(world.disc.vy, v[1]) << param;
        }
    }
}

TEST_F(SpecialHDiscTest, SquareWaveWithAnotherCodeStandsStillAfterItsVerticalTurn) {
    throwDisc(Disc::HSquareWave, 200.0f, 300.0f, -10.0f, 16.0f, 0.0f);
    world.disc.specialParam = 1.0f;
    world.disc.turnRate = 4.0f;
    discFrame();
    EXPECT_EQ(world.disc.vx, 0.0f);
    EXPECT_EQ(world.disc.vy, 0.0f);
    EXPECT_EQ(world.disc.x, 200.0f);
    EXPECT_EQ(world.disc.y, 300.0f);
}

TEST_F(SpecialHDiscTest, SkippingDiscSkipsLowerUntilItsFloorHeight) {
    struct Case { float strength; float skips[5]; };
    for (const Case& k : {Case{1.0f, {17.0f, 13.6f, 10.2f, 6.8f, 6.8f}},
                          Case{0.5f, {8.5f, 8.5f, 8.5f, 8.5f, 8.5f}}}) {
        SetUp();
        throwDisc(Disc::HSkipping, 60.0f, 280.0f, -1.0f, 1.0f, 0.0f, 0.0f);
        world.disc.gravity = 1.2f;
        world.disc.knockSpeed = k.strength;
        int skip = 0;
        for (int frame = 0; frame < 400 && skip < 5; ++frame) {
            discFrame();
            if (world.disc.z != 0.0f) continue;
            EXPECT_NEAR(world.disc.vz + world.disc.gravity, k.skips[skip], 1e-4f) << k.strength << " " << skip;
            EXPECT_EQ(world.disc.catchable, 0);
            ++skip;
        }
        EXPECT_EQ(skip, 5);
        EXPECT_EQ(world.disc.phase, Disc::HSkipping);
        EXPECT_EQ(pendingSounds(Sound::DiscHSkip), 5);
    }
}

TEST_F(SpecialHDiscTest, ZigZagHopsOffOnANewSlantUpAndDownTheCourtInTurn) {
    struct Case { float vy, turnRate; bool right, down; };
    for (const Case& k : {Case{-3.0f, 0.0f, true, true}, Case{3.0f, 0.0f, true, false},
                          Case{-3.0f, -1.0f, false, true}, Case{3.0f, -1.0f, false, false}}) {
        SetUp();
        throwDisc(Disc::HZigZag, 300.0f, 280.0f, -2.0f, 1.0f, k.vy, -5.0f);
        world.disc.turnRate = k.turnRate;
        world.disc.gravity = 3.0f;
        discFrame();
        const DiscState& d = world.disc;
        EXPECT_EQ(d.z, 0.0f);
        EXPECT_NEAR(std::hypot(d.vx, d.vy), 9.0f, 1e-4f);
        EXPECT_EQ(d.vx > 0.0f, k.right);
        EXPECT_EQ(d.vy > 0.0f, k.down);
        EXPECT_GE(d.vz, 25.0f);
        EXPECT_LE(d.vz, 34.0f);
        EXPECT_EQ(d.gravity, 3.0f);
        EXPECT_EQ(d.timer, 5);
        EXPECT_EQ(activeRubble(), 6);
        EXPECT_EQ(pendingSounds(Sound::DiscHHop), 1);
    }
    // A fresh hop touches nothing until its timer reaches 10.
    discFrame();
    EXPECT_EQ(world.disc.hitBox.right, 0);
}

TEST_F(SpecialHDiscTest, SuperCorkscrewHoldsItsThrowersGaugeEmpty) {
    struct Case { float speed; int held, other; };
    for (const Case& k : {Case{5.0f, 0, 1}, Case{-5.0f, 1, 0}}) {
        SetUp();
        throwDisc(Disc::HSuperCorkscrew, 300.0f, 280.0f, -10.0f, 0.0f, 0.0f);
        world.disc.speed = k.speed;
        world.disc.turnRate = 20.0f;
        for (int frame = 0; frame < 6; ++frame) {
            world.players[k.held].powerGauge = 80.0f;
            world.players[k.other].powerGauge = 40.0f;
            discFrame();
            EXPECT_EQ(world.players[k.held].powerGauge, 0.0f) << k.speed;
            EXPECT_EQ(world.players[k.other].powerGauge, 40.0f) << k.speed;
            EXPECT_TRUE(world.disc.events[DiscEvent::PassThrough]);
            EXPECT_TRUE(world.disc.events[DiscEvent::NoCatch]);
        }
    }
}
