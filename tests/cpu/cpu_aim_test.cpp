// The aim: its reactions to fighters J, C and D and the frame around them.
#include "cpu_fixture.h"

namespace {

class CpuAim : public CpuWorld {
protected:
    int32_t threshold = 30;
};

TEST_F(CpuAim, AnOpponentOfNoKnownKindSelectsNothing)
{
    opp().fighterKind = Fighter::None;
    cpu().actionState = Action::WalkUp;
    const uint32_t before = gameRandomState();
    EXPECT_FALSE(cpuAimJ(w, kRightSide, threshold));
    EXPECT_EQ(gameRandomState(), before);
    EXPECT_EQ(cpu().actionState, Action::WalkUp);
}

// Split discs of fighter J: the target exactly 100 away is walked to (never
// straight right), a hair further is dashed to.
TEST_F(CpuAim, SplitDiscWalksAtOneHundredAndDashesBeyond)
{
    opp().fighterKind = Fighter::J;
    struct Row {
        float targetX;
        ActionState state;
    } rows[] = {{500.0f, Action::WalkDownRight}, {500.01f, Action::DashRight}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.targetX);
        place(kRightSide, 400.0f, 280.0f);
        // The disc and both decoys at the target, still: every draw aims there.
        w.disc.x = r.targetX;
        w.disc.vx = 0.0f;
        w.disc.timer = threshold + 1;
        for (int i = 0; i < 2; ++i) {
            w.extraDiscs[i].active = 1;
            w.extraDiscs[i].x = r.targetX;
            w.extraDiscs[i].y = 280.0f;
        }
        EXPECT_TRUE(cpuAimJ(w, kRightSide, threshold));
        EXPECT_EQ(cpu().actionState, r.state);
    }
    // Before its reaction time, or with the disc going away, the CPU stands.
    cpu().actionState = Action::WalkUp;
    w.disc.timer = threshold;
    EXPECT_TRUE(cpuAimJ(w, kRightSide, threshold));
    EXPECT_EQ(cpu().actionState, Action::Stand);
}

// Fighter C's air super disc: a level of 16 makes the draw always pass, so
// only the window decides.
TEST_F(CpuAim, AirSuperDiscWindowEdges)
{
    opp().fighterKind = Fighter::C;
    w.cpu.level = 16;
    const int T = threshold;
    struct Row {
        int timer;
        bool result;
        bool dashes;
    } rows[] = {
        {T - 1, true, false}, {T, true, true}, {T + 11, true, true}, {T + 12, true, false},
        {T + 19, true, false}, {T + 20, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.timer - T);
        place(kRightSide, 500.0f, 280.0f);
        cpu().actionState = Action::WalkUp;
        w.disc.phase = 151;
        w.disc.x = 400.0f;
        w.disc.timer = r.timer;
        EXPECT_EQ(cpuAimC(w, kRightSide, threshold), r.result);
        if (r.dashes) {
            EXPECT_TRUE(isDash(cpu().actionState));
        } else {
            EXPECT_EQ(cpu().actionState, r.result ? Action::Stand : Action::WalkUp);
        }
    }
    // On the centre line the CPU stands.
    w.disc.x = 320.0f;
    w.disc.timer = T;
    EXPECT_TRUE(cpuAimC(w, kRightSide, threshold));
    EXPECT_EQ(cpu().actionState, Action::Stand);
}

// Fighter D's dropping disc still on the other half: the CPU waits in a
// window measured from the right half's start and walks to a point measured
// from the centre line.
TEST_F(CpuAim, DropSpecialWaitsInsideItsWindowAndWalksHome)
{
    opp().fighterKind = Fighter::D;
    w.disc.phase = 121;
    w.disc.x = 200.0f;
    w.disc.gravity = 0.5f;
    w.disc.vz = 5.0f;
    struct Row {
        float x, y;
        ActionState state;
    } rows[] = {
        {461.6f, 280.0f, Action::Stand},   {521.4f, 280.0f, Action::Stand},   {461.5f, 280.0f, Action::WalkRight},
        {521.5f, 280.0f, Action::WalkLeft}, {480.0f, 309.9f, Action::Stand},  // inside
        // Below the window, straight under 491.5: the walk to 471.5 leans left.
        {491.5f, 311.0f, Action::WalkUpLeft},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.x << "," << r.y);
        place(kRightSide, r.x, r.y);
        cpu().actionState = Action::WalkDown;
        EXPECT_TRUE(cpuAimD(w, kRightSide, threshold));
        EXPECT_EQ(cpu().actionState, r.state);
    }
}

// Fighter D's dropping disc while its gravity is 0: the landing lookahead
// gives (0, 0) at once, and the CPU dashes toward that corner.
TEST_F(CpuAim, DropSpecialWithoutGravityAimsAtTheOrigin)
{
    opp().fighterKind = Fighter::D;
    w.disc.phase = 121;
    w.disc.x = 400.0f;
    w.disc.gravity = 0.0f;
    w.cpu.level = 7;
    place(kRightSide, 500.0f, 280.0f);
    cpu().hitBox = CollisionBox{484, 264, 516, 296};
    seekDraw([](int v) { return v % 100 > 78; });
    EXPECT_TRUE(cpuAimD(w, kRightSide, threshold));
    EXPECT_FLOAT_EQ(w.prediction.framesToLand, 0.0f);
    EXPECT_EQ(cpu().actionState, Action::DashUpLeft);
    EXPECT_FLOAT_EQ(w.cpu.heading, 225.0f);
}

TEST_F(CpuAim, ThreeSectorDashOfDsCatchSpecialEndsTheAimOtherwise)
{
    opp().fighterKind = Fighter::D;
    opp().powerGauge = 100.0f;
    opp().actionState = Action::AirHold;  // would make the CPU jump
    w.cpu.level = 7;
    w.disc.phase = 120;
    w.disc.timer = threshold;
    // The disc straight below the CPU: 90 degrees, outside 112.5..247.5.
    place(kRightSide, 500.0f, 200.0f);
    w.disc.x = 500.0f;
    w.disc.y = 260.0f;
    seekDraw([](int v) { return v % 100 >= 66; });
    EXPECT_FALSE(cpuAimD(w, kRightSide, threshold));
    EXPECT_EQ(cpu().actionState, Action::Stand);
    // To the left of the CPU it dashes left.
    w.disc.x = 420.0f;
    w.disc.y = 200.0f;
    seekDraw([](int v) { return v % 100 >= 66; });
    EXPECT_TRUE(cpuAimD(w, kRightSide, threshold));
    EXPECT_EQ(cpu().actionState, Action::DashLeft);
}

}  // namespace
