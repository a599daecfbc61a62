// The bands of J and D called directly (their machines come with the
// fighters): the jump band's planned specials, the dash band's jump out of a
// dash and the air hold.
#include <cmath>

#include "cpu_fixture.h"

namespace {

using CpuMoving = CpuWorld;

TEST_F(CpuMoving, JumpBandCarriesOutThePlan)
{
    struct Row {
        FighterKind kind;
        int plan;
        int frames;
        ActionState state;  // -1: nothing yet
        float cost;
    } rows[] = {
        {Fighter::J, 100, 3, -1, 0.0f},  {Fighter::J, 100, 4, 150, 100.0f}, {Fighter::J, 110, 4, 110, 30.0f},
        {Fighter::D, 100, 2, -1, 0.0f},  {Fighter::D, 100, 3, 120, 25.0f},  {Fighter::D, 110, 9, -1, 0.0f},
        {Fighter::J, 10, 9, -1, 0.0f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "fighter " << r.kind << " plan " << r.plan << " frames " << r.frames);
        place(kRightSide, 450.0f, 280.0f);
        cpu().actionState = Action::JumpLeft;
        cpu().stateFrames = r.frames;
        cpu().powerGauge = 100.0f;
        cpu().vx = -2.0f;
        cpu().vy = 1.0f;
        w.cpu.plan = r.plan;
        setTicks(r.kind, 0);
        const uint32_t before = gameRandomState();
        controlOf(r.kind)(w, 31, kRightSide);
        if (r.state < 0) {
            EXPECT_EQ(cpu().actionState, Action::JumpLeft);
            EXPECT_EQ(w.cpu.plan, r.plan);
            EXPECT_EQ(gameRandomState(), before);
            continue;
        }
        EXPECT_EQ(cpu().actionState, r.state);
        EXPECT_EQ(cpu().stateFrames, 0);
        EXPECT_FLOAT_EQ(cpu().powerGauge, 100.0f - r.cost);
        // J's air special draws its variant after the start; D's glides.
        EXPECT_EQ(drawsBetween(before, gameRandomState()), r.state == 110 ? 1 : 0);
        if (r.kind == Fighter::D) {
            EXPECT_FLOAT_EQ(cpu().vz, 2.0f);
            EXPECT_FLOAT_EQ(cpu().vx, -3.0f);
        }
    }
}

// Plan 10 turns a dash into a jump aimed at the disc within the fighter's cone;
// the steering works on the record's heading.
TEST_F(CpuMoving, DashBandJumpsAtTheDiscWithinTheCone)
{
    struct Row {
        FighterKind kind;
        float discDy;  // the disc to the left, this much lower down the court
        float heading;
        float speed, vz;
    } rows[] = {
        {Fighter::J, 0.0f, 180.0f, 6.0f, 11.0f},
        {Fighter::J, 400.0f, 150.0f, 6.0f, 11.0f},  // far off: the cone's lower edge
        {Fighter::D, 400.0f, 160.0f, 4.0f, 9.0f},
        {Fighter::C, 400.0f, 145.0f, 7.0f, 11.5f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        place(kRightSide, 500.0f, 200.0f);
        cpu().actionState = Action::DashLeft;
        cpu().stateFrames = 3;
        cpu().vx = -20.0f;
        w.cpu.plan = 10;
        w.cpu.heading = 77.0f;
        w.disc.x = 300.0f;
        w.disc.y = 200.0f + r.discDy;
        w.disc.vx = w.disc.vy = 0.0f;
        w.clearPools();
        setTicks(r.kind, 0);
        controlOf(r.kind)(w, 60, kRightSide);
        EXPECT_EQ(cpu().actionState, Action::JumpLeft);
        EXPECT_EQ(w.cpu.plan, 0);
        EXPECT_NEAR(cpu().heading, r.heading, 0.1);  // the game's angle is in its own degrees
        EXPECT_FLOAT_EQ(w.cpu.heading, 77.0f);
        EXPECT_FLOAT_EQ(cpu().vz, r.vz);
        EXPECT_NEAR(std::hypot(cpu().vx, cpu().vy), r.speed, 1e-4);
    }
    // Before its third frame, or without the plan, the dash goes on.
    place(kRightSide, 500.0f, 200.0f);
    cpu().actionState = Action::DashLeft;
    cpu().stateFrames = 2;
    w.cpu.plan = 10;
    cpuControlJ(w, 60, kRightSide);
    EXPECT_EQ(cpu().actionState, Action::DashLeft);
}

TEST_F(CpuMoving, AirHoldKeepsHoldingOnPlan1000AndRecoilsAfterAThrow)
{
    place(kRightSide, 500.0f, 280.0f);
    cpu().actionState = Action::AirHold;
    w.disc.knockX = 10.0f;
    w.disc.knockY = 5.0f;
    w.disc.knockZ = 3.0f;
    opp().x = 150.0f;
    // Gate passes, no 1000: a throw with the recoil of the fighter.
    struct Row {
        FighterKind kind;
        float vx, vy, vz;
    } rows[] = {{Fighter::J, -4.0f, 2.0f, 2.0f}, {Fighter::D, -3.0f, 1.5f, 4.0f}, {Fighter::C, -5.0f, 2.5f, 4.0f}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        cpu().actionState = Action::AirHold;
        cpu().vx = cpu().vy = cpu().vz = 0.0f;
        cpu().powerGauge = 0.0f;
        w.cpu.plan = 0;
        w.cpu.level = 10;
        for (;;) {
            seekDraw([](int v) { return v % 14 <= 1; });
            const uint32_t s = gameRandomState();
            gameRand();
            const bool hold = peekDraw() % 100 >= 95;
            setGameRandomState(s);
            if (!hold) break;
            gameRand();
        }
        setTicks(r.kind, 0);
        controlOf(r.kind)(w, 10, kRightSide);
        EXPECT_TRUE(cpu().actionState == Action::JumpThrow || cpu().actionState == Action::JumpLob);
        EXPECT_FLOAT_EQ(cpu().vx, r.vx);
        EXPECT_FLOAT_EQ(cpu().vy, r.vy);
        EXPECT_FLOAT_EQ(cpu().vz, r.vz);
    }
    // Plan 1000 holds on, drawing only the gate and the 5 % draw.
    cpu().actionState = Action::AirHold;
    w.cpu.plan = 1000;
    seekDraw([](int v) { return v % 14 <= 1; });
    setTicks(Fighter::J, 0);
    const uint32_t before = gameRandomState();
    cpuControlJ(w, 10, kRightSide);
    EXPECT_EQ(cpu().actionState, Action::AirHold);
    EXPECT_EQ(drawsBetween(before, gameRandomState()), 2);
}

// In a one-player frame: a dash with plan 10 in its third frame jumps out the
// way it moves and steers at the disc within 35 degrees of that heading; a
// cone around 0 takes in headings on both sides of it.
TEST_F(CpuMoving, DashJumpsOutItsWayAndSteersWithinTheCone)
{
    struct Row {
        ActionState dash;
        float vx, vy;
        float discDx, discDy;  // the still disc from the CPU
        ActionState jump;
        float heading;
    } rows[] = {
        {Action::DashRight, 20.0f, 0.0f, 100.0f, -17.6f, Action::JumpRight, 350.0f},
        {Action::DashRight, 20.0f, 0.0f, 100.0f, 36.4f, Action::JumpRight, 20.0f},
        {Action::DashRight, 20.0f, 0.0f, 0.0f, 100.0f, Action::JumpRight, 35.0f},
        {Action::DashRight, 20.0f, 0.0f, 0.0f, -100.0f, Action::JumpRight, 325.0f},
        {Action::DashUpRight, 14.0f, -14.0f, 100.0f, -100.0f, Action::JumpUpRight, 315.0f},
        {Action::DashDownRight, 14.0f, 14.0f, 100.0f, 100.0f, Action::JumpDownRight, 45.0f},
        {Action::DashUp, 0.0f, -20.0f, 0.0f, -100.0f, Action::JumpUp, 270.0f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.dash << " to " << r.discDx << "," << r.discDy);
        place(kRightSide, 450.0f, 280.0f);
        cpu().actionState = r.dash;
        cpu().stateFrames = 3;
        cpu().vx = r.vx;
        cpu().vy = r.vy;
        w.cpu.plan = 10;
        putDisc(Disc::Straight, 450.0f + r.discDx, 280.0f + r.discDy);
        setTicks(Fighter::C, 0);
        frame();
        EXPECT_EQ(cpu().actionState, r.jump);
        EXPECT_EQ(w.cpu.plan, 0);
        EXPECT_NEAR(cpu().heading, r.heading, 0.2);
    }
}

}  // namespace
