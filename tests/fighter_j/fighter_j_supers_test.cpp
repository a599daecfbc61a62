// Fighter J's supers: the cut-in start, the ground super's catch, charge and
// smash, and the air super's slam, on both sides and for the CPU copy.
#include <cmath>

#include "effects/effect_kind.h"
#include "fighter_j_fixture.h"
#include "fighters/j/fighter_j_states.h"

// Fixture for the supers. Its runCpu drives the right side's CPU copy for one frame.
class FighterJSupers : public FighterJWorld {
protected:
    void enter(int side, ActionState state, int32_t frames)
    {
        player(side).actionState = state;
        player(side).stateFrames = frames;
    }
    // Runs one frame for side 1: first the CPU state update, then the right-side movement.
    void runCpu()
    {
        world.updateFighterJCpu(1);
        world.moveFighterJRight(1);
    }
};

TEST_F(FighterJSupers, CutInStartsTheSuperAndFreezesTheOthers)
{
    struct Case {
        int side;
        ActionState state;
        int hitStop, freeze, delay;
        int voice;
        float cutInX;
    };
    // The ground super sets 35 hit stop, freezes the opponent for 10 and delays the disc by 10.
    // The air super sets 30, 15 and 20. The cut-in sits at x -120 for the left side and 760 for
    // the right.
    const Case cases[] = {
        {0, ActionJ::GroundSuper, 35, 10, 10, Sound::VoiceJGroundSuper, -120.0f},
        {1, ActionJ::GroundSuper, 35, 10, 10, Sound::VoiceJGroundSuper, 760.0f},
        {0, ActionJ::AirSuper, 30, 15, 20, Sound::VoiceJAirSuper, -120.0f},
    };
    for (const Case& k : cases) {
        SetUp();
        enter(k.side, k.state, 0);
        // The air super is entered airborne, 30 up and still moving.
        if (k.state == ActionJ::AirSuper) {
            player(k.side).z = -30.0f;
            player(k.side).vz = 7.0f;
        }
        // Zeroed so the check below proves that the cut-in writes the delay.
        world.timers.discDelayFrames = 0;
        runFighter(k.side);
        EXPECT_EQ(world.timers.hitStopFrames, 0);  // frame 0: nothing yet
        runFighter(k.side);
        EXPECT_EQ(world.timers.hitStopFrames, k.hitStop);
        // 1 - side indexes the opponent. The super's own side is left unfrozen.
        EXPECT_EQ(world.timers.sideFreezeFrames[1 - k.side], k.freeze);
        EXPECT_EQ(world.timers.sideFreezeFrames[k.side], 0);
        EXPECT_EQ(world.timers.discDelayFrames, k.delay);
        const CutInSlot& cut = world.cutIns[k.side];
        EXPECT_EQ(cut.active, 1);
        EXPECT_EQ(cut.x, k.cutInX);
        EXPECT_EQ(cut.y, 330.0f);
        // The start sound must come before the voice.
        EXPECT_EQ(takeSounds(), (std::vector<int>{Sound::SuperStart, k.voice}));
    }
}

TEST_F(FighterJSupers, GroundSuperKicksTheCaughtDiscUp)
{
    for (int side : {0, 1}) {
        SetUp();
        PlayerRecord& p = player(side);
        enter(side, ActionJ::GroundSuper, 12);
        const float s = side == 0 ? 1.0f : -1.0f;
        // The disc is 40 in front at height 30, and its timer is set so the catch can be shown to
        // keep it.
        flyDiscAt(p.x + s * 40.0f, p.y, -30.0f, Disc::Straight);
        world.disc.timer = 17;
        runMachine(side);
        const DiscState& d = world.disc;
        EXPECT_EQ(p.actionState, ActionJ::SuperCatch);
        // This is one frame past the entered 12. The charge factor starts at 0 at the catch.
        EXPECT_EQ(p.stateFrames, 13);
        EXPECT_EQ(p.timingFactor, 0.0f);
        EXPECT_EQ(d.phase, Disc::KnockedOffHard);
        // The caught disc is moved to 30 in front of the fighter, 20 toward lower y, at height 10.
        EXPECT_EQ(d.x, p.x + s * 30.0f);
        EXPECT_EQ(d.y, p.y - 20.0f);
        EXPECT_EQ(d.z, -10.0f);
        EXPECT_EQ(d.vz, 13.0f);
        EXPECT_EQ(d.timer, 17);
        EXPECT_EQ(world.timers.hitStopFrames, 20);
        // The top-layer ring at the disc; the mark on the ground only on the left.
        const EffectSlot& ring = world.effectPools.pool(EffectFlashRing)[70];
        EXPECT_EQ(ring.active, 1);
        EXPECT_EQ(ring.angle, side == 0 ? 100.0f : 80.0f);
        EXPECT_EQ(world.systemEffects.pool(SystemDeflectSpark)[0].active, side == 0 ? 1 : 0);
    }
}

// The charge: +3 for every new press of A, none for the CPU copy; the
// opponent is frozen 4 more frames on every fifth frame.
TEST_F(FighterJSupers, SmashFliesAtFivePlusThreePerPress)
{
    struct Case {
        int presses;
        bool holdThrough;
        float speed;
    };
    // A held A counts as one press, so it gives 8. Ten presses give 5 + 30 = 35.
    const Case cases[] = {{0, false, 5.0f}, {1, true, 8.0f}, {10, false, 35.0f}};
    for (const Case& k : cases) {
        SetUp();
        PlayerRecord& p = player(0);
        enter(0, ActionJ::SuperCharge, 0);
        p.timingFactor = 0.0f;
        // Kept 300 up so the charge cannot reach the smash while A is worked.
        flyDiscAt(p.x + 30.0f, p.y - 20.0f, -300.0f, Disc::KnockedOffHard);
        // Two frames per press, with A down on even frames and up on odd ones, or 20 frames held.
        const int frames = k.holdThrough ? 20 : 2 * k.presses;
        for (int f = 0; f < frames; ++f) {
            keys(0).buttons[0] = k.holdThrough || f % 2 == 0;
            runFighter(0);
        }
        keys(0).buttons[0] = 0;
        EXPECT_EQ(p.actionState, ActionJ::SuperCharge);
        // A freeze of 4 lands on frames 0, 5, 10 and so on. Twenty frames give 4 * 4 = 16, two
        // frames give 4, and none give 0.
        EXPECT_EQ(world.timers.sideFreezeFrames[1], 4 * ((frames + 4) / 5));
        world.disc.z = -119.0f;  // down to the smash height
        runFighter(0);
        EXPECT_EQ(p.actionState, ActionJ::SuperSmash);
        while (p.stateFrames < 7) runFighter(0);
        const DiscState& d = world.disc;
        EXPECT_EQ(d.phase, Disc::JFlaming);
        EXPECT_NEAR(std::hypot(d.vx, d.vy), k.speed, 1e-4f);
        EXPECT_GT(d.vx, 0.0f);  // at the opponent
        // The knock keeps length 35 whatever the flight speed.
        EXPECT_NEAR(std::hypot(d.knockX, d.knockY), 35.0f, 1e-4f);
    }
}

TEST_F(FighterJSupers, CpuSmashChargeIsDrawnAtTheCatchAndNeverPressed)
{
    PlayerRecord& p = player(1);
    enter(1, ActionJ::GroundSuper, 12);
    flyDiscAt(p.x - 40.0f, p.y, -30.0f, Disc::Straight);
    // Seed 77 fixes the draw so the run repeats.
    setGameRandomState(77);
    runCpu();
    ASSERT_EQ(p.actionState, ActionJ::SuperCatch);
    const float drawn = p.timingFactor;
    // The drawn charge must be a whole number in [0, 30).
    EXPECT_EQ(drawn, std::floor(drawn));
    EXPECT_GE(drawn, 0.0f);
    EXPECT_LT(drawn, 30.0f);
    // Player 2's A reaches no CPU copy.
    enter(1, ActionJ::SuperCharge, 0);
    // Held high so the charge runs without reaching the smash.
    world.disc.z = -300.0f;
    for (int f = 0; f < 10; ++f) {
        keys(1).buttons[0] = f % 2 == 0;
        runCpu();
    }
    // Ten frames of pressed A leave the drawn charge unchanged.
    EXPECT_EQ(p.timingFactor, drawn);
}

TEST_F(FighterJSupers, AirSuperSlamsTheDiscKeepingItsTimer)
{
    struct Case {
        bool cpu;
        int side;
        float dx;      // the disc in front (+) or behind (-) the fighter
        float dz;      // the disc's height above the fighter's
        bool caught;
    };
    // With 18 added for the disc's box, a disc 90 in front reaches back to 72. That is past the
    // player copy's 70 but inside the CPU copy's 80. A disc 50 behind reaches to 32, past the 30.
    const Case cases[] = {
        {false, 0, 60.0f, -45.0f, true},   // left tolerance 50
        {false, 1, 60.0f, -45.0f, false},  // right tolerance 40
        {false, 1, 60.0f, -35.0f, true},
        // The disc's box reaches 18 either side of it.
        {false, 1, -50.0f, 0.0f, false},   // the right box ends 30 behind
        {true, 1, -50.0f, 0.0f, false},
        {false, 1, 90.0f, 0.0f, false},    // ... and reaches 70 in front
        {true, 1, 90.0f, 0.0f, true},      // the CPU copy reaches 80
    };
    for (const Case& k : cases) {
        SetUp();
        PlayerRecord& p = player(k.side);
        enter(k.side, ActionJ::AirSuper, 15);
        // The fighter is at height 80. dz is added to its z, so -45 puts the disc 45 higher.
        p.z = -80.0f;
        const float s = k.side == 0 ? 1.0f : -1.0f;
        flyDiscAt(p.x + s * k.dx, p.y, p.z + k.dz, Disc::Straight);
        world.disc.timer = 33;
        if (k.cpu)
            world.updateFighterJCpu(1);
        else
            runMachine(k.side);
        EXPECT_EQ(p.actionState == ActionJ::AirSuperFollow, k.caught) << k.side << " " << k.dx << " " << k.dz;
        // A missed case has no slam to check.
        if (!k.caught) continue;
        const DiscState& d = world.disc;
        EXPECT_EQ(d.phase, k.side == 0 ? Disc::JDiveLeft : Disc::JDiveRight);
        EXPECT_EQ(d.timer, 33);
        // The slam puts the disc 80 in front at the fighter's height, flying at 32 toward the
        // opponent.
        EXPECT_EQ(d.x, p.x + s * 80.0f);
        EXPECT_EQ(d.z, p.z);
        EXPECT_EQ(d.vx, s * 32.0f);
        EXPECT_EQ(d.knockX, s * 5.0f);
        EXPECT_EQ(d.knockZ, 7.0f);
        EXPECT_EQ(world.timers.hitStopFrames, 20);
    }
}
