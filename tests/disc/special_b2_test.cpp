// Fighter B2's special throws in the disc, and the repelling drift: the
// debris lob's landing into a steered run, the accelerating shots, the lob
// that turns into a dive pressing on the right end, the slam's burst and
// the drift's push.
#include <cmath>
#include <vector>

#include "disc_fixture.h"
#include "shell/input_manager.h"

namespace {
// Each call to the pause hook adds one here; the hook is a free function, so the counts it keeps
// live at namespace scope.
int g_pauses = 0;
int g_pausedMs = 0;
// Records one pause and adds its length. The dive test expects 20 ms per pause, so g_pausedMs
// should always be 20 times g_pauses.
void countPause(int32_t ms) {
    ++g_pauses;
    g_pausedMs += ms;
}
}  // namespace

// Extends the disc fixture by sending the world's pauses to the counters above and by letting a
// test place a fighter by side.
class SpecialB2DiscTest : public DiscTest {
protected:
    // Most tests here call SetUp again for each case. Zeroing the counters here makes each case
    // count only its own pauses.
    void SetUp() override {
        DiscTest::SetUp();
        world.pauseHook = countPause;
        g_pauses = 0;
        g_pausedMs = 0;
    }
    // Sets only the position of that side's record; all other fields keep what SetUp gave them.
    void placeFighter(int side, float x, float y, float z) {
        PlayerRecord& p = world.players[side];
        p.x = x;
        p.y = y;
        p.z = z;
    }
};

TEST_F(SpecialB2DiscTest, AcceleratingShotsTurnFromBackwardToForward) {
    struct Case { DiscPhase phase; int boxHalf; };
    for (const Case& k : {Case{Disc::B2Accelerating, 18}, Case{Disc::B2Invisible, 1}}) {
        SetUp();
        throwDisc(k.phase, 300.0f, 280.0f, -10.0f, -4.0f, 0.0f);
        world.disc.knockSpeed = 1.5f;
        float x = world.disc.x;
        for (float step : {-4.0f, -2.5f, -1.0f, 0.5f, 2.0f}) {
            discFrame();
            EXPECT_FLOAT_EQ(world.disc.x - x, step) << k.phase;
            x = world.disc.x;
        }
        EXPECT_EQ(world.disc.z, -10.0f) << k.phase;
        // The box is twice the half width: 36 for the accelerating shot, 2 for the invisible one.
        EXPECT_EQ(world.disc.hitBox.right - world.disc.hitBox.left, 2 * k.boxHalf) << k.phase;
    }
}

// At a goal line the shot is parked on the line (640 or 0), vy is zeroed, the goal shakes for 20
// frames and the box is cleared. At a side wall y is held at 151 or 403, vy and knockY flip sign,
// the wall shakes for 10 frames and plays its sound.
TEST_F(SpecialB2DiscTest, AcceleratingShotParksAtAGoalOrBouncesOffAWallWithoutSparks) {
    struct Case { float x, y, vx, vy; float xAfter, yAfter, vyAfter; int shake; };
    for (const Case& k : {Case{615.0f, 280.0f, 10.0f, 0.0f, 640.0f, 280.0f, 0.0f, StageShakeIndex::RightGoal},
                          Case{25.0f, 280.0f, -10.0f, 0.0f, 0.0f, 280.0f, 0.0f, StageShakeIndex::LeftGoal},
                          Case{300.0f, 155.0f, 5.0f, -6.0f, 305.0f, 151.0f, 6.0f, StageShakeIndex::TopWall},
                          Case{300.0f, 400.0f, 5.0f, 6.0f, 305.0f, 403.0f, -6.0f, StageShakeIndex::BottomWall}}) {
        SetUp();
        throwDisc(Disc::B2Accelerating, k.x, k.y, -10.0f, k.vx, k.vy);
        world.disc.knockY = 3.0f;
        discFrame();
        EXPECT_EQ(world.disc.x, k.xAfter) << k.x << "," << k.y;
        EXPECT_EQ(world.disc.y, k.yAfter) << k.x << "," << k.y;
        EXPECT_EQ(world.disc.vy, k.vyAfter) << k.x << "," << k.y;
        const bool atWall = k.shake == StageShakeIndex::TopWall || k.shake == StageShakeIndex::BottomWall;
        EXPECT_EQ(world.stageShakes[k.shake].framesLeft, atWall ? 10 : 20) << k.x << "," << k.y;
        EXPECT_EQ(world.disc.knockY, atWall ? -3.0f : 3.0f) << k.x << "," << k.y;
        EXPECT_EQ(pendingSounds(Sound::DiscWall), atWall ? 1 : 0) << k.x << "," << k.y;
        if (!atWall) {
            EXPECT_EQ(world.disc.hitBox.right, 0) << k.x;
        }
        // Neither the goal nor the wall case makes any dots.
        EXPECT_EQ(activeDots(), 0) << k.x << "," << k.y;
    }
}

TEST_F(SpecialB2DiscTest, InvisibleShotOnACourtWithoutHeightStillMarksItsWay) {
    // A court of zero height. One update must still leave three streaks and one dart puff in the
    // neutral band.
    world.court.bottom = world.court.top;
    throwDisc(Disc::B2Invisible, 300.0f, 140.0f, -10.0f, 5.0f, 0.0f);
    world.updateDisc();
    EXPECT_EQ(activeStreaks(), 3);
    const SlotRange band = kEffectPoolLayout[EffectDartPuff].neutral;
    EXPECT_EQ(activeEffects(EffectDartPuff, band.first, band.last), 1);
}

// The thrower's side follows vx: 0 or more reads side 0's keys, below 0 reads side 1's. Up and
// down choose the heading and the turn sign. A standing throw turns at 5, a moving one at 4.5.
TEST_F(SpecialB2DiscTest, DebrisLobLandsIntoARunSteeredByTheThrowersKeys) {
    InputManager input(nullptr);
    world.setInputManager(&input);
    struct Case { float vx; int side; bool up, down; float heading, turnRate; };
    for (const Case& k : {Case{3.0f, 0, true, false, -80.0f, 4.5f}, Case{0.0f, 0, false, true, 80.0f, -5.0f},
                          Case{-3.0f, 1, true, false, 260.0f, -4.5f}, Case{-3.0f, 1, false, true, 100.0f, 4.5f},
                          // The other side's keys do not count.
                          Case{0.0f, 1, true, false, 0.0f, 0.0f}}) {
        // SetUp rebuilds the world, so the input manager must be attached again for every case.
        SetUp();
        world.setInputManager(&input);
        // Clearing the records keeps the previous case's keys from steering this one.
        input.clearRecords();
        input.record(k.side)->up = k.up;
        input.record(k.side)->down = k.down;
        // z 0 puts the lob on the court already, so this single update lands it into the run.
        throwDisc(Disc::B2DebrisLob, 300.0f, 280.0f, 0.0f, k.vx, 0.0f);
        world.updateDisc();
        EXPECT_EQ(world.disc.phase, Disc::B2Run) << k.vx;
        EXPECT_EQ(world.disc.timer, 6) << k.vx;
        EXPECT_EQ(world.disc.z, -10.0f) << k.vx;
        EXPECT_EQ(world.disc.speed, 11.0f) << k.vx;
        EXPECT_EQ(pendingSounds(Sound::DiscLanding), 1) << k.vx;
        // A turn rate of 0 marks the case with no key held, whose heading and turn sign are
        // random; only the size of the turn is fixed.
        if (k.turnRate == 0.0f) {
            // Side 0 held nothing: a random start with the sharper turn.
            EXPECT_EQ(std::fabs(world.disc.turnRate), 5.0f);
            continue;
        }
        EXPECT_EQ(world.disc.heading, k.heading) << k.vx;
        EXPECT_EQ(world.disc.turnRate, k.turnRate) << k.vx;
        // The run curves in the same frame.
        world.moveDisc();
        EXPECT_EQ(world.disc.heading, k.heading + k.turnRate) << k.vx;
    }
    // Without this, the world would keep a pointer to the local input manager after the test
    // returns.
    world.setInputManager(nullptr);
}

// Thrown at y 152 moving up by 3. Every frame in the lob it is held at 151 with vy still -3, so it
// slides instead of bouncing. Each of those frames adds 4 dots and sets the top wall's shake to
// 12.
TEST_F(SpecialB2DiscTest, DebrisLobSlidesAlongAWallUntilItLands) {
    throwDisc(Disc::B2DebrisLob, 300.0f, 152.0f, -40.0f, 2.0f, -3.0f, 5.0f);
    world.disc.gravity = 1.0f;
    int frames = 0;
    while (world.disc.phase == Disc::B2DebrisLob && frames < 100) {
        const int dots = activeDots();
        discFrame();
        ++frames;
        // The frame that lands it leaves the lob phase, and the wall rules no longer apply, so it
        // is not checked.
        if (world.disc.phase != Disc::B2DebrisLob) break;
        EXPECT_EQ(world.disc.y, 151.0f) << frames;
        EXPECT_EQ(world.disc.vy, -3.0f) << frames;
        EXPECT_EQ(activeDots() - dots, 4) << frames;
        EXPECT_EQ(world.stageShakes[StageShakeIndex::TopWall].framesLeft, 12) << frames;
    }
    // It stayed on the wall until it came down and left the phase.
    EXPECT_NE(world.disc.phase, Disc::B2DebrisLob);
    // More than five frames shows the slide lasted, rather than ending on the first contact.
    EXPECT_GT(frames, 5);
}

// Each flight holds the disc off the walls by its own lines: the debris lob
// slides on the side walls and stays 1 px inside the goal lines, the dive
// stops on the lines themselves, the slam 1 px inside the side walls (the
// dive steers by its heading, so its x strays a little by the degree factor).
TEST_F(SpecialB2DiscTest, LobDiveAndSlamAreHeldInsideTheCourtByTheirOwnLines) {
    // Marks a case whose wall flash in slot 8 must stay inactive.
    constexpr float kNoFlash = -1.0f;
    struct Case { DiscPhase phase; float x, y, vx, vy, heading, xAfter, yAfter, flashAngle, flashX; };
    const Case cases[] = {
        // The lob's bottom-wall flash is behind it by its way along x.
        {Disc::B2DebrisLob, 300.0f, 415.0f, 0.0f, 3.0f, 0.0f, 300.0f, 403.0f, 290.0f, 335.0f},
        {Disc::B2DebrisLob, 300.0f, 415.0f, -2.0f, 3.0f, 0.0f, 298.0f, 403.0f, 180.0f, 263.0f},
        {Disc::B2DebrisLob, 18.0f, 280.0f, -3.0f, 0.0f, 0.0f, 18.0f, 280.0f, kNoFlash, 0.0f},
        {Disc::B2DebrisLob, 621.0f, 280.0f, 3.0f, 0.0f, 0.0f, 622.0f, 280.0f, kNoFlash, 0.0f},
        {Disc::B2Dive, 300.0f, 150.0f, 0.0f, 0.0f, 270.0f, 300.0f, 150.0f, kNoFlash, 0.0f},
        {Disc::B2Dive, 300.0f, 400.0f, 0.0f, 0.0f, 90.0f, 300.0f, 404.0f, kNoFlash, 0.0f},
        {Disc::B2Slam, 300.0f, 152.0f, 0.0f, -5.0f, 0.0f, 300.0f, 151.0f, kNoFlash, 0.0f},
        {Disc::B2Slam, 300.0f, 402.0f, 0.0f, 5.0f, 0.0f, 300.0f, 403.0f, kNoFlash, 0.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.phase << " " << k.x << "," << k.y << " vx " << k.vx);
        SetUp();
        // Only the lob is given a positive vz; the dive and the slam get -5.
        throwDisc(k.phase, k.x, k.y, -40.0f, k.vx, k.vy, k.phase == Disc::B2DebrisLob ? 5.0f : -5.0f);
        world.disc.gravity = 1.0f;
        world.disc.heading = k.heading;
        world.disc.speed = 15.0f;
        discFrame();
        EXPECT_EQ(world.disc.phase, k.phase);
        EXPECT_NEAR(world.disc.x, k.xAfter, 0.05f);
        EXPECT_EQ(world.disc.y, k.yAfter);
        // Only slot 8 of the wall-flash pool is checked for the flash.
        const EffectSlot& flash = world.effectPools.pool(EffectWallFlash)[8];
        EXPECT_EQ(flash.active, k.flashAngle == kNoFlash ? 0 : 1);
        if (flash.active) {
            EXPECT_EQ(flash.angle, k.flashAngle);
            EXPECT_EQ(flash.x, k.flashX);
            EXPECT_EQ(flash.y, 373.0f);  // 30 above the line
            EXPECT_EQ(flash.z, world.disc.z);  // at the disc's height, unlike the top wall's
        }
    }
}

TEST_F(SpecialB2DiscTest, LobTowardALineTurnsIntoTheDiveAtFrameFifty) {
    throwDisc(Disc::B2LobToLine, 200.0f, 280.0f, -10.0f, 3.0f, -1.0f, 20.0f);
    world.disc.specialParam = 2.0f;
    // The expected heading is taken from the thrown velocity (3, -1), before any frame runs.
    const float heading = world.computeAngle(0.0f, 0.0f, 3.0f, -1.0f);
    world.disc.turnRate = 8.0f;
    // Frames 1 to 49 stay in the lob with the camera told not to follow; frame 50 starts the dive.
    for (int frame = 1; frame < 50; ++frame) {
        discFrame();
        ASSERT_EQ(world.disc.phase, Disc::B2LobToLine) << frame;
        EXPECT_TRUE(world.disc.events[DiscEvent::NoCameraFollow]);
    }
    const float z = world.disc.z;
    discFrame();
    EXPECT_EQ(world.disc.phase, Disc::B2Dive);
    EXPECT_EQ(pendingSounds(Sound::B2DiveStart), 1);
    EXPECT_EQ(world.disc.timer, 0);
    EXPECT_FLOAT_EQ(world.disc.heading, heading + 8.0f);  // the lob's direction, then one turn
    EXPECT_EQ(world.disc.vz, -12.0f);
    EXPECT_EQ(world.disc.gravity, 0.0f);
    EXPECT_FLOAT_EQ(world.disc.z, z + 12.0f);
    const float radians = world.disc.heading * world.degreeFactor;
    // specialParam 2 sets the scale of knockX along the new heading.
    EXPECT_FLOAT_EQ(world.disc.knockX, std::cos(radians) * 2.0f);
    EXPECT_FLOAT_EQ(world.disc.vx, std::cos(radians) * 15.0f);
    EXPECT_EQ(world.screenShake.amplitude, 10);

    // It dives on to the court and rests there.
    int frames = 0;
    // The cap of 200 frames makes a dive that never lands fail instead of looping for ever.
    while (world.disc.phase == Disc::B2Dive && frames < 200) {
        discFrame();
        ++frames;
    }
    EXPECT_EQ(world.disc.phase, Disc::Grounded);
    EXPECT_EQ(world.disc.z, 0.0f);
    EXPECT_EQ(world.disc.vx, 0.0f);
    EXPECT_EQ(world.disc.catchable, 0);
}

// Thrown level, with vy 0. Timer 49 makes the next frame the one that turns it into the dive,
// whose height then holds for 500 frames.
TEST_F(SpecialB2DiscTest, LevelDiveCirclesAtItsHeightForEver) {
    throwDisc(Disc::B2LobToLine, 200.0f, 280.0f, -10.0f, 3.0f, 0.0f, 20.0f);
    world.disc.timer = 49;
    world.disc.turnRate = 8.0f;
    discFrame();
    ASSERT_EQ(world.disc.phase, Disc::B2Dive);
    const float z = world.disc.z;
    for (int frame = 0; frame < 500; ++frame) discFrame();
    EXPECT_EQ(world.disc.phase, Disc::B2Dive);
    EXPECT_EQ(world.disc.z, z);
}

// At speed 15 the dive stops at 623 on the right and 17 on the left. From 615 every frame would
// pass 623, giving 3 pauses. From 608 the first frame lands on 623 exactly without pausing, giving
// 2. The left end never pauses.
TEST_F(SpecialB2DiscTest, DivePressingOnTheRightEndPausesEveryFrame) {
    struct Case { float x, heading; int pauses; };
    for (const Case& k : {Case{615.0f, 0.0f, 3}, Case{608.0f, 0.0f, 2}, Case{25.0f, 180.0f, 0}}) {
        SetUp();
        throwDisc(Disc::B2Dive, k.x, 280.0f, -100.0f, 0.0f, 0.0f);
        world.disc.heading = k.heading;
        world.disc.speed = 15.0f;
        for (int frame = 0; frame < 3; ++frame) discFrame();
        EXPECT_EQ(g_pauses, k.pauses) << k.x;
        EXPECT_EQ(g_pausedMs, 20 * k.pauses) << k.x;
        // Each case stops on its end line after three frames, whether it paused or not.
        EXPECT_EQ(world.disc.x, k.heading == 0.0f ? 623.0f : 17.0f) << k.x;
        EXPECT_EQ(world.disc.phase, Disc::B2Dive) << k.x;
    }
}

// Only the first case bursts. The second stays a slam, and the third reaches x 640 and is parked
// at the goal without bursting. In every case the box stays 18 either side of the new x.
TEST_F(SpecialB2DiscTest, SlamBurstsUpOnceBelowTheCourt) {
    struct Case { float x, z, vz; bool bursts; float xAfter; };
    for (const Case& k : {Case{300.0f, -10.0f, -20.0f, true, 305.0f}, Case{300.0f, -5.0f, -5.0f, false, 305.0f},
                          Case{620.0f, -30.0f, -5.0f, false, 640.0f}}) {
        SetUp();
        throwDisc(Disc::B2Slam, k.x, 280.0f, k.z, 5.0f, 5.0f, k.vz);
        // Set to -1 so that a value of 3 afterwards proves the burst wrote it.
        world.timers.discDelayFrames = -1;
        discFrame();
        EXPECT_EQ(world.disc.x, k.xAfter) << k.x << "," << k.z;
        EXPECT_EQ(world.disc.hitBox.left, static_cast<int>(k.xAfter) - 18) << k.x << "," << k.z;
        if (!k.bursts) {
            EXPECT_EQ(world.disc.phase, Disc::B2Slam) << k.x << "," << k.z;
            EXPECT_EQ(activeRubble(), 0) << k.x << "," << k.z;
            continue;
        }
        EXPECT_EQ(world.disc.phase, Disc::B2SlamBounce);
        EXPECT_EQ(world.disc.z, 0.0f);
        EXPECT_EQ(world.disc.vx, 20.0f);
        EXPECT_EQ(world.disc.vy, 4.0f);
        EXPECT_EQ(world.disc.vz, 11.5f);
        EXPECT_EQ(world.timers.discDelayFrames, 3);
        EXPECT_EQ(pendingSounds(Sound::B2SlamBounce), 1);
        EXPECT_EQ(activeRubble(), 10);
    }
}

// The push is equal and opposite: the fighter moves 6 away and the disc moves 6 back. A fighter at
// height -40 is still pushed, but one at -41 is not. At distances of 250 and 251 neither side
// moves.
TEST_F(SpecialB2DiscTest, DriftPushesGroundedFightersAwayAndIsPushedBack) {
    struct Case { float distance, z, push; };
    for (const Case& k : {Case{100.0f, 0.0f, 6.0f}, Case{100.0f, -40.0f, 6.0f}, Case{100.0f, -41.0f, 0.0f},
                          Case{250.0f, 0.0f, 0.0f}, Case{251.0f, 0.0f, 0.0f}}) {
        SetUp();
        throwDisc(Disc::RepellingDrift, 300.0f, 280.0f, -10.0f, 0.0f, 0.0f);
        placeFighter(0, 300.0f - k.distance, 280.0f, k.z);
        // Fighter 1 is placed far off, so its x must come through unchanged.
        placeFighter(1, 600.0f, 160.0f, 0.0f);  // out of reach
        world.updateDisc();
        EXPECT_NEAR(world.players[0].x, 300.0f - k.distance - k.push, 1e-3f) << k.distance << "," << k.z;
        EXPECT_NEAR(world.disc.x, 300.0f + k.push, 1e-3f) << k.distance << "," << k.z;
        EXPECT_NEAR(world.players[0].y, 280.0f, 0.05f) << k.distance << "," << k.z;
        EXPECT_EQ(world.players[1].x, 600.0f);
    }
}

// Whatever the incoming speed, the drift leaves a side wall at 5 away from it. The wall shakes for
// 10 frames, and there are 30 dots and one wall sound, all from moveDisc alone.
TEST_F(SpecialB2DiscTest, DriftLeavesAWallAtAFixedSpeed) {
    struct Case { float y, vy, vyAfter; int shake; };
    for (const Case& k : {Case{160.0f, -20.0f, 5.0f, StageShakeIndex::TopWall},
                          Case{390.0f, 20.0f, -5.0f, StageShakeIndex::BottomWall}}) {
        SetUp();
        throwDisc(Disc::RepellingDrift, 300.0f, k.y, -10.0f, 2.0f, k.vy);
        world.moveDisc();
        EXPECT_EQ(world.disc.vy, k.vyAfter) << k.y;
        EXPECT_EQ(world.stageShakes[k.shake].framesLeft, 10) << k.y;
        EXPECT_EQ(activeDots(), 30) << k.y;
        EXPECT_EQ(pendingSounds(Sound::DiscWall), 1) << k.y;
    }
}

TEST_F(SpecialB2DiscTest, DriftFlashesEveryTenthFrameAndGlowsEverySeventh) {
    throwDisc(Disc::RepellingDrift, 300.0f, 280.0f, -10.0f, 0.0f, 0.0f);
    placeFighter(0, 20.0f, 160.0f, 0.0f);  // both out of its reach
    placeFighter(1, 600.0f, 160.0f, 0.0f);
    std::vector<int> flashes, glows, wisps;
    // Frames are counted from 1. A spawn is detected as a rise in the active count of that pool's
    // slot band over one frame.
    for (int frame = 1; frame <= 21; ++frame) {
        const int flashesBefore = activeEffects(EffectFlashRing, 60, 69);
        const int glowsBefore = activeEffects(EffectShrinkingGlow, 20, 29);
        const int wispsBefore = activeEffects(EffectTurningWisp, 20, 59);
        discFrame();
        if (activeEffects(EffectFlashRing, 60, 69) > flashesBefore) flashes.push_back(frame);
        if (activeEffects(EffectShrinkingGlow, 20, 29) > glowsBefore) glows.push_back(frame);
        if (activeEffects(EffectTurningWisp, 20, 59) > wispsBefore) wisps.push_back(frame);
    }
    EXPECT_EQ(flashes, (std::vector<int>{10, 20}));
    EXPECT_EQ(glows, (std::vector<int>{7, 14, 21}));
    EXPECT_EQ(wisps, glows);
    // The glow hangs 50 below and 50 above the disc.
    const EffectSlot& glow = world.effectPools.pool(EffectShrinkingGlow)[20];
    EXPECT_EQ(glow.y, 330.0f);
    EXPECT_EQ(glow.z, -60.0f);
}
