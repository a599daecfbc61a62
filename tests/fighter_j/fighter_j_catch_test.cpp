// Fighter J's frame and catches: the catch box's edge, the gauge each catch
// pays, the hold lengths of the ground and dash catches, the jump's lowest
// catchable disc, and the states that run nothing.
#include "fighter_j_fixture.h"

namespace {

// A disc moving (-6, 4) with a box from `left` to left + 20 around y.
void discBoxFrom(MatchWorld& w, int left, float y, float z)
{
    DiscState& d = w.disc;
    d.x = static_cast<float>(left + 10);
    d.y = y;
    d.z = z;
    d.phase = 1;
    d.vx = -6.0f;
    d.vy = 4.0f;
    const int iy = static_cast<int>(y);
    d.hitBox = CollisionBox{left, iy - 10, left + 20, iy + 10};
}

TEST_F(FighterJWorld, TheStandingCatchBoxEndsFortyPixelsInFront)
{
    for (const auto& [offset, caught] : {std::pair{39, true}, {40, false}, {41, false}}) {
        SetUp();
        SCOPED_TRACE(offset);
        discBoxFrom(world, 160 + offset, 240.0f, -10.0f);
        runMachine(0);
        EXPECT_EQ(player(0).actionState == Action::CatchSlide, caught);
        EXPECT_EQ(world.disc.phase == Disc::Held, caught);
    }
}

// Each catching state pays (|vx| + |vy|) x its factor into the gauge; the
// crashed dash pays nothing and leaves the disc's box.
TEST_F(FighterJWorld, EachCatchPaysItsGaugeAndEntersItsHold)
{
    struct Row {
        ActionState state;
        int32_t frames;
        int discLeft; // the disc box's left edge from trunc(x)
        float gauge;
        ActionState hold;
        bool boxEmptied;
    };
    const Row rows[] = {
        {Action::Stand, 0, 20, 5.0f, Action::CatchSlide, true},
        {Action::WalkLeft, 0, 20, 4.0f, Action::CatchSlide, true},
        {Action::DashRight, 4, 40, 2.0f, Action::DashSlideRight, true},
        {Action::CrashGoalLine, 0, 5, 0.0f, Action::CatchSlide, false},
    };
    for (const Row& row : rows) {
        SetUp();
        SCOPED_TRACE(row.state);
        PlayerRecord& p = player(0);
        p.actionState = row.state;
        p.stateFrames = row.frames;
        keys(0).left = row.state == Action::WalkLeft; // keeps walking
        discBoxFrom(world, 160 + row.discLeft, 240.0f, -6.0f);
        world.disc.knockX = 5.0f;
        runMachine(0);
        EXPECT_EQ(p.actionState, row.hold);
        EXPECT_NEAR(p.powerGauge, row.gauge + 0.01f, 1e-5);
        EXPECT_EQ(world.disc.hitBox.right == 0, row.boxEmptied);
        EXPECT_EQ(takeSounds().front(), Sound::Catch);
    }
}

TEST_F(FighterJWorld, AStandingCatchHoldsByTheKnockBack)
{
    discBoxFrom(world, 180, 240.0f, -10.0f);
    world.disc.knockX = 12.7f;
    world.disc.knockY = -3.2f;
    world.disc.knockZ = 8.9f;
    const int hitStop = world.timers.hitStopFrames;
    runMachine(0);
    const PlayerRecord& p = player(0);
    // trunc(23 x 0.28) = 6 frames, counted once more by the standing step.
    EXPECT_EQ(p.actionState, Action::CatchSlide);
    EXPECT_EQ(p.stateFrames, 7);
    EXPECT_FLOAT_EQ(p.vx, static_cast<float>(12.7f * 0.8f / 6.0));
    EXPECT_FLOAT_EQ(p.vy, static_cast<float>(-3.2f * 0.8f / 6.0));
    EXPECT_FLOAT_EQ(p.vz, static_cast<float>(8.9f * 0.8f / 6.0));
    EXPECT_EQ(world.timers.hitStopFrames, hitStop + 3);
    EXPECT_EQ(world.disc.z, -10.0f);

    // A knock-back sum of 111 or more wraps the counter with the standing pictures.
    SetUp();
    discBoxFrom(world, 180, 240.0f, -10.0f);
    world.disc.knockX = 111.0f;
    runMachine(0);
    EXPECT_EQ(player(0).stateFrames, 0);
}

TEST_F(FighterJWorld, ADashCatchAddsTheKnockBackToTheDashCount)
{
    PlayerRecord& p = player(0);
    p.actionState = Action::DashRight;
    p.stateFrames = 4; // 5 after the step's count
    p.vx = 10.0f;
    discBoxFrom(world, 200, 240.0f, -10.0f);
    world.disc.knockX = 10.0f;
    world.disc.knockY = 0.0f;
    world.disc.knockZ = 10.0f;
    runMachine(0);
    // trunc((5 + 20) x 0.28) = 7 slide frames; the velocity takes 1.5 x knock.
    EXPECT_EQ(p.actionState, Action::DashSlideRight);
    EXPECT_EQ(p.moveSpeed, 7.0f);
    EXPECT_EQ(p.stateFrames, 0);
    EXPECT_FLOAT_EQ(p.vx, 25.0f);
    EXPECT_FLOAT_EQ(p.heading, 25.0f / 7.0f);
    EXPECT_EQ(world.disc.y, p.y);

    // A backward dash slows to 0.7 first; the same catch forward does not.
    SetUp();
    p.actionState = Action::DashLeft;
    p.stateFrames = 4;
    p.vx = -10.0f;
    discBoxFrom(world, 100, 240.0f, -10.0f);
    world.disc.knockX = 0.0f;
    world.disc.knockZ = 20.0f;
    runMachine(0);
    EXPECT_EQ(p.actionState, Action::DashSlideLeft);
    EXPECT_FLOAT_EQ(p.vx, -7.0f);
}

// The slide follows the dash's screen direction in every copy: the straight
// sideways dashes slide sideways, each diagonal up or down by its vertical part.
TEST_F(FighterJWorld, ADashCatchSlidesUpOrDownFromEveryDiagonal)
{
    struct Row {
        ActionState dash;
        int dx, dy; // the dash's direction on the screen
        ActionState slide;
    };
    const Row rows[] = {
        {Action::DashLeft, -1, 0, Action::DashSlideLeft},     {Action::DashRight, 1, 0, Action::DashSlideRight},
        {Action::DashUp, 0, -1, Action::DashSlideUp},         {Action::DashDown, 0, 1, Action::DashSlideDown},
        {Action::DashUpLeft, -1, -1, Action::DashSlideUp},    {Action::DashUpRight, 1, -1, Action::DashSlideUp},
        {Action::DashDownLeft, -1, 1, Action::DashSlideDown}, {Action::DashDownRight, 1, 1, Action::DashSlideDown},
    };
    for (const bool cpu : {false, true}) {
        for (const int side : {0, 1}) {
            if (cpu && side == 0) continue; // the CPU plays the right side
            for (const Row& row : rows) {
                SetUp();
                SCOPED_TRACE(testing::Message() << "cpu " << cpu << ", side " << side << ", dash " << row.dash);
                PlayerRecord& p = player(side);
                p.actionState = row.dash;
                p.stateFrames = 2;
                // In the dash's catch box, clear of the body it would hit.
                const float x = p.x + 50.0f * row.dx, y = p.y + 50.0f * row.dy;
                discBoxFrom(world, static_cast<int>(x) - 10, y, -10.0f);
                world.disc.knockX = 10.0f;
                if (cpu)
                    runCpuMachine(side);
                else
                    runMachine(side);
                EXPECT_EQ(p.actionState, row.slide);
            }
        }
    }
}

TEST_F(FighterJWorld, AJumpCatchesOnlyADiscAboveTenPixels)
{
    for (const auto& [z, caught] : {std::pair{-10.0f, false}, {-10.5f, true}}) {
        SetUp();
        SCOPED_TRACE(z);
        PlayerRecord& p = player(0);
        p.actionState = Action::JumpStraight;
        p.stateFrames = 0;
        discBoxFrom(world, 180, 240.0f, z);
        runMachine(0);
        EXPECT_EQ(p.actionState == Action::AirHold, caught);
        EXPECT_EQ(world.disc.phase == Disc::AirHeld, caught);
    }
}

TEST_F(FighterJWorld, AStateWithoutAStepOnlyRunsTheFrameEntry)
{
    for (const ActionState state : {9, 29, 34, 44, 300, -1}) {
        SetUp();
        SCOPED_TRACE(state);
        PlayerRecord& p = player(0);
        p.actionState = state;
        p.stateFrames = 5;
        p.catchBox = CollisionBox{1, 2, 3, 4};
        discBoxFrom(world, 180, 240.0f, -10.0f);
        runMachine(0);
        EXPECT_EQ(p.actionState, state);
        EXPECT_EQ(p.stateFrames, 5);
        EXPECT_EQ(p.catchBox.right, 0);
        EXPECT_EQ(p.hitBox.left, 140);
        EXPECT_EQ(p.hitBox.bottom, 255);
        EXPECT_EQ(p.outerBox.right, 190);
        EXPECT_NEAR(p.powerGauge, 0.01f, 1e-6);
        EXPECT_TRUE(takeSounds().empty());
    }
}

} // namespace
