/*
 * Checks what happens when a placed fighter comes down or slides: which state a landing leads to
 * by kind, side and state, with its sound, dust effect and screen shake; a jump throw carrying the
 * disc until the release; catch and recovery slides with their puffs; a knock-down flight and
 * floor bounce; the frame a floored fighter gets up on; and the range of the power gauge. Effects
 * are read by kind, 15 for landing dust and 16 for slide puffs, from slots split into a left band
 * and a right band. As in the other movement tests, table cases reset everything and rerun SetUp
 * first.
 */
#include "movement_fixture.h"

namespace {

// One landing case: the state and frame the fighter falls in, the state it must land in, the
// sounds played, and the count and angle of kind-15 dust effects.
struct LandingCase {
    const char* what;
    int kind;
    int side;
    int state;
    int frames;
    int expectedState;
    std::vector<int> expectedSounds;
    int dustCount;
    float dustAngle;
};

// Each case starts just above the ground, falling, so it lands this frame.
const LandingCase kLandingCases[] = {
    {"C jump throw landing before the release holds the disc", kC, 0, 45, 11, 51, {3}, 1, 10.0f},
    {"C jump throw landing after the release", kC, 0, 45, 12, 10, {3}, 1, 10.0f},
    {"J jump throw lands without a sound", kJ, 0, 46, 11, 51, {}, 1, 10.0f},
    {"D air reverse throw", kD, 1, 71, 12, 10, {3}, 1, 10.0f},
    {"J air catch lands with a sound", kJ, 0, 54, 0, 51, {3}, 1, 10.0f},
    {"C air catch lands silently", kC, 1, 54, 0, 51, {}, 1, 10.0f},
    {"jump landing", kJ, 0, 15, 4, 10, {3}, 1, 10.0f},
    {"C air stop lands", kC, 0, 9, 4, 10, {3}, 1, 10.0f},
    {"J has no air stop state", kJ, 0, 20, 4, 20, {}, 0, 0.0f},
    {"refused special falls, no sound", kC, 0, 99, 4, 10, {}, 1, 10.0f},
    {"C right side's fall dust has angle 0", kC, 1, 99, 4, 10, {}, 1, 0.0f},
    {"C special fall has angle 10 on the right", kC, 1, 150, 4, 10, {}, 1, 10.0f},
    {"C 120 jump throw lands silently", kC, 0, 120, 12, 10, {}, 1, 10.0f},
    {"D 101 jump throw lands with a sound", kD, 0, 101, 12, 10, {3}, 1, 10.0f},
};

TEST_F(MovementTest, LandingsByStateFighterAndSide) {
    for (const LandingCase& c : kLandingCases) {
        SCOPED_TRACE(c.what);
        w.resetAll();
        SetUp();
        // The disc phase is set to 14 first, so a landing that hands over the disc, into state 51,
        // shows up as the change to phase 6.
        w.disc.phase = 14;
        PlayerRecord& p = place(c.side, c.kind, c.side == 0 ? 150.0f : 500.0f, 280.0f, c.state, c.frames);
        // Half a unit up with no vertical speed, so the move brings z to 0 whenever a landing
        // happens.
        p.z = -0.5f;
        p.vz = 0;
        move(c.side);
        EXPECT_EQ(p.actionState, c.expectedState);
        EXPECT_EQ(sounds(), c.expectedSounds);
        const int band = c.side == 0 ? 0 : 10;  // kind 15: left slots 0-9, right 10-19
        ASSERT_EQ(activeEffects(15), c.dustCount);
        // A case with no dust did not land, so z is still -0.5.
        if (c.dustCount == 0) {
            EXPECT_FLOAT_EQ(p.z, -0.5f);
            continue;
        }
        EXPECT_TRUE(effectSlot(15, band).active);
        EXPECT_FLOAT_EQ(effectSlot(15, band).angle, c.dustAngle);
        EXPECT_EQ(p.z, 0.0f);
        // Landing into 51 gives the disc to the fighter: phase 6, 10 up, at the fighter's y, with
        // timingFactor set to 1.
        if (c.expectedState == 51) {
            EXPECT_EQ(w.disc.phase, 6);
            EXPECT_FLOAT_EQ(w.disc.z, -10.0f);
            EXPECT_FLOAT_EQ(w.disc.y, p.y);
            EXPECT_FLOAT_EQ(p.timingFactor, 1.0f);
        }
    }
}

// For kD, landing from state 12 also starts a screen shake of amplitude 4 that lasts 4 frames.
TEST_F(MovementTest, FighterDLandingShakesTheScreen) {
    PlayerRecord& p = place(0, kD, 150.0f, 280.0f, 12, 6);
    p.z = -0.5f;
    move(0);
    EXPECT_EQ(p.actionState, 10);
    EXPECT_EQ(w.screenShake.active, 1);
    EXPECT_EQ(w.screenShake.amplitude, 4);
    EXPECT_EQ(w.screenShake.framesLeft, 4);
}

// Up to stateFrames 10 the disc's x follows the fighter, who moves by vx 2 to 152; at 11 the
// fighter goes on to 154 while the disc stays behind.
TEST_F(MovementTest, JumpThrowCarriesTheDiscUntilTheRelease) {
    PlayerRecord& p = place(0, kC, 150.0f, 280.0f, 45, 10);
    p.z = -40.0f;
    p.vx = 2;
    w.disc.x = 0;
    move(0);
    EXPECT_FLOAT_EQ(w.disc.x, 152.0f);
    p.stateFrames = 11;
    move(0);
    EXPECT_FLOAT_EQ(w.disc.x, 152.0f);  // released: the disc no longer follows
    EXPECT_FLOAT_EQ(p.x, 154.0f);
}

// The slide counts stateFrames down from 5, and each frame moves by the velocity times the count
// before it drops: x gains 10, 8, 6, 4 and 2, y gains 5, 4, 3, 2 and 1, and the disc's x stays
// with the fighter.
TEST_F(MovementTest, CatchSlideMovesByItsCountdownAndPuffsOnEvenCounts) {
    PlayerRecord& p = place(0, kC, 100.0f, 280.0f, 52, 5);
    p.vx = 2;
    p.vy = 1;
    const float expectedX[] = {110, 118, 124, 128, 130};
    // Two puffs appear at each even count, 4 and 2, so the running total goes 0, 2, 2, 4, 4.
    const int expectedPuffs[] = {0, 2, 2, 4, 4};
    for (int i = 0; i < 5; ++i) {
        frame(0);
        EXPECT_FLOAT_EQ(p.x, expectedX[i]);
        EXPECT_FLOAT_EQ(w.disc.x, p.x);
        EXPECT_EQ(activeEffects(16), expectedPuffs[i]);
    }
    EXPECT_EQ(p.stateFrames, 0);

    // The first pair, at countdown 4 from (118, 289): each puff draws its
    // jitter, then its angle (draws 41, 18467, 6334, 26500 from seed 1).
    const EffectSlot& first = effectSlot(16, 0);
    // These are the first two left-band slots of kind 16, filled at count 4.
    EXPECT_FLOAT_EQ(first.x, 132.0f);
    EXPECT_FLOAT_EQ(first.y, 289.0f + 6 - 1);
    EXPECT_FLOAT_EQ(first.angle, 107.0f);
    const EffectSlot& second = effectSlot(16, 1);
    EXPECT_FLOAT_EQ(second.x, 108.0f);
    EXPECT_FLOAT_EQ(second.y, 289.0f - 10 + 0);
    EXPECT_FLOAT_EQ(second.angle, 220.0f);
}

// On the right side the puffs go to slots 20 and 21 of kind 16 with their x offsets mirrored, and
// the slide moves by vx times the count, 2 and then 1.
TEST_F(MovementTest, RightRecoverySlideMirrorsItsPuffsAndClampsAtTheBarrier) {
    PlayerRecord& p = place(1, kJ, 375.0f, 280.0f, 53, 2);
    p.vx = -5;  // box left 345: inside, so the slide runs on past the barrier
    frame(1);
    EXPECT_FLOAT_EQ(p.x, 365.0f);
    EXPECT_EQ(activeEffects(16), 2);
    EXPECT_FLOAT_EQ(effectSlot(16, 20).x, 365.0f - 40);  // right band, dx negated
    EXPECT_FLOAT_EQ(effectSlot(16, 21).x, 365.0f + 40);
    frame(1);  // box left 335 < 340
    // The clamp puts x at 370, which is the barrier at 340 plus the 30 the clamp table shows for
    // kJ, and the slide ends with stateFrames 0.
    EXPECT_FLOAT_EQ(p.x, 370.0f);
    EXPECT_EQ(p.stateFrames, 0);
}

// The flight moves x by 4 a frame for 14 frames and then lands in state 61 with sound 7 and one
// dust effect. The loop stops at 100 frames so that a flight that never lands fails the assertion
// instead of hanging.
TEST_F(MovementTest, KnockDownFliesLandsAndBouncesOnTheFloor) {
    PlayerRecord& p = place(0, kC, 150.0f, 280.0f, 60);
    p.heading = 8;
    p.aimAngle = 4;
    p.moveSpeed = 5;
    int frames = 0;
    while (p.actionState == 60 && frames < 100) {
        frame(0);
        ++frames;
    }
    ASSERT_EQ(p.actionState, 61);
    EXPECT_EQ(frames, 14);  // climbs while vz < 5, lands when the sum is back to 0
    EXPECT_FLOAT_EQ(p.x, 150.0f + 14 * 4.0f);
    EXPECT_EQ(sounds(), std::vector<int>{7});
    EXPECT_EQ(activeEffects(15), 1);

    // The bounce holds frame 3 while in the air, then lands on 4.
    p.stateFrames = 3;
    // With stateFrames set to 3 by hand, the bounce stays on that frame while z is below 0, then
    // moves to 4 on touching down and adds a second dust effect.
    frame(0);
    EXPECT_LT(p.z, 0.0f);
    EXPECT_EQ(p.stateFrames, 3);
    while (p.stateFrames == 3) frame(0);
    EXPECT_EQ(p.stateFrames, 4);
    EXPECT_EQ(p.z, 0.0f);
    EXPECT_EQ(activeEffects(15), 2);
}

// Each case starts on the floor in state 61 at frame 10 and then steps stateFrames by hand until
// the fighter gets up into state 10. f - 1 is the last frame set, the one it rose on: 12, 11 and
// 20 for these three sets of heading, aim and speed. Getting up also clears stateFrames and
// heading.
TEST_F(MovementTest, FloorTimeComesFromTheKnockSum) {
    struct Case {
        float heading, aim, speed;
        int getUpFrame;
    };
    const Case cases[] = {{5.0f, -4.2f, 3.5f, 12}, {2.0f, 3.0f, 4.0f, 11}, {-10.0f, 6.0f, 4.5f, 20}};
    for (const Case& c : cases) {
        PlayerRecord& p = place(0, kC, 150.0f, 280.0f, 61, 10);
        p.heading = c.heading;
        p.aimAngle = c.aim;
        p.moveSpeed = c.speed;
        move(0);
        int f = 11;
        for (; f < 40 && p.actionState == 61; ++f) {
            p.stateFrames = f;
            move(0);
        }
        EXPECT_EQ(f - 1, c.getUpFrame);
        EXPECT_EQ(p.actionState, 10);
        EXPECT_EQ(p.stateFrames, 0);
        EXPECT_EQ(p.heading, 0.0f);
    }
}

// In every state tried, the gauge is clamped to 0..100 and gaugeFraction is the clamped value over
// 100, so 130 gives 100 and 1, and -0.1 gives 0.
TEST_F(MovementTest, GaugeIsKeptInZeroToHundredInEveryState) {
    struct Case {
        int state;
        float gauge, expected;
    };
    const Case cases[] = {{0, 130, 100}, {0, -5, 0}, {10, 42, 42}, {60, 100.5f, 100}, {150, -0.1f, 0}};
    for (const Case& c : cases) {
        PlayerRecord& p = place(0, kD, 150.0f, 280.0f, c.state);
        p.powerGauge = c.gauge;
        move(0);
        EXPECT_FLOAT_EQ(p.powerGauge, c.expected);
        EXPECT_FLOAT_EQ(p.gaugeFraction, c.expected / 100);
    }
}

}  // namespace
