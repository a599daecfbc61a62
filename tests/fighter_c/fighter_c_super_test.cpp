// The super throw (its announcement, release, stop, charge and relaunch and
// the watch over its disc) and the air super special (its cost, hover,
// steering, shots and the end of the gauge).
#include "disc/disc_phase.h"
#include "fighter_c_special_fixture.h"
#include "fighters/c/fighter_c_states.h"
#include "world/action_state.h"

namespace {

using SuperThrow = FighterCSpecials;

TEST_F(SuperThrow, AnnouncesItselfThenThrowsASlowDiscOnUpdateTen)
{
    // Each side runs in a fresh world, and the checks use s(side) so the right side's positions
    // and speeds mirror the left's.
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(::testing::Message() << "side " << side);
        SetUp();
        PlayerRecord& p = player(side);
        holdDisc(side);
        enter(side, 140);
        // Only the sounds from update 1 are kept. update1[0] and update1[1] must be the first two
        // sounds that update queued.
        std::vector<int> update1;
        for (int update = 0; update < 24; ++update) {
            runMachine(side);
            if (update == 1) {
                update1 = takeSounds();
                const CutInSlot& cut = world.cutIns[side];
                EXPECT_EQ(cut.active, 1);
                // The cut-in starts off screen on the thrower's own side, at -120 for the left and
                // 760 for the right.
                EXPECT_EQ(cut.x, side == 0 ? -120.0f : 760.0f);
                EXPECT_EQ(cut.y, 330.0f);
                EXPECT_EQ(cut.timer, 0);
                EXPECT_EQ(world.timers.hitStopFrames, 40);
            }
            if (update == 9) {
                EXPECT_EQ(world.disc.phase, 6);
            }
            if (update == 10) {
                EXPECT_EQ(world.disc.phase, 108);
                EXPECT_EQ(world.disc.vx, 3.0f * s(side));
                // The disc leaves 45 in front of the thrower at speed 3, with a knockZ of 8.
                EXPECT_EQ(world.disc.x, p.x + 45.0f * s(side));
                EXPECT_EQ(world.disc.knockZ, 8.0f);
            }
            // The state runs through update 22 and the 24th call, update 23, moves it to 141 with
            // its frames reset.
            if (update < 23) {
                EXPECT_EQ(p.actionState, 140);
            }
        }
        ASSERT_GE(update1.size(), 2u);
        EXPECT_EQ(update1[0], 9);
        EXPECT_EQ(update1[1], 99);
        EXPECT_EQ(p.actionState, 141);
        EXPECT_EQ(p.stateFrames, 0);
    }
}

TEST_F(SuperThrow, CInTheWatchStopsTheDiscOnTheStopsThirdUpdate)
{
    PlayerRecord& p = player(0);
    world.disc.phase = 108;
    world.disc.vx = 9.0f;
    enter(0, 141, 5);
    press(0, PadC);
    runMachine(0);
    EXPECT_EQ(p.actionState, 148);
    EXPECT_EQ(p.stateFrames, 1);
    // The stop adds 4 to a delay that was at -1.
    EXPECT_EQ(world.timers.discDelayFrames, 3); // -1 + 4
    press(0, PadC, false);
    runMachine(0);
    runMachine(0);
    EXPECT_EQ(world.disc.phase, 108);
    runMachine(0);
    EXPECT_EQ(world.disc.phase, 110);
    EXPECT_EQ(world.disc.events[DiscEvent::HideShadow], 1);
    EXPECT_EQ(world.disc.vx, 9.0f); // kept for the relaunch
    // The count starts at 3 because three updates of state 148 have already run. The 7 below means
    // four more updates before the charge, state 147, begins.
    int updates = 3;
    while (p.actionState == 148 && updates < 20) {
        runMachine(0);
        ++updates;
    }
    EXPECT_EQ(updates, 7);
    EXPECT_EQ(p.actionState, 147);
}

TEST_F(SuperThrow, TheChargeRelaunchesWhenCIsLetGoOrAfterSixtyUpdates)
{
    // With C not held the charge relaunches on its first update. Holding C keeps it going for 61
    // updates. Up selects 145, Down 146, and no stick 142.
    struct Case {
        int side;
        bool holdC;
        bool up, down;
        int updates;
        int relaunch;
    } cases[] = {
        {0, false, false, false, 1, 142}, {0, false, true, false, 1, 145}, {0, false, false, true, 1, 146},
        {0, true, false, false, 61, 142}, {1, true, true, false, 61, 145}, {1, false, false, false, 1, 142},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(::testing::Message() << "side " << tc.side << " hold " << tc.holdC);
        SetUp();
        PlayerRecord& p = player(tc.side);
        world.disc.phase = 110;
        world.disc.timer = 33;
        enter(tc.side, 147);
        press(tc.side, PadC, tc.holdC);
        keys(tc.side).up = tc.up;
        keys(tc.side).down = tc.down;
        int updates = 0;
        // The cap of 100 stops a charge that never relaunches from looping forever.
        while (p.actionState == 147 && updates < 100) {
            runMachine(tc.side);
            ++updates;
        }
        EXPECT_EQ(updates, tc.updates);
        EXPECT_EQ(p.actionState, tc.relaunch);
        EXPECT_EQ(p.stateFrames, 1);
        EXPECT_EQ(world.screenShake.amplitude, 6);
        // Only the left side starts the disc's timer over.
        EXPECT_EQ(world.disc.timer, tc.side == 0 ? 0 : 33);
    }
}

TEST_F(SuperThrow, TheRelaunchOnUpdateFourShiftsTheDiscAndGoesBackToTheWatch)
{
    // dy is where the relaunch moves the disc: 145 moves it 100 up and 146 moves it 100 down.
    struct Case {
        int state;
        float dy;
    } cases[] = {{142, 0.0f}, {145, -100.0f}, {146, 100.0f}};
    for (int side = 0; side < 2; ++side) {
        for (const Case& tc : cases) {
            SCOPED_TRACE(::testing::Message() << "side " << side << " state " << tc.state);
            SetUp();
            PlayerRecord& p = player(side);
            DiscState& d = world.disc;
            d.phase = 110;
            d.x = 320.0f;
            d.y = 280.0f;
            d.vx = 7.0f * s(side);
            enter(side, tc.state, 1);
            int updates = 0;
            while (p.actionState == tc.state && updates < 40) {
                runMachine(side);
                ++updates;
                // Updates 1 to 3 leave the disc stopped in phase 110. Update 4 sets it flying
                // again in phase 108, keeping the stored vx, and the state returns to the watch
                // after 14 updates.
                if (updates == 3) {
                    EXPECT_EQ(d.phase, 110);
                }
                if (updates == 4) {
                    EXPECT_EQ(d.phase, 108);
                    EXPECT_EQ(d.y, 280.0f + tc.dy);
                    EXPECT_EQ(d.vx, 7.0f * s(side));
                }
            }
            EXPECT_EQ(updates, 14);
            EXPECT_EQ(p.actionState, 141);
        }
    }
}

TEST_F(SuperThrow, ADiscThatLeavesItsFlightEndsEveryFollowUpInTheLanding)
{
    // Every follow-up state of the super throw is paired with disc phases other than 108 and 110.
    // In each case a single update drops the fighter into state 10, Landing, with frames reset.
    for (int state : {141, 142, 145, 146, 147, 148}) {
        for (int phase : {1, 4, 6, 20}) {
            SCOPED_TRACE(::testing::Message() << "state " << state << " phase " << phase);
            SetUp();
            world.disc.phase = phase;
            enter(0, state, 2);
            runMachine(0);
            EXPECT_EQ(player(0).actionState, 10);
            EXPECT_EQ(player(0).stateFrames, 0);
        }
    }
}

// The traced double goal: the disc reached the goal line in the frame before
// the stop's switch. The stage logic scores it at the start of the next
// frame; the stop then must not take the scored disc and relaunch it from
// behind the goal line into the goal again. Every copy, over a whole frame
// of stage logic, fighter and disc, long enough for a charge and relaunch.
TEST_F(SuperThrow, ADiscScoredAsTheStopSwitchesScoresOnce)
{
    // The three copies are side 0, side 1 and side 1 driven by the CPU machine, since the CPU has
    // its own copy of the stop.
    enum class Copy { Left, Right, Cpu };
    for (Copy copy : {Copy::Left, Copy::Right, Copy::Cpu}) {
        const int side = copy == Copy::Left ? 0 : 1;
        SCOPED_TRACE(::testing::Message() << "copy " << static_cast<int>(copy));
        SetUp();
        world.setCpuLevel(20);
        // Parked by its flight at the opponent's goal end, straight on.
        DiscState& d = world.disc;
        d.phase = Disc::Straight;
        d.x = side == 0 ? 640.0f : 0.0f;
        d.y = 280.0f;
        d.vx = 9.0f * s(side);
        d.hitBox = CollisionBox{};
        // Entering at frame 3 means the next update is the one that would switch the disc to
        // stopped.
        enter(side, ActionC::SuperStop, 3);
        const FighterDrivers& drivers = *fighterDrivers(Fighter::C);
        for (int frame = 0; frame < 120; ++frame) {
            // The order matches a real frame: stage logic scores first, then the fighter's
            // machine, then its move driver, then the disc.
            world.updateStage();
            if (copy == Copy::Cpu)
                runCpuMachine(side);
            else
                runMachine(side);
            (world.*(side == 0 ? drivers.moveLeft : drivers.moveRight))(side);
            discStep();
            if (frame == 0) {
                EXPECT_EQ(player(side).actionState, Action::Landing);
                EXPECT_NE(d.phase, Disc::SuperThrowStopped);
            }
        }
        // The thrower gets exactly one goal's points and the opponent none, so no relaunch sent
        // the disc into the goal again.
        EXPECT_EQ(world.score.points[side], 5); // the middle of the first court's goal line
        EXPECT_EQ(world.score.points[1 - side], 0);
    }
}

// ---- the air super special ----

using AirSuper = FighterCSpecials;

TEST_F(AirSuper, BackForwardCInTheAirHoldCostsFortyOfAFullGauge)
{
    PlayerRecord& p = player(0);
    p.z = -80.0f;
    holdDisc(0);
    world.disc.phase = 50;
    enter(0, 54, 3);
    p.powerGauge = 100.0f;
    // Back, forward and C each get an update of their own, in that order, before the special
    // starts.
    keys(0).left = 1;
    runMachine(0);
    keys(0).left = 0;
    keys(0).right = 1;
    runMachine(0);
    keys(0).right = 0;
    press(0, PadC);
    runMachine(0);
    EXPECT_EQ(p.actionState, 150);
    EXPECT_EQ(p.vz, 7.0f);
    // The gauge drops from 100 to 60, which is forty points.
    EXPECT_NEAR(p.powerGauge, 60.0f, 0.05f);
}

TEST_F(AirSuper, TheLobLeavesOnUpdateElevenAndTheHoverSettlesFiftyAboveTheCourt)
{
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(::testing::Message() << "side " << side);
        SetUp();
        PlayerRecord& p = player(side);
        p.z = -60.0f;
        p.powerGauge = 60.0f;
        holdDisc(side);
        world.disc.phase = 50;
        enter(side, 150, 1);
        runMachine(side);
        // On its first update the special freezes the opponent's side for 6 frames and delays the
        // disc for 5, under a hit-stop of 36.
        EXPECT_EQ(world.timers.hitStopFrames, 36);
        EXPECT_EQ(world.timers.sideFreezeFrames[1 - side], 6);
        EXPECT_EQ(world.timers.discDelayFrames, 5);
        // Ten more updates make eleven in all: the lob leaves in the thrower's own phase (112 for
        // the left, 115 for the right) toward the opponent, and the fighter switches to the hover,
        // state 151, with vz 0.
        for (int i = 0; i < 10; ++i) runMachine(side);
        EXPECT_EQ(world.disc.phase, side == 0 ? 112 : 115);
        EXPECT_EQ(world.disc.vx, 6.0f * s(side));
        EXPECT_EQ(world.disc.vz, 10.0f);
        EXPECT_EQ(world.disc.gravity, 0.7f);
        EXPECT_EQ(p.actionState, 151);
        EXPECT_EQ(p.vz, 0.0f);
        // Starting at z -60, the fighter reaches -50 within 40 updates and then stays there.
        for (int i = 0; i < 40; ++i) runMachine(side);
        EXPECT_EQ(p.z, -50.0f);
        runMachine(side);
        EXPECT_EQ(p.z, -50.0f);
    }
}

class AirSuperHover : public FighterCSpecials {
protected:
    // Side 0 starts in the hover with a gauge of 60, and the disc rests on the court in phase 111
    // with no speed.
    void SetUp() override
    {
        FighterCSpecials::SetUp();
        PlayerRecord& p = player(0);
        p.z = -50.0f;
        p.powerGauge = 60.0f;
        enter(0, 151);
        DiscState& d = world.disc;
        d.phase = 111;
        d.x = 400.0f;
        d.y = 240.0f;
        d.z = 0.0f;
        d.vx = d.vy = 0.0f;
    }
};

TEST_F(AirSuperHover, FifteenSteeredFramesReachThreeAndAShotStartsAtTwentyFour)
{
    keys(0).right = 1;
    for (int i = 0; i < 15; ++i) runMachine(0);
    EXPECT_FLOAT_EQ(world.disc.vx, 3.0f);
    EXPECT_EQ(world.disc.vy, 0.0f);
    const float gauge = player(0).powerGauge;
    press(0, PadA);
    runMachine(0);
    EXPECT_FLOAT_EQ(world.disc.vx, 24.0f);
    EXPECT_EQ(world.disc.phase, 113);
    EXPECT_EQ(world.timers.discDelayFrames, 3);
    // The expected gauge combines the hover's per-update +0.01 and -0.1, a net drain of 0.09, with
    // the shot's cost of 5. The same 0.09 drain gives the 667 frames below: 60 / 0.09 is about
    // 667.
    EXPECT_NEAR(player(0).powerGauge, gauge + 0.01f - 5.0f - 0.1f, 1e-3);
    EXPECT_TRUE(has(takeSounds(), 85));
}

TEST_F(AirSuperHover, OnlyANewPressOnTheCourtFiresAndAShotBeatsALob)
{
    // While the disc is still in the air, holding A does nothing. Back on the court, A fires only
    // after it has been released and pressed again.
    world.disc.phase = 112; // still in the air: A held now fires nothing
    press(0, PadA);
    runMachine(0);
    EXPECT_EQ(world.disc.phase, 112);
    world.disc.phase = 111;
    runMachine(0);
    EXPECT_EQ(world.disc.phase, 111);
    press(0, PadA, false);
    runMachine(0);
    press(0, PadA);
    // With A and B pressed on the same update, the shot wins: the phase becomes 113 with no vz.
    press(0, PadB);
    world.disc.vx = 1.0f;
    runMachine(0);
    EXPECT_EQ(world.disc.phase, 113);
    EXPECT_EQ(world.disc.vz, 0.0f);
}

TEST_F(AirSuperHover, BLobsTheDiscAgain)
{
    press(0, PadB);
    runMachine(0);
    EXPECT_EQ(world.disc.phase, 112);
    EXPECT_EQ(world.disc.vz, 10.0f);
    EXPECT_TRUE(has(takeSounds(), 87));
}

TEST_F(AirSuperHover, AShotThatSpendsTheGaugeKnocksTheDiscLooseInTheSameUpdate)
{
    // A gauge of 3 cannot cover the shot's cost of 5. In the same update the fighter goes to state
    // 152 at frame 10 and the disc is knocked loose, and the next update leaves state 152 for
    // state 9.
    player(0).powerGauge = 3.0f;
    world.disc.vx = 2.0f;
    press(0, PadA);
    runMachine(0);
    EXPECT_EQ(player(0).actionState, 152);
    EXPECT_EQ(player(0).stateFrames, 10);
    EXPECT_EQ(world.disc.phase, 20);
    EXPECT_EQ(world.disc.vx, 0.0f);
    EXPECT_EQ(world.disc.vz, 12.0f);
    EXPECT_EQ(world.disc.knockZ, 6.0f);
    EXPECT_EQ(world.screenShake.amplitude, 15);
    runMachine(0);
    EXPECT_EQ(player(0).actionState, 9);
}

TEST_F(AirSuperHover, SixtyGaugeLastsAboutSixHundredSixtySevenFramesOfHover)
{
    int frames = 0;
    // The 2000-frame cap keeps a hover that never ends the gauge from hanging the test.
    while (player(0).actionState == 151 && frames < 2000) {
        runMachine(0);
        ++frames;
    }
    EXPECT_NEAR(frames, 667, 2);
    EXPECT_EQ(world.disc.phase, 20);
}

TEST_F(AirSuperHover, TheOpponentsCatchTakesTheRestOfTheGauge)
{
    // Once the disc is in phase 6, a single update zeroes whatever gauge is left and ends the
    // hover in state 152.
    world.disc.phase = 6;
    runMachine(0);
    EXPECT_EQ(player(0).powerGauge, 0.0f);
    EXPECT_EQ(player(0).actionState, 152);
}

} // namespace
