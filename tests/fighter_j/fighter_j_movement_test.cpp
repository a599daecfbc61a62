// Fighter J's states without the disc: the dash's frames, the landing, the
// knock-down, the refused specials and the poses.
#include <cmath>

#include "fighter_j_fixture.h"

namespace {

// A dash to the right started from standing runs 22, 19.8, 17.82 ... a
// frame, catches at counters 2-10, can be hit at 2-9 and lands at 14.
TEST_F(FighterJWorld, ARightDashRunsItsFramesAndLands)
{
    placeStanding(0, 60.0f, 240.0f); // room to run before the centre
    PlayerRecord& p = player(0);
    p.actionState = Action::DashRight;
    p.stateFrames = 1; // as the standing step leaves a dash it started
    p.vx = 22.0f;
    std::vector<float> xs{p.x};
    std::vector<int32_t> boxFrames;
    int frames = 0;
    while (p.actionState == Action::DashRight && frames < 30) {
        runFighter(0);
        xs.push_back(p.x);
        if (p.catchBox.right != 0) boxFrames.push_back(p.stateFrames);
        ++frames;
    }
    EXPECT_EQ(p.actionState, Action::Landing);
    EXPECT_EQ(frames, 13); // counters 2..14
    EXPECT_EQ(boxFrames.front(), 2);
    EXPECT_EQ(boxFrames.back(), 10);
    EXPECT_NEAR(xs[1] - xs[0], 19.8f, 1e-4);
    EXPECT_NEAR(xs[2] - xs[1], 17.82f, 1e-4);
    std::vector<int> sounds = takeSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), Sound::Dash), 1);
}

TEST_F(FighterJWorld, TimedStatesEndIntoTheirNextState)
{
    struct Row {
        ActionState state;
        int32_t frames;   // the counter to start from
        int runs;         // frames until the state ends
        ActionState next;
        int32_t nextFrames;
    };
    const Row rows[] = {
        {Action::Landing, 0, 4, Action::Stand, 0},
        {Action::RefusedSpecial, 0, 16, Action::Landing, 0},
        {Action::RefusedAirSpecial, 0, 16, Action::JumpStraight, 13},
        {Action::CrashGoalLine, 0, 8, Action::Landing, 0},
        {Action::SetWinnerPose, kPoseEndFrames, 1, Action::Landing, 0},
        {Action::LoserPose, kPoseEndFrames - 1, 1, Action::Landing, 0},
    };
    for (const Row& row : rows) {
        SetUp();
        SCOPED_TRACE(row.state);
        PlayerRecord& p = player(0);
        p.actionState = row.state;
        p.stateFrames = row.frames;
        if (row.state == Action::RefusedAirSpecial) p.z = -200.0f;
        int runs = 0;
        while (p.actionState == row.state && runs < 50) {
            runMachine(0);
            ++runs;
        }
        EXPECT_EQ(runs, row.runs);
        EXPECT_EQ(p.actionState, row.next);
        EXPECT_EQ(p.stateFrames, row.nextFrames);
    }
}

TEST_F(FighterJWorld, PosesAndTheKnockDownSoundTheirVoices)
{
    PlayerRecord& p = player(0);
    p.actionState = Action::KnockedDown;
    p.stateFrames = 1;
    runMachine(0);
    EXPECT_EQ(takeSounds(), (std::vector<int>{Sound::VoiceJKnockedDown}));
    EXPECT_EQ(world.playerTrails[0].length, 10);

    p.actionState = Action::MatchWinnerPose;
    p.stateFrames = 30;
    runMachine(0);
    const std::vector<int> win = takeSounds();
    ASSERT_EQ(win.size(), 1u);
    EXPECT_TRUE(win[0] == Sound::VoiceJMatchWinA || win[0] == Sound::VoiceJMatchWinB);

    // The set winner's flash at frame 9, mirrored on the right.
    for (int side = 0; side < 2; ++side) {
        SetUp();
        PlayerRecord& q = player(side);
        q.actionState = Action::SetWinnerPose;
        q.stateFrames = 9;
        runMachine(side);
        const EffectSlot* pool = world.effectPools.pool(EffectLineFlash);
        const EffectSlot* flash = nullptr;
        for (int i = 0; i < effectPoolSize(EffectLineFlash); ++i)
            if (pool[i].active) flash = &pool[i];
        ASSERT_NE(flash, nullptr);
        EXPECT_EQ(flash->x, q.x + (side == 0 ? 5.0f : -5.0f));
        EXPECT_EQ(flash->angle, side == 0 ? -70.0f : 250.0f);
    }
}

} // namespace
