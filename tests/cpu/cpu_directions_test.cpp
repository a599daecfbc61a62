// The sector table with its variants and the move tails with each fighter's
// speeds.
#include <cmath>

#include "cpu_fixture.h"

namespace {

using CpuDirections = CpuWorld;

// Each sector spans 45 degrees centred on a multiple of 45, and sector 0 wraps across 0. For
// example, 22.4 gives 0, 22.5 gives 1, and 337.5 gives 0 again. Headings below 0 or at 360 and
// above give -1.
TEST_F(CpuDirections, SectorBounds)
{
    struct Row {
        float heading;
        int sector;
    } rows[] = {
        {0.0f, 0},    {22.4f, 0},   {22.5f, 1},   {67.4f, 1},   {67.5f, 2},   {112.5f, 3},  {157.5f, 4},
        {202.5f, 5},  {247.5f, 6},  {292.4f, 6},  {292.5f, 7},  {337.4f, 7},  {337.5f, 0},  {359.9f, 0},
        {-0.01f, -1}, {360.0f, -1}, {400.0f, -1},
    };
    for (const Row& r : rows) EXPECT_EQ(headingSector(r.heading), r.sector) << r.heading;
}

// Each row gives a heading, the CPU's x, the move kind, the table variant and the fallback flag.
// It expects the state that results and the heading snapped to its sector's centre.
TEST_F(CpuDirections, MovesInAHeadingWithTheTableVariants)
{
    struct Row {
        float heading;
        float cpuX;
        MoveKind kind;
        SectorRule rule;
        bool fallback;
        ActionState state;
        // With BackWallCorrection, a heading of 40 at x 523 becomes straight down (90) rather than
        // 45. At x 522.9, a heading of 320 keeps 315, and heading 0 stays DashRight even at x 600.
        float snapped;
    } rows[] = {
        {40.0f, 450.0f, MoveKind::Dash, SectorRule::BackWallCorrection, false, Action::DashDownRight, 45.0f},
        {40.0f, 523.0f, MoveKind::Dash, SectorRule::BackWallCorrection, false, Action::DashDown, 90.0f},
        {320.0f, 523.0f, MoveKind::Dash, SectorRule::BackWallCorrection, false, Action::DashUp, 270.0f},
        {320.0f, 522.9f, MoveKind::Dash, SectorRule::BackWallCorrection, false, Action::DashUpRight, 315.0f},
        {0.0f, 600.0f, MoveKind::Dash, SectorRule::BackWallCorrection, false, Action::DashRight, 0.0f},
        // No straight back: right-going walks lean down or up.
        {10.0f, 450.0f, MoveKind::Walk, SectorRule::NoStraightBack, false, Action::WalkDownRight, 45.0f},
        {350.0f, 450.0f, MoveKind::Walk, SectorRule::NoStraightBack, false, Action::WalkUpRight, 315.0f},
        {10.0f, 450.0f, MoveKind::Walk, SectorRule::Plain, false, Action::WalkRight, 0.0f},
        {100.0f, 450.0f, MoveKind::Jump, SectorRule::Plain, false, Action::JumpDown, 90.0f},
        {190.0f, 450.0f, MoveKind::Walk, SectorRule::NoStraightBack, false, Action::WalkLeft, 180.0f},
        // Outside every sector nothing starts; with fallback the CPU stands still.
        {-10.0f, 450.0f, MoveKind::Walk, SectorRule::Plain, false, Action::WalkUp, -10.0f},
        {360.0f, 450.0f, MoveKind::Dash, SectorRule::Plain, false, Action::WalkUp, 360.0f},
        {-10.0f, 450.0f, MoveKind::Walk, SectorRule::Plain, true, Action::Stand, -10.0f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.heading << " at x " << r.cpuX);
        place(kRightSide, r.cpuX, 280.0f);
        // WalkUp and vx 3 are markers. A row that starts nothing leaves both in place.
        cpu().actionState = Action::WalkUp;
        cpu().vx = 3.0f;
        CpuTurn t(w, kCpuC, kRightSide, 20);
        w.cpu.heading = r.heading;
        t.moveInHeading(r.kind, r.rule, r.fallback);
        EXPECT_EQ(cpu().actionState, r.state);
        EXPECT_FLOAT_EQ(w.cpu.heading, r.snapped);
        // Starting a move leaves vx alone. Only the fallback to Stand zeroes it.
        EXPECT_FLOAT_EQ(cpu().vx, r.fallback && r.state == Action::Stand ? 0.0f : 3.0f);
    }
}

// For each fighter's move set, checks how each tail takes its numbers.
TEST_F(CpuDirections, TailsGiveEachFightersSpeeds)
{
    for (FighterKind kind : {Fighter::J, Fighter::D, Fighter::C}) {
        const CpuMoveSet& m = profileOf(kind).aim.moves;
        SCOPED_TRACE(kind);
        CpuTurn t(w, profileOf(kind), kRightSide, 20);
        // degreeFactor turns a heading in degrees into the angle passed to cos and sin.
        const float f = w.degreeFactor;

        place(kRightSide, 450.0f, 280.0f);
        cpu().stateFrames = 5;
        cpu().vx = 4.0f;
        cpu().actionState = Action::JumpStraight;
        // On a straight jump the tail restarts stateFrames, rises by jumpRise and stops vx.
        ASSERT_TRUE(t.jumpTail());
        EXPECT_EQ(cpu().stateFrames, 0);
        EXPECT_FLOAT_EQ(cpu().vz, m.jumpRise);
        EXPECT_FLOAT_EQ(cpu().vx, 0.0f);

        w.cpu.heading = 135.0f;
        cpu().actionState = Action::JumpDownLeft;
        // A jump with a direction rises by hopRise instead, and moves along heading 135 at
        // hopSpeed.
        ASSERT_TRUE(t.jumpTail());
        EXPECT_FLOAT_EQ(cpu().vz, m.hopRise);
        EXPECT_FLOAT_EQ(cpu().vx, std::cos(135.0f * f) * m.hopSpeed);
        EXPECT_FLOAT_EQ(cpu().vy, std::sin(135.0f * f) * m.hopSpeed);

        cpu().vz = 1.0f;
        cpu().actionState = Action::DashDownLeft;
        // A dash sets its speed along the heading from dashSpeed.
        ASSERT_TRUE(t.dashTail());
        EXPECT_FLOAT_EQ(cpu().vx, std::cos(135.0f * f) * m.dashSpeed);
        EXPECT_FLOAT_EQ(cpu().vz, 1.0f);  // a dash keeps vz

        cpu().stateFrames = 7;
        cpu().actionState = Action::WalkDownLeft;
        // In a walk state both the jump tail and the dash tail decline, so only walkTail applies.
        // It sets walkSpeed along the heading.
        EXPECT_FALSE(t.jumpTail());
        EXPECT_FALSE(t.dashTail());
        t.walkTail();
        EXPECT_FLOAT_EQ(cpu().vy, std::sin(135.0f * f) * m.walkSpeed);
        EXPECT_EQ(cpu().stateFrames, 7);  // a walk keeps its count
    }
}

}  // namespace
