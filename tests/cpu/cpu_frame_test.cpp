// The control frame: the prologue's counters and stance, the band dispatch,
// the gates' strength by level and the hesitation.
#include "cpu_fixture.h"

namespace {

using CpuFrame = CpuWorld;

TEST_F(CpuFrame, EachFighterCountsItsOwnTicksAndTheCountWraps)
{
    cpuControlJ(w, 99999, kRightSide);
    cpuControlJ(w, 99999, kRightSide);
    cpuControlC(w, 999999, kRightSide);
    EXPECT_EQ(w.programState.cpuCountersOf(Fighter::J).ticks, 2u);
    EXPECT_EQ(w.programState.cpuCountersOf(Fighter::C).ticks, 1u);
    EXPECT_EQ(w.programState.cpuCountersOf(Fighter::D).ticks, 0u);

    // Past the largest count the next call starts again at 0, a multiple of
    // 10 and of 240: the jitter and the stance are drawn.
    setTicks(Fighter::D, UINT32_MAX);
    const uint32_t before = gameRandomState();
    cpuControlD(w, 99999, kRightSide);
    EXPECT_EQ(w.programState.cpuCountersOf(Fighter::D).ticks, 0u);
    EXPECT_GE(drawsBetween(before, gameRandomState()), 2);
}

TEST_F(CpuFrame, PrologueDrawsOnlyOnTheTenthAndTheTwoHundredFortiethTick)
{
    // Opponent away from its goal line: the stance takes only the second draw.
    opp().x = 200.0f;
    struct Row {
        uint32_t ticksBefore;
        int draws;
    } rows[] = {{0, 0}, {8, 0}, {9, 1}, {19, 1}, {239, 2}, {479, 2}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.ticksBefore + 1);
        setTicks(Fighter::C, r.ticksBefore);
        w.cpu.pressForward = 7;
        const uint32_t before = gameRandomState();
        cpuControlC(w, 99999, kRightSide);
        EXPECT_EQ(drawsBetween(before, gameRandomState()), r.draws);
        // A tick-only context touches nothing else.
        EXPECT_EQ(cpu().actionState, Action::Stand);
        if (r.draws == 2) {
            EXPECT_LE(w.cpu.pressForward, 1);
        } else {
            EXPECT_EQ(w.cpu.pressForward, 7);
        }
    }
    // The jitter renewed on tick 10 is the draw % 6.
    setTicks(Fighter::C, 9);
    const int v = peekDraw();
    cpuControlC(w, 99999, kRightSide);
    EXPECT_EQ(w.programState.cpuCountersOf(Fighter::C).jitter, v % 6);
}

TEST_F(CpuFrame, PressForwardNeedsAStrongEnoughLevel)
{
    // Whether the stance can ever become 1 over many redraws.
    struct Row {
        FighterKind kind;
        int level;
        float opponentX;
        bool ever;
    } rows[] = {
        {Fighter::J, 15, 50.0f, true},  {Fighter::J, 16, 50.0f, false}, {Fighter::J, 15, 200.0f, false},
        {Fighter::J, 14, 200.0f, true}, {Fighter::C, 15, 50.0f, true},  {Fighter::C, 16, 50.0f, false},
        {Fighter::C, 14, 200.0f, true}, {Fighter::C, 15, 200.0f, false}, {Fighter::D, 11, 50.0f, true},
        {Fighter::D, 12, 50.0f, false}, {Fighter::D, 9, 200.0f, true},  {Fighter::D, 10, 200.0f, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "fighter " << r.kind << " level " << r.level << " x " << r.opponentX);
        w.cpu.level = r.level;
        opp().x = r.opponentX;
        bool ever = false;
        for (int i = 0; i < 3000 && !ever; ++i) {
            setTicks(r.kind, 239);
            controlOf(r.kind)(w, 99999, kRightSide);
            ever = w.cpu.pressForward == 1;
        }
        EXPECT_EQ(ever, r.ever);
    }
}

// Pushed past the own goal line while holding: the escape's percent gate.
TEST_F(CpuFrame, GoalLineEscapeByLevelAndItsDraws)
{
    struct Row {
        FighterKind kind;
        int level;
        double share;
        float vx;
    } rows[] = {{Fighter::J, 20, 0.10, -10.0f}, {Fighter::J, 7, 0.62, -10.0f}, {Fighter::D, 7, 0.62, -8.0f},
                {Fighter::C, 20, 0.10, -14.0f}};
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "fighter " << r.kind << " level " << r.level);
        w.cpu.level = r.level;
        int escapes = 0;
        constexpr int kCalls = 4000;
        for (int i = 0; i < kCalls; ++i) {
            place(kRightSide, 640.0f, 280.0f);
            cpu().actionState = Action::CatchSlide;
            w.clearPools();
            setTicks(r.kind, 0);
            const bool passes = peekDraw() % 100 >= 4 * r.level + 10;
            const uint32_t before = gameRandomState();
            controlOf(r.kind)(w, 41, kRightSide);
            const bool escaped = cpu().actionState == Action::DashCharge;
            ASSERT_EQ(escaped, passes);
            // The gate, then angle, vertical speed and speed of 50 dots.
            ASSERT_EQ(drawsBetween(before, gameRandomState()), escaped ? 151 : 1);
            if (escaped) {
                ASSERT_FLOAT_EQ(cpu().x, w.court.right);
                ASSERT_FLOAT_EQ(cpu().vx, r.vx);
                ASSERT_FLOAT_EQ(cpu().moveSpeed, 20.0f);
                ++escapes;
            }
        }
        EXPECT_NEAR(static_cast<double>(escapes) / kCalls, r.share, 0.03);
    }
}

// The disc will fly past far from the CPU before its reaction time: the
// free band may hesitate, and that only at the two strongest levels.
TEST_F(CpuFrame, HesitationOnlyAtLevelsSevenAndEight)
{
    for (int level = 7; level <= 20; ++level) {
        SCOPED_TRACE(level);
        w.cpu.level = level;
        g_pauses = 0;
        constexpr int kCalls = 3000;
        for (int i = 0; i < kCalls; ++i) {
            place(kRightSide, 400.0f, 280.0f);
            w.disc.x = 540.0f;
            w.disc.vx = 10.0f;
            w.disc.timer = 0;
            setTicks(Fighter::C, 0);
            cpuControlC(w, 0, kRightSide);
        }
        const double share = static_cast<double>(g_pauses) / kCalls;
        if (level == 7) {
            EXPECT_NEAR(share, 0.20, 0.03);
        } else if (level == 8) {
            EXPECT_NEAR(share, 0.10, 0.03);
        } else {
            EXPECT_EQ(g_pauses, 0);
        }
    }
    EXPECT_EQ(g_pausedMs % 200, 0);
}

TEST_F(CpuFrame, HesitationDashesByTheCpuPlaceOnTheCourt)
{
    // Near the top wall, far from the centre: 45 (straight down near the own
    // goal line), 135 or 90 by the draw; in the middle a plan 1..6 names the dash.
    struct Row {
        float x, y;
        int draw;
        ActionState dash;
        float heading;
    } rows[] = {
        {450.0f, 200.0f, 0, Action::DashDownRight, 45.0f}, {530.0f, 200.0f, 0, Action::DashDown, 90.0f},
        {450.0f, 200.0f, 1, Action::DashDownLeft, 135.0f}, {400.0f, 200.0f, 1, Action::DashDown, 90.0f},
        {450.0f, 200.0f, 2, Action::DashDown, 90.0f},      {450.0f, 370.0f, 0, Action::DashUpRight, 315.0f},
        {450.0f, 370.0f, 1, Action::DashUpLeft, 225.0f},   {450.0f, 280.0f, 0, Action::DashUp, 270.0f},
        {450.0f, 280.0f, 5, Action::DashDownRight, 45.0f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.x << "," << r.y << " draw " << r.draw);
        place(kRightSide, r.x, r.y);
        const int mod = r.y == 280.0f ? 6 : 3;
        seekDraw([&](int v) { return v % mod == r.draw; });
        CpuTurn t(w, kCpuC, kRightSide, 20);
        cpuHesitate(t);
        EXPECT_EQ(cpu().actionState, r.dash);
        EXPECT_FLOAT_EQ(w.cpu.heading, r.heading);
        if (mod == 6) {
            EXPECT_EQ(w.cpu.plan, r.draw + 1);
        }
    }
    EXPECT_EQ(g_pauses, 9);
}

TEST_F(CpuFrame, DStartsItsAirSpecialJumpOnlyBelowLevelTen)
{
    for (int level : {7, 9, 10, 12}) {
        SCOPED_TRACE(level);
        w.cpu.level = level;
        int jumps = 0;
        for (int i = 0; i < 2000; ++i) {
            place(kRightSide, 400.0f, 280.0f);
            cpu().powerGauge = 30.0f;  // enough for the jump, not for the catch special
            w.cpu.plan = 0;
            w.disc.x = 380.0f;
            w.disc.vx = 10.0f;
            w.disc.timer = 100;
            opp().fighterKind = Fighter::None;
            setTicks(Fighter::D, 0);
            cpuControlD(w, 0, kRightSide);
            if (w.cpu.plan == 100) {
                ASSERT_TRUE(isJump(cpu().actionState));
                ASSERT_FLOAT_EQ(cpu().vz, 10.0f);
                ++jumps;
            }
        }
        if (level >= 10)
            EXPECT_EQ(jumps, 0);
        else
            EXPECT_GT(jumps, 0);
    }
}

TEST_F(CpuFrame, ContextsAboveTheBandsOnlyTick)
{
    for (CommandContext context : {121, 99999, 999999}) {
        for (FighterKind kind : {Fighter::J, Fighter::D, Fighter::C}) {
            setTicks(kind, 0);
            w.cpu.plan = 5;
            const uint32_t before = gameRandomState();
            controlOf(kind)(w, context, kRightSide);
            EXPECT_EQ(gameRandomState(), before);
            EXPECT_EQ(w.cpu.plan, 5);
            EXPECT_EQ(cpu().actionState, Action::Stand);
        }
    }
    // J and D have no special-state bands: 61 to 120 only tick for them.
    setTicks(Fighter::J, 0);
    const uint32_t before = gameRandomState();
    cpuControlJ(w, 70, kRightSide);
    EXPECT_EQ(gameRandomState(), before);
}

}  // namespace
