/*
 * Tests MatchWorld::readCommands through the fighter C, J and D readers. Each call writes one
 * input entry into the player's history under that reader's own index. When the context is not the
 * record-only value, the call also matches commands and changes the player record, the disc and
 * the world's timers, effects and sounds. The fixture builds a court world, sets up fighter C's
 * commands for both sides and puts the disc in phase 6 before every test. play feeds a sequence of
 * frames so that only the last one is read in the context under test.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "control_fixture.h"
#include "fighters/control/command_profiles.h"

namespace {

using Init = void (MatchWorld::*)(int32_t);

// Each test gets a fresh world from makeCourtWorld; p returns the player record by reference, so
// tests set its fields directly.
class CommandReaderTest : public ::testing::Test {
protected:
    std::unique_ptr<MatchWorld> w = makeCourtWorld();
    PlayerRecord& p(int side = 0) { return w->players[side]; }

    void SetUp() override {
        // The left reader is set up for side 0 and the right reader for side 1; tests for J and D
        // call their own init first.
        w->initCommandsCLeft(0);
        w->initCommandsCRight(1);
        w->disc.phase = 6; // held
    }

    // Feeds the frames with the record-only context, the last one with `context`.
    void play(int reader, int side, std::vector<std::string_view> frames, int context) {
        // The loop stops one frame short, so every frame except the last only fills the history; a
        // single frame runs no iterations.
        for (size_t i = 0; i + 1 < frames.size(); ++i) w->readCommands(reader, 99999, side, keys(frames[i]));
        w->readCommands(reader, context, side, keys(frames.back()));
    }
    // `blanks` empty frames between the pressed frames and the last one.
    static std::vector<std::string_view> withGap(std::vector<std::string_view> first, int blanks,
                                                 std::string_view last) {
        // For example, withGap({"ul"}, 18, "rA") gives 20 frames (ul, 18 blanks, rA), which puts
        // the ul entry 19 entries before the reading frame.
        for (int i = 0; i < blanks; ++i) first.push_back("");
        first.push_back(last);
        return first;
    }
    bool anyLeftEffect(int32_t kind) const {
        // Only the left band of the kind's pool is scanned, from first to last inclusive.
        const SlotRange band = kEffectPoolLayout[kind].left;
        for (int s = band.first; s <= band.last; ++s)
            if (w->effectPools.pool(kind)[s].active) return true;
        return false;
    }
};

} // namespace

TEST_F(CommandReaderTest, AAndBTogetherStartFighterCsSpecialNotAJumpOrDash) {
    p().powerGauge = 20;
    // With a gauge of 20, AB starts state 100 and empties the gauge.
    play(ReaderCLeft, 0, {"AB"}, 0);
    EXPECT_EQ(p().actionState, 100);
    EXPECT_EQ(p().powerGauge, 0);

    p().actionState = 0;
    p().powerGauge = 10;
    // The leading empty frame releases the buttons held since the first play, so AB counts as a
    // new press again.
    play(ReaderCLeft, 0, {"", "AB"}, 0);
    EXPECT_EQ(p().actionState, 98) << "refused for want of gauge";
    EXPECT_EQ(p().powerGauge, 10) << "a refused special costs nothing";
}

TEST_F(CommandReaderTest, EveryCallRecordsOneEntryAndAdvancesItsOwnIndex) {
    const int before = w->programState.commandHistoryIndex[ReaderCRight];
    const int otherBefore = w->programState.commandHistoryIndex[ReaderCLeft];
    // Each call writes at the reader's current index and then advances it, so after two calls the
    // newest entry sits one below the index; the large context leaves the state alone.
    play(ReaderCRight, 1, {"u", "dB"}, 999999);
    EXPECT_EQ(w->programState.commandHistoryIndex[ReaderCRight], (before + 2) % kInputHistoryLength);
    EXPECT_EQ(w->programState.commandHistoryIndex[ReaderCLeft], otherBefore);
    const InputHistoryEntry& newest = p(1).inputHistory[(before + 1) % kInputHistoryLength];
    EXPECT_EQ(newest.directionBits, Key::Down);
    EXPECT_EQ(newest.buttonBits, Key::B);
    EXPECT_EQ(p(1).actionState, 0) << "record only";
}

TEST_F(CommandReaderTest, RecognisedCommandsClearTheButtonHistory) {
    play(ReaderCLeft, 0, {"B"}, 0);
    EXPECT_EQ(p().actionState, 11);
    EXPECT_EQ(p().vz, 13.0f);
    // Once the B jump is recognised, every entry's button bits are cleared, not just the newest
    // entry's.
    for (int i = 0; i < kInputHistoryLength; ++i) ASSERT_EQ(p().inputHistory[i].buttonBits, 0);
    p().actionState = 0;
    play(ReaderCLeft, 0, {""}, 0);
    // The empty frame adds no press, and the cleared history holds no B to match.
    EXPECT_EQ(p().actionState, 0) << "the cleared press cannot start a second jump";
}

TEST_F(CommandReaderTest, MotionWithinTheWindowIsRecognisedOneFrameSlowerIsNot) {
    // (up-back, forward, A) has a window of 20: the up-back entry may lie 19 back.
    for (int gap : {18, 19}) {
        SCOPED_TRACE(gap);
        p().actionState = 51;
        p().timingFactor = 1.4f;
        // With a gap of 18 the up-back entry is 19 back, inside the window of 20, and gives state
        // 42; with 19 it is 20 back, and the press gives state 40 instead.
        play(ReaderCLeft, 0, withGap({"ul"}, gap, "rA"), 30);
        EXPECT_EQ(p().actionState, gap == 18 ? 42 : 40);
    }
}

TEST_F(CommandReaderTest, LeftAndRightTogetherMatchNoDirection) {
    p().powerGauge = 100;
    // Left and right held together record as word 24, which matches no direction, so only C alone
    // is found: state 120 at a cost of 20 gauge.
    play(ReaderCLeft, 0, {"lr", "lr", "C"}, 10);
    EXPECT_EQ(p().actionState, 120) << "not the super: only C alone matched";
    EXPECT_EQ(p().powerGauge, 80);
}

TEST_F(CommandReaderTest, GaugeCostsOfTheAirSuper) {
    p().powerGauge = 100;
    play(ReaderCLeft, 0, {"l", "r", "C"}, 10);
    EXPECT_EQ(p().actionState, 150);
    EXPECT_EQ(p().powerGauge, 60) << "needs 100, costs 40";
    EXPECT_EQ(p().vz, 7.0f);

    // A gauge of 99.5 is short of the 100 needed, so the same input falls to the jump throw, with
    // factor 1.8 and no gauge spent.
    p().powerGauge = 99.5f;
    play(ReaderCLeft, 0, {"l", "r", "C"}, 10);
    EXPECT_EQ(p().actionState, 45) << "jump throw instead";
    EXPECT_EQ(p().timingFactor, 1.8f);
    EXPECT_EQ(p().powerGauge, 99.5f);
}

namespace {

// One throw-timing case: how far back A was pressed, the factor set beforehand, and the factor,
// state and gauge gain expected after the reading frame.
struct TimingCase {
    const char* name;
    int reader;
    // Member pointer to the init that sets up the commands for the reader under test, called on
    // side 0.
    Init init;
    int pressBack;       // entries between the A press and the reading frame
    float counted;       // what the state machine kept in the factor
    float factor;
    int state;
    float gaugeGain;
};

// The expected factors rise by 0.02 per entry back, from 1.2 for C (1 back gives 1.22, 9 back
// 1.38), from 1.55 for J and from 2.0 for D. A press in the reading frame keeps the counted
// factor, and only C at 1.0 gains 5 gauge. State 70 comes only at 1 or 2 back for C and 1 back for
// J and D, or with a press now at C's 1.0 or D's 2.0.
const TimingCase kTimingCases[] = {
    {"C 1 back", ReaderCLeft, &MatchWorld::initCommandsCLeft, 1, 1.0f, 1.22f, 70, 0},
    {"C 2 back", ReaderCLeft, &MatchWorld::initCommandsCLeft, 2, 1.0f, 1.24f, 70, 0},
    {"C 3 back", ReaderCLeft, &MatchWorld::initCommandsCLeft, 3, 1.0f, 1.26f, 40, 0},
    {"C 9 back", ReaderCLeft, &MatchWorld::initCommandsCLeft, 9, 1.0f, 1.38f, 40, 0},
    {"C now at 1.0", ReaderCLeft, &MatchWorld::initCommandsCLeft, 0, 1.0f, 1.0f, 70, 5},
    {"C now late", ReaderCLeft, &MatchWorld::initCommandsCLeft, 0, 1.3f, 1.3f, 40, 0},
    {"J 1 back", ReaderJLeft, &MatchWorld::initCommandsJLeft, 1, 1.0f, 1.5699999f, 70, 0},
    {"J 2 back", ReaderJLeft, &MatchWorld::initCommandsJLeft, 2, 1.0f, 1.59f, 40, 0},
    {"D now at 2.0", ReaderDLeft, &MatchWorld::initCommandsDLeft, 0, 2.0f, 2.0f, 70, 0},
    {"D 1 back", ReaderDLeft, &MatchWorld::initCommandsDLeft, 1, 1.0f, 2.02f, 40, 0},
};

} // namespace

TEST_F(CommandReaderTest, ThrowTimingFactorDecidesTheReverseThrow) {
    for (const TimingCase& c : kTimingCases) {
        SCOPED_TRACE(c.name);
        (w.get()->*c.init)(0);
        p().actionState = 51;
        p().caughtDiscPhase = 100;
        p().timingFactor = c.counted;
        p().powerGauge = 10;
        w->disc.phase = 6;
        // For pressBack n, withGap puts A and then n - 1 blanks before a final empty frame, so A
        // lies n entries back; for example, n = 3 gives "", A, "", "", "".
        if (c.pressBack == 0) play(c.reader, 0, {"", "A"}, 30);
        else play(c.reader, 0, withGap({"", "A"}, c.pressBack - 1, ""), 30);
        EXPECT_FLOAT_EQ(p().timingFactor, c.factor);
        EXPECT_EQ(p().actionState, c.state);
        EXPECT_EQ(p().powerGauge, 10 + c.gaugeGain);
    }
}

TEST_F(CommandReaderTest, HeldDirectionGivesThePlainThrow) {
    struct Case { int reader; int side; const char* press; int state; };
    // The direction reads as mirrored by side: on the left, down gives 40 and left gives 41, with
    // left and right together also giving 41; on the right, right gives 41 and left gives 40.
    const Case cases[] = {
        {ReaderCLeft, 0, "dA", 40}, {ReaderCLeft, 0, "lA", 41}, {ReaderCLeft, 0, "lrA", 41},
        {ReaderCRight, 1, "rA", 41}, {ReaderCRight, 1, "lA", 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        p(c.side).caughtDiscPhase = 100;
        p(c.side).timingFactor = 1.0f;
        play(c.reader, c.side, {"", c.press}, 30);
        EXPECT_EQ(p(c.side).actionState, c.state);
    }
}

TEST_F(CommandReaderTest, RefusedReversesThrowPlainly) {
    struct Case { int caught; int context; int state; int discPhase; };
    // The caught phase and the context decide the outcome: a reversal (70 or 71) leaves the disc
    // in phase 6, a plain throw (40 or 45) sets it to 0, and each outcome restarts the state
    // counter.
    const Case cases[] = {
        {101, 30, 40, 0},  // not reversible on the ground
        {117, 30, 70, 6},
        {120, 10, 45, 0},  // not reversible in the air
        {117, 10, 71, 6},
        {99, 30, 40, 6},   // an ordinary catch is never reversed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caught);
        w->disc.phase = 6;
        p().caughtDiscPhase = c.caught;
        p().timingFactor = 1.0f;
        play(ReaderCLeft, 0, {"", "A"}, c.context);
        EXPECT_EQ(p().actionState, c.state);
        EXPECT_EQ(w->disc.phase, c.discPhase);
        EXPECT_EQ(p().stateFrames, 0);
    }
}

TEST_F(CommandReaderTest, AirThrowRecoilsFromTheDisc) {
    w->disc.knockX = 10;
    w->disc.knockY = 4;
    w->disc.knockZ = 3;
    p().vx = 1;
    p().vy = 1;
    p().vz = 0;
    play(ReaderCLeft, 0, {"", "B"}, 10);
    EXPECT_EQ(p().actionState, 46);
    // The recoil subtracts half of knockX from vx (1 - 5 = -4) and adds half of knockY to vy (1 +
    // 2 = 3), and the disc trail ends up empty.
    EXPECT_FLOAT_EQ(p().vx, 1 - 10 * 0.5f);
    EXPECT_FLOAT_EQ(p().vy, 1 + 4 * 0.5f);
    EXPECT_FLOAT_EQ(p().vz, 4);
    EXPECT_EQ(w->discTrail.length, 0);
}

TEST_F(CommandReaderTest, BackLineChargeLeavesTheOwnGoalLine) {
    struct Case { int reader; int side; const char* held; bool charges; float x; float vx; float heading; };
    // Holding forward charges from the player's own line: left reaches x 17 with vx 14 and heading
    // 0.5, right gets the mirrored signs, and all four directions together still charge, but
    // holding left on the left side does not.
    const Case cases[] = {
        {ReaderCLeft, 0, "r", true, 17, 14, 0.5f},
        {ReaderCLeft, 0, "lrud", true, 17, 14, 0.5f},
        {ReaderCRight, 1, "l", true, 623, -14, -0.5f},
        {ReaderCLeft, 0, "l", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        w->timers.hitStopFrames = 0;
        w->screenShake = ScreenShake{};
        // The record is replaced with a default one, so the commands are set up again before the
        // case is played.
        p(c.side) = PlayerRecord{};
        w->initCommandsCLeft(0);
        w->initCommandsCRight(1);
        p(c.side).actionState = 52;
        p(c.side).x = 10;
        // Clearing every pending flag makes soundQueue[0] hold only the request made by this
        // charge.
        for (SoundRequest& r : w->soundQueue) r.pending = 0;
        play(c.reader, c.side, {c.held}, 41);
        if (!c.charges) {
            EXPECT_EQ(p(c.side).actionState, 52);
            EXPECT_EQ(w->timers.hitStopFrames, 0);
            continue;
        }
        EXPECT_EQ(p(c.side).actionState, 59);
        EXPECT_EQ(p(c.side).x, c.x);
        EXPECT_EQ(p(c.side).vx, c.vx);
        EXPECT_EQ(p(c.side).heading, c.heading);
        EXPECT_EQ(p(c.side).moveSpeed, 20);
        EXPECT_EQ(w->timers.hitStopFrames, 6);
        EXPECT_EQ(w->screenShake.active, 1);
        EXPECT_EQ(w->screenShake.amplitude, 4);
        EXPECT_EQ(w->screenShake.framesLeft, 6);
        EXPECT_TRUE(w->soundQueue[0].pending);
        EXPECT_EQ(w->soundQueue[0].soundId, 4);
    }
}

TEST_F(CommandReaderTest, AimedDashJumpSteersWithinItsCone) {
    struct Case {
        const char* name;
        float vx, vy;
        float discX, discY;
        int state;
        float heading; // NAN: the aim itself
    };
    // The cone spans 35 degrees either side of heading 0: an aim inside it is kept, an aim below
    // is clamped to 35, and an aim above is clamped to -35, wrapped to 325. Near zero velocity the
    // state stays 22 but the heading still takes the aim.
    const Case cases[] = {
        {"aim inside the cone", 35, 0, 300, 290, 13, NAN},
        {"aim below: clamped to heading + 35", 35, 0, 200, 400, 13, 35},
        {"aim above: clamped to heading - 35 (wrapped)", 35, 0, 200, 170, 13, 325},
        {"up-left dash, aim down-left: nearer edge", -20, -20, 100, 400, 16, 190},
        {"nearly stopped: state and heading stay", 0.5f, -0.5f, 300, 280, 22, NAN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        p() = PlayerRecord{};
        w->initCommandsCLeft(0);
        p().x = 200;
        p().y = 280;
        p().actionState = 22;
        p().heading = 0;
        p().vx = c.vx;
        p().vy = c.vy;
        w->disc = DiscState{};
        w->disc.x = c.discX;
        w->disc.y = c.discY;
        w->disc.z = -10;
        play(ReaderCLeft, 0, {"", "B"}, 70);
        EXPECT_EQ(p().actionState, c.state);
        const float aim = w->computeAngle(200, 280, c.discX, c.discY);
        EXPECT_FLOAT_EQ(p().aimAngle, aim);
        const float heading = std::isnan(c.heading) ? aim : c.heading;
        EXPECT_NEAR(p().heading, heading, 1e-3);
        // The new velocity is 7 along the final heading, vz is 11.5, and a dust effect of kind 15
        // appears in the left band.
        EXPECT_FLOAT_EQ(p().vx, gameCos(*w, p().heading) * 7);
        EXPECT_FLOAT_EQ(p().vy, gameSin(*w, p().heading) * 7);
        EXPECT_EQ(p().vz, 11.5f);
        EXPECT_TRUE(anyLeftEffect(15));
    }
}

TEST_F(CommandReaderTest, RightSidesAimedDashJumpDustGoesToTheLeftBand) {
    w->initCommandsJRight(1);
    p(1).vx = -22;
    // The right side's J reader at vx -22 gives state 12 and vz 11, yet its dust still lands in
    // the left band.
    play(ReaderJRight, 1, {"B"}, 60);
    EXPECT_EQ(p(1).actionState, 12);
    EXPECT_EQ(p(1).vz, 11.0f);
    EXPECT_TRUE(anyLeftEffect(15));
}

TEST_F(CommandReaderTest, FighterCsAirStopReachesThreeEntriesBack) {
    struct Case { int reader; int side; int gap; int context; int state; float vx; };
    const Case cases[] = {
        {ReaderCLeft, 0, 2, 32, 9, 0},    // B 3 entries back
        {ReaderCLeft, 0, 3, 32, 14, 3},   // 4 back: outside the stop's window
        {ReaderCLeft, 0, 0, 31, 14, 3},   // only context 32 stops
        {ReaderCRight, 1, 0, 32, 9, 3},   // the right reader leaves the drift
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        p(c.side).actionState = 14;
        p(c.side).vx = 3;
        p(c.side).vz = 5;
        play(c.reader, c.side, withGap({"B"}, c.gap, ""), c.context);
        EXPECT_EQ(p(c.side).actionState, c.state);
        EXPECT_EQ(p(c.side).vx, c.vx);
        EXPECT_EQ(p(c.side).vz, c.state == 9 ? 0.0f : 5.0f);
    }
}

TEST_F(CommandReaderTest, WalkKeepsItsCounterWhenTurningToANeighbour) {
    p().actionState = 1;
    p().stateFrames = 7;
    play(ReaderCLeft, 0, {"ul"}, 0);
    // Turning from walk state 1 to up-left state 5 keeps the counter at 7 and sets vx to cos 225
    // times 5.5.
    EXPECT_EQ(p().actionState, 5);
    EXPECT_EQ(p().stateFrames, 7);
    EXPECT_FLOAT_EQ(p().vx, gameCos(*w, 225) * 5.5f);
    p().stateFrames = 9;
    play(ReaderCLeft, 0, {"ul"}, 0);
    EXPECT_EQ(p().stateFrames, 9) << "same state: nothing changes";
    // Up alone is not a neighbour case: state 3 restarts the counter, and releasing everything
    // returns to state 0 with the counter and vy at zero.
    play(ReaderCLeft, 0, {"u"}, 0);
    EXPECT_EQ(p().actionState, 3);
    EXPECT_EQ(p().stateFrames, 0);
    p().stateFrames = 4;
    play(ReaderCLeft, 0, {""}, 0);
    EXPECT_EQ(p().actionState, 0);
    EXPECT_EQ(p().stateFrames, 0);
    EXPECT_EQ(p().vy, 0);
}

TEST_F(CommandReaderTest, FighterDComesToRestWithoutRestartingTheCounter) {
    w->initCommandsDLeft(0);
    p().actionState = 2;
    p().stateFrames = 12;
    p().vx = 2.6f;
    // Fighter D's left reader comes to rest in state 0 with vx zeroed while the counter stays at
    // 12.
    play(ReaderDLeft, 0, {""}, 0);
    EXPECT_EQ(p().actionState, 0);
    EXPECT_EQ(p().stateFrames, 12);
    EXPECT_EQ(p().vx, 0);
}

TEST_F(CommandReaderTest, DashWithoutDirectionDeflectsAlongTheOldHeading) {
    p().heading = 90;
    // A with no direction starts dash 50 along the old heading of 90, so vy is sin 90 times 35;
    // down-left with A then gives state 27 and heading 135.
    play(ReaderCLeft, 0, {"A"}, 0);
    EXPECT_EQ(p().actionState, 50);
    EXPECT_EQ(p().heading, 90);
    EXPECT_FLOAT_EQ(p().vy, gameSin(*w, 90) * 35);
    play(ReaderCLeft, 0, {"", "dlA"}, 0);
    EXPECT_EQ(p().actionState, 27);
    EXPECT_EQ(p().heading, 135);
}

TEST_F(CommandReaderTest, FighterJsSpecialThrowBonusOrderDiffersOnTheRight) {
    // Down-back, forward, A pressed with the factor still at 1.2: the left
    // reader adjusts to 1.0 and then rewards it; the right reader tests first.
    w->initCommandsJLeft(0);
    w->initCommandsJRight(1);
    struct Case { int reader; int side; const char* back; const char* press; float gain; };
    const Case cases[] = {{ReaderJLeft, 0, "dl", "rA", 5}, {ReaderJRight, 1, "dr", "lA", 0}};
    for (const Case& c : cases) {
        p(c.side).timingFactor = 1.2f;
        p(c.side).powerGauge = 0;
        play(c.reader, c.side, {c.back, c.press}, 30);
        EXPECT_EQ(p(c.side).actionState, 43);
        EXPECT_EQ(p(c.side).timingFactor, 1.0f);
        // Both end at factor 1.0 in state 43, but only the left reader rewards it, with 5 gauge.
        EXPECT_EQ(p(c.side).powerGauge, c.gain);
    }
}

TEST_F(CommandReaderTest, FighterJsHeldThrowStartsWithASideFactor) {
    w->initCommandsJLeft(0);
    w->initCommandsJRight(1);
    for (int side : {0, 1}) {
        p(side).powerGauge = 30;
        p(side).timingFactor = 1.7f;
        play(side ? ReaderJRight : ReaderJLeft, side, {"", "C"}, 30);
        EXPECT_EQ(p(side).actionState, 130);
        EXPECT_EQ(p(side).powerGauge, 0);
        // Both sides start state 130 and spend all 30 gauge, but the left sets the factor to 1.0
        // and the right to 0.0.
        EXPECT_EQ(p(side).timingFactor, side ? 0.0f : 1.0f);
    }
}

TEST_F(CommandReaderTest, FighterDsReadersOrderTheGroundThrowDifferently) {
    w->initCommandsDLeft(0);
    w->initCommandsDRight(1);
    // A B press and a C press both in the window: the left reader lobs first.
    const int expected[2] = {39, 100};
    for (int side : {0, 1}) {
        p(side).powerGauge = 30;
        // B, a blank and then C: the left reader gives state 39 and the right gives 100.
        play(side ? ReaderDRight : ReaderDLeft, side, {"B", "", "C"}, 30);
        EXPECT_EQ(p(side).actionState, expected[side]);
    }
}

TEST_F(CommandReaderTest, FighterJsRightThrowNeedsAPressInTheLastTwoFrames) {
    w->initCommandsJLeft(0);
    w->initCommandsJRight(1);
    struct Case { int reader; int side; int gap; int state; };
    const Case cases[] = {
        {ReaderJRight, 1, 0, 40}, // 1 back
        {ReaderJRight, 1, 1, 51}, // 2 back: outside the window of 2
        {ReaderJLeft, 0, 1, 40},  // the left side's window is 10
    };
    // Fighter J's right reader has a window of 2, so A one back throws (40) and two back leaves
    // state 51; the left window of 10 still throws at two back.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        p(c.side).actionState = 51;
        p(c.side).timingFactor = 1.6f;
        play(c.reader, c.side, withGap({"", "A"}, c.gap, ""), 30);
        EXPECT_EQ(p(c.side).actionState, c.state);
    }
}
