// Fighter D's specials: the ground special throw's aim and its slowed pace,
// the smash's window and its hit-back of the draining rebound by speed.
#include "fighter_d_fixture.h"
#include "fighters/d/fighter_d_states.h"

namespace {

class FighterDSpecials : public FighterDWorld {
protected:
    // Frames of the side's machine and movement, honouring its freeze as the
    // world frame does; returns frames counted until the state leaves `state`.
    int runState(int side, ActionState state, int& releaseFrame)
    {
        int frames = 0;
        releaseFrame = -1;
        while (player(side).actionState == state && frames < 200) {
            ++frames;
            if (world.timers.sideFreezeFrames[side] > 0) {
                --world.timers.sideFreezeFrames[side];
                continue;
            }
            const int phaseBefore = world.disc.phase;
            runFighter(side);
            if (phaseBefore == Disc::Held && world.disc.phase != Disc::Held) releaseFrame = frames;
        }
        return frames;
    }
};

TEST_F(FighterDSpecials, GroundSpecialThrowAimsByTheHeldKeysAndRunsSlowed)
{
    struct Case { bool up, down; float vx, vy; DiscPhase phase; };
    for (const Case& k : {Case{true, false, 22.509f, -26.802f, Disc::DSmashDiagonal},
                          Case{false, true, 22.509f, 26.802f, Disc::DSmashDiagonal},
                          Case{false, false, 35.0f, 0.0f, Disc::DSmashBarrier}}) {
        SetUp();
        holdDisc(0);
        player(0).actionState = ActionD::SpecialThrow;
        keys(0).up = k.up;
        keys(0).down = k.down;
        int release = -1;
        const int frames = runState(0, ActionD::SpecialThrow, release);
        EXPECT_EQ(release, 16);
        EXPECT_EQ(frames, 42);
        EXPECT_EQ(world.disc.phase, k.phase);
        EXPECT_NEAR(world.disc.vx, k.vx, 0.001f);
        EXPECT_NEAR(world.disc.vy, k.vy, 0.001f);
        EXPECT_EQ(world.disc.z, -10.0f);
        EXPECT_EQ(world.disc.knockZ, 14.0f);
        EXPECT_EQ(player(0).actionState, Action::Stand);
        EXPECT_EQ(player(0).timingFactor, 1.0f);
    }
}

TEST_F(FighterDSpecials, AirSpecialThrowDivesAndEndsInTheFall)
{
    holdDisc(0);
    PlayerRecord& p = player(0);
    p.z = -150.0f;
    p.actionState = ActionD::AirSpecialThrow;
    int frames = 0, release = -1;
    while (p.actionState == ActionD::AirSpecialThrow && frames < 60) {
        ++frames;
        if (world.timers.sideFreezeFrames[0] > 0) {
            --world.timers.sideFreezeFrames[0];
            continue;
        }
        const int before = world.disc.phase;
        runMachine(0);
        if (before == Disc::Held && world.disc.phase != Disc::Held) release = frames;
    }
    EXPECT_EQ(release, 15);
    EXPECT_EQ(frames, 27);
    EXPECT_EQ(world.disc.phase, Disc::DDive);
    EXPECT_EQ(world.disc.vx, 24.0f);
    EXPECT_EQ(world.disc.vz, -7.0f);
    EXPECT_EQ(p.actionState, Action::JumpStraight);
    EXPECT_EQ(p.stateFrames, 13);
}

// The dive rises with the speed it started with until its sixth frame turns
// it into the plunge. A count written past that frame from outside (the
// referee's end-of-pose mark) must still bring the fighter down.
TEST_F(FighterDSpecials, ADiveWhoseCountIsWrittenPastItsPlungeStillComesDown)
{
    PlayerRecord& p = player(0);
    p.actionState = ActionD::Dive;
    p.stateFrames = kPoseEndFrames;
    p.z = -60.0f;
    p.vz = 2.0f; // still rising
    int frames = 0;
    while (p.actionState == ActionD::Dive && frames < 10) {
        runFighter(0);
        ++frames;
    }
    EXPECT_EQ(p.actionState, ActionD::Shockwave);
    EXPECT_EQ(frames, 4); // this frame's rise to 62, then 25 a frame
    EXPECT_EQ(p.z, 0.0f);
}

// The smash's box exists in the frames that begin with counter 15-19; a
// draining rebound at speed 100 is stopped, at 101 hit back as the bolt.
TEST_F(FighterDSpecials, SmashWindowAndForeignReboundBySpeed)
{
    struct Case { int32_t counter; DiscPhase phase; float speed; ActionState after; DiscPhase discAfter; };
    for (const Case& k : {Case{14, Disc::Straight, 20.0f, ActionD::Smash, Disc::Straight},
                          Case{15, Disc::Straight, 20.0f, ActionD::SmashFollow, Disc::DSlowingBolt},
                          Case{19, Disc::Straight, 20.0f, ActionD::SmashFollow, Disc::DSlowingBolt},
                          Case{20, Disc::Straight, 20.0f, ActionD::Smash, Disc::Straight},
                          Case{15, Disc::HDrainingRebound, 100.0f, ActionD::SmashFollow, Disc::HDrainingRebound},
                          Case{15, Disc::HDrainingRebound, 101.0f, ActionD::SmashFollow, Disc::DSlowingBolt}}) {
        SetUp();
        PlayerRecord& p = player(0);
        p.actionState = ActionD::Smash;
        p.stateFrames = k.counter;
        flyDiscAt(p.x + 60.0f, p.y, -10.0f, k.phase);
        world.disc.speed = k.speed;
        world.disc.vx = -5.0f;
        runMachine(0);
        EXPECT_EQ(p.actionState, k.after) << k.counter << " " << k.speed;
        EXPECT_EQ(world.disc.phase, k.discAfter) << k.counter << " " << k.speed;
        if (k.discAfter == Disc::DSlowingBolt) {
            EXPECT_EQ(world.disc.vx, 16.0f);
            EXPECT_EQ(world.disc.timer, 10);
            EXPECT_EQ(world.disc.knockX, 26.0f);
        }
        if (k.discAfter == Disc::HDrainingRebound) {
            EXPECT_EQ(world.disc.vx, 0.0f);
            EXPECT_EQ(world.disc.heading, -10.0f);
        }
    }
}

TEST_F(FighterDSpecials, SmashAndShockwaveLeaveADiscThatCannotBeHitBack)
{
    for (ActionState state : {ActionD::Smash, ActionD::Shockwave}) {
        SetUp();
        PlayerRecord& p = player(0);
        p.actionState = state;
        p.stateFrames = state == ActionD::Smash ? 15 : 0;
        flyDiscAt(p.x + 30.0f, p.y, -10.0f, Disc::Straight);
        world.disc.events[DiscEvent::NoDeflect] = 1;
        runMachine(0);
        EXPECT_EQ(p.actionState, state);
        EXPECT_EQ(world.disc.phase, Disc::Straight);
    }
}

TEST_F(FighterDSpecials, ShockwaveThrowsTheDiscUpTowardFighterD)
{
    struct Case { float dx; float vx; };
    for (const Case& k : {Case{0.0f, 0.0f}, Case{100.0f, -1.0f}}) {
        SetUp();
        PlayerRecord& p = player(0);
        p.actionState = ActionD::Shockwave;
        p.stateFrames = 0;
        flyDiscAt(p.x + k.dx, p.y, -10.0f, Disc::Straight);
        runMachine(0);
        EXPECT_EQ(p.actionState, ActionD::ShockwaveFollow);
        EXPECT_EQ(world.disc.phase, Disc::KnockedOffHard);
        EXPECT_FLOAT_EQ(world.disc.vx, k.vx);
        EXPECT_EQ(world.disc.vz, 8.0f);
    }
}

}  // namespace
