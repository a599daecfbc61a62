// The aura catch: the stance's length, drain and steering, what it catches
// and how far the caught disc drives the fighter back, and the goal line
// behind a fighter that holds the disc in the aura.
#include "fighter_c_special_fixture.h"

namespace {

using AuraStance = FighterCSpecials;

// The loop ends on the first frame the state leaves 100, or after 40 frames. So frames counts
// every stance frame, including the one that ends it. sounds[i] holds the ids drained after step
// i, which means 81 must come on the first step and 80 only on the second.
TEST_F(AuraStance, ATappedStanceLastsTenFramesWithItsHumFirstAndItsStartSecond)
{
    PlayerRecord& p = player(0);
    p.powerGauge = 50.0f;
    enter(0, 100);
    std::vector<std::vector<int>> sounds;
    int frames = 0;
    while (p.actionState == 100 && frames < 40) {
        step(0);
        sounds.push_back(takeSounds());
        ++frames;
    }
    EXPECT_EQ(frames, 10);
    EXPECT_EQ(p.actionState, 0);
    ASSERT_GE(sounds.size(), 2u);
    EXPECT_TRUE(has(sounds[0], 81));
    EXPECT_FALSE(has(sounds[0], 80));
    EXPECT_TRUE(has(sounds[1], 80));
}

TEST_F(AuraStance, TheReaderStartsTheStanceCountedOnceByTheStandForTwentyGauge)
{
    PlayerRecord& p = player(0);
    p.powerGauge = 50.0f;
    press(0, PadC);
    step(0);
    EXPECT_EQ(p.actionState, 100);
    EXPECT_EQ(p.stateFrames, 1);
    // The stand takes 20 gauge and adds the per-frame 0.01 once: 50 - 20 + 0.01 = 30.01. A second
    // deduction here would show the stance being paid for twice.
    EXPECT_NEAR(p.powerGauge, 30.01f, 1e-4);
    // C is let go so the stance runs to its own end. A held C would keep it going on the drain
    // that the next test checks.
    press(0, PadC, false);
    // The stand's frame and nine of the stance's: the start sound on the
    // stance's first frame, which begins at 1.
    int frames = 1;
    // This drains the stand frame's sounds, so the check below sees only what the stance's first
    // frame played.
    takeSounds();
    step(0);
    EXPECT_TRUE(has(takeSounds(), 80));
    ++frames;
    while (p.actionState == 100 && frames < 40) {
        step(0);
        ++frames;
    }
    EXPECT_EQ(frames, 10);
}

TEST_F(AuraStance, HoldingCDrainsTheStanceAndTheHoldAndLowGaugeRefuses)
{
    PlayerRecord& p = player(0);
    // Each row gives the gauge after one machine run: +0.01 a frame, minus 0.2 in a stance and 0.4
    // in a hold, e.g. 50 + 0.01 - 0.4 = 49.61. At 0.5 no drain is taken, the gauge ends at 0.51
    // and the state moves to next.
    struct Case {
        int state;
        float gauge;
        float after;
        int next;
    } cases[] = {
        {100, 50.0f, 50.0f + 0.01f - 0.2f, 100},
        {101, 50.0f, 50.0f + 0.01f - 0.4f, 101},
        {110, 50.0f, 50.0f + 0.01f - 0.2f, 110},
        {111, 50.0f, 50.0f + 0.01f - 0.4f, 111},
        {100, 0.5f, 0.51f, 98},  // the stance fails
        {110, 0.5f, 0.51f, 99},
        {101, 0.5f, 0.51f, 102}, // the hold lets go
        {111, 0.5f, 0.51f, 112},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(::testing::Message() << "state " << tc.state << " gauge " << tc.gauge);
        // The world is reset for each row, so no row starts from the gauge, state or disc left by
        // the one before.
        SetUp();
        const bool air = tc.state >= 110;
        // States from 110 are the airborne copies, so the fighter is lifted to z -60. A hold also
        // gets its disc put at phase 6 on the ground or 50 in the air.
        p.z = air ? -60.0f : 0.0f;
        if (tc.state == 101 || tc.state == 111) {
            holdDisc(0);
            world.disc.phase = air ? 50 : 6;
        }
        p.powerGauge = tc.gauge;
        enter(0, tc.state, 1);
        press(0, PadC);
        runMachine(0);
        EXPECT_NEAR(p.powerGauge, tc.after, 1e-4);
        EXPECT_EQ(p.actionState, tc.next);
    }
}

TEST_F(AuraStance, AHeldDirectionMovesTheStanceSevenPixelsAFrame)
{
    PlayerRecord& p = player(0);
    placeStanding(0, 60.0f, 240.0f);
    p.powerGauge = 90.0f;
    enter(0, 100, 1);
    press(0, PadC);
    keys(0).right = 1;
    // The first eight steps are not measured. Each of the next five moves x by exactly 7 while
    // p.vx reads 6, so the stance's move is not p.vx alone.
    for (int i = 0; i < 8; ++i) step(0);
    for (int i = 0; i < 5; ++i) {
        const float x = p.x;
        step(0);
        EXPECT_FLOAT_EQ(p.x - x, 7.0f);
    }
    EXPECT_FLOAT_EQ(p.vx, 6.0f);
}

TEST_F(AuraStance, TheSuperDiscsPassThroughWhileDangerousDiscsAreCaught)
{
    struct Case {
        int phase;
        bool noCatch, noDeflect;
        bool caught;
    } cases[] = {
        {111, true, true, false}, {112, true, true, false}, {113, true, true, false},
        {114, true, true, false}, {115, true, true, false}, {116, true, true, false},
        {124, true, true, false}, // fighter D's disc sets the same flags
        {101, true, false, true}, // dangerous, but the aura takes it
        {1, false, false, true},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(::testing::Message() << "phase " << tc.phase);
        SetUp();
        PlayerRecord& p = player(0);
        p.powerGauge = 50.0f;
        enter(0, 100, 1);
        press(0, PadC);
        // The disc is placed 40 pixels ahead at height -10, and its two flags are then set from
        // the row. A catch must show in both the state 105 and the disc phase 6, so each is
        // checked against the same expectation.
        flyDiscAt(p.x + 40.0f, p.y, -10.0f, tc.phase);
        world.disc.events[DiscEvent::NoCatch] = tc.noCatch;
        world.disc.events[DiscEvent::NoDeflect] = tc.noDeflect;
        runMachine(0);
        EXPECT_EQ(p.actionState == 105, tc.caught);
        EXPECT_EQ(world.disc.phase == 6, tc.caught);
    }
}

TEST_F(AuraStance, TheCaughtDiscsKnockSetsThePushBackAndItsVelocity)
{
    struct Case {
        float kx, ky, kz;
        // The push-back counts the truncated knock parts, 0.2 x each sum, truncated. For example,
        // 16 + 3 + 8 = 27 gives 5.4, so 5 frames; 0 + 0 + 0 gives 0.
        int pushFrames;
    } cases[] = {
        {2.0f, 0.7f, 12.0f, 2},  // trunc(0.2 x (2 + 0 + 12))
        {0.9f, 0.5f, 0.9f, 0},   // ends in its first frame
        {-16.0f, 3.0f, 8.0f, 5},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(::testing::Message() << "knock " << tc.kx << " " << tc.ky << " " << tc.kz);
        SetUp();
        PlayerRecord& p = player(0);
        p.powerGauge = 50.0f;
        p.caughtDiscPhase = 77;
        enter(0, 100, 3);
        flyDiscAt(p.x + 40.0f, p.y, -10.0f);
        DiscState& d = world.disc;
        d.vx = -10.0f;
        d.vy = 2.0f;
        d.knockX = tc.kx;
        d.knockY = tc.ky;
        d.knockZ = tc.kz;
        runMachine(0);
        EXPECT_EQ(p.actionState, 105);
        EXPECT_EQ(p.stateFrames, tc.pushFrames);
        // Both velocities are 1.6 times the knock, e.g. a kx of -16 gives vx -25.6, whatever the
        // push-back count.
        EXPECT_FLOAT_EQ(p.vx, 1.6f * tc.kx);
        EXPECT_FLOAT_EQ(p.vy, 1.6f * tc.ky);
        EXPECT_EQ(d.phase, 6);
        EXPECT_EQ(d.z, -10.0f);
        EXPECT_EQ(world.timers.hitStopFrames, 3);
        EXPECT_EQ(p.caughtDiscPhase, 77); // the aura records no caught phase
        // Released, the stance caught on its last frame; the gauge gained 0.3 x 12.
        EXPECT_NEAR(p.powerGauge, 50.01f + 3.6f, 1e-3);
        int frames = 0;
        while (p.actionState == 105 && frames < 20) {
            runMachine(0);
            ++frames;
        }
        // A push-back of 0 still spends one run in 105 before handing over to 101, hence the floor
        // of 1.
        EXPECT_EQ(frames, std::max(tc.pushFrames, 1));
        EXPECT_EQ(p.actionState, 101);
    }
}

TEST_F(AuraStance, TheHoldThrowsTheCurveTheStickChoosesDownFirst)
{
    struct Case {
        bool up, down;
        int thrown;
    } cases[] = {{false, false, 102}, {true, false, 103}, {false, true, 104}, {true, true, 104}};
    for (int side = 0; side < 2; ++side) {
        for (const Case& tc : cases) {
            SCOPED_TRACE(::testing::Message() << "side " << side << " up " << tc.up << " down " << tc.down);
            SetUp();
            holdDisc(side);
            player(side).powerGauge = 50.0f;
            enter(side, 101, 2);
            keys(side).up = tc.up;
            keys(side).down = tc.down;
            runMachine(side);
            EXPECT_EQ(player(side).actionState, tc.thrown);
        }
    }
}

// ---- the goal line behind the aura ----

TEST_F(FighterCSpecials, AnAuraDrivenPastTheGoalLineLosesTheDiscUnlessForwardIsHeld)
{
    struct Case {
        int side;
        int state;
        bool forward;
        int next;
    } cases[] = {
        {0, 105, false, 60}, {0, 105, true, 59}, {0, 101, false, 60}, {0, 101, true, 59},
        {0, 115, false, 60}, {0, 111, true, 59}, {1, 105, false, 60}, {1, 105, true, 59},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(::testing::Message() << "side " << tc.side << " state " << tc.state << " forward " << tc.forward);
        SetUp();
        const int side = tc.side;
        PlayerRecord& p = player(side);
        // The outer box's edge 5 pixels past the line (4 is the margin).
        placeStanding(side, side == 0 ? 37.0f : 603.0f, 240.0f);
        if (tc.state >= 110) p.z = -40.0f;
        holdDisc(side);
        // The knock is set against the side through s(side), and the conceded case below expects a
        // heading of 8 x s(side), the knock's size turned the other way.
        world.disc.knockX = -8.0f * s(side);
        world.disc.knockY = 2.0f;
        world.disc.knockZ = 6.0f;
        p.powerGauge = 50.0f;
        enter(side, tc.state, 3);
        press(side, PadC);
        // forward() sets the side's forward key from the row. That key alone chooses between 60,
        // conceding, and 59, the charge.
        forward(side, tc.forward);
        runMachine(side);
        EXPECT_EQ(p.actionState, tc.next);
        // On 60 the disc is put on that side's goal end, x 0 or 640, with a 10-frame hit-stop,
        // heading 8 x s(side) and moveSpeed 3.
        if (tc.next == 60) {
            EXPECT_EQ(world.disc.x, side == 0 ? 0.0f : 640.0f);
            EXPECT_EQ(world.timers.hitStopFrames, 10);
            EXPECT_FLOAT_EQ(p.heading, 8.0f * s(side));
            EXPECT_FLOAT_EQ(p.moveSpeed, 3.0f);
            // Only the ground push-back resets the factor and throws sparks.
            const int live = world.effectPools.pool(EffectFlyingSpark)[side == 0 ? 0 : 20].active;
            EXPECT_EQ(live != 0, tc.state == 105);
        } else {
            // With forward held the fighter is set on its own court edge instead of losing the
            // disc.
            EXPECT_EQ(p.x, side == 0 ? world.court.left : world.court.right);
        }
    }
}

TEST_F(FighterCSpecials, ThePushBackCarriesTheFighterOverTheLineForTheNextFrameToSee)
{
    PlayerRecord& p = player(0);
    placeStanding(0, 50.0f, 240.0f);
    holdDisc(0);
    p.powerGauge = 50.0f;
    enter(0, 105, 5);
    p.vx = -20.0f;
    world.disc.knockX = -12.0f;
    // step() carries the fighter below x 38 while it stays in 105. Only the following machine run
    // finds it over the line and gives 60, so the check reads the position that the frame before
    // left.
    step(0);
    EXPECT_EQ(p.actionState, 105);
    EXPECT_LT(p.x, 38.0f);
    runMachine(0);
    EXPECT_EQ(p.actionState, 60);
    EXPECT_EQ(world.disc.x, 0.0f);
}

} // namespace
