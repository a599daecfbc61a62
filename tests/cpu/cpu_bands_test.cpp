// The holding bands, C's special-state bands and the draws of single calls.
#include <cmath>

#include "cpu_fixture.h"

namespace {

class CpuBands : public CpuWorld {
protected:
    // The CPU holds the disc on the ground, caught as a special throw.
    void holdCaughtSpecial(float factor)
    {
        place(kRightSide, 500.0f, 280.0f);
        cpu().actionState = Action::ReadyToThrow;
        cpu().caughtDiscPhase = 120;
        cpu().timingFactor = factor;
        w.disc.phase = Disc::Held;
        opp().x = 250.0f;
        opp().fighterKind = Fighter::C;
    }
};

// The gate of the ground hold passes and the plan draw allows the far lob: J
// and D lob first, C reverses the caught special first.
TEST_F(CpuBands, GroundHoldOrderOfLobAndReverseThrow)
{
    struct Row {
        FighterKind kind;
        ActionState state;
    } rows[] = {{Fighter::J, Action::Lob}, {Fighter::D, Action::Lob}, {Fighter::C, Action::ReverseThrow}};
    w.cpu.level = 7;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        holdCaughtSpecial(1.0f);
        setTicks(r.kind, 0);
        // Gate rand % 11 == 0, then a plan of at least 2L + 20.
        for (;;) {
            seekDraw([](int v) { return v % 11 == 0; });
            const uint32_t s = gameRandomState();
            gameRand();
            const bool lobPlan = peekDraw() % 100 >= 34;
            setGameRandomState(s);
            if (lobPlan) break;
            gameRand();
        }
        controlOf(r.kind)(w, 30, kRightSide);
        EXPECT_EQ(cpu().actionState, r.state);
        EXPECT_EQ(w.discTrail.length, 0);
        EXPECT_EQ(w.discTrail.step, 1);
    }
}

// Fighter C's reverse limit is the float 1.24 that its hold's ramp reaches.
TEST_F(CpuBands, ReverseThrowLimitIsAFloat)
{
    const float ramp = static_cast<float>(static_cast<double>(static_cast<float>(1.2f + 0.02)) + 0.02);
    EXPECT_EQ(ramp, 1.24f);
    for (float factor : {ramp, std::nextafter(1.24f, 2.0f)}) {
        holdCaughtSpecial(factor);
        opp().x = 100.0f;  // no far lob
        CpuTurn t(w, kCpuC, kRightSide, 20);
        EXPECT_EQ(cpuReverseThrow(t, false), factor == ramp);
    }
    for (FighterKind kind : {Fighter::J, Fighter::D}) {
        holdCaughtSpecial(profileOf(kind).reverseLimit);
        CpuTurn t(w, profileOf(kind), kRightSide, 20);
        EXPECT_TRUE(cpuReverseThrow(t, true));
        // A special the air filter refuses is thrown plainly.
        EXPECT_EQ(cpu().actionState, w.disc.phase == Disc::Waiting ? Action::JumpThrow : Action::AirReverseThrow);
    }
}

TEST_F(CpuBands, DirectionToTheDiscBySector)
{
    struct Row {
        float dx, dy;
        int code;
    } rows[] = {{100, 0, 1}, {100, 100, 2}, {0, 100, 3}, {-100, 100, 4},
                {-100, 0, 5}, {-100, -100, 6}, {0, -100, 7}, {100, -100, 8}};
    for (CommandContext context : {61, 70, 81, 90}) {
        for (const Row& r : rows) {
            SCOPED_TRACE(::testing::Message() << "context " << context << " code " << r.code);
            place(kRightSide, 450.0f, 280.0f);
            w.disc.x = 450.0f + r.dx;
            w.disc.y = 280.0f + r.dy;
            w.disc.vx = w.disc.vy = 0.0f;
            setTicks(Fighter::C, 0);
            const uint32_t before = gameRandomState();
            cpuControlC(w, context, kRightSide);
            EXPECT_EQ(w.cpu.plan, r.code);
            EXPECT_EQ(gameRandomState(), before);
        }
    }
}

TEST_F(CpuBands, RowAndFollowUpGates)
{
    // The row: up or down toward the opponent's half of the court; at the
    // strongest levels the gate sometimes sends it diagonally back.
    struct Row {
        int level;
        float oppY;
        int straight, diagonal;
    } rows[] = {{20, 300.0f, 3, -1}, {20, 250.0f, 7, -1}, {7, 300.0f, 3, 4}, {7, 250.0f, 7, 6}};
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "level " << r.level << " y " << r.oppY);
        w.cpu.level = r.level;
        opp().y = r.oppY;
        int diagonals = 0;
        for (int i = 0; i < 500; ++i) {
            setTicks(Fighter::C, 0);
            cpuControlC(w, i % 2 ? 80 : 100, kRightSide);
            ASSERT_TRUE(w.cpu.plan == r.straight || w.cpu.plan == r.diagonal) << w.cpu.plan;
            diagonals += w.cpu.plan == r.diagonal;
        }
        EXPECT_FLOAT_EQ(w.prediction.y, 280.0f);
        if (r.diagonal < 0) {
            EXPECT_EQ(diagonals, 0);
        } else {
            EXPECT_GT(diagonals, 0);
        }
    }
    // The follow-up stop of the super throw: never from level 14 on.
    for (int level : {7, 13, 14, 20}) {
        w.cpu.level = level;
        int stops = 0;
        for (int i = 0; i < 500; ++i) {
            place(kRightSide, 450.0f, 280.0f);
            cpu().actionState = 141;
            setTicks(Fighter::C, 0);
            cpuControlC(w, 110, kRightSide);
            stops += cpu().actionState == 148;
        }
        EXPECT_EQ(stops > 0, level < 14) << level;
    }
}

TEST_F(CpuBands, DirectionToTheOpponentDrawsOnceAndNeverSignalsTheShot)
{
    for (int level = 7; level <= 20; ++level) {
        w.cpu.level = level;
        w.disc.x = 400.0f;
        w.disc.y = 280.0f;
        setTicks(Fighter::C, 0);
        const uint32_t before = gameRandomState();
        cpuControlC(w, 120, kRightSide);
        EXPECT_EQ(drawsBetween(before, gameRandomState()), 1);
        EXPECT_EQ(w.cpu.plan, 5);  // the opponent lies straight left of the disc
    }
}

// Single calls give the decision the rules imply and take exactly their draws.
TEST_F(CpuBands, DrawsOfSingleCalls)
{
    w.cpu.level = 10;
    // An aim that decides: fighter J's disc that splits later, the deflect
    // draw then the stand-or-deflect draw, and nothing after them.
    opp().fighterKind = Fighter::J;
    w.disc.phase = 101;
    setTicks(Fighter::C, 0);
    uint32_t before = gameRandomState();
    cpuControlC(w, 0, kRightSide);
    EXPECT_EQ(drawsBetween(before, gameRandomState()), 2);
    EXPECT_TRUE(cpu().actionState == Action::Stand || cpu().actionState == Action::Deflect);

    // C's ground hold with nothing special to do: the gate, the plan, and the
    // throw that the plan and the offsets choose.
    place(kRightSide, 500.0f, 280.0f);
    cpu().actionState = Action::ReadyToThrow;
    opp().x = 150.0f;
    opp().y = 280.0f;
    opp().fighterKind = Fighter::C;
    w.disc.phase = Disc::Held;
    seekDraw([](int v) { return v % 14 == 0; });
    setTicks(Fighter::C, 0);
    before = gameRandomState();
    gameRand();
    const int plan = gameRand() % 100;
    setGameRandomState(before);
    cpuControlC(w, 30, kRightSide);
    EXPECT_EQ(drawsBetween(before, gameRandomState()), 2);
    // dx 350, dy 0, mid-court: a plan above 50 throws plainly with plan % 5,
    // a lower one curves (even plans are not near a wall).
    if (plan > 50) {
        EXPECT_EQ(cpu().actionState, Action::Throw);
        EXPECT_EQ(w.cpu.plan, plan % 5);
    } else {
        EXPECT_EQ(cpu().actionState, plan % 10 < 6 ? Action::CurveDown : Action::CurveUp);
    }
    EXPECT_FLOAT_EQ(w.prediction.x, 350.0f);
}

// Holding in the air 150 pixels from the opponent and in its row, the CPU
// lobs at it on a one-in-12 draw, with a ninth of the lob grid drawn after;
// a step further off it throws down at it.
TEST_F(CpuBands, AirHoldLobsAtACloseOpponent)
{
    struct Row {
        float cpuX, opponentDy;
        std::vector<Draw> draws;  // after the gate, the 95 % and the plan
        ActionState state;
        int32_t plan;
    } rows[] = {
        {400.0f, 0.0f, {{12, 0, 0}, {9, 7, 7}}, Action::JumpLob, 7},
        {400.0f, 39.0f, {{12, 0, 0}, {9, 0, 0}}, Action::JumpLob, 0},
        {400.0f, 40.0f, {}, Action::JumpThrow, 1},
        {410.0f, 0.0f, {}, Action::JumpThrow, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.cpuX << " dy " << r.opponentDy);
        place(kLeftSide, 250.0f, 280.0f + r.opponentDy);
        place(kRightSide, r.cpuX, 280.0f);
        cpu().actionState = Action::AirHold;
        cpu().stateFrames = 1;
        cpu().z = -60.0f;
        putDisc(Disc::AirHeld, r.cpuX, 280.0f, -60.0f);
        w.cpu.plan = 0;
        setTicks(Fighter::C, 0);
        std::vector<Draw> draws = {{14, 1, 1}, {100, 0, 94}, {100, 0, 60}};
        draws.insert(draws.end(), r.draws.begin(), r.draws.end());
        seekDraws(draws);
        frame();
        EXPECT_EQ(cpu().actionState, r.state);
        EXPECT_EQ(w.cpu.plan, r.plan);
    }
}

// The ground hold's throw by the plan drawn and the fighters' offsets: a
// high lob up or down the court at a close opponent well off its row, and
// at level 20 a plan of 51..59 too small for that lob throws plainly.
TEST_F(CpuBands, GroundHoldThrowByPlanAndOffsets)
{
    struct Row {
        int level;
        float cpuY, opponentY;
        int planDraw;
        ActionState state;
        int32_t plan;
    } rows[] = {
        {10, 210.0f, 285.0f, 53, Action::HighLob, 1},
        {10, 210.0f, 285.0f, 54, Action::HighLob, 0},
        {20, 280.0f, 280.0f, 53, Action::Throw, 4},
        {20, 280.0f, 280.0f, 54, Action::Throw, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "level " << r.level << " plan " << r.planDraw);
        w.cpu.level = r.level;
        place(kLeftSide, 250.0f, r.opponentY);
        place(kRightSide, 400.0f, r.cpuY);
        cpu().actionState = Action::ReadyToThrow;
        cpu().stateFrames = 5;
        putDisc(Disc::Held, 400.0f, r.cpuY);
        setTicks(Fighter::C, 0);
        seekDraws({{r.level + 4, 0, 0}, {100, r.planDraw, r.planDraw}});
        frame();
        EXPECT_EQ(cpu().actionState, r.state);
        EXPECT_EQ(w.cpu.plan, r.plan);
    }
}

}  // namespace
