// The disc frame: dispatch by phase, event flags, the ring and the score guard.
#include "disc_fixture.h"

using DiscFrameTest = DiscTest;

// The dispatch leaves each listed phase alone: position, timer and box stay as set. The newest
// ring entry still takes the phase, y and timer, so the recording runs whatever the phase is.
TEST_F(DiscFrameTest, SparePhasesStandStillButTheRingRecordsThem) {
    for (int phase : {7, 8, 15, 19, 26, 49, 51, 89, 91, 99, 160, 400}) {
        throwDisc(phase, 200.0f, 250.0f, -30.0f, 5.0f, 3.0f, 2.0f);
        world.disc.timer = 7;
        world.disc.hitBox = {1, 2, 3, 4};
        discFrame();
        EXPECT_EQ(world.disc.x, 200.0f) << phase;
        EXPECT_EQ(world.disc.z, -30.0f) << phase;
        EXPECT_EQ(world.disc.timer, 7) << phase;
        EXPECT_EQ(world.disc.hitBox.right, 3) << phase;
        EXPECT_EQ(world.discAfterimages[0].state, phase);
        EXPECT_EQ(world.discAfterimages[0].y, 250.0f);
        EXPECT_EQ(world.discAfterimages[0].frame, 7);
    }
}

TEST_F(DiscFrameTest, PhaseTwelveOnlyZeroesTheBox) {
    throwDisc(12, 200.0f, 250.0f, -30.0f, 5.0f, 3.0f);
    world.disc.hitBox = {1, 2, 3, 4};
    discFrame();
    EXPECT_EQ(world.disc.x, 200.0f);
    EXPECT_EQ(world.disc.timer, 0);
    EXPECT_EQ(world.disc.hitBox.right, 0);
}

// Entries 0 to 49 hold the main disc. Three frames at vx 2 from x 100 leave 106, 104 and 102,
// newest first, and the value put in entry 49 is shifted out. Entry 50 onward belongs to an extra
// disc and is not touched.
TEST_F(DiscFrameTest, RingShiftsNewestFirstAndDropsTheFiftiethEntry) {
    throwDisc(1, 100.0f, 280.0f, -10.0f, 2.0f, 0.0f);
    world.discAfterimages[49].x = 999.0f;
    world.discAfterimages[50].x = 555.0f;  // extra disc 0's part is not touched
    for (int i = 0; i < 3; ++i) discFrame();
    EXPECT_EQ(world.discAfterimages[0].x, 106.0f);
    EXPECT_EQ(world.discAfterimages[1].x, 104.0f);
    EXPECT_EQ(world.discAfterimages[2].x, 102.0f);
    EXPECT_EQ(world.discAfterimages[0].frame, 3);
    EXPECT_NE(world.discAfterimages[49].x, 999.0f);
    EXPECT_EQ(world.discAfterimages[50].x, 555.0f);
}

// The logic for phase 0 clears PassThrough and sets NoGravity and HideShadow. moveDisc then zeroes
// gravity and vz but keeps the flags. The flags are cleared only when the next logic runs under a
// phase that does not set them, here phase 1.
TEST_F(DiscFrameTest, EventFlagsLiveFromOneDiscFrameToTheNext) {
    world.disc.phase = 0;
    world.disc.events[DiscEvent::PassThrough] = 1;
    world.disc.gravity = 0.7f;
    world.disc.vz = 3.0f;
    world.updateDisc();
    EXPECT_EQ(world.disc.events[DiscEvent::PassThrough], 0);
    EXPECT_EQ(world.disc.events[DiscEvent::NoGravity], 1);
    EXPECT_EQ(world.disc.events[DiscEvent::HideShadow], 1);
    world.moveDisc();
    EXPECT_EQ(world.disc.gravity, 0.0f);
    EXPECT_EQ(world.disc.vz, 0.0f);
    // Still visible after the flight, for the next frame's fighters.
    EXPECT_EQ(world.disc.events[DiscEvent::NoGravity], 1);
    world.disc.phase = 1;
    world.updateDisc();
    EXPECT_EQ(world.disc.events[DiscEvent::NoGravity], 0);
    EXPECT_EQ(world.disc.events[DiscEvent::HideShadow], 0);
}

// moveDisc in phase 23 resets both scores to 0 when either one is above 20. A score of 20 on each
// side is kept, so the limit is strictly greater than 20.
TEST_F(DiscFrameTest, ScoreAboveTwentyOnEitherSideResetsBoth) {
    struct Case {
        int left, right, leftAfter, rightAfter;
    };
    for (const Case& c : {Case{21, 3, 0, 0}, Case{4, 21, 0, 0}, Case{20, 20, 20, 20}, Case{25, 30, 0, 0}}) {
        world.score.points[0] = c.left;
        world.score.points[1] = c.right;
        world.disc.phase = 23;
        world.moveDisc();
        EXPECT_EQ(world.score.points[0], c.leftAfter);
        EXPECT_EQ(world.score.points[1], c.rightAfter);
    }
}
