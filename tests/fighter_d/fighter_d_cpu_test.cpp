// Fighter D's CPU copy: the aim codes its throws read from the CPU's plan,
// the frames in which the steering after the step is skipped, and no
// commands read in the dash-charge.
#include <cmath>
#include <tuple>

#include "fighter_d_fixture.h"
#include "fighters/control/command_profiles.h"
#include "fighters/d/fighter_d_steps.h"

namespace {

class FighterDCpu : public FighterDWorld {
protected:
    void runCpu() { world.updateFighterDCpu(1); }

    void throwWithPlan(ActionState state, int32_t plan, int32_t frames)
    {
        holdDisc(1);
        PlayerRecord& p = player(1);
        p.actionState = state;
        p.stateFrames = frames;
        p.timingFactor = 1.0f;
        world.cpu.plan = plan;
        for (int i = 0; i < 100 && p.actionState == state; ++i) runCpu();
    }
};

TEST_F(FighterDCpu, AimCodesChooseTheRightCopysKeys)
{
    // Plan 6 is down and left: down the court, deep to the left goal line.
    const CourtBounds& court = world.court;
    throwWithPlan(Action::Lob, 6, 0);
    EXPECT_EQ(world.disc.vy, 1.5f);
    EXPECT_NEAR(world.disc.vx, (court.left - 480.0f) / 50.0f, 1e-4);

    // The throw: 2 forward (left) and up, 1 plain up, 0 and codes it does not
    // list hold nothing.
    for (const auto& [plan, angle, speed] :
         {std::tuple{2, -15.0, 22.0}, {3, 15.0, 22.0}, {1, -30.0, 22.0}, {0, 0.0, 24.0}, {9, 0.0, 24.0}}) {
        SetUp();
        SCOPED_TRACE(plan);
        throwWithPlan(Action::Throw, plan, 1);
        const double a = angle * world.degreeFactor;
        EXPECT_NEAR(world.disc.vx, -std::cos(a) * speed, 1e-4);
        EXPECT_NEAR(world.disc.vy, std::sin(a) * speed, 1e-4);
    }

    // The high lob: 2 down.
    SetUp();
    throwWithPlan(Action::HighLob, 2, 1);
    EXPECT_GT(world.disc.vy, 0.0f);
}

// The frame in which the dash ends by time steers not; the frame before does.
TEST_F(FighterDCpu, NoSteeringInTheFrameADashEnds)
{
    for (const auto& [frames, steers] : {std::pair{14, true}, {15, false}}) {
        SetUp();
        SCOPED_TRACE(frames);
        PlayerRecord& p = player(1);
        p.actionState = Action::DashLeft;
        p.stateFrames = frames;
        world.disc.phase = Disc::SteeredRight;
        world.disc.x = player(0).x + 300.0f;
        runCpu();
        EXPECT_EQ(p.actionState == Action::Landing, !steers);
        EXPECT_EQ(p.buttonLatch[2], steers ? 1 : 0);
    }
}

// The CPU copy reads no commands: neither in its dash-charge nor anywhere
// the human copy would call its reader.
TEST_F(FighterDCpu, TheCpuCopyRecordsNoInput)
{
    const int32_t before = world.programState.commandHistoryIndex[ReaderDRight];
    PlayerRecord& p = player(1);
    p.actionState = Action::DashCharge;
    p.stateFrames = 0;
    for (int i = 0; i < 18; ++i) runCpu();
    EXPECT_EQ(p.actionState, Action::ReadyToThrow);
    p.actionState = Action::Stand;
    runCpu();
    EXPECT_EQ(world.programState.commandHistoryIndex[ReaderDRight], before);
}

// The ground super's strike reads its drop point from the plan as the
// right copy's keys: 1 up and left (toward the opponent), 2 up and right,
// 3 down and left, 4 down and right, 5 up, 6 down, 7 left, 8 right; any
// other code holds nothing, the middle of the half.
TEST_F(FighterDCpu, TheDropPointCodesHoldTheRightCopysKeys)
{
    struct Row {
        int32_t plan;
        bool up, down, left, right;
    };
    const Row rows[] = {{1, true, false, true, false},  {2, true, false, false, true}, {3, false, true, true, false},
                        {4, false, true, false, true},  {5, true, false, false, false}, {6, false, true, false, false},
                        {7, false, false, true, false}, {8, false, false, false, true}, {0, false, false, false, false},
                        {9, false, false, false, false}};
    uint8_t latch = 0;
    const FighterCopy c(world, kFighterD, 1, FighterControl::Cpu, latch);
    player(1).actionState = ActionD::MeteorStrike;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.plan);
        world.cpu.plan = row.plan;
        EXPECT_EQ(c.upHeld(), row.up);
        EXPECT_EQ(c.downHeld(), row.down);
        EXPECT_EQ(c.leftHeld(), row.left);
        EXPECT_EQ(c.rightHeld(), row.right);
    }
}

} // namespace
