// Fighter J's CPU copy: the aim codes its throws read from the CPU's plan,
// the steering of a steerable special it threw back, the frames in which
// that steering is skipped, and the CPU's own moves in a one-player frame.
#include <cmath>

#include "fighter_j_fixture.h"
#include "fighters/j/fighter_j_states.h"
#include "shell/game_random.h"
#include "support/random_draws.h"

namespace {

class FighterJCpu : public FighterJWorld {
protected:
    void runCpu() { world.updateFighterJCpu(1); }

    // One frame of the one-player match at level 10, the CPU's control on
    // its first call (no draws of its own before the rules'), so its
    // reaction time is 20 frames.
    void cpuFrame()
    {
        world.cpu.level = 10;
        world.programState.cpuCountersOf(Fighter::J).ticks = 0;
        world.update(true);
    }

    // Runs a throw state of the CPU copy from `frames` to its end.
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

TEST_F(FighterJCpu, AimCodesChooseTheRightCopysKeys)
{
    // Plan 4 holds no key: the lob flies level to the middle of the far half.
    const CourtBounds& court = world.court;
    throwWithPlan(Action::Lob, 4, 0);
    const float middle = static_cast<float>((static_cast<double>(court.leftHalfMaxX) - court.left) * 0.5 + court.left);
    EXPECT_EQ(world.disc.vy, 0.0f);
    EXPECT_NEAR(world.disc.vx, (middle - 480.0f) / 55.0f, 1e-4);

    // Plan 6 is down and left: down the court, deep to the left goal line.
    SetUp();
    throwWithPlan(Action::Lob, 6, 0);
    EXPECT_EQ(world.disc.vy, 2.5f);
    EXPECT_NEAR(world.disc.vx, (court.left - 480.0f) / 55.0f, 1e-4);

    // The throw: 2 is forward (left) and up, the 30-degree throw; 1 plain up, 55.
    for (const auto& [plan, angle, speed] : {std::tuple{2, -30.0, 18.0}, {1, -55.0, 18.0}, {0, 0.0, 20.0}, {9, 0.0, 20.0}}) {
        SetUp();
        SCOPED_TRACE(plan);
        throwWithPlan(Action::Throw, plan, 1);
        const double a = angle * world.degreeFactor;
        EXPECT_NEAR(world.disc.vx, -std::cos(a) * speed, 1e-4);
        EXPECT_NEAR(world.disc.vy, std::sin(a) * speed, 1e-4);
    }

    // The jump throw: 2 down.
    SetUp();
    player(1).z = -80.0f;
    throwWithPlan(Action::JumpThrow, 2, 1);
    EXPECT_GT(world.disc.vy, 0.0f);
}

TEST_F(FighterJCpu, TheHumanRightCopyIgnoresThePlan)
{
    holdDisc(1);
    PlayerRecord& p = player(1);
    p.actionState = Action::Throw;
    p.stateFrames = 1;
    world.cpu.plan = 2;
    for (int i = 0; i < 100 && p.actionState == Action::Throw; ++i) runMachine(1);
    EXPECT_EQ(world.disc.vy, 0.0f);
}

// A steered throw the CPU has thrown back (Disc::SteeredRight): held while far
// from the left fighter, let go with a new plan when near.
TEST_F(FighterJCpu, SteeringHoldsFarAndReleasesNear)
{
    struct Row {
        float distance;
        bool held;
    };
    for (const Row& row : {Row{250.0f, true}, Row{400.0f, true}, Row{100.0f, false}, Row{-30.0f, false}}) {
        SetUp();
        SCOPED_TRACE(row.distance);
        world.disc.phase = Disc::SteeredRight;
        world.disc.x = player(0).x + row.distance;
        player(1).buttonLatch[2] = row.held ? 0 : 1;
        world.cpu.plan = 0;
        runCpu();
        EXPECT_EQ(player(1).buttonLatch[2], row.held ? 1 : 0);
        EXPECT_EQ(world.prediction.x, row.distance);
        if (!row.held) {
            EXPECT_GE(world.cpu.plan, 1);
            EXPECT_LE(world.cpu.plan, 3);
        }
    }

    // In between it lets go with chance 1 in 20 a frame.
    int released = 0;
    setGameRandomState(7);
    for (int i = 0; i < 400; ++i) {
        world.disc.phase = Disc::SteeredRight;
        world.disc.x = player(0).x + 175.0f;
        player(1).buttonLatch[2] = 1;
        runCpu();
        released += player(1).buttonLatch[2] == 0;
    }
    EXPECT_GT(released, 5);
    EXPECT_LT(released, 45);

    // Not a steerable special: nothing is touched.
    SetUp();
    world.disc.phase = 1;
    world.disc.x = player(0).x + 50.0f;
    player(1).buttonLatch[2] = 1;
    runCpu();
    EXPECT_EQ(player(1).buttonLatch[2], 1);
}

// The frame in which a dash ends by time steers not; the frame before does.
// The human right copy never steers.
TEST_F(FighterJCpu, NoSteeringInTheFrameADashEnds)
{
    for (const auto& [frames, steers] : {std::pair{12, true}, {13, false}}) {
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
    SetUp();
    world.disc.phase = Disc::SteeredRight;
    world.disc.x = player(0).x + 300.0f;
    runMachine(1);
    EXPECT_EQ(player(1).buttonLatch[2], 0);
}

// The CPU copy has no command reader: its dash-charge records no input.
TEST_F(FighterJCpu, TheDashChargeReadsNoCommands)
{
    PlayerRecord& p = player(1);
    p.actionState = Action::DashCharge;
    p.stateFrames = 0;
    const int32_t before = world.programState.commandHistoryIndex[ReaderJRight];
    for (int i = 0; i < 18; ++i) runCpu();
    EXPECT_EQ(world.programState.commandHistoryIndex[ReaderJRight], before);
    EXPECT_EQ(p.actionState, Action::ReadyToThrow);
}

// A disc flying at throw height into the CPU's reach, 10 frames ahead: at a
// full gauge the one-in-25 draw starts the ground super, which takes all of
// it; short of full the special 100 is drawn for instead.
TEST_F(FighterJCpu, GroundSuperNeedsAFullGauge)
{
    struct Row {
        float gauge;
        std::vector<WantedDraw> draws;
        ActionState state;
        float gaugeAfter;
    } rows[] = {
        {100.0f, {{25, 0, 0}}, ActionJ::GroundSuper, 0.0f},
        {100.0f, {{25, 1, 1}, {14, 1, 1}}, ActionJ::GroundReturn, 60.0f},
        {99.5f, {{14, 0, 0}}, ActionJ::GroundReturn, 59.5f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.gauge);
        SetUp();
        PlayerRecord& p = player(1);
        placeStanding(1, 480.0f, 240.0f);
        p.powerGauge = r.gauge;
        flyDiscAt(400.0f, 240.0f, -10.0f);
        world.disc.vx = 6.0f;
        world.disc.timer = 20;
        seekDraws(r.draws);
        cpuFrame();
        EXPECT_EQ(p.actionState, r.state);
        EXPECT_NEAR(p.powerGauge, r.gaugeAfter, 0.02f);  // with the frame's own slow gain
        EXPECT_EQ(p.vx, 0.0f);
        EXPECT_EQ(p.vz, 0.0f);
    }
}

// The left fighter holds the disc in the air 150 pixels away: the CPU jumps
// aside, away from the opponent's row, and on a second draw plans its air
// special for the jump when its gauge has 30.
TEST_F(FighterJCpu, SideStepsAnOpponentHoldingInTheAir)
{
    struct Row {
        float opponentDy;
        float gauge;
        std::vector<WantedDraw> draws;
        ActionState state;
        int32_t plan;
    } rows[] = {
        {60.0f, 0.0f, {{21, 0, 0}, {13, 1, 12}}, Action::JumpUp, 0},
        {-60.0f, 0.0f, {{21, 1, 1}, {13, 1, 12}}, Action::JumpDown, 0},
        {50.0f, 0.0f, {{21, 1, 1}, {13, 1, 12}}, Action::JumpStraight, 0},
        {-50.0f, 30.0f, {{21, 0, 0}, {13, 0, 0}}, Action::JumpStraight, 110},
        {60.0f, 29.9f, {{21, 0, 0}, {13, 0, 0}}, Action::JumpUp, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.opponentDy << " gauge " << r.gauge);
        SetUp();
        PlayerRecord& p = player(1);
        placeStanding(1, 400.0f, 240.0f);
        p.powerGauge = r.gauge;
        PlayerRecord& o = player(0);
        placeStanding(0, 250.0f, 240.0f + r.opponentDy);
        o.actionState = Action::AirHold;
        o.stateFrames = 1;
        o.z = -80.0f;
        holdDisc(0);
        world.disc.z = -80.0f;
        world.disc.phase = Disc::AirHeld;
        world.cpu.plan = 0;
        seekDraws(r.draws);
        cpuFrame();
        ASSERT_EQ(o.actionState, Action::AirHold);
        EXPECT_EQ(p.actionState, r.state);
        EXPECT_EQ(world.cpu.plan, r.plan);
        EXPECT_GT(p.vz, 0.0f);
    }
}

} // namespace
