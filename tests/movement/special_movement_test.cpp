/*
 * Each test sets a fighter's record with the fixture's place, which also writes its outer box,
 * then calls move for that side one or more times and checks position, speeds, state, frame count,
 * queued sounds and effect pools. Table-driven tests call resetAll and then SetUp before each
 * case, so the random seed and the court start fresh every time. Fighter C's rush, rebound and
 * arc, fighter J's leap, step and disc launch, fighter D's dive, and C's air nudge from held keys
 * are each covered.
 */
#include "movement_fixture.h"
#include "shell/input_manager.h"

namespace {

// In state 100 the first frame moves by the full speed (9, -7 gives 109, 273). Every later frame
// moves by at most 6 on each axis (115, 267).
TEST_F(MovementTest, FighterCRushIsCappedFromTheNextFrame) {
    PlayerRecord& p = place(0, kC, 100.0f, 280.0f, 100);
    p.vx = 9;
    p.vy = -7;
    move(0);
    EXPECT_FLOAT_EQ(p.x, 109.0f);
    EXPECT_FLOAT_EQ(p.y, 273.0f);
    move(0);
    EXPECT_FLOAT_EQ(p.x, 115.0f);
    EXPECT_FLOAT_EQ(p.y, 267.0f);

    // Its rebound is not capped.
    p.actionState = 106;
    // State 106 keeps the -9 that state 100 would have capped at 6.
    p.vx = -9;
    move(0);
    EXPECT_FLOAT_EQ(p.vx, -9.0f);
}

TEST_F(MovementTest, FighterCRushReboundsOffTheBarrier) {
    struct Case {
        int side, state;
        float x, vx;
        int expectedState;
        float expectedX, expectedVx;
    };
    // Each case starts 6 pixels from the barrier with stateFrames 9. It ends 5 short of where the
    // full step would land, with its speed reversed at 30. Any rebound ends with stateFrames 0, a
    // 10-frame stage shake and sound 230.
    const Case cases[] = {
        {0, 100, 270.0f, 6.0f, 106, 275.0f, -30.0f},
        {0, 106, 270.0f, 6.0f, 107, 275.0f, -30.0f},  // a rebound that hits again stays 107
        {0, 101, 270.0f, 6.0f, 107, 275.0f, -30.0f},
        {1, 100, 370.0f, -6.0f, 106, 365.0f, 30.0f},
    };
    for (const Case& c : cases) {
        w.resetAll();
        SetUp();
        PlayerRecord& p = place(c.side, kC, c.x, 280.0f, c.state, 9);
        p.vx = c.vx;
        move(c.side);
        EXPECT_EQ(p.actionState, c.expectedState);
        EXPECT_FLOAT_EQ(p.x, c.expectedX);
        EXPECT_FLOAT_EQ(p.vx, c.expectedVx);
        EXPECT_EQ(p.stateFrames, 0);
        EXPECT_EQ(w.stageShakes[0].framesLeft, 10);
        EXPECT_EQ(sounds(), std::vector<int>{230});
    }
}

TEST_F(MovementTest, FighterCRushHoldsAtTheBackLineWithoutRebound) {
    // From 45, a step of -6 would reach 39, but it stops at 42, stays in state 100 and plays no
    // sound.
    PlayerRecord& p = place(0, kC, 45.0f, 280.0f, 100);
    p.vx = -6;
    move(0);
    EXPECT_FLOAT_EQ(p.x, 42.0f);
    EXPECT_EQ(p.actionState, 100);
    EXPECT_TRUE(sounds().empty());
}

TEST_F(MovementTest, FighterCArcClimbsSlowlyAndFallsAtOneAFrame) {
    PlayerRecord& p = place(0, kC, 100.0f, 280.0f, 110);
    p.vz = 3;
    // z drops by each climb in turn. Starting from vz 3, the climb is 3 - 0.56 = 2.44 and shrinks
    // by 0.56 each frame, until the fall is held at one a frame.
    const float climbs[] = {2.44f, 1.88f, 1.32f, 0.76f, 0.2f, -0.36f, -1.0f, -1.0f};
    float z = 0;
    for (float climb : climbs) {
        move(0);
        z -= climb;
        EXPECT_NEAR(p.z, z, 1e-5);
    }
    int frames = 0;
    while (p.actionState == 110 && frames++ < 20) move(0);
    EXPECT_EQ(p.actionState, 100);
    EXPECT_EQ(p.z, 0.0f);
    // Landing puts state 100 and z 0 and starts one effect in pool 15 at angle 50.
    EXPECT_EQ(activeEffects(15), 1);
    EXPECT_FLOAT_EQ(effectSlot(15, 0).angle, 50.0f);
}

TEST_F(MovementTest, FighterJLeapStartsOneFrameLaterOnTheRight) {
    struct Case {
        int side, frames;
        bool leaps;
    };
    // The left side leaps on stateFrames 7 and the right side on 8. A leap starts at z -9.3.
    const Case cases[] = {{0, 7, true}, {0, 8, false}, {1, 7, false}, {1, 8, true}};
    for (const Case& c : cases) {
        w.resetAll();
        SetUp();
        PlayerRecord& p = place(c.side, kJ, c.side == 0 ? 150.0f : 500.0f, 280.0f, 110, c.frames);
        move(c.side);
        if (c.leaps) {
            EXPECT_EQ(p.actionState, 110);
            EXPECT_FLOAT_EQ(p.z, -9.3f);
        } else {
            // Still on the ground: the fall rule lands it at once.
            EXPECT_EQ(p.actionState, 10);
            EXPECT_TRUE(sounds().empty());
        }
    }
}

TEST_F(MovementTest, FighterJStepInIsHeldAtTheBackLineOnlyOnTheRight) {
    // Frame 0 steps back by 1; both boxes start one pixel past the back line.
    PlayerRecord& left = place(0, kJ, 46.5f, 280.0f, 100, 0);
    move(0);
    EXPECT_FLOAT_EQ(left.x, 45.5f);  // the left side tests only the barrier edge

    PlayerRecord& right = place(1, kJ, 594.5f, 280.0f, 100, 0);
    move(1);
    // The right side ends at 593, not 593.5.
    EXPECT_FLOAT_EQ(right.x, 593.0f);

    // Frames 6 and 7 stride 25; the left barrier test is inclusive.
    PlayerRecord& strider = place(0, kJ, 265.0f, 280.0f, 100, 6);
    move(0);
    EXPECT_FLOAT_EQ(strider.x, 290.0f);
    strider = place(0, kJ, 270.0f, 280.0f, 100, 7);
    move(0);
    EXPECT_FLOAT_EQ(strider.x, 270.0f);
}

TEST_F(MovementTest, FighterJDiscLaunchKnocksHigherOnTheRight) {
    for (int side = 0; side < 2; ++side) {
        w.resetAll();
        SetUp();
        // A fighter C opponent stands on the other side.
        place(1 - side, kC, side == 0 ? 500.0f : 150.0f, 280.0f, 0);
        PlayerRecord& p = place(side, kJ, side == 0 ? 150.0f : 500.0f, 280.0f, 142, 6);
        p.timingFactor = 1.0f;
        move(side);
        const float dir = side == 0 ? 1.0f : -1.0f;
        EXPECT_EQ(w.timers.hitStopFrames, 30);
        EXPECT_EQ(w.disc.phase, 101);
        EXPECT_FLOAT_EQ(w.disc.x, p.x - dir + 30 * dir);  // placed before the frame's step of 1
        EXPECT_EQ(w.discAfterimages[129].y, -1000.0f);
        EXPECT_EQ(w.discTrail.length, 20);
        EXPECT_EQ(w.screenShake.amplitude, 60);
        // On stateFrames 7 the disc is sent off. Its speed squared is 36 on both sides, and only
        // knockZ differs between them.
        p.stateFrames = 7;
        move(side);
        EXPECT_FLOAT_EQ(w.disc.knockZ, side == 0 ? 20.0f : 30.0f);
        EXPECT_NEAR(w.disc.vx * w.disc.vx + w.disc.vy * w.disc.vy, 36.0f, 1e-3);  // speed 5 + 1
        EXPECT_EQ(w.disc.vx > 0, side == 0);
    }
}

TEST_F(MovementTest, FighterDDiveImpact) {
    PlayerRecord& p = place(0, kD, 150.0f, 280.0f, 120, 7);
    p.z = -20.0f;
    p.vz = -25.0f;
    move(0);
    EXPECT_EQ(p.actionState, 121);
    EXPECT_EQ(p.stateFrames, 0);
    EXPECT_EQ(p.z, 0.0f);
    EXPECT_EQ(sounds(), std::vector<int>{112});
    EXPECT_EQ(w.screenShake.active, 1);
    EXPECT_EQ(w.screenShake.amplitude, 20);
    EXPECT_EQ(w.screenShake.framesLeft, 10);
    int streaks = 0, rubble = 0;
    for (const StreakParticle& s : w.streaks) streaks += s.active;
    for (const RubbleChunk& r : w.rubble) rubble += r.active;
    EXPECT_EQ(streaks, 20);
    EXPECT_EQ(rubble, 10);
    EXPECT_EQ(activeEffects(15), 2);
    EXPECT_EQ(activeEffects(21), 1);
    EXPECT_EQ(activeEffects(38), 1);
    // Draw order: every streak's angle then speed, then each chunk's draws.
    setGameRandomState(1);
    const int angle = gameRand() % 360;
    const int speed = gameRand() % 20;
    EXPECT_FLOAT_EQ(w.streaks[0].angle, static_cast<float>(angle));
    EXPECT_FLOAT_EQ(w.streaks[0].speed, static_cast<float>(speed));
    for (int i = 2; i < 40; ++i) gameRand();
    EXPECT_EQ(w.rubble[0].chunkKind, gameRand() % 6);
}

TEST_F(MovementTest, FighterDDiveWithAFullRubblePoolStillLands) {
    // Every chunk is already active with counter 77. The landing still happens and leaves chunk 0
    // as it was.
    for (RubbleChunk& r : w.rubble) {
        r.active = 1;
        r.counter = 77;
    }
    PlayerRecord& p = place(1, kD, 500.0f, 280.0f, 120, 7);
    p.z = -5.0f;
    p.vz = -25.0f;
    move(1);
    EXPECT_EQ(p.actionState, 121);
    EXPECT_EQ(sounds(), std::vector<int>{112});
    EXPECT_EQ(w.screenShake.amplitude, 20);
    EXPECT_EQ(w.rubble[0].counter, 77);
    EXPECT_EQ(activeEffects(38), 1);
    EXPECT_TRUE(effectSlot(38, 3).active);  // the right band
}

TEST_F(MovementTest, FighterDDivePlungesFromFrameSix) {
    PlayerRecord& p = place(0, kD, 150.0f, 280.0f, 120, 6);
    p.z = -100.0f;
    p.vz = 2.0f;
    // z falls by vz each frame. From -100 with vz 2 it reaches -102, and vz becomes -25 for the
    // next frame.
    move(0);
    EXPECT_FLOAT_EQ(p.z, -102.0f);  // this frame still rises
    EXPECT_FLOAT_EQ(p.vz, -25.0f);
    p.stateFrames = 7;
    move(0);
    // -102 - (-25) gives -77.
    EXPECT_FLOAT_EQ(p.z, -77.0f);
}

}  // namespace

namespace {

// Fighter C's air nudge reads the record of the side it moves, unmirrored.
TEST_F(MovementTest, FighterCAirNudgeFollowsTheSidesOwnKeys) {
    InputManager input(nullptr);
    // The manager is a local, so the world's pointer to it is set back to nullptr before the test
    // ends.
    w.setInputManager(&input);
    // Side 0 holds left, and side 1 holds right and up. Each held key moves a fighter C in the air
    // by 1.5 a frame.
    input.record(0)->left = 1;
    input.record(1)->right = 1;
    input.record(1)->up = 1;
    PlayerRecord& left = place(0, kC, 150.0f, 280.0f, 12, 3);
    left.z = -50.0f;
    move(0);
    EXPECT_FLOAT_EQ(left.x, 148.5f);
    EXPECT_FLOAT_EQ(left.y, 280.0f);
    PlayerRecord& right = place(1, kC, 500.0f, 280.0f, 12, 3);
    right.z = -50.0f;
    move(1);
    EXPECT_FLOAT_EQ(right.x, 501.5f);  // right is right on both sides
    EXPECT_FLOAT_EQ(right.y, 278.5f);

    // Fighter D does not steer in the air.
    PlayerRecord& d = place(1, kD, 500.0f, 280.0f, 12, 3);
    d.z = -50.0f;
    move(1);
    EXPECT_FLOAT_EQ(d.x, 500.0f);
    w.setInputManager(nullptr);
}

}  // namespace
