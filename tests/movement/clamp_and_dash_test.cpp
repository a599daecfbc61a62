/*
 * Checks the per-frame movement of one placed fighter: how its position is pushed back inside its
 * half of the court by state, kind and side; how a walk and a dash advance; and when a dash
 * crashes into an edge, changing state, playing sound 230 and shaking part of the stage. The tests
 * place a fighter with place, run one movement step with move or a whole frame with frame, and
 * read back positions, sounds and the stage shake counters. Before each case, the table tests
 * reset everything and call SetUp again so that nothing carries over from the case before.
 */
#include "movement_fixture.h"

namespace {

// One clamp case: the fighter's kind, its side (0 left, 1 right), its action state and state
// frame, where it starts, and where it must be after one move.
struct ClampCase {
    const char* what;
    int kind;
    int side;
    int state;
    int frames;
    float x, y;
    float expectedX, expectedY;
};

// Box tests see the truncated outer box, centre tests the position itself, so
// the two differ just inside an edge; the family table decides which a state
// uses and whether its box tests are strict or inclusive. A box with an edge
// exactly on a limit and the position half a pixel inside it shows the
// difference: an inclusive test puts the fighter back on the edge, a strict
// one leaves it. Court: left 17, barrier edges 300 / 340, right 623, walls
// 140 / 420.
const ClampCase kClampCases[] = {
    {"standing on the edge is not moved", kC, 0, 0, 0, 42.0f, 280.0f, 42.0f, 280.0f},
    {"standing a little past the edge is put back", kC, 0, 0, 0, 41.9f, 280.0f, 42.0f, 280.0f},
    {"strict test leaves an edge on the limit", kC, 0, 0, 0, 42.5f, 280.0f, 42.5f, 280.0f},
    {"crashed state tests inclusively", kC, 0, 30, 0, 42.5f, 280.0f, 42.0f, 280.0f},
    {"standing past the barrier edge", kC, 0, 0, 0, 290.0f, 280.0f, 275.0f, 280.0f},
    {"right side standing past its barrier edge", kC, 1, 0, 0, 350.0f, 280.0f, 365.0f, 280.0f},
    {"J left throw uses the box", kJ, 0, 40, 0, 270.5f, 280.0f, 270.5f, 280.0f},
    {"J right throw uses the centre", kJ, 1, 40, 0, 593.5f, 280.0f, 593.0f, 280.0f},
    {"D left throw uses the centre", kD, 0, 40, 0, 265.5f, 280.0f, 265.0f, 280.0f},
    {"D left wind-up uses the box", kD, 0, 51, 0, 265.5f, 280.0f, 265.5f, 280.0f},
    {"J right wind-up uses the centre", kJ, 1, 51, 0, 593.5f, 280.0f, 593.0f, 280.0f},
    {"D deflect uses the centre", kD, 1, 50, 0, 588.5f, 280.0f, 588.0f, 280.0f},
    {"a state without a rule is not clamped", kC, 0, 10, 0, 5.0f, 280.0f, 5.0f, 280.0f},
    {"C left floor bounce: inclusive", kC, 0, 61, 3, 42.5f, 165.5f, 42.0f, 165.0f},
    {"C right floor bounce: strict", kC, 1, 61, 3, 365.5f, 165.5f, 365.5f, 165.5f},
    {"J right floor bounce: x strict, y inclusive", kJ, 1, 61, 3, 370.5f, 170.5f, 370.5f, 170.0f},
    {"D right floor bounce: x strict, y inclusive", kD, 1, 61, 3, 375.5f, 175.5f, 375.5f, 175.0f},
    {"J left floor bounce: inclusive", kJ, 0, 61, 3, 47.5f, 170.5f, 47.0f, 170.0f},
    {"C left recovery slide: inclusive", kC, 0, 53, 1, 42.5f, 165.5f, 42.0f, 165.0f},
    {"C right recovery slide: strict", kC, 1, 53, 1, 365.5f, 165.5f, 365.5f, 165.5f},
    {"C left air catch: inclusive", kC, 0, 54, 0, 42.5f, 165.5f, 42.0f, 165.0f},
    {"C right air catch: strict", kC, 1, 54, 0, 598.5f, 395.5f, 598.5f, 395.5f},
    {"C right jump throw: strict", kC, 1, 45, 3, 365.5f, 280.0f, 365.5f, 280.0f},
    {"J right jump throw: inclusive", kJ, 1, 45, 3, 593.5f, 280.0f, 593.0f, 280.0f},
    {"C left catch slide: strict on both sides", kC, 0, 49, 1, 42.5f, 165.5f, 42.5f, 165.5f},
};

// The expected positions put the limits 25, 30 and 35 from the position for kC, kJ and kD (42 = 17
// + 25, 593 = 623 - 30, 265 = 300 - 35). So at 42.5 the truncated box edge of 17 lies on the left
// limit, which an inclusive test moves back to 42 and a strict one leaves alone.
TEST_F(MovementTest, CourtClampByStateFighterAndSide) {
    for (const ClampCase& c : kClampCases) {
        SCOPED_TRACE(c.what);
        w.resetAll();
        SetUp();
        PlayerRecord& p = place(c.side, c.kind, c.x, c.y, c.state, c.frames);
        // Negative z is height above the ground in these tests, so every clamp case moves a
        // fighter 50 up in the air.
        p.z = -50.0f;
        move(c.side);
        EXPECT_FLOAT_EQ(p.x, c.expectedX);
        EXPECT_FLOAT_EQ(p.y, c.expectedY);
    }
}

// The walk applies its velocity once, from (270, 150) to (280, 130), and then clamps the centre to
// 300 - 25 and 140 + 25, the same limits the box tests give kC.
TEST_F(MovementTest, WalkMovesThenClampsByCentre) {
    PlayerRecord& p = place(0, kC, 270.0f, 150.0f, 3);
    p.vx = 10;
    p.vy = -20;
    move(0);
    EXPECT_FLOAT_EQ(p.x, 275.0f);  // 280 + 25 > 300
    EXPECT_FLOAT_EQ(p.y, 165.0f);  // 130 - 25 < 140
}

// In state 23 at stateFrames 0 and 1 the fighter neither moves nor loses speed. From frame 2 on,
// the speed is multiplied by 0.88 first and then added: frame 2 gives vx 8.8 and x 158.8, and
// frame 3 gives vx 7.744 and x 166.544.
TEST_F(MovementTest, DashStandsStillForTwoFramesThenSlowsByItsFriction) {
    PlayerRecord& p = place(0, kC, 150.0f, 280.0f, 23);
    p.vx = 10;
    p.vy = 0;
    for (int f = 0; f < 2; ++f) {
        p.stateFrames = f;
        frame(0);
        EXPECT_FLOAT_EQ(p.x, 150.0f);
        EXPECT_FLOAT_EQ(p.vx, 10.0f);
    }
    float expectedX = 150.0f;
    float expectedVx = 10.0f;
    for (int f = 2; f < 5; ++f) {
        p.stateFrames = f;
        frame(0);
        expectedVx *= 0.88f;
        expectedX += expectedVx;
        EXPECT_FLOAT_EQ(p.vx, expectedVx);
        EXPECT_FLOAT_EQ(p.x, expectedX);
    }
    // The dash stops near x 173.36, far from every edge, so it does not crash and keeps its state.
    EXPECT_EQ(p.actionState, 23);
}

// One crash case: the dash's state and frame, where it starts, and what one move must leave
// behind, namely the new state, the number of 230 sounds played, and the frames left on the three
// stage shakes.
struct CrashCase {
    const char* what;
    int kind;
    int side;
    int state;
    int frames;
    float x, y;
    int expectedState;
    int crashSounds;
    int barrierShake, topShake, bottomShake;
};

// Court x: left half 17..300, right half 340..623; y 140..420.
const CrashCase kCrashCases[] = {
    {"left dash into the back line", kC, 0, 21, 5, 40.0f, 280.0f, 30, 1, 0, 0, 0},
    {"left dash into the barrier edge", kC, 0, 22, 5, 280.0f, 280.0f, 31, 1, 10, 0, 0},
    {"left dash into the top wall", kC, 0, 23, 5, 150.0f, 160.0f, 32, 1, 0, 10, 0},
    {"left dash into the bottom wall", kJ, 0, 24, 5, 150.0f, 395.0f, 33, 1, 0, 0, 10},
    {"left dash away from an edge it is past takes no crash and skips the walls", kC, 0, 23, 5, 40.0f, 160.0f,
     23, 0, 0, 0, 0},
    {"left corner: the x edge ends the chain", kC, 0, 21, 5, 40.0f, 160.0f, 30, 1, 0, 0, 0},
    {"no crash after frame 10", kC, 0, 21, 11, 40.0f, 280.0f, 21, 0, 0, 0, 0},
    {"crash on frame 10", kD, 0, 21, 10, 50.0f, 280.0f, 30, 1, 0, 0, 0},
    {"right dash into the barrier edge", kC, 1, 21, 5, 360.0f, 280.0f, 30, 1, 10, 0, 0},
    {"right dash into the back line", kC, 1, 22, 5, 610.0f, 280.0f, 31, 1, 0, 0, 0},
    {"right barrier corner at the top crashes twice, the wall winning", kC, 1, 21, 5, 360.0f, 160.0f, 32, 2,
     10, 10, 0},
    {"right side away from its x edge still tests the walls", kD, 1, 22, 5, 370.0f, 400.0f, 33, 1, 0, 0, 10},
};

// In the table, a dash in state 21 or 22 that crashes on an x edge goes to that state plus 9, a
// top wall gives 32 and a bottom wall 33, and crashes happen only up to stateFrames 10. On the
// left, being past an x edge ends the tests whether or not it crashes; on the right the walls are
// tested after the x edge too, so the top corner crashes twice and the wall's 32 wins.
TEST_F(MovementTest, DashCrashesIntoTheEdgesOfItsHalf) {
    for (const CrashCase& c : kCrashCases) {
        SCOPED_TRACE(c.what);
        w.resetAll();
        SetUp();
        PlayerRecord& p = place(c.side, c.kind, c.x, c.y, c.state, c.frames);
        move(c.side);
        EXPECT_EQ(p.actionState, c.expectedState);
        // One sound 230 is expected per crash, so the corner case that crashes twice expects two.
        EXPECT_EQ(sounds(), std::vector<int>(c.crashSounds, 230));
        // A crash restarts the state, so stateFrames goes back to 0.
        if (c.crashSounds > 0) {
            EXPECT_EQ(p.stateFrames, 0);
        }
        // Slots 0, 1 and 2 hold the barrier, top wall and bottom wall shakes; a back line crash
        // starts none, and a barrier or wall crash starts 10 frames.
        EXPECT_EQ(w.stageShakes[0].framesLeft, c.barrierShake);
        EXPECT_EQ(w.stageShakes[1].framesLeft, c.topShake);
        EXPECT_EQ(w.stageShakes[2].framesLeft, c.bottomShake);
    }
}

// The corner crash at the right barrier's top puts the centre on both edges, 340 + 25 and 140 +
// 25.
TEST_F(MovementTest, CrashPutsTheFighterOnTheEdge) {
    PlayerRecord& p = place(1, kC, 360.0f, 160.0f, 21, 5);
    move(1);
    EXPECT_FLOAT_EQ(p.x, 365.0f);
    EXPECT_FLOAT_EQ(p.y, 165.0f);
}

}  // namespace
