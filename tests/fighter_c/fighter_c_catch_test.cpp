// Catches, holds, the deflect and the goal-line escape.
#include "fighter_c_fixture.h"

#include "fighters/c/fighter_c_steps.h"

namespace {

// The push-back frames: the float 0.32 taken into double, so a sum of 25
// gives 7 (a float product would round to 8).
TEST(FighterCPushBack, TruncatesTheFloatConstantInDouble)
{
    struct Case {
        int count, frames;
    };
    for (const Case& c : {Case{0, 0}, Case{3, 0}, Case{4, 1}, Case{25, 7}, Case{50, 15}, Case{100, 31}})
        EXPECT_EQ(catchPushFrames(c.count, kFighterC.catches.holdLengthFactor), c.frames) << c.count;
    EXPECT_EQ(knockSum(10.9f, -5.5f, 9.99f), 10 + 5 + 9);
}

// A harmless disc meeting a standing fighter is caught: the hold slide with
// the push-back, the hit-stop and the disc held; a dangerous one knocks the
// fighter down instead.
TEST_F(FighterCWorld, StandingCatchHoldsAHarmlessDisc)
{
    PlayerRecord& p = player(0);
    flyDiscAt(p.x + 20.0f, p.y - 10.0f, -10.0f);
    world.disc.vx = -12.0f;
    world.disc.vy = 2.0f;
    world.disc.knockX = -10.5f;
    world.disc.knockY = 5.0f;
    world.disc.knockZ = 10.0f; // sum 10 + 5 + 10 = 25: 7 frames of slide
    const float gauge = p.powerGauge;
    runMachine(0);
    EXPECT_EQ(takeSounds(), std::vector<int>{5});
    EXPECT_EQ(p.actionState, 52);
    EXPECT_EQ(p.stateFrames, 8); // 7, and the stand's own count
    EXPECT_EQ(p.caughtDiscPhase, 1);
    EXPECT_EQ(world.disc.phase, 6);
    EXPECT_FLOAT_EQ(world.disc.z, -10.0f);
    EXPECT_EQ(world.disc.hitBox.right, 0);
    EXPECT_EQ(world.timers.hitStopFrames, 3);
    EXPECT_NEAR(p.powerGauge, gauge + 0.01f + (12.0f + 2.0f) * 0.5f, 1e-4);
    EXPECT_NEAR(p.vx, -10.5f * 1.1f / 7.0f, 1e-5);
    EXPECT_NEAR(p.vz, 10.0f * 1.1f / 7.0f, 1e-5);
    EXPECT_FLOAT_EQ(p.heading, -10.5f);
}

TEST_F(FighterCWorld, HeavyCatchAndWeakKnockGiveTheStillSlide)
{
    PlayerRecord& p = player(0);
    flyDiscAt(p.x, p.y, -10.0f, 101);
    world.disc.events[DiscEvent::HeavyCatch] = 1;
    world.disc.knockX = 1.5f;
    world.disc.knockY = 1.9f;
    world.disc.knockZ = 0.5f; // sum 2: no push-back
    runMachine(0);
    EXPECT_EQ(p.actionState, 49);
    EXPECT_EQ(p.stateFrames, 1);
    EXPECT_EQ(p.caughtDiscPhase, 101);
    EXPECT_FLOAT_EQ(p.vx, 0.0f);
    EXPECT_FLOAT_EQ(p.vy, 0.0f);
}

TEST_F(FighterCWorld, DangerousDiscKnocksTheStandingFighterDown)
{
    PlayerRecord& p = player(0);
    flyDiscAt(p.x + 5.0f, p.y, -10.0f, 105);
    world.disc.events[DiscEvent::NoCatch] = 1;
    world.disc.knockX = 12.0f;
    world.disc.knockZ = 6.0f;
    runMachine(0);
    EXPECT_EQ(p.actionState, 60);
    EXPECT_EQ(p.stateFrames, 1); // the stand counts the new state once more
    EXPECT_EQ(world.disc.phase != 6, true);
}

// Early in a jump a dangerous disc passes through; from frame 21 it hits.
TEST_F(FighterCWorld, JumpLetsDangerousDiscPassEarlyAndIsHitLate)
{
    PlayerRecord& p = player(0);
    p.z = -40.0f;
    for (int start : {5, 20}) {
        p.actionState = 11;
        p.stateFrames = start;
        flyDiscAt(p.x, p.y, p.z, 105);
        world.disc.events[DiscEvent::NoCatch] = 1;
        runMachine(0);
        EXPECT_EQ(p.actionState, start < 20 ? 11 : 60);
    }
}

TEST_F(FighterCWorld, AirCatchTakesPartOfTheKnockIntoTheFall)
{
    PlayerRecord& p = player(0);
    p.z = -40.0f;
    p.vx = 2.0f;
    p.vz = 5.0f;
    p.actionState = 13;
    p.stateFrames = 6;
    flyDiscAt(p.x + 10.0f, p.y, -45.0f);
    world.disc.knockX = -10.0f;
    world.disc.knockY = 0.0f;
    world.disc.knockZ = 0.0f;
    runMachine(0);
    EXPECT_EQ(p.actionState, 54);
    EXPECT_EQ(p.stateFrames, 0);
    EXPECT_EQ(world.disc.phase, 50);
    EXPECT_FLOAT_EQ(world.disc.z, -45.0f); // the air catch keeps the disc's height
    EXPECT_NEAR(p.vx, 2.0f - 1.0f, 1e-6);
    EXPECT_FLOAT_EQ(p.vz, 0.0f);
}

// A dash catch slides on from the dash's own count, by the dash's direction;
// a backward dash first loses 0.4 of its speed.
TEST_F(FighterCWorld, DashCatchSlidesByDirection)
{
    struct Case {
        int side, dash, slide;
        bool backward;
    };
    const Case cases[] = {
        {0, 21, 56, true}, {0, 22, 55, false}, {0, 23, 57, false}, {0, 24, 58, false},
        {0, 25, 56, true}, {0, 28, 58, false}, {1, 22, 55, true},  {1, 21, 56, false},
        {1, 26, 57, true}, {1, 27, 56, false},
    };
    for (const Case& c : cases) {
        SetUp();
        PlayerRecord& p = player(c.side);
        p.actionState = c.dash;
        p.stateFrames = 2; // counted to 3 before the catch
        p.vx = 10.0f;
        p.vy = -5.0f;
        flyDiscAt(p.x, p.y, -10.0f);
        world.disc.knockX = 6.0f;
        world.disc.knockY = 0.0f;
        world.disc.knockZ = 4.0f; // count 3 + 6 + 0 + 4 = 13: 4 frames
        runMachine(c.side);
        SCOPED_TRACE(::testing::Message() << "side " << c.side << " dash " << c.dash);
        EXPECT_EQ(p.actionState, c.slide);
        EXPECT_EQ(p.stateFrames, 0);
        EXPECT_FLOAT_EQ(p.moveSpeed, 4.0f);
        const float keep = c.backward ? 0.6f : 1.0f;
        EXPECT_NEAR(p.vx, 10.0f * keep + 12.0f, 1e-5);
        EXPECT_NEAR(p.heading, (10.0f * keep + 12.0f) / 4.0f, 1e-5);
        EXPECT_NEAR(p.aimAngle, -5.0f * keep / 4.0f, 1e-5);
        EXPECT_EQ(world.disc.phase, 6);
        EXPECT_FLOAT_EQ(world.disc.z, -10.0f);
    }
}

// A crashed dash takes the disc without gauge or burst and leaves its box.
TEST_F(FighterCWorld, CrashedDashCatchesWithoutGain)
{
    PlayerRecord& p = player(0);
    p.actionState = 31;
    p.stateFrames = 3;
    p.powerGauge = 50.0f;
    flyDiscAt(p.x + 10.0f, p.y, -30.0f);
    world.disc.knockX = -20.0f; // 20 x 0.32: 6 frames at 2 x knock / 6
    runMachine(0);
    EXPECT_EQ(p.actionState, 52);
    EXPECT_EQ(p.stateFrames, 6);
    EXPECT_EQ(world.timers.hitStopFrames, 2);
    EXPECT_NEAR(p.powerGauge, 50.01f, 1e-4);
    EXPECT_NEAR(p.vx, -40.0f / 6.0f, 1e-5);
    EXPECT_FLOAT_EQ(world.disc.z, -10.0f);
    EXPECT_NE(world.disc.hitBox.right, 0);
}

// The ground hold's timing ramp and its own throw after 80 frames.
TEST_F(FighterCWorld, GroundHoldRampsTheFactorAndThrowsAtEighty)
{
    PlayerRecord& p = player(0);
    holdDisc(0);
    p.actionState = 51;
    p.stateFrames = 0;
    world.discTrail.length = 20;
    const float expected[] = {1.0f, 1.0f, 1.2f, 1.22f};
    for (float f : expected) {
        runMachine(0);
        EXPECT_FLOAT_EQ(p.timingFactor, f);
    }
    for (int frame = 5; frame <= 80; ++frame) runMachine(0);
    EXPECT_EQ(p.actionState, 40);
    EXPECT_EQ(p.stateFrames, 0);
    EXPECT_EQ(p.timingFactor, 1.8f); // held at exactly 1.8
    EXPECT_EQ(world.discTrail.length, 0);
    EXPECT_EQ(world.discTrail.step, 1);
}

TEST_F(FighterCWorld, AirHoldRecordsNothingOnItsFirstFrameAndLandsIntoTheHold)
{
    PlayerRecord& p = player(0);
    p.z = -30.0f;
    p.vz = 0.0f;
    p.actionState = 54;
    p.stateFrames = 0;
    world.disc.phase = 50;
    const int historyBefore = p.inputHistory.entries[0].directionBits + p.inputHistory.entries[59].directionBits;
    runMachine(0);
    EXPECT_EQ(p.inputHistory.entries[0].directionBits + p.inputHistory.entries[59].directionBits, historyBefore);
    for (int i = 0; i < 40 && p.actionState == 54; ++i) runFighter(0);
    EXPECT_EQ(p.actionState, 51);
    EXPECT_EQ(world.disc.phase, 6);
}

// Deflect: knock (10, 0, 0) recoils 3 frames at 3.33 and stands on the fourth.
TEST_F(FighterCWorld, DeflectSendsTheDiscBackAndRecoils)
{
    PlayerRecord& p = player(0);
    p.actionState = 50;
    p.stateFrames = 1;
    flyDiscAt(p.x + 20.0f, p.y - 10.0f, -10.0f);
    world.disc.vx = -8.0f;
    world.disc.knockX = 10.0f;
    world.disc.knockY = 0.0f;
    world.disc.knockZ = 0.0f;
    runFighter(0);
    EXPECT_EQ(p.actionState, 53);
    EXPECT_EQ(world.timers.hitStopFrames, 5);
    EXPECT_EQ(world.screenShake.amplitude, 15);
    EXPECT_NEAR(p.vx, 10.0f / 3.0f, 1e-5);
    EXPECT_FLOAT_EQ(world.disc.knockX, -10.0f * 0.3f);
    EXPECT_EQ(world.disc.phase, 20); // 1 + 10 + 0 + 0 is below 25
    EXPECT_FLOAT_EQ(p.timingFactor, 1.0f);
    int frames = 1;
    while (p.actionState == 53 && frames < 10) {
        runFighter(0);
        ++frames;
    }
    EXPECT_EQ(frames, 4);
    EXPECT_EQ(p.actionState, 0);
}

// The deflect's sparks mirror into the right band, except that the right
// copy puts its 160-degree kind 10 at y - 10 and its 200-degree one at y - 20.
TEST_F(FighterCWorld, DeflectSparksMirrorWithTheRightSidesSwappedHeights)
{
    for (int side = 0; side < 2; ++side) {
        SetUp();
        PlayerRecord& p = player(side);
        p.actionState = 50;
        p.stateFrames = 3;
        flyDiscAt(p.x, p.y - 10.0f, -10.0f);
        world.disc.knockX = 4.0f;
        runMachine(side);
        ASSERT_EQ(p.actionState, 53);
        const int band = side == 0 ? 0 : 30; // kind 10's own bands
        const EffectSlot* sparks = world.effectPools.pool(10);
        const float s = side == 0 ? 1.0f : -1.0f;
        SCOPED_TRACE(::testing::Message() << "side " << side);
        EXPECT_FLOAT_EQ(sparks[band].angle, side == 0 ? 20.0f : 160.0f);
        EXPECT_FLOAT_EQ(sparks[band].y, side == 0 ? p.y - 20.0f : p.y - 10.0f);
        EXPECT_FLOAT_EQ(sparks[band + 1].angle, side == 0 ? -20.0f : 200.0f);
        EXPECT_FLOAT_EQ(sparks[band + 1].y, side == 0 ? p.y - 10.0f : p.y - 20.0f);
        const EffectSlot& flash = world.effectPools.pool(11)[side == 0 ? 0 : 3];
        EXPECT_FLOAT_EQ(flash.x, p.x + s * 50.0f);
        EXPECT_FLOAT_EQ(flash.angle, side == 0 ? 0.0f : 180.0f);
    }
}

TEST_F(FighterCWorld, DeflectParksAnotherFightersSpecialAndIgnoresNoDeflect)
{
    struct Case {
        int phase;
        float speed;
        bool noDeflect;
        int expectedPhase;
        int expectedState;
    };
    const Case cases[] = {
        {133, 500.0f, false, 134, 53},
        {134, 100.0f, false, 134, 53},
        {134, 101.0f, false, 20, 53}, // too fast to park: sent back
        {1, 10.0f, true, 1, 50},      // passes through the swat box
    };
    for (int side = 0; side < 2; ++side) {
        for (const Case& c : cases) {
            SetUp();
            PlayerRecord& p = player(side);
            p.actionState = 50;
            p.stateFrames = 3;
            flyDiscAt(p.x, p.y, -10.0f, c.phase);
            world.disc.speed = c.speed;
            world.disc.knockX = 4.0f;
            world.disc.events[DiscEvent::NoDeflect] = c.noDeflect ? 1 : 0;
            runMachine(side);
            EXPECT_EQ(world.disc.phase, c.expectedPhase) << c.phase << " side " << side;
            EXPECT_EQ(p.actionState, c.expectedState);
            if (c.expectedPhase == 134) {
                EXPECT_FLOAT_EQ(world.disc.heading, side == 0 ? -10.0f : 10.0f);
            }
        }
    }
}

// A slide carried over the own goal line: knocked down, the disc at the goal
// end, unless forward is held in 52, which turns it into the dash-charge.
TEST_F(FighterCWorld, SlideOverTheGoalLineConcedesOrCharges)
{
    for (bool forward : {false, true}) {
        SetUp();
        PlayerRecord& p = player(0);
        p.x = 45.0f;
        p.actionState = 52;
        p.stateFrames = 2;
        p.vx = -10.0f;
        holdDisc(0);
        world.disc.knockX = -12.0f;
        world.disc.knockZ = 6.0f;
        keys(0).right = forward ? 1 : 0;
        runFighter(0); // slides to x 25
        EXPECT_EQ(p.actionState, 52);
        runFighter(0); // the entry box now lies over the line
        if (!forward) {
            EXPECT_EQ(p.actionState, 60);
            EXPECT_FLOAT_EQ(world.disc.x, 0.0f);
            EXPECT_FLOAT_EQ(p.heading, 12.0f);
            EXPECT_EQ(world.timers.hitStopFrames, 10);
            world.updateStage(); // the goal end gives the point to the right side
            EXPECT_GT(world.score.points[1], 0);
            EXPECT_EQ(world.score.points[0], 0);
            continue;
        }
        EXPECT_EQ(p.actionState, 59);
        EXPECT_FLOAT_EQ(p.x, world.court.left + 25.0f);
        int frames = 0;
        while (p.actionState == 59 && frames < 30) {
            runFighter(0);
            ++frames;
        }
        EXPECT_EQ(frames, 18);
        EXPECT_EQ(p.actionState, 51);
        EXPECT_FLOAT_EQ(p.x, world.court.left + 25.0f + 161.5f);
    }
}

} // namespace
