// Fighter J between the catch and the throw: pushed over the own goal line,
// the dash-charge out of it, the end of a slide, the air hold's first frame
// and the deflect.
#include "fighter_j_fixture.h"

namespace {

class FighterJHold : public FighterJWorld {
protected:
    // Holding in `state`, sliding for a few more frames, at x.
    void holdingAt(ActionState state, float x)
    {
        PlayerRecord& p = player(0);
        p.x = x;
        p.actionState = state;
        p.stateFrames = 5;
        p.moveSpeed = 5.0f;
        holdDisc(0);
        world.disc.knockX = -6.0f;
        world.disc.knockY = 2.0f;
        world.disc.knockZ = 8.0f;
    }
};

// The outer box's left edge is trunc(x) - 30 and the goal line is at 17.
TEST_F(FighterJHold, PushedMoreThanSixPastTheGoalLineIsKnockedDown)
{
    for (const ActionState state : {Action::CatchSlide, Action::HeavySlide, Action::DashSlideLeft, Action::HeavyDashSlide}) {
        for (const auto& [x, out] : {std::pair{41.0f, false}, {40.9f, true}}) {
            SetUp();
            SCOPED_TRACE(::testing::Message() << "state " << state << " x " << x);
            holdingAt(state, x);
            const int hitStop = world.timers.hitStopFrames;
            runMachine(0);
            const PlayerRecord& p = player(0);
            EXPECT_EQ(p.actionState == Action::KnockedDown, out);
            if (!out) continue;
            EXPECT_EQ(world.disc.x, 0.0f);
            EXPECT_EQ(world.timers.hitStopFrames, hitStop + 10);
            EXPECT_EQ(p.heading, 6.0f);
            EXPECT_EQ(p.moveSpeed, 4.0f);
        }
    }
}

// With the forward key held the catch slides escape by the dash-charge,
// which rushes 18 frames and ends ready to throw; the heavy slides cannot.
TEST_F(FighterJHold, TheDashChargeEscapesTheGoalLineFor18Frames)
{
    for (const auto& [state, escapes] : {std::pair{Action::CatchSlide, true}, {Action::DashSlideUp, true},
                                         {Action::HeavySlide, false}, {Action::HeavyDashSlide, false}}) {
        SetUp();
        SCOPED_TRACE(state);
        holdingAt(state, 30.0f);
        keys(0).right = 1;
        const int32_t before = world.programState.commandHistoryIndex[ReaderJLeft];
        runMachine(0);
        PlayerRecord& p = player(0);
        ASSERT_EQ(p.actionState == Action::DashCharge, escapes);
        if (!escapes) continue;
        // The frame's input is recorded twice: once as every frame, once by the escape.
        EXPECT_EQ(world.programState.commandHistoryIndex[ReaderJLeft] - before, 2);
        EXPECT_EQ(p.x, world.court.left);
        EXPECT_EQ(p.vx, 10.0f);
        keys(0).right = 0;
        int frames = 0;
        while (p.actionState == Action::DashCharge && frames < 40) {
            runFighter(0);
            ++frames;
        }
        EXPECT_EQ(frames, 18);
        EXPECT_EQ(p.actionState, Action::ReadyToThrow);
        EXPECT_EQ(p.vx, 0.0f);
    }
}

TEST_F(FighterJHold, ASpentSlideIsReadyToThrowWithTheDiscHeld)
{
    holdingAt(Action::CatchSlide, 160.0f);
    player(0).stateFrames = 0;
    world.disc.timer = 9;
    runMachine(0);
    EXPECT_EQ(player(0).actionState, Action::ReadyToThrow);
    EXPECT_EQ(world.disc.phase, Disc::Held);
    EXPECT_EQ(world.disc.timer, 0);
}

TEST_F(FighterJHold, TheAirHoldRecordsNothingInItsFirstFrame)
{
    PlayerRecord& p = player(0);
    p.actionState = Action::AirHold;
    p.stateFrames = 0;
    p.z = -60.0f;
    world.disc.phase = Disc::AirHeld;
    const int32_t before = world.programState.commandHistoryIndex[ReaderJLeft];
    runMachine(0);
    EXPECT_EQ(world.programState.commandHistoryIndex[ReaderJLeft], before);
    runMachine(0);
    EXPECT_EQ(world.programState.commandHistoryIndex[ReaderJLeft], before + 1);
    EXPECT_EQ(p.timingFactor, 1.0f);
    runMachine(0);
    EXPECT_EQ(p.timingFactor, 1.55f);
}

// The deflect's box is out for 8 frames; the rebound's phase follows the
// knock-back left after the deflect, and the deflector gains 1.5 x the
// disc's speed.
TEST_F(FighterJHold, TheDeflectKnocksTheDiscOffByItsStrength)
{
    struct Row {
        float knockX, knockZ;
        DiscPhase phase;
    };
    for (const Row& row : {Row{-14.0f, 20.0f, Disc::KnockedOffHard}, Row{-12.0f, 20.0f, Disc::KnockedOffHard}, Row{-11.0f, 20.0f, Disc::KnockedOff}, Row{-4.0f, 5.0f, Disc::KnockedOff}}) {
        SetUp();
        SCOPED_TRACE(row.knockX);
        PlayerRecord& p = player(0);
        p.actionState = Action::Deflect;
        p.stateFrames = 0;
        flyDiscAt(200.0f, 240.0f, -10.0f);
        world.disc.vx = -8.0f;
        world.disc.vy = 2.0f;
        world.disc.knockX = row.knockX;
        world.disc.knockZ = row.knockZ;
        runMachine(0);
        EXPECT_EQ(p.actionState, Action::DeflectRecoil);
        EXPECT_EQ(world.disc.phase, row.phase);
        EXPECT_NEAR(p.powerGauge, 15.01f, 1e-4);
        EXPECT_FLOAT_EQ(world.disc.knockZ, row.knockZ * 0.6f);
        EXPECT_FLOAT_EQ(world.disc.knockX, -row.knockX * 0.6f);
    }

    // From frame 9 the box is gone.
    SetUp();
    player(0).actionState = Action::Deflect;
    player(0).stateFrames = 8;
    flyDiscAt(200.0f, 240.0f, -10.0f);
    runMachine(0);
    EXPECT_EQ(player(0).actionState, Action::Deflect);
}

} // namespace

namespace {

// An A press made while still sliding starts the throw in the ready state's
// first frame on the left; the right reader counts a press for two frames
// only, so there a press five frames old starts nothing.
TEST_F(FighterJHold, AnEarlyPressThrowsOnTheLeftOnly)
{
    for (int side = 0; side < 2; ++side) {
        SetUp();
        SCOPED_TRACE(side);
        PlayerRecord& p = player(side);
        p.actionState = Action::CatchSlide;
        p.stateFrames = 5;
        holdDisc(side);
        keys(side).buttons[PadA] = 1;
        runFighter(side);
        keys(side).buttons[PadA] = 0;
        while (p.actionState == Action::CatchSlide) runFighter(side);
        ASSERT_EQ(p.actionState, Action::ReadyToThrow);
        runFighter(side); // the ready state's first frame
        EXPECT_EQ(p.actionState, side == 0 ? Action::Throw : Action::ReadyToThrow);
    }
}

} // namespace
