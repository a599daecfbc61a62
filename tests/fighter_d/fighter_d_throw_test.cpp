// Fighter D's throws on fighter J's throw template: the flights its shapes
// give, the late edge of its wider factor scale, the long hold its perfect
// release leaves, the lobs and the jump lob's hit-test frames.
#include "fighter_d_fixture.h"
#include "fighters/control/command_profiles.h"

namespace {

class FighterDThrow : public FighterDWorld {
protected:
    void startThrow(ActionState state, float factor, int32_t frames = 1)
    {
        holdDisc(0);
        PlayerRecord& p = player(0);
        p.actionState = state;
        p.stateFrames = frames;
        p.timingFactor = factor;
    }

    struct Trace {
        int releaseFrame = -1;
        int soundFrame = -1;
        std::vector<int> sounds;
        int frames = 0;
        bool soundFrameRecorded = false; // the sound frame called the reader
    };

    Trace runThrow(ActionState state)
    {
        Trace t;
        int32_t& history = world.programState.commandHistoryIndex[ReaderDLeft];
        for (int i = 0; i < 200 && player(0).actionState == state; ++i) {
            const int phaseBefore = world.disc.phase;
            const int32_t historyBefore = history;
            runMachine(0);
            if (phaseBefore == Disc::Held && world.disc.phase != Disc::Held) t.releaseFrame = i;
            const std::vector<int> s = takeSounds();
            if (!s.empty() && t.soundFrame < 0) {
                t.soundFrame = i;
                t.sounds = s;
                t.soundFrameRecorded = history != historyBefore;
            }
            ++t.frames;
        }
        return t;
    }
};

// Perfect: speed 24, knock 4.5 and 8, the voice after the throw sound, the
// input recorded in that frame, 28 frames of hold at 18. Factor 2.0: half
// the speed, twice the knock, no hold.
TEST_F(FighterDThrow, TheStraightThrowByItsFactor)
{
    struct Row {
        float factor;
        float vx, knockX, knockZ;
        int afterRelease;
    };
    for (const Row& row : {Row{1.0f, 24.0f, 4.5f, 8.0f, 13 + 28}, Row{2.0f, 12.0f, 9.0f, 16.0f, 13}}) {
        SetUp();
        SCOPED_TRACE(row.factor);
        startThrow(Action::Throw, row.factor);
        const Trace t = runThrow(Action::Throw);
        const DiscState& d = world.disc;
        EXPECT_EQ(d.phase, Disc::Straight);
        EXPECT_FLOAT_EQ(d.x, player(0).x + 90.0f);
        EXPECT_FLOAT_EQ(d.vx, row.vx);
        EXPECT_FLOAT_EQ(d.knockX, row.knockX);
        EXPECT_FLOAT_EQ(d.knockZ, row.knockZ);
        EXPECT_EQ(t.frames - 1 - t.releaseFrame, row.afterRelease);
        EXPECT_TRUE(t.soundFrameRecorded);
        if (row.factor == 1.0f) {
            ASSERT_EQ(t.sounds.size(), 2u);
            EXPECT_EQ(t.sounds[0], Sound::ThrowPerfect);
            EXPECT_TRUE(t.sounds[1] == Sound::VoiceDPerfectThrowA || t.sounds[1] == Sound::VoiceDPerfectThrowB);
        }
    }
}

// The ready state's factor climbs 2.0, 2.02, 2.04, 2.06 as float sums; the
// first three throw in time (sound, disc trail), 2.06 is late.
TEST_F(FighterDThrow, TheReadyStatesFactorsAndTheLateEdge)
{
    holdDisc(0);
    PlayerRecord& p = player(0);
    p.actionState = Action::ReadyToThrow;
    p.stateFrames = 0;
    std::vector<float> factors;
    for (int i = 0; i < 6; ++i) {
        runMachine(0);
        factors.push_back(p.timingFactor);
    }
    EXPECT_EQ(factors, (std::vector<float>{1.0f, 1.0f, 2.0f, 2.0f + 0.02f, 2.0f + 0.02f + 0.02f,
                                           2.0f + 0.02f + 0.02f + 0.02f}));
    for (int i = 2; i < 6; ++i) {
        SetUp();
        SCOPED_TRACE(factors[i]);
        const bool late = i == 5;
        world.discTrail.length = 3;
        startThrow(Action::Throw, factors[i]);
        const Trace t = runThrow(Action::Throw);
        EXPECT_EQ(t.sounds, (std::vector<int>{late ? Sound::ThrowLate : Sound::Throw}));
        EXPECT_EQ(world.discTrail.length, late ? 3 : 20);
    }
}

TEST_F(FighterDThrow, TheCurvesLeaveTowardTheWallsAndTurn)
{
    struct Row {
        ActionState state;
        float factor;
        float heading, turn, speed, dy;
    };
    const Row rows[] = {
        {Action::CurveUp, 1.0f, 45.0f, 1.4f, 22.0f, -50.0f},
        {Action::CurveUp, 3.0f, 15.0f, -0.6f, 22.0f / 3.0f, -50.0f},
        {Action::CurveDown, 1.0f, -45.0f, -1.4f, 22.0f, 50.0f},
    };
    for (const Row& row : rows) {
        SetUp();
        SCOPED_TRACE(::testing::Message() << row.state << " at " << row.factor);
        startThrow(row.state, row.factor);
        runThrow(row.state);
        const DiscState& d = world.disc;
        EXPECT_EQ(d.phase, Disc::CurveGrowing);
        EXPECT_NEAR(d.heading, row.heading, 1e-5);
        EXPECT_NEAR(d.turnRate, row.turn, 1e-6);
        EXPECT_NEAR(d.speed, row.speed, 1e-5);
        EXPECT_FLOAT_EQ(d.x, player(0).x + 40.0f);
        EXPECT_FLOAT_EQ(d.y, player(0).y + row.dy);
        EXPECT_FLOAT_EQ(d.knockSpeed, 3.5f);
        EXPECT_FLOAT_EQ(d.knockZ, 6.0f * row.factor);
    }
}

// The high lob and the jump throw, perfect.
TEST_F(FighterDThrow, TheHighLobAndTheJumpThrow)
{
    startThrow(Action::HighLob, 1.0f);
    runThrow(Action::HighLob);
    const DiscState& d = world.disc;
    EXPECT_EQ(d.phase, Disc::HighLob);
    EXPECT_FLOAT_EQ(d.x, player(0).x + 70.0f);
    EXPECT_FLOAT_EQ(d.y, player(0).y);
    EXPECT_FLOAT_EQ(d.vx, 14.0f); // 280 pixels in 20 frames
    EXPECT_FLOAT_EQ(d.vz, 9.0f);
    EXPECT_FLOAT_EQ(d.knockX, 3.0f);
    EXPECT_FLOAT_EQ(d.knockZ, 14.0f);

    SetUp();
    player(0).z = -60.0f;
    startThrow(Action::JumpThrow, 1.0f);
    runThrow(Action::JumpThrow);
    EXPECT_EQ(d.phase, Disc::JumpThrowDown);
    EXPECT_FLOAT_EQ(d.vx, 21.0f);
    EXPECT_FLOAT_EQ(d.vz, -8.5f);
    EXPECT_FLOAT_EQ(d.knockX, 3.5f);
    EXPECT_FLOAT_EQ(d.knockZ, 4.0f);
}

// A lob with neither key aims at the middle of the far half from the
// fighter's own y, rising slowly.
TEST_F(FighterDThrow, TheLobRisesFromTheFightersY)
{
    holdDisc(0);
    PlayerRecord& p = player(0);
    p.actionState = Action::Lob;
    p.stateFrames = 0;
    for (int i = 0; i < 17; ++i) runMachine(0);
    const DiscState& d = world.disc;
    EXPECT_EQ(d.phase, Disc::Lob);
    EXPECT_FLOAT_EQ(d.y, p.y);
    EXPECT_FLOAT_EQ(d.vz, 4.0f);
    EXPECT_FLOAT_EQ(d.gravity, 0.2f);
    EXPECT_FLOAT_EQ(d.vy, 0.0f);
    const double target = world.court.rightHalfMinX + (world.court.right - world.court.rightHalfMinX) * 0.5;
    EXPECT_NEAR(d.vx, (target - p.x) / 50.0, 0.05);
}

// The jump lob counts before its hit test: no hit test in the frames that
// begin with 10 to 14, one in those that begin with 9 and 15.
TEST_F(FighterDThrow, TheJumpLobsFramesWithoutAHitTest)
{
    for (const auto& [begin, hit] : {std::pair{9, true}, {10, false}, {14, false}, {15, true}}) {
        SetUp();
        SCOPED_TRACE(begin);
        PlayerRecord& p = player(0);
        p.actionState = Action::JumpLob;
        p.stateFrames = begin;
        p.z = -60.0f;
        flyDiscAt(p.x + 10.0f, p.y, -60.0f);
        world.disc.vx = -8.0f;
        runMachine(0);
        EXPECT_EQ(p.actionState == Action::KnockedDown, hit);
    }
}

} // namespace
