// The disc phases of fighters outside the roster: the draining rebound, the
// lob that rolls on, fighter B's corkscrew, fighter W's hovering drive,
// zigzag dash and falling wall, fighter A's hovering circle, and the flight
// angle their state logic keeps for the flight.
#include <cmath>

#include "disc_fixture.h"

class OutsideRosterDiscTest : public DiscTest {
protected:
    void SetUp() override {
        DiscTest::SetUp();
        world.players[kLeftSide].powerGauge = 80.0f;
        world.players[kRightSide].powerGauge = 80.0f;
    }
    // A disc at 10 above the court whose flight turns by its heading.
    void throwTurning(DiscPhase phase, float x, float y, float vx, float heading, float turnRate, float speed) {
        throwDisc(phase, x, y, -10.0f, vx, 0.0f);
        world.disc.heading = heading;
        world.disc.turnRate = turnRate;
        world.disc.speed = speed;
    }
};

// Each meeting with a fighter adds 60 to the speed; the one that starts at 100
// or more leaves far more steeply.
TEST_F(OutsideRosterDiscTest, ReboundEmptiesTheGaugeOfTheSideItFliesAtAndGainsSpeed) {
    struct Case { float heading, speed; float vxMin, vxMax; float vySizeMin; float speedAfter; Side drained; };
    const Case cases[] = {
        {0.0f, 0.0f, -21.0f, -16.0f, 6.0f, 60.0f, kLeftSide},    // heading exactly 0 counts as the right side's stop
        {10.0f, 60.0f, -21.0f, -16.0f, 6.0f, 120.0f, kLeftSide},  // the second meeting
        {-10.0f, 99.0f, 16.0f, 21.0f, 6.0f, 159.0f, kRightSide},
        {-10.0f, 100.0f, 16.0f, 21.0f, 16.0f, 160.0f, kRightSide},
    };
    for (const Case& k : cases) {
        for (uint32_t seed : {1u, 2u, 3u, 4u}) {
            SetUp();
            setGameRandomState(seed);
            throwDisc(Disc::HDrainingRebound, 320.0f, 280.0f, -30.0f, 0.0f, 0.0f);
            world.disc.heading = k.heading;
            world.disc.speed = k.speed;
            world.updateDisc();
            const DiscState& d = world.disc;
            EXPECT_EQ(world.players[k.drained].powerGauge, 0.0f) << k.speed;
            EXPECT_EQ(world.players[1 - k.drained].powerGauge, 80.0f) << k.speed;
            EXPECT_GE(d.vx, k.vxMin) << k.speed;
            EXPECT_LE(d.vx, k.vxMax) << k.speed;
            EXPECT_GE(std::fabs(d.vy), k.vySizeMin) << k.speed;
            EXPECT_LE(std::fabs(d.vy), k.vySizeMin + 3.0f) << k.speed;
            EXPECT_EQ(d.speed, k.speedAfter);
            EXPECT_EQ(d.z, -10.0f);
            EXPECT_EQ(d.catchable, 0);
            EXPECT_EQ(d.events[DiscEvent::PassThrough], 1);
            EXPECT_EQ(d.events[DiscEvent::NoCatch], 1);
        }
    }
}

TEST_F(OutsideRosterDiscTest, ReboundTurnsBackAndParksAtTheFarEnd) {
    throwDisc(Disc::HDrainingRebound, 400.0f, 280.0f, -10.0f, 0.0f, 0.0f);
    world.disc.heading = 10.0f;  // stopped by the right side: flies left first
    discFrame();
    const float firstVx = world.disc.vx;
    EXPECT_LT(firstVx, 0.0f);
    discFrame();
    EXPECT_FLOAT_EQ(world.disc.vx, firstVx + 0.7f);  // pulled back toward the right
    int frames = 2;
    while (world.disc.x != 640.0f && world.disc.x != 0.0f && frames < 200) {
        discFrame();
        ++frames;
    }
    EXPECT_EQ(world.disc.x, 640.0f);
    EXPECT_EQ(world.disc.phase, Disc::HDrainingRebound);  // the stage logic scores it
    EXPECT_EQ(world.players[kLeftSide].powerGauge, 0.0f);
    EXPECT_EQ(world.players[kRightSide].powerGauge, 80.0f);  // drained once, on the first frame only
}

TEST_F(OutsideRosterDiscTest, LobLandsAndRollsOnTheWayItWasThrown) {
    for (float knockX : {6.0f, -6.0f}) {
        SetUp();
        throwDisc(Disc::LobRollingOn, 320.0f, 280.0f, -3.0f, 1.0f, 0.0f, -4.0f);
        world.disc.knockX = knockX;
        world.disc.gravity = 1.9f;
        discFrame();
        const DiscState& d = world.disc;
        EXPECT_EQ(d.phase, Disc::RollingOn) << knockX;
        EXPECT_EQ(d.z, 0.0f);
        EXPECT_EQ(d.vx, knockX > 0 ? 10.0f : -10.0f);
        EXPECT_EQ(d.vy, 0.0f);
        EXPECT_FLOAT_EQ(d.vz, -1.9f);  // gravity still taken in the landing frame
        EXPECT_EQ(d.hitBox.right, 0);  // harmless for its first 20 frames
        EXPECT_EQ(activeDots(), 200);
    }
}

TEST_F(OutsideRosterDiscTest, CorkscrewIsCatchableAndNeverComesBelowTenAboveTheCourt) {
    throwDisc(Disc::BCorkscrew, 200.0f, 280.0f, -8.0f, 2.0f, 0.0f);
    world.disc.heading = 180.0f;  // heading down into the court
    world.disc.turnRate = 10.0f;
    world.disc.speed = 6.0f;
    discFrame();
    EXPECT_EQ(world.disc.z, -10.0f);
    EXPECT_EQ(world.disc.catchable, 1);
    EXPECT_FLOAT_EQ(world.disc.vx, 2.08f);
    EXPECT_EQ(world.disc.heading, 190.0f);
    world.disc.heading = 355.0f;
    discFrame();
    EXPECT_EQ(world.disc.heading, 5.0f);  // wrapped past 360
}

// The wave's heading turns its y speed; along x it keeps the thrower's pace.
TEST_F(OutsideRosterDiscTest, WaveWeavesBackToItsLineAtItsOwnPaceAcross) {
    throwTurning(Disc::Wave, 200.0f, 280.0f, 5.0f, 0.0f, 30.0f, 6.0f);
    discFrame();
    EXPECT_EQ(world.disc.x, 205.0f);
    EXPECT_NEAR(world.disc.y, 283.0f, 1e-2f);  // 6 x sin 30
    for (int frame = 2; frame <= 12; ++frame) discFrame();
    EXPECT_EQ(world.disc.x, 260.0f);
    EXPECT_NEAR(world.disc.y, 280.0f, 0.05f);  // a whole turn weaves back
    EXPECT_EQ(world.disc.vx, 5.0f);
    EXPECT_EQ(world.disc.z, -10.0f);
    EXPECT_EQ(world.disc.catchable, 0);
    EXPECT_EQ(world.screenShake.active, 0);
}

// Pressing on a side wall, the wave and fighter B's corkscrew are held on the
// wall's line without a bounce; only the wave grinds (white sparks, a small
// shake), and neither makes the wall's sound.
TEST_F(OutsideRosterDiscTest, WaveGrindsAlongASideWallWhereTheCorkscrewIsOnlyHeldOff) {
    struct Case { DiscPhase phase; float y, heading, lineY; bool grinds; };
    const Case cases[] = {
        {Disc::Wave, 158.0f, 270.0f, 151.0f, true},   {Disc::Wave, 395.0f, 90.0f, 403.0f, true},
        {Disc::BCorkscrew, 158.0f, 270.0f, 151.0f, false}, {Disc::BCorkscrew, 395.0f, 90.0f, 403.0f, false},
    };
    for (const Case& k : cases) {
        SetUp();
        throwTurning(k.phase, 300.0f, k.y, 5.0f, k.heading, 0.0f, 10.0f);
        for (int frame = 0; frame < 3; ++frame) {
            discFrame();
            EXPECT_EQ(world.disc.y, k.lineY) << k.phase << " " << k.y;
            EXPECT_NEAR(std::fabs(world.disc.vy), 10.0f, 1e-2f) << k.phase << " " << k.y;
            EXPECT_EQ(world.disc.vy < 0.0f, k.heading > 180.0f) << k.phase << " " << k.y;  // not reversed
        }
        int whiteDots = 0;
        for (const DotParticle& dot : world.dots)
            whiteDots += dot.active && dot.red == 1.0f && dot.green == 1.0f && dot.blue == 1.0f ? 1 : 0;
        EXPECT_EQ(whiteDots, k.grinds ? 9 : 0) << k.phase << " " << k.y;
        EXPECT_EQ(world.screenShake.active, k.grinds ? 1 : 0) << k.phase << " " << k.y;
        if (k.grinds) {
            EXPECT_EQ(world.screenShake.amplitude, 2);
            EXPECT_EQ(world.screenShake.framesLeft, 4);
        }
        EXPECT_EQ(pendingSounds(Sound::DiscWall), 0) << k.phase << " " << k.y;
    }
}

TEST_F(OutsideRosterDiscTest, WaveAtAGoalLineParksThereInsteadOfGrinding) {
    throwTurning(Disc::Wave, 620.0f, 150.0f, 5.0f, 270.0f, 0.0f, 10.0f);
    discFrame();
    EXPECT_EQ(world.disc.x, 640.0f);
    EXPECT_EQ(world.disc.hitBox.right, 0);
    EXPECT_EQ(world.stageShakes[StageShakeIndex::RightGoal].framesLeft, 20);
    EXPECT_NEAR(world.disc.y, 140.0f, 1e-2f);  // left on the wall, not put back
    EXPECT_EQ(world.screenShake.active, 0);
}

TEST_F(OutsideRosterDiscTest, LobTouchesNobodyUntilItsTwentiethFrameIsPast) {
    struct Case { int timer; bool boxed; };
    for (const Case& k : {Case{19, false}, Case{20, true}}) {
        SetUp();
        throwDisc(Disc::LobRollingOn, 300.0f, 280.0f, -50.0f, 2.0f, 0.0f, 1.0f);
        world.disc.timer = k.timer;  // the logic counts it on before the flight
        world.disc.knockX = 6.0f;
        discFrame();
        EXPECT_EQ(world.disc.hitBox.left, k.boxed ? 302 - 18 : 0) << k.timer;
    }
}

// Only the first of the two jitter glows rides along; the spin glow does.
TEST_F(OutsideRosterDiscTest, CorkscrewCarriesItsFirstJitterGlowAndItsSpinGlow) {
    throwTurning(Disc::BCorkscrew, 200.0f, 280.0f, 2.0f, 0.0f, 10.0f, 6.0f);
    world.disc.z = -30.0f;
    world.spawnNeutralEffect(EffectDiscJitterGlow, 0, 0.0f, 0.0f, 0.0f, 0.0f, 0, 1.0f, 1.0f, 1.0f);
    world.spawnNeutralEffect(EffectDiscJitterGlow, 0, 0.0f, 0.0f, 0.0f, 0.0f, 0, 1.0f, 1.0f, 1.0f);
    world.spawnNeutralEffect(EffectDiscSpinGlow, 0, 0.0f, 0.0f, 0.0f, 0.0f, 0, 1.0f, 1.0f, 1.0f);
    world.updateDisc();
    const EffectSlot* jitter = world.effectPools.pool(EffectDiscJitterGlow);
    const EffectSlot& spin = world.effectPools.pool(EffectDiscSpinGlow)[1];
    EXPECT_EQ(jitter[2].x, 200.0f);
    EXPECT_EQ(jitter[2].y, 280.0f);
    EXPECT_EQ(jitter[2].z, -30.0f);
    EXPECT_EQ(jitter[3].x, 0.0f);
    EXPECT_EQ(spin.x, 200.0f);
    EXPECT_EQ(spin.z, -30.0f);
}

TEST_F(OutsideRosterDiscTest, HoveringDriveClimbsToItsHeightAndStaysThere) {
    throwDisc(Disc::WHoveringDrive, 100.0f, 280.0f, -10.0f, 1.0f, 0.0f);
    for (int frame = 1; frame <= 40; ++frame) {
        discFrame();
        const float expected = frame < 34 ? -10.0f - 1.5f * static_cast<float>(frame) : -61.0f;
        EXPECT_EQ(world.disc.z, expected) << frame;
    }
}

// The flight bounces off the wall with the flash along the angle that the
// state logic worked out in the same frame.
TEST_F(OutsideRosterDiscTest, HoveringDriveFlashesAlongThisFramesFlightAngle) {
    throwDisc(Disc::WHoveringDrive, 200.0f, 155.0f, -61.0f, 4.0f, -6.0f);
    world.discFlightAngle = 999.0f;
    discFrame();
    EXPECT_NEAR(world.discFlightAngle, 303.7f, 0.2f);  // up the court and to the right
    EXPECT_EQ(world.disc.y, 151.0f);
    EXPECT_EQ(world.disc.vy, 6.0f);
    EXPECT_EQ(pendingSounds(Sound::DiscWall), 1);
    EXPECT_EQ(pendingSounds(Sound::DiscWWallBounce), 1);
    const EffectSlot& flash = world.effectPools.pool(EffectWallFlash)[8];
    ASSERT_EQ(flash.active, 1);
    EXPECT_EQ(flash.angle, world.discFlightAngle);
    EXPECT_EQ(flash.x, world.disc.x);
    EXPECT_EQ(flash.y, world.disc.y);
    EXPECT_EQ(flash.z, world.disc.z);
    const EffectSlot& smear = world.effectPools.pool(EffectWideSmear)[20];
    ASSERT_EQ(smear.active, 1);
    EXPECT_EQ(smear.angle, world.discFlightAngle);
}

TEST_F(OutsideRosterDiscTest, FlightAngleIsKeptOnTheCourtOrInTheSideView) {
    struct Case { DiscPhase phase; float vx, vy, vz, angle; };
    const Case cases[] = {
        {Disc::Wave, 0.0f, 5.0f, 0.0f, 90.0f},
        {Disc::WHoveringDrive, -4.0f, 0.0f, 0.0f, 180.0f},
        {Disc::B2SlamBounce, 3.0f, 0.0f, 3.0f, 315.0f},  // rising to the right
        {Disc::AHoveringCircle, 0.0f, -2.0f, 0.0f, 270.0f},
        {Disc::WFallingWall, 2.0f, 0.0f, -2.0f, 45.0f},  // falling to the right
    };
    for (const Case& k : cases) {
        SetUp();
        throwDisc(k.phase, 320.0f, 280.0f, -40.0f, k.vx, k.vy, k.vz);
        world.discFlightAngle = -1.0f;
        world.updateDisc();
        EXPECT_NEAR(world.discFlightAngle, k.angle, 0.2f) << k.phase;
    }
}

// With specialParam 15 each cycle is 5 frames: it dashes at timer 0, stops
// at timer 4 and dashes again at once.
TEST_F(OutsideRosterDiscTest, ZigzagWithSpecialParam15DashesEveryFifthFrame) {
    throwDisc(Disc::WZigzagDash, 320.0f, 280.0f, -10.0f, 0.0f, 0.0f);
    world.disc.knockX = 1.0f;
    world.disc.specialParam = 15.0f;
    for (int frame = 0; frame < 15; ++frame) {
        const int timer = world.disc.timer;
        EXPECT_EQ(timer, frame % 5) << frame;
        discFrame();
        const DiscState& d = world.disc;
        if (timer == 4) {
            EXPECT_EQ(d.vx, 0.0f) << frame;
            EXPECT_EQ(d.vy, 0.0f) << frame;
            EXPECT_EQ(d.hitBox.right - d.hitBox.left, 10) << frame;  // standing still: a small box
        } else {
            EXPECT_TRUE(d.vx != 0.0f || d.vy != 0.0f) << frame;
            EXPECT_EQ(d.hitBox.right, 0) << frame;  // dashing: untouchable
        }
        EXPECT_EQ(d.catchable, 0);
    }
    EXPECT_EQ(pendingSounds(Sound::DiscWDash), 3);
    EXPECT_EQ(world.disc.specialParam, 15.0f);
    EXPECT_EQ(world.disc.knockSpeed, 9.0f);  // flatter by 3 at every stop
}

// Near a wall the dash always leaves it; y at exactly 45 from the wall counts.
TEST_F(OutsideRosterDiscTest, ZigzagDashesAwayFromANearWall) {
    struct Case { float y, knockX; bool down, right; };
    const Case cases[] = {
        {185.0f, 1.0f, true, true}, {375.0f, 1.0f, false, true},
        {185.0f, -1.0f, true, false}, {375.0f, -1.0f, false, false},
    };
    for (const Case& k : cases) {
        for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
            SetUp();
            setGameRandomState(seed);
            throwDisc(Disc::WZigzagDash, 320.0f, k.y, -10.0f, 0.0f, 0.0f);
            world.disc.knockX = k.knockX;
            world.disc.knockSpeed = 30.0f;
            world.updateDisc();
            EXPECT_EQ(world.disc.vy > 0.0f, k.down) << k.y << " " << k.knockX;
            EXPECT_EQ(world.disc.vx > 0.0f, k.right) << k.y << " " << k.knockX;
        }
    }
}

// The landing turns the disc into a knocked disc bouncing up, in the frame
// whose state logic finds it on the court.
TEST_F(OutsideRosterDiscTest, FallingWallLandsAsAKnockedDisc) {
    throwDisc(Disc::WFallingWall, 480.0f, 280.0f, -30.0f, 5.0f, 2.0f, -10.0f);
    world.disc.gravity = 0.5f;
    int frames = 0;
    while (world.disc.phase == Disc::WFallingWall && frames < 20) {
        EXPECT_EQ(world.disc.hitBox.right, 0);
        discFrame();
        ++frames;
    }
    EXPECT_EQ(frames, 4);  // z -30, -20, -9.5, 1.5: the logic of the fourth frame lands it
    const DiscState& d = world.disc;
    EXPECT_EQ(d.phase, Disc::KnockedOffHard);
    EXPECT_EQ(d.catchable, 0);
    EXPECT_FLOAT_EQ(d.vx, 1.0f);
    EXPECT_FLOAT_EQ(d.vy, 0.4f);
    EXPECT_FLOAT_EQ(d.z, -19.0f);   // put at -10, then the knocked disc's flight rises by 9
    EXPECT_FLOAT_EQ(d.vz, 8.72f);   // 9 less the knocked disc's own gravity
    EXPECT_EQ(pendingSounds(Sound::DiscWWallFall), 1);
    EXPECT_EQ(world.screenShake.amplitude, 16);
    EXPECT_EQ(world.screenShake.framesLeft, 15);
    EXPECT_EQ(activeCount(world.rubble), 12);
    EXPECT_EQ(activeDots(), 100);
    // One wall, in the half the disc came down in; the rubble flies from its middle.
    ASSERT_EQ(world.fieldObjects.size(), 1u);
    EXPECT_EQ(world.fieldObjects[0].kind, FieldObjects::ShrinkingWall);
    EXPECT_EQ(world.rubble[0].x, world.fieldObjects[0].x);
    EXPECT_EQ(world.rubble[0].y, world.fieldObjects[0].y);
}

TEST_F(OutsideRosterDiscTest, HoveringCircleHoversAt50AndDropsOnItsFrame480) {
    throwDisc(Disc::AHoveringCircle, 320.0f, 280.0f, -10.0f, 0.0f, 0.0f);
    world.disc.heading = 0.0f;
    world.disc.turnRate = 3.0f;
    world.disc.speed = 3.0f;
    for (int frame = 1; frame <= 479; ++frame) {
        discFrame();
        if (frame >= 10) {
            ASSERT_EQ(world.disc.z, -50.0f) << frame;
        }
    }
    EXPECT_EQ(world.disc.phase, Disc::AHoveringCircle);
    EXPECT_EQ(world.disc.catchable, 1);
    discFrame();
    const DiscState& d = world.disc;
    EXPECT_EQ(d.phase, Disc::KnockedOffHard);
    EXPECT_EQ(d.timer, 0);
    EXPECT_EQ(d.vx, 0.0f);
    EXPECT_EQ(d.vy, 0.0f);
    EXPECT_FLOAT_EQ(d.z, -60.0f);  // the knocked disc's own flight ran in the same frame
    int debris = 0;
    for (int slot = 0; slot < 50; ++slot) debris += world.debris[slot].active ? 1 : 0;
    EXPECT_EQ(debris, 10);
}

// While fighter A holds the circle the disc keeps 50 px off the goal line
// behind it; anyone else's circle may drift on to the goal end.
TEST_F(OutsideRosterDiscTest, HoveringCircleStaysOffTheGoalLineOfFighterAHoldingIt) {
    struct Case { FighterKind kind; ActionState state; float x; float xAfter; };
    for (const Case& k : {Case{Fighter::A, 151, 30.0f, 50.0f}, Case{Fighter::A, 0, 30.0f, 30.0f},
                          Case{Fighter::J, 151, 30.0f, 30.0f}}) {
        SetUp();
        world.players[kLeftSide].fighterKind = k.kind;
        world.players[kLeftSide].actionState = k.state;
        throwDisc(Disc::AHoveringCircle, k.x, 280.0f, -50.0f, 0.0f, 0.0f);
        world.disc.heading = 270.0f;  // the next step goes straight up the court
        world.disc.speed = 3.0f;
        world.moveDisc();
        EXPECT_NEAR(world.disc.x, k.xAfter, 0.01f) << k.kind << " " << k.state;
    }
}

// A court that was never laid out gives the wall an empty box; its sparkles
// then gather at its middle instead of taking a remainder by 0.
TEST_F(OutsideRosterDiscTest, FallingWallLandsOnACourtNeverLaidOut) {
    world.court = CourtBounds{};
    throwDisc(Disc::WFallingWall, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f);
    world.updateDisc();
    EXPECT_EQ(world.disc.phase, Disc::KnockedOffHard);
    EXPECT_EQ(activeDots(), 100);
}
