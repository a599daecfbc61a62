// Walking, jumping and dashing through the real readers and movement step.
#include <algorithm>
#include <cmath>

#include "fighter_c_fixture.h"

namespace {

bool contains(const std::vector<int>& v, int id) { return std::find(v.begin(), v.end(), id) != v.end(); }

TEST_F(FighterCWorld, WalksAtFiveAndAHalfAlongTheHeldDirection)
{
    PlayerRecord& p = player(0);
    keys(0).right = 1;
    keys(0).down = 1;
    runFighter(0); // the reader starts the walk; the movement moves it
    EXPECT_EQ(p.actionState, 8);
    const float x = p.x, y = p.y;
    for (int i = 0; i < 10; ++i) runFighter(0);
    EXPECT_NEAR(p.x - x, 10 * 5.5f * std::cos(45 * world.degreeFactor), 1e-3);
    EXPECT_NEAR(p.y - y, 10 * 5.5f * std::sin(45 * world.degreeFactor), 1e-3);
    keys(0) = InputRecord{};
    runFighter(0);
    EXPECT_EQ(p.actionState, 0);
}

TEST_F(FighterCWorld, JumpsLandsWithItsSoundAndStandsTwoFramesLater)
{
    PlayerRecord& p = player(0);
    keys(0).buttons[PadB] = 1;
    runFighter(0);
    EXPECT_EQ(p.actionState, 11);
    EXPECT_EQ(p.stateFrames, 1);
    keys(0) = InputRecord{};
    int frames = 0;
    std::vector<int> sounds;
    while (p.actionState == 11 && frames < 100) {
        runFighter(0);
        sounds = takeSounds();
        ++frames;
    }
    EXPECT_EQ(p.actionState, 10);
    EXPECT_TRUE(contains(sounds, 3));
    EXPECT_FLOAT_EQ(p.z, 0.0f);
    runFighter(0);
    EXPECT_EQ(p.actionState, 10);
    runFighter(0);
    EXPECT_EQ(p.actionState, 0);
}

// The jump's control context changes from 31 to 32 on the fifth run of its
// step: only then does a second jump press stop it in the air.
TEST_F(FighterCWorld, JumpStopOnlyFromTheFifthFrame)
{
    PlayerRecord& p = player(0);
    keys(0).buttons[PadB] = 1;
    runFighter(0);
    keys(0) = InputRecord{};
    for (int i = 0; i < 3; ++i) runFighter(0);
    keys(0).buttons[PadB] = 1; // pressed on the 4th run: context 31 ignores it
    runFighter(0);
    EXPECT_EQ(p.actionState, 11);
    keys(0) = InputRecord{};
    runFighter(0); // 5th run: context 32 finds the press among the newest 4 entries
    EXPECT_EQ(p.actionState, 9);
}

TEST_F(FighterCWorld, DashesFastDecaysAndEndsInTheLanding)
{
    // From near the top-left corner a down-right dash spends itself inside the half.
    placeStanding(0, 50.0f, 170.0f);
    PlayerRecord& p = player(0);
    keys(0).down = 1;
    keys(0).right = 1;
    keys(0).buttons[PadA] = 1;
    runFighter(0);
    EXPECT_EQ(p.actionState, 28);
    EXPECT_NEAR(p.vx, 35.0f * std::cos(45 * world.degreeFactor), 1e-4);
    keys(0) = InputRecord{};
    takeSounds();
    runFighter(0);
    EXPECT_TRUE(contains(takeSounds(), 4));
    int frames = 2;
    while (p.actionState == 28 && frames < 30) {
        const float vxBefore = p.vx;
        runFighter(0);
        ++frames;
        // From its second frame on the dash loses 12% of its speed a frame.
        if (p.actionState == 28) {
            EXPECT_NEAR(p.vx, vxBefore * 0.88f, 1e-4) << "frame " << frames;
        }
    }
    EXPECT_EQ(frames, 12); // ten more frames of dash after the first two
    EXPECT_EQ(p.actionState, 10);
}

// A dash into the centre side of the half crashes with sound 230 and shakes
// the barrier; a dash into the own goal line crashes without a shake.
TEST_F(FighterCWorld, DashCrashesIntoTheLimitsOfItsHalf)
{
    struct Case {
        int side;
        bool toCentre;
        int crashState;
        bool barrierShakes;
    };
    for (const Case& c : {Case{0, true, 31, true}, Case{0, false, 30, false}, Case{1, true, 30, true},
                          Case{1, false, 31, false}}) {
        SetUp();
        PlayerRecord& p = player(c.side);
        const bool rightward = (c.side == 0) == c.toCentre;
        p.x = c.side == 0 ? (c.toCentre ? 250.0f : 70.0f) : (c.toCentre ? 390.0f : 570.0f);
        (rightward ? keys(c.side).right : keys(c.side).left) = 1;
        keys(c.side).buttons[PadA] = 1;
        int frames = 0;
        bool crashSound = false;
        while (p.actionState != c.crashState && frames < 12) {
            runFighter(c.side);
            keys(c.side) = InputRecord{};
            crashSound = crashSound || contains(takeSounds(), 230);
            ++frames;
        }
        EXPECT_EQ(p.actionState, c.crashState) << c.side << c.toCentre;
        EXPECT_TRUE(crashSound);
        EXPECT_EQ(world.stageShakes[StageShakeIndex::Barrier].framesLeft > 0, c.barrierShakes);
        for (int i = 0; i < 8; ++i) runFighter(c.side);
        EXPECT_EQ(p.actionState, 10); // back on its feet after 8 frames
    }
}

// A dash can be hit from its 11th frame on the left, from its 9th on the right.
TEST_F(FighterCWorld, RightDashCanBeHitTwoFramesEarlier)
{
    struct Case {
        int side, frames;
        bool hit;
    };
    for (const Case& c : {Case{0, 8, false}, Case{0, 10, true}, Case{1, 7, false}, Case{1, 8, true}}) {
        SetUp();
        PlayerRecord& p = player(c.side);
        p.actionState = 24; // straight down: the same state on both sides
        p.stateFrames = c.frames;
        flyDiscAt(p.x, p.y, -10.0f, 105);
        world.disc.events[DiscEvent::NoCatch] = 1; // dangerous: never caught
        runMachine(c.side);
        EXPECT_EQ(p.actionState, c.hit ? 60 : 24) << "side " << c.side << " from " << c.frames;
    }
}

// A state without a step keeps its state and counter but still gains power
// and cannot catch; a state beyond 202 (or negative) runs no step.
TEST_F(FighterCWorld, StatesWithoutAStepOnlyRunTheFrameEntry)
{
    for (int state : {29, 44, 203, -1}) {
        SetUp();
        PlayerRecord& p = player(0);
        p.actionState = state;
        p.stateFrames = 7;
        p.powerGauge = 10.0f;
        flyDiscAt(p.x, p.y, -10.0f);
        runMachine(0);
        EXPECT_EQ(p.actionState, state);
        EXPECT_EQ(p.stateFrames, 7);
        EXPECT_NEAR(p.powerGauge, 10.01f, 1e-5);
        EXPECT_EQ(p.catchBox.right, 0);
        EXPECT_EQ(p.hitBox.left, static_cast<int>(p.x) - 16);
        EXPECT_EQ(p.outerBox.bottom, static_cast<int>(p.y) + 25);
    }
}

} // namespace
