// The common play phases: waiting, held, celebrations, grounded, out of play,
// the serve glow and rolling.
#include <vector>

#include "disc_fixture.h"

using PlayPhaseTest = DiscTest;

// Phase 0 counts its timer up by one each frame, but z stays at -10 despite vz 10 and gravity 0.7.
// Each frame it also clears catchable, the box and the CPU's pressForward.
TEST_F(PlayPhaseTest, WaitingDiscCountsButNeitherFallsNorCanBeCaught) {
    throwDisc(0, 320.0f, 494.0f, -10.0f, 0.0f, 0.0f, 10.0f);
    world.disc.gravity = 0.7f;
    world.disc.catchable = 1;
    world.disc.hitBox = {1, 1, 5, 5};
    world.cpu.pressForward = 1;
    for (int i = 0; i < 5; ++i) discFrame();
    EXPECT_EQ(world.disc.timer, 5);
    EXPECT_EQ(world.disc.z, -10.0f);
    EXPECT_EQ(world.disc.catchable, 0);
    EXPECT_EQ(world.disc.hitBox.right, 0);
    EXPECT_EQ(world.disc.events[DiscEvent::HideShadow], 1);
    EXPECT_EQ(world.cpu.pressForward, 0);
}

// Phase 50 holds the timer at 0 from any start, sets catchable and stops vertical motion, so z
// stays at -40.
TEST_F(PlayPhaseTest, AirHeldDiscIsCatchableAndItsTimerStaysZero) {
    throwDisc(50, 200.0f, 250.0f, -40.0f, 0.0f, 0.0f, 4.0f);
    world.disc.timer = 5;
    for (int i = 0; i < 3; ++i) discFrame();
    EXPECT_EQ(world.disc.timer, 0);
    EXPECT_EQ(world.disc.catchable, 1);
    EXPECT_EQ(world.disc.z, -40.0f);
    EXPECT_EQ(world.disc.vz, 0.0f);
}

// In phase 4, confetti is sprayed only on timers whose timer % 3 is 0 or 1, up to 24. Every one of
// those 25 frames also adds one streak. Setting the timer to 9998 tests the hand-back: the first
// frame keeps phase 4, and the second returns the disc to the referee's point in phase 0 with
// timer 0.
TEST_F(PlayPhaseTest, GoalSpraysConfettiUntilTimer24AndReturnsAfter10000Frames) {
    throwDisc(4, 639.0f, 280.0f, -10.0f, 2.0f, 0.0f);
    for (int i = 0; i < 25; ++i) discFrame();
    int confetti = 0;
    for (const EffectSlot& slot : world.confetti) {
        if (!slot.active) continue;
        ++confetti;
        EXPECT_GE(slot.x, 640.0f);
        EXPECT_EQ(slot.angle, 180.0f);
    }
    EXPECT_EQ(confetti, 17);  // timers 0..24 with timer % 3 of 0 or 1
    EXPECT_EQ(activeStreaks(), 25);
    discFrame();
    EXPECT_EQ(activeStreaks(), 25);  // nothing more from timer 25 on

    world.disc.timer = 9998;
    discFrame();
    EXPECT_EQ(world.disc.phase, 4);
    discFrame();
    EXPECT_EQ(world.disc.phase, 0);
    EXPECT_EQ(world.disc.timer, 0);
    EXPECT_EQ(world.disc.x, 320.0f);
    EXPECT_EQ(world.disc.y, 494.0f);
}

// With every confetti slot taken, phase 5 still adds one streak each frame. The streaks sit at x
// 0, the goal end the disc is past, with angles in [-20, 20).
TEST_F(PlayPhaseTest, FullConfettiPoolStillSpraysAStreakEveryFrame) {
    for (EffectSlot& slot : world.confetti) slot.active = 1;
    throwDisc(5, 1.0f, 280.0f, -10.0f, -2.0f, 0.0f);
    for (int i = 0; i < 3; ++i) discFrame();
    EXPECT_EQ(activeStreaks(), 3);
    for (const StreakParticle& streak : world.streaks) {
        if (!streak.active) continue;
        EXPECT_EQ(streak.x, 0.0f);
        EXPECT_GE(streak.angle, -20.0f);
        EXPECT_LT(streak.angle, 20.0f);
    }
}

// z is forced back to 0 each frame, so the only z of 10 seen is the one the flight gives once, in
// the frame that leaves the timer at 2. The box survives only the first frame. After 35 frames the
// phase turns to 23 with timer 0, and the trail is set to length 20, step 2.
TEST_F(PlayPhaseTest, GroundedDiscSignalsOnceThenGoesOutOfPlayWithAnEmptyRing) {
    throwDisc(22, 400.0f, 300.0f, 0.0f, 0.0f, 0.0f);
    std::vector<int> signalFrames, noGravityFrames;
    int frame = 0;
    while (world.disc.phase == 22 && frame < 100) {
        discFrame();
        if (world.disc.z == 10.0f) signalFrames.push_back(frame);
        if (world.disc.events[DiscEvent::NoGravity]) noGravityFrames.push_back(frame);
        if (frame <= 1) {
            EXPECT_EQ(world.disc.hitBox.right != 0, frame == 0);  // zeroed from timer 2
        }
        world.disc.z = 0.0f;  // as the stage logic would, without changing the phase
        ++frame;
    }
    EXPECT_EQ(signalFrames, std::vector<int>{1});  // the flight at timer 2
    ASSERT_FALSE(noGravityFrames.empty());
    EXPECT_EQ(noGravityFrames.front(), 2);  // from the frame that begins at timer 2
    EXPECT_EQ(frame, 35);
    EXPECT_EQ(world.disc.phase, 23);
    EXPECT_EQ(world.disc.timer, 0);
    EXPECT_EQ(world.discTrail.length, 20);
    EXPECT_EQ(world.discTrail.step, 2);
    // Emptied at the end of the logic; the flight then records one entry.
    EXPECT_EQ(world.discAfterimages[0].state, 23);
    EXPECT_EQ(world.discAfterimages[1].y, kEmptyAfterimageY);
    EXPECT_EQ(world.discAfterimages[129].y, kEmptyAfterimageY);
}

// Starting phase 25 at timer 2 carries on the grounded count. After 33 frames the timer reaches 35
// and the phase turns to 23, with one streak for each timer from 2 to 24.
TEST_F(PlayPhaseTest, LandingCelebrationContinuesTheGroundedTimerAndEndsAt35) {
    throwDisc(25, 200.0f, 300.0f, 0.0f, -2.0f, 0.0f);
    world.disc.timer = 2;
    int frames = 0;
    while (world.disc.phase == 25 && frames < 100) {
        discFrame();
        ++frames;
    }
    EXPECT_EQ(frames, 33);
    EXPECT_EQ(world.disc.phase, 23);
    EXPECT_EQ(activeStreaks(), 23);  // timers 2..24
}

// Timer 10000 in phase 23 hands the disc back by the logic alone. It goes to the referee at z -10
// with vz and knockZ of 10 and a random vy between -4 and -1.
TEST_F(PlayPhaseTest, OutOfPlayWithTheHandBackTimerReturnsToTheReferee) {
    throwDisc(23, 500.0f, 300.0f, 0.0f, 1.5f, 0.0f);
    world.disc.gravity = 0.28f;
    world.disc.timer = 10000;
    world.updateDisc();
    const DiscState& d = world.disc;
    EXPECT_EQ(d.phase, 0);
    EXPECT_EQ(d.timer, 0);
    EXPECT_EQ(d.x, 320.0f);
    EXPECT_EQ(d.y, 494.0f);
    EXPECT_EQ(d.z, -10.0f);
    EXPECT_GE(d.vy, -4.0f);
    EXPECT_LE(d.vy, -1.0f);
    EXPECT_EQ(d.vz, 10.0f);
    EXPECT_EQ(d.knockZ, 10.0f);
    EXPECT_EQ(d.vx, 1.5f);  // vx is left as it was
    // The out-of-play flag of this frame still holds the disc in her hands.
    world.moveDisc();
    EXPECT_EQ(d.vz, 0.0f);
    EXPECT_EQ(d.gravity, 0.0f);
    EXPECT_EQ(d.hitBox.right, 0);
}

// The first frame of phase 90 sets catchable, counts the timer to 1 and adds two dots.
TEST_F(PlayPhaseTest, ServeGlowIsCatchableAndSpawnsTwoDotsAFrame) {
    throwDisc(90, 340.0f, 454.0f, -30.0f, 3.0f, -2.0f, 8.0f);
    discFrame();
    EXPECT_EQ(world.disc.catchable, 1);
    EXPECT_EQ(world.disc.timer, 1);
    EXPECT_EQ(activeDots(), 2);
}

// Phase 11 adds 10 dots on every logic frame but puffs only on timer 0 here, not on timer 1. For a
// leftward disc the puffs take flag 0, and the two placed sit 10 apart in y.
TEST_F(PlayPhaseTest, RollingSparksAndDustPuffsOnEveryThirdFrame) {
    throwDisc(11, 300.0f, 280.0f, 0.0f, -1.0f, 0.0f);
    world.updateDisc();
    EXPECT_EQ(activeDots(), 10);
    const SmallEffectSlot* puffs = world.effectPools.smallPool(0);
    // Moving left: flag 0, behind the disc (slots 40-49) and in front (50-59).
    EXPECT_TRUE(puffs[40].active);
    EXPECT_EQ(puffs[40].x, 320.0f);
    EXPECT_EQ(puffs[40].y, 252.0f);
    EXPECT_EQ(puffs[40].flag, 0);
    EXPECT_TRUE(puffs[50].active);
    EXPECT_EQ(puffs[50].y, 262.0f);
    world.updateDisc();  // timer 1: sparks only
    EXPECT_EQ(activeDots(), 20);
    EXPECT_FALSE(puffs[41].active);
}
