// Fighter J's throws: the throw frame's pace by the timing factor, its
// sounds, releases and follow-through holds, the lobs' targets and the
// ready state's own throw.
#include <cmath>

#include "fighter_j_fixture.h"

namespace {

// Fixture for left-side throws. startThrow puts the fighter in a throw state with the disc held.
// runThrow runs that state to its end, recording the counter, the frame the disc leaves the hand
// and the first sounds.
class FighterJThrow : public FighterJWorld {
protected:
    // Starts a throw state as the ready state does, with the disc in hand.
    void startThrow(ActionState state, float factor, int32_t frames = 1)
    {
        holdDisc(0);
        PlayerRecord& p = player(0);
        p.actionState = state;
        p.stateFrames = frames;
        p.timingFactor = factor;
    }

    struct Trace {
        // Holds one entry per frame run, so counts[i] is the counter after frame i.
        std::vector<int32_t> counts; // the counter after each frame
        int releaseFrame = -1;       // index of the frame that let the disc go
        int soundFrame = -1;
        std::vector<int> sounds;
        int frames = 0;              // frames until the state ended
    };

    Trace runThrow(ActionState state)
    {
        Trace t;
        // The 200-frame cap ends a run that never leaves the state.
        for (int i = 0; i < 200 && player(0).actionState == state; ++i) {
            // The phase is read before the frame, so the release shows as the frame where it stops
            // being Held.
            const int phaseBefore = world.disc.phase;
            runMachine(0);
            t.counts.push_back(player(0).stateFrames);
            if (phaseBefore == Disc::Held && world.disc.phase != Disc::Held) t.releaseFrame = i;
            // takeSounds empties the queue each frame. Only the first frame with any sound is
            // kept, together with that frame's sounds.
            const std::vector<int> s = takeSounds();
            if (!s.empty() && t.soundFrame < 0) {
                t.soundFrame = i;
                t.sounds = s;
            }
            ++t.frames;
        }
        return t;
    }
};

TEST_F(FighterJThrow, APerfectStraightThrowCountsDoubleAndHoldsTwentyFrames)
{
    startThrow(Action::Throw, 1.0f);
    const Trace t = runThrow(Action::Throw);
    // The first frame plays the sound and the voice and does not count.
    EXPECT_EQ(t.soundFrame, 0);
    ASSERT_EQ(t.sounds.size(), 2u);
    EXPECT_EQ(t.sounds[0], Sound::ThrowPerfect);
    EXPECT_TRUE(t.sounds[1] == Sound::VoiceJPerfectThrowA || t.sounds[1] == Sound::VoiceJPerfectThrowB);
    // Entered at 1, the counter is still 1 after the sound frame. It then climbs by 2 a frame,
    // releasing at index 5 when it reads 11.
    EXPECT_EQ(t.counts[0], 1);
    const std::vector<int32_t> firstCounts(t.counts.begin() + 1, t.counts.begin() + 6);
    EXPECT_EQ(firstCounts, (std::vector<int32_t>{3, 5, 7, 9, 11}));
    EXPECT_EQ(t.releaseFrame, 5);
    // Released: 13 frames to the end without a hold, 20 more with it.
    EXPECT_EQ(t.frames - 1 - t.releaseFrame, 13 + 20);
    EXPECT_EQ(player(0).actionState, Action::Stand);
    // The factor returns to 1 by the time the fighter stands.
    EXPECT_EQ(player(0).timingFactor, 1.0f);
}

TEST_F(FighterJThrow, TheReleaseWritesTheThrowByTheFactor)
{
    startThrow(Action::Throw, 1.0f);
    runThrow(Action::Throw);
    const DiscState& d = world.disc;
    EXPECT_EQ(d.phase, Disc::Straight);
    // At factor 1 the straight leaves at 20 with knock x 4 and z 10, and the trail is set to 20.
    EXPECT_FLOAT_EQ(d.vx, 20.0f);
    EXPECT_FLOAT_EQ(d.vy, 0.0f);
    EXPECT_FLOAT_EQ(d.knockX, 4.0f);
    EXPECT_FLOAT_EQ(d.knockZ, 10.0f);
    EXPECT_EQ(world.discTrail.length, 20);

    // Factor 2.2: late, never double-paced, no hold.
    SetUp();
    // Preset to 7 so the late throw can be shown to leave the trail alone.
    world.discTrail.length = 7;
    startThrow(Action::Throw, 2.2f);
    const Trace late = runThrow(Action::Throw);
    EXPECT_EQ(late.sounds, (std::vector<int>{Sound::ThrowLate}));
    // The late throw sounds on a later frame, and the counter reads 4 both before and after it.
    EXPECT_EQ(late.counts[late.soundFrame], 4);
    EXPECT_EQ(late.counts[late.soundFrame - 1], 4); // the sound frame does not count
    // The speed falls as 20 over the factor, so 20 / 2.2 is about 9.09.
    EXPECT_FLOAT_EQ(world.disc.vx, static_cast<float>(20.0 / 2.2f));
    EXPECT_EQ(world.discTrail.length, 7) << "a late throw leaves the trail";
    // A late throw adds no hold, leaving only 13 frames after the release.
    EXPECT_EQ(late.frames - 1 - late.releaseFrame, 13);
}

// 1.59 is the last factor that is not late: sound, pace and trail by the factor.
TEST_F(FighterJThrow, TheLateEdgeLiesBetween1_59And1_61)
{
    struct Row {
        float factor;
        int sound;
        int soundCount;
        int trail;
        int holdFrames;
    };
    // Up to 1.59 the normal sound plays at counter 2, the trail is set to 20 and the hold is 5. At
    // 1.61 the late sound plays at 4, the preset trail of 3 stays and the hold is 4. At 2.0 the
    // hold is gone.
    for (const Row& row : {Row{1.55f, Sound::Throw, 2, 20, 5}, Row{1.59f, Sound::Throw, 2, 20, 5},
                           Row{1.61f, Sound::ThrowLate, 4, 3, 4}, Row{2.0f, Sound::ThrowLate, 4, 3, 0}}) {
        SetUp();
        SCOPED_TRACE(row.factor);
        // Preset to 3 to show which factors overwrite the trail.
        world.discTrail.length = 3;
        startThrow(Action::Throw, row.factor);
        const Trace t = runThrow(Action::Throw);
        EXPECT_EQ(t.sounds, (std::vector<int>{row.sound}));
        EXPECT_EQ(t.counts[t.soundFrame], row.soundCount);
        EXPECT_EQ(world.discTrail.length, row.trail);
        EXPECT_EQ(t.frames - 1 - t.releaseFrame, 13 + row.holdFrames);
    }
}

TEST_F(FighterJThrow, TheKeysAtTheReleaseAimTheThrow)
{
    struct Row {
        bool up, down, left, right;
        float angle, speed;
    };
    // Up with right aims -30 at speed 18, and up alone or with left aims -55 at 18. Left alone
    // keeps the straight at 0 and 20. Negative angles give negative vy.
    const Row rows[] = {
        {true, false, false, true, -30.0f, 18.0f}, {false, true, false, true, 30.0f, 18.0f},
        {true, false, false, false, -55.0f, 18.0f}, {false, true, false, false, 55.0f, 18.0f},
        {true, false, true, false, -55.0f, 18.0f}, {false, false, true, false, 0.0f, 20.0f},
    };
    for (const Row& row : rows) {
        SetUp();
        SCOPED_TRACE(::testing::Message() << row.up << row.down << row.left << row.right);
        InputRecord& in = keys(0);
        // The keys are set before the throw starts and stay held through the release.
        in.up = row.up;
        in.down = row.down;
        in.left = row.left;
        in.right = row.right;
        startThrow(Action::Throw, 1.0f);
        runThrow(Action::Throw);
        // degreeFactor turns the row's degrees into the radians the cos and sin expect.
        const double a = row.angle * world.degreeFactor;
        EXPECT_NEAR(world.disc.vx, std::cos(a) * row.speed, 1e-4);
        EXPECT_NEAR(world.disc.vy, std::sin(a) * row.speed, 1e-4);
    }
}

TEST_F(FighterJThrow, HighLobAndCurveFollowTheFactor)
{
    startThrow(Action::HighLob, 2.2f);
    runThrow(Action::HighLob);
    DiscState& d = world.disc;
    EXPECT_EQ(d.phase, Disc::HighLob);
    // Over T of 39.8 frames the lob covers 300 along x, about 7.54 a frame.
    EXPECT_NEAR(d.vx, 300.0 / 39.8, 1e-4); // T = 39.8 frames
    EXPECT_NEAR(d.vz, 5.2, 1e-5);
    // Taking 5.2 / 19.9 off vz each frame ends the climb at half of T, so the lob comes down after
    // the full 39.8.
    EXPECT_NEAR(d.gravity, 5.2 / 19.9, 1e-5);
    // knockZ grows with the factor: 13 * 2.2 = 28.6.
    EXPECT_NEAR(d.knockZ, 13.0 * 2.2, 1e-4);

    // d stays bound to this fixture's world, so after SetUp it reads the disc of the next throw.
    SetUp();
    startThrow(Action::CurveUp, 2.18f);
    runThrow(Action::CurveUp);
    EXPECT_EQ(d.phase, Disc::CurveGrowing);
    EXPECT_NEAR(d.heading, -23.6, 1e-4);
    EXPECT_NEAR(d.turnRate, 0.92, 1e-5);
    // 17 / 2.18 is about 7.80.
    EXPECT_NEAR(d.speed, 17.0 / 2.18, 1e-5);
    EXPECT_EQ(d.knockSpeed, 2.0f);

    SetUp();
    startThrow(Action::CurveDown, 1.0f);
    runThrow(Action::CurveDown);
    EXPECT_EQ(d.heading, 0.0f);
    EXPECT_NEAR(d.turnRate, -2.1, 1e-6);
    // The downward curve starts at heading 0, turns the other way and is set at y 270.
    EXPECT_EQ(d.y, 270.0f);
}

// The curves and the jump throw read their commands after the sound step,
// so the frame that plays the throw sound records no input there.
TEST_F(FighterJThrow, TheSoundFrameOfTheCurvesRecordsNoInput)
{
    // On its sound frame a straight throw records one command, while the curves and the jump throw
    // record none. The next frame records one more for each of them.
    for (const auto& [state, records] : {std::pair{Action::Throw, 1}, {Action::CurveUp, 0}, {Action::JumpThrow, 0}}) {
        SetUp();
        SCOPED_TRACE(state);
        startThrow(state, 1.0f);
        // The reader's index before the first frame is the base for both checks.
        const int32_t before = world.programState.commandHistoryIndex[ReaderJLeft];
        runMachine(0);
        ASSERT_FALSE(takeSounds().empty());
        EXPECT_EQ(world.programState.commandHistoryIndex[ReaderJLeft] - before, records);
        runMachine(0);
        EXPECT_EQ(world.programState.commandHistoryIndex[ReaderJLeft] - before, records + 1);
    }
}

TEST_F(FighterJThrow, LobsComeDownAtTheirTargets)
{
    const CourtBounds& court = world.court;
    // middle is the centre of the right half of the court.
    const float middle = (court.right - court.rightHalfMinX) * 0.5f + court.rightHalfMinX;
    struct Row {
        bool left, right, up;
        float target, vy;
    };
    // With both left and right held, left wins and the near target is used.
    for (const Row& row : {Row{true, false, false, court.rightHalfMinX + 30.0f, 0.0f},
                           Row{false, true, true, court.right, -2.5f}, Row{false, false, false, middle, 0.0f},
                           Row{true, true, false, court.rightHalfMinX + 30.0f, 0.0f}}) {
        SetUp();
        SCOPED_TRACE(row.target);
        keys(0).left = row.left;
        keys(0).right = row.right;
        keys(0).up = row.up;
        // Started at frame 0, the lob releases on frame 16 and lasts 36 frames.
        startThrow(Action::Lob, 1.0f, 0);
        const Trace t = runThrow(Action::Lob);
        EXPECT_EQ(t.releaseFrame, 16);
        EXPECT_EQ(t.frames, 36);
        // vx spreads the distance from 160 to the target over 55 frames.
        EXPECT_NEAR(world.disc.vx, (row.target - 160.0f) / 55.0f, 1e-4);
        EXPECT_EQ(world.disc.vy, row.vy);
        EXPECT_FLOAT_EQ(world.disc.gravity, 0.36363637f);
        EXPECT_EQ(world.disc.vz, 9.0f);
    }
}

TEST_F(FighterJThrow, TheReadyStateRampsItsFactorAndThrowsByItselfAt80)
{
    holdDisc(0);
    PlayerRecord& p = player(0);
    p.actionState = Action::ReadyToThrow;
    p.stateFrames = 0;
    std::vector<float> factors;
    int frames = 0;
    // The 100-frame cap keeps a stuck state from hanging the test.
    while (p.actionState == Action::ReadyToThrow && frames < 100) {
        runMachine(0);
        factors.push_back(p.timingFactor);
        ++frames;
    }
    // After 80 frames the state throws by itself, entering Throw at frame 0 with the factor at
    // 2.2.
    EXPECT_EQ(frames, 80);
    EXPECT_EQ(p.actionState, Action::Throw);
    EXPECT_EQ(p.stateFrames, 0);
    EXPECT_EQ(p.timingFactor, 2.2f);
    EXPECT_EQ(factors[0], 1.0f);
    EXPECT_EQ(factors[1], 1.0f);
    // The factor holds at 1 for two frames, then jumps to 1.55 and climbs by 0.02 a frame.
    EXPECT_EQ(factors[2], 1.55f);
    EXPECT_NEAR(factors[3], 1.57f, 1e-6);
    EXPECT_NEAR(factors[4], 1.59f, 1e-6);
    EXPECT_LE(factors[4], 1.59f) << "the fifth frame is not late";
}

} // namespace
