// Fighter C's CPU copy: the CPU control in place of the reader, the plan in
// place of held keys, the release step of its steered throw and the CPU's
// draws in the aura states.
#include <cmath>

#include "cpu_fixture.h"
#include "fighters/c/fighter_c_special_steps.h"
#include "fighters/c/fighter_c_states.h"
#include "fighters/c/fighter_c_steps.h"

namespace {

class CpuCopy : public CpuWorld {
protected:
    void SetUp() override
    {
        CpuWorld::SetUp();
        w.cpu.level = 10;
        setTicks(Fighter::C, 0);
    }
    void run() { w.updateFighterCCpu(kRightSide); }
};

TEST_F(CpuCopy, ReleaseStepOfTheSteeredThrowByDistance)
{
    struct Row {
        float distance;
        int draws;  // 0: hold; 1: the release draw or the 1-in-20
    } rows[] = {{250.0f, 0}, {400.0f, 0}, {100.0f, 1}, {20.0f, 1}, {249.0f, 1}, {101.0f, 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.distance);
        cpu().actionState = 29;  // a state without a step still ends with the release step
        cpu().buttonLatch[2] = 7;
        w.cpu.plan = 0;
        w.disc.phase = Disc::SteeredRight;
        w.disc.x = opp().x + r.distance;
        setTicks(Fighter::C, 0);
        const bool inBetween = r.distance > 100.0f && r.distance < 250.0f;
        const int v = peekDraw();
        const bool releases = r.distance <= 100.0f || (inBetween && v % 20 == 0);
        const int draws = releases ? (inBetween ? 2 : 1) : (inBetween ? 1 : 0);
        const uint32_t before = gameRandomState();
        run();
        EXPECT_EQ(drawsBetween(before, gameRandomState()), draws);
        EXPECT_EQ(cpu().buttonLatch[2], releases ? 0 : 1);
        if (releases) {
            EXPECT_GE(w.cpu.plan, 1);
            EXPECT_LE(w.cpu.plan, 3);
        }
        EXPECT_FLOAT_EQ(w.prediction.x, r.distance);
    }
    // Somewhere between, 1 in 20 frames lets go.
    int releases = 0;
    for (int i = 0; i < 4000; ++i) {
        cpu().actionState = 203;
        w.disc.x = opp().x + 180.0f;
        run();
        releases += cpu().buttonLatch[2] == 0;
    }
    EXPECT_NEAR(releases / 4000.0, 0.05, 0.015);
}

TEST_F(CpuCopy, ReleaseStepSkippedWhenADashEnds)
{
    w.disc.phase = Disc::SteeredRight;
    w.disc.x = opp().x + 50.0f;
    cpu().actionState = Action::DashLeft;
    cpu().stateFrames = 11;
    cpu().buttonLatch[2] = 1;
    w.cpu.plan = 0;
    run();
    EXPECT_EQ(cpu().actionState, Action::Landing);
    EXPECT_EQ(cpu().buttonLatch[2], 1);
    EXPECT_EQ(w.cpu.plan, 0);
    // The landing that follows runs it.
    run();
    EXPECT_EQ(cpu().buttonLatch[2], 0);
}

// The plain throw takes its direction from the plan on its release frame.
TEST_F(CpuCopy, ThrowReadsThePlanForTheKeys)
{
    struct Row {
        int plan;
        int vySign;
        bool steeper;  // straight up or down rather than forward and up or down
    } rows[] = {{0, 0, false}, {1, -1, true}, {2, -1, false}, {3, 1, false}, {4, 1, true}, {9, 0, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.plan);
        place(kRightSide, 480.0f, 280.0f);
        cpu().actionState = Action::Throw;
        w.disc.phase = Disc::Held;
        w.cpu.plan = r.plan;
        for (int i = 0; i < 14 && w.disc.phase == Disc::Held; ++i) run();
        ASSERT_EQ(w.disc.phase, Disc::Straight);
        const int sign = (w.disc.vy > 0.0f) - (w.disc.vy < 0.0f);
        EXPECT_EQ(sign, r.vySign);
        EXPECT_LT(w.disc.vx, 0.0f);  // toward the opponent
        if (r.vySign != 0) {
            EXPECT_EQ(std::fabs(w.disc.vy) > std::fabs(w.disc.vx), r.steeper);
        }
    }
}

// The stance goes on while the draw is at most 2L + 10, made after the gauge test.
TEST_F(CpuCopy, AuraStanceKeptByTheCpuDraw)
{
    for (int level : {7, 20}) {
        SCOPED_TRACE(level);
        w.cpu.level = level;
        int kept = 0;
        constexpr int kFrames = 3000;
        for (int i = 0; i < kFrames; ++i) {
            place(kRightSide, 480.0f, 280.0f);
            cpu().actionState = ActionC::AuraStance;
            cpu().stateFrames = 20;
            cpu().powerGauge = 50.0f;
            w.cpu.plan = 0;
            w.clearPools();
            setTicks(Fighter::C, 0);
            run();
            kept += cpu().actionState == ActionC::AuraStance;
        }
        EXPECT_NEAR(static_cast<double>(kept) / kFrames, (2 * level + 11) / 100.0, 0.03);
    }
    // Without gauge the stance fails before any draw of the button.
    place(kRightSide, 480.0f, 280.0f);
    cpu().actionState = ActionC::AuraStance;
    cpu().stateFrames = 20;
    cpu().powerGauge = 0.5f;
    run();
    EXPECT_EQ(cpu().actionState, Action::RefusedSpecial);
}

// Steering in the aura follows the plan's direction code by 1.0, also where
// a player steers by 0.4; only the stop plan slows the fighter. The
// push-backs pull toward the centre line instead.
TEST_F(CpuCopy, AuraSteeringByPlan)
{
    struct Row {
        float step;  // the player's step of the state
        bool pushBack;
        int plan;
        float vx, vy;
    } rows[] = {
        {1.0f, false, 1, 6.0f, 2.0f}, {1.0f, false, 6, 4.0f, 1.0f}, {1.0f, false, 3, 5.0f, 3.0f},
        {1.0f, false, 0, 5.0f, 2.0f}, {1.0f, false, 10, 4.9f, 1.9f}, {0.4f, false, 8, 6.0f, 1.0f},
        {1.0f, true, 8, 4.0f, 2.0f},  {0.4f, true, 10, 4.6f, 2.0f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "step " << r.step << " plan " << r.plan);
        place(kRightSide, 480.0f, 280.0f);
        cpu().actionState = ActionC::AuraHold;
        cpu().vx = 5.0f;
        cpu().vy = 2.0f;
        w.cpu.plan = r.plan;
        FighterCopy c(w, kFighterC, kRightSide, FighterControl::Cpu,
                      w.programState.throwSoundLatch(Fighter::C, MachineCopy::Cpu));
        if (r.pushBack)
            pushBackSteer(c, r.step, r.step == 1.0f ? 1.0f : 0.4f);
        else
            auraSteer(c, r.step);
        EXPECT_FLOAT_EQ(cpu().vx, r.vx);
        EXPECT_FLOAT_EQ(cpu().vy, r.vy);
    }
}

// The air super's disc: steered by the plan by 0.2 without slowing, shot on
// the stop plan.
TEST_F(CpuCopy, AirSuperDiscFollowsThePlan)
{
    place(kRightSide, 480.0f, 280.0f);
    cpu().z = -80.0f;
    cpu().actionState = ActionC::AirSuperHover;
    cpu().powerGauge = 50.0f;
    w.disc.phase = Disc::AirSuperHoverRight;
    w.disc.x = 200.0f;
    w.disc.y = 280.0f;
    w.disc.vx = -2.0f;
    w.disc.vy = 0.5f;
    // The opponent straight left of the disc: the control's direction code is 5.
    opp().y = 280.0f;
    opp().x = 100.0f;
    w.cpu.plan = 5;
    run();
    EXPECT_FLOAT_EQ(w.disc.vx, -2.2f);
    EXPECT_FLOAT_EQ(w.disc.vy, 0.5f);  // no slowing
    EXPECT_EQ(w.cpu.plan, 5);
    // The stop plan shoots: the disc speeds up eightfold.
    w.cpu.plan = 10;
    run();
    EXPECT_FLOAT_EQ(w.disc.vx, -2.2f * 8.0f);
    EXPECT_EQ(w.disc.phase, Disc::AirSuperShotRight);
}

}  // namespace
