// Extra discs: straight decoys fade and expire; the split discs lob, roll,
// pop up at a goal-end wall, lie and vanish.
#include <vector>

#include "disc_fixture.h"

// Every extra disc is stepped in index order, each through its logic and then its flight, so one
// call is one frame for all of them.
class ExtraDiscTest : public DiscTest {
protected:
    void frame() {
        for (int k = 0; k < kExtraDiscCount; ++k) {
            world.updateExtraDisc(k);
            world.moveExtraDisc(k);
        }
    }
    // This marks slot k active and sets only the phase, timer, position and velocity. Alpha,
    // catchable and the ring entries keep their earlier values.
    void launch(int k, int phase, float x, float y, float z, float vx, float vy, float vz) {
        ExtraDisc& e = world.extraDiscs[k];
        e.active = 1;
        e.phase = phase;
        e.timer = 0;
        e.x = x;
        e.y = y;
        e.z = z;
        e.vx = vx;
        e.vy = vy;
        e.vz = vz;
    }
};

// A decoy heading right fades as it goes into the right half: after the first frame x is 323 and
// alpha is 1 - 3/303. It goes inactive on frame 101 with alpha 0, phase 0 and y at the empty mark.
// It scores nothing, starts no goal shake and leaves the main disc's gravity alone.
TEST_F(ExtraDiscTest, DecoyFadesOverTheHalfItFliesIntoAndExpiresWithoutScoring) {
    launch(0, 1, 320.0f, 280.0f, -10.0f, 3.0f, 0.0f, 0.0f);
    world.disc.gravity = 0.7f;
    frame();
    EXPECT_FLOAT_EQ(world.extraDiscs[0].alpha, 1.0f - 3.0f / 303.0f);
    float lastAlpha = world.extraDiscs[0].alpha;
    int frames = 1;
    while (world.extraDiscs[0].active && frames < 200) {
        frame();
        ++frames;
        if (world.extraDiscs[0].active) {
            EXPECT_LT(world.extraDiscs[0].alpha, lastAlpha);
            lastAlpha = world.extraDiscs[0].alpha;
        }
    }
    const ExtraDisc& e = world.extraDiscs[0];
    EXPECT_EQ(frames, 101);  // x reaches 623 on the 101st frame
    EXPECT_EQ(e.phase, 0);
    EXPECT_EQ(e.y, kEmptyAfterimageY);
    EXPECT_EQ(e.alpha, 0.0f);  // invisible at the right limit
    EXPECT_EQ(world.score.points[0], 0);
    EXPECT_EQ(world.stageShakes[StageShakeIndex::RightGoal].framesLeft, -1);
    EXPECT_EQ(world.disc.gravity, 0.7f);
    // Its ring entries empty within 20 frames.
    for (int i = 0; i < 20; ++i) frame();
    // Entries 50 to 69 are disc 0's part of the ring.
    for (int entry = 50; entry < 70; ++entry) EXPECT_EQ(world.discAfterimages[entry].y, kEmptyAfterimageY);
}

// Moving left from x 400, the decoy is still right of the centre after one step, so alpha stays 1.
// From 320 it moves to 316 and fades by 4/303.
TEST_F(ExtraDiscTest, DecoyFlyingLeftIsOpaqueUntilItCrossesTheCentre) {
    launch(1, 1, 400.0f, 280.0f, -10.0f, -4.0f, 0.0f, 0.0f);
    frame();
    EXPECT_EQ(world.extraDiscs[1].alpha, 1.0f);
    launch(1, 1, 320.0f, 280.0f, -10.0f, -4.0f, 0.0f, 0.0f);
    frame();
    EXPECT_FLOAT_EQ(world.extraDiscs[1].alpha, 1.0f - 4.0f / 303.0f);
    // It records into its own part of the ring.
    EXPECT_EQ(world.discAfterimages[70].x, 316.0f);
    EXPECT_EQ(world.discAfterimages[70].state, 1);
}

// From y 145 with vy -6 the decoy passes the top wall. It is put back with vy reversed and its
// timer reset to 0, and it gets the same sound, shake, 30 dots and flash as the main disc.
TEST_F(ExtraDiscTest, DecoyBouncesOffASideWall) {
    launch(2, 1, 300.0f, 145.0f, -10.0f, 2.0f, -6.0f, 0.0f);
    world.extraDiscs[2].timer = 5;
    frame();
    const ExtraDisc& e = world.extraDiscs[2];
    EXPECT_EQ(e.y, 141.0f);  // top + 1
    EXPECT_EQ(e.vy, 6.0f);
    EXPECT_EQ(e.timer, 0);
    EXPECT_EQ(pendingSounds(230), 1);
    EXPECT_EQ(world.stageShakes[StageShakeIndex::TopWall].framesLeft, 10);
    EXPECT_EQ(activeDots(), 30);
    EXPECT_TRUE(world.effectPools.pool(4)[8].active);
}

// Only disc 0's first frame is split, so that catchable can be checked between its logic and its
// flight; disc 1 gets no logic that frame. The loop then records each phase change of disc 0 until
// it goes inactive.
TEST_F(ExtraDiscTest, SplitDiscsLandRollToTheWallsPopUpLieAndVanish) {
    launch(0, 510, 320.0f, 280.0f, -10.0f, 4.0f, 0.0f, 6.0f);
    launch(1, 510, 320.0f, 280.0f, -10.0f, -4.0f, 0.0f, 6.0f);
    world.updateExtraDisc(0);
    EXPECT_EQ(world.extraDiscs[0].catchable, 1);
    world.moveExtraDisc(0);
    world.moveExtraDisc(1);
    std::vector<int> phasesSeen{510};
    int frames = 1;
    while (world.extraDiscs[0].active && frames < 400) {
        frame();
        ++frames;
        if (world.extraDiscs[0].phase != phasesSeen.back()) phasesSeen.push_back(world.extraDiscs[0].phase);
        const ExtraDisc& e = world.extraDiscs[0];
        // On entering 520, the disc is at the right wall with z 0 and vx reversed and scaled, to
        // -2 × 1.1. One extra frame checks how far it rises.
        if (e.phase == 520 && e.timer == 0) {
            EXPECT_EQ(e.x, 622.0f);  // right - 1
            EXPECT_EQ(e.z, 0.0f);
            EXPECT_EQ(e.vx, -2.0f * 1.1f);
            frame();
            ++frames;
            EXPECT_EQ(world.extraDiscs[0].z, -5.0f);  // pops up 5 high
        }
    }
    EXPECT_EQ(phasesSeen, (std::vector<int>{510, 511, 520, 522, 523, 0}));
    // Both halves run the same course, mirrored.
    EXPECT_EQ(world.extraDiscs[1].active, 0);
    EXPECT_EQ(world.disc.phase, 0);
    EXPECT_EQ(world.score.points[0] + world.score.points[1], 0);
}

// From phase 522, disc 3 stays active for 55 frames, which is 35 and then 20.
TEST_F(ExtraDiscTest, LyingSplitDiscVanishesAfter35And20Frames) {
    launch(3, 522, 500.0f, 280.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    int frames = 0;
    while (world.extraDiscs[3].active && frames < 100) {
        frame();
        ++frames;
    }
    EXPECT_EQ(frames, 55);
}

// A split lob is held 1 px inside the court by the first limit it passes
// only; a rolling split disc that meets a side wall stops sliding along y.
TEST_F(ExtraDiscTest, SplitDiscsAreHeldInsideTheCourt) {
    // Each case runs one flight only, at z -50 with no vz, so the x and y after the move show
    // which limit held. In the first case, x is clamped to 18 while y is left at 138, past the top
    // wall. In phase 511, meeting a wall also zeroes vy.
    struct Case { int phase; float x, y, vx, vy; float xAfter, yAfter, vyAfter; };
    const Case cases[] = {
        {510, 20.0f, 143.0f, -5.0f, -5.0f, 18.0f, 138.0f, -5.0f},  // past the left end first: the wall waits
        {510, 300.0f, 143.0f, 0.0f, -5.0f, 300.0f, 141.0f, -5.0f},
        {510, 620.0f, 280.0f, 5.0f, 0.0f, 622.0f, 280.0f, 0.0f},
        {510, 300.0f, 417.0f, 0.0f, 5.0f, 300.0f, 419.0f, 5.0f},
        {511, 300.0f, 143.0f, 0.0f, -5.0f, 300.0f, 141.0f, 0.0f},
        {511, 300.0f, 417.0f, 0.0f, 5.0f, 300.0f, 419.0f, 0.0f},
    };
    for (const Case& c : cases) {
        launch(0, c.phase, c.x, c.y, -50.0f, c.vx, c.vy, 0.0f);
        world.moveExtraDisc(0);
        const ExtraDisc& e = world.extraDiscs[0];
        EXPECT_EQ(e.x, c.xAfter) << c.phase << " " << c.x << "," << c.y;
        EXPECT_EQ(e.y, c.yAfter) << c.phase << " " << c.x << "," << c.y;
        EXPECT_EQ(e.vy, c.vyAfter) << c.phase << " " << c.x << "," << c.y;
    }
}
