// Fighter D's supers: the meteor's length and its drop point by the held
// keys on either side, and the air super throw's double count and aim.
#include "fighter_d_fixture.h"
#include "fighters/d/fighter_d_states.h"

namespace {

using FighterDSupers = FighterDWorld;

// The meteor starts from a held disc, and the machine is stepped until the fighter lands. No
// freeze frames are skipped here, so every machine call counts as one of the 196 frames.
TEST_F(FighterDSupers, MeteorLasts196CountedFramesAndHoldsTheDiscOutOfSight)
{
    holdDisc(0);
    PlayerRecord& p = player(0);
    p.actionState = ActionD::Meteor;
    int frames = 0;
    while (p.actionState != Action::Landing && frames < 400) {
        const ActionState before = p.actionState;
        // The disc is given a visible height before each step. The check below then proves that
        // the charge frame itself writes -1000, rather than leaving an old value.
        world.disc.z = -300.0f;  // wherever the disc's phase would put it
        runMachine(0);
        ++frames;
        // `before` is read ahead of the step, so the check covers every frame that began in the
        // charge, including the frame that leaves it.
        if (before == ActionD::MeteorCharge) {
            EXPECT_EQ(world.disc.z, -1000.0f);
        }
    }
    EXPECT_EQ(frames, 196);
    EXPECT_EQ(world.timers.hitStopFrames, 40);
    EXPECT_EQ(world.cutIns[0].active, 1);
    EXPECT_EQ(world.disc.phase, Disc::DMeteor);
    EXPECT_EQ(world.disc.vz, -40.0f);
    EXPECT_EQ(world.disc.knockZ, 30.0f);
}

// Side 0's x spans 350 to 613, and with no sideways key it lands on the middle, (350 + 613) / 2 =
// 481.5. Side 1 mirrors this with 27 to 290 and 158.5. Up gives y 150, down 410 and neither 280.
// The second row holds up and down together and still gets 150.
TEST_F(FighterDSupers, MeteorDropPointFollowsTheKeysOnEitherSide)
{
    struct Case { int side; bool up, down, left, right; float x, y; };
    for (const Case& k : {Case{0, true, false, true, false, 350.0f, 150.0f},
                          Case{0, true, true, false, true, 613.0f, 150.0f},
                          Case{0, false, true, false, false, 481.5f, 410.0f},
                          Case{0, false, false, false, false, 481.5f, 280.0f},
                          Case{1, false, false, false, true, 290.0f, 280.0f},
                          Case{1, false, false, true, false, 27.0f, 280.0f},
                          Case{1, false, false, false, false, 158.5f, 280.0f}}) {
        SetUp();
        PlayerRecord& p = player(k.side);
        p.actionState = ActionD::MeteorStrike;
        // Counter 6 starts the strike where a single machine call places the disc.
        p.stateFrames = 6;
        InputRecord& in = keys(k.side);
        in.up = k.up;
        in.down = k.down;
        in.left = k.left;
        in.right = k.right;
        runMachine(k.side);
        EXPECT_EQ(world.disc.x, k.x) << k.side << k.up << k.down << k.left << k.right;
        EXPECT_EQ(world.disc.y, k.y) << k.side << k.up << k.down << k.left << k.right;
        EXPECT_EQ(world.disc.z, -1000.0f);
        EXPECT_EQ(world.disc.phase, Disc::DMeteor);
    }
}

TEST_F(FighterDSupers, AirSuperCountsTwiceAFrameAndReleasesInItsSixthFrame)
{
    struct Case { int side; float x; float knockSpeed; float vx; };
    // Each vx is the gap to the aim over 10. Side 0 gives (340 + 113.2 - 160) / 10 = 29.32, and
    // side 1 gives (6.8 + 180 - 480) / 10 = -29.32.
    for (const Case& k : {Case{0, 160.0f, 0.0f, (340.0f + 283.0f * 0.4f - 160.0f) / 10.0f},
                          Case{1, 480.0f, 1.0f, (0.4f * 17.0f + 0.6f * 300.0f - 480.0f) / 10.0f}}) {
        SetUp();
        holdDisc(k.side);
        PlayerRecord& p = player(k.side);
        p.z = -90.0f;
        p.actionState = ActionD::AirSuperThrow;
        int frames = 0, release = -1;
        while (p.actionState == ActionD::AirSuperThrow && frames < 40) {
            const int before = world.disc.phase;
            runMachine(k.side);
            // Frames are counted after the step, so release 6 means the disc left Held during the
            // sixth call.
            ++frames;
            if (before == Disc::Held && world.disc.phase != Disc::Held) release = frames;
        }
        EXPECT_EQ(release, 6);
        EXPECT_EQ(frames, 12);
        EXPECT_EQ(world.disc.phase, Disc::DLeapSmash);
        EXPECT_EQ(world.disc.knockSpeed, k.knockSpeed);
        EXPECT_NEAR(world.disc.vx, k.vx, 0.001f);
        EXPECT_EQ(world.disc.vz, -10.0f);
        EXPECT_EQ(world.timers.sideFreezeFrames[1 - k.side], 15);
        EXPECT_EQ(world.timers.hitStopFrames, 35);
        EXPECT_EQ(p.actionState, Action::JumpStraight);
    }
}

}  // namespace
