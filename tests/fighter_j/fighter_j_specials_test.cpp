// Fighter J's specials: the ground and air returns and the triple throw, on
// both sides, with the real disc, reader and movement.
#include <cmath>

#include "fighter_j_fixture.h"
#include "fighters/j/fighter_j_states.h"

// Fixture over the fighter J world. The helpers below write state straight into the world instead
// of reaching it through inputs, and the looping tests call SetUp again for each case so that no
// case's writes leak into the next.
class FighterJSpecials : public FighterJWorld {
protected:
    // Forces a side into a state at a chosen frame count, skipping the inputs that would normally
    // lead there.
    void enter(int side, ActionState state, int32_t frames)
    {
        player(side).actionState = state;
        player(side).stateFrames = frames;
    }
    // Sets the knock vector the disc carries into a return. The ground return expectations scale
    // its x-y length by 1.6 and its z by 1.4, so (-4, 2, 8) comes back with length about 7.155 and
    // z 11.2.
    void knock(float x, float y, float z)
    {
        world.disc.knockX = x;
        world.disc.knockY = y;
        world.disc.knockZ = z;
    }
    // Speed over the court only. vz is left out, so the doubling checks hold whatever the return
    // does to the vertical motion.
    float discSpeed() const { return std::hypot(world.disc.vx, world.disc.vy); }
};

TEST_F(FighterJSpecials, GroundReturnDoublesTheSpeedTowardTheOpponent)
{
    struct Case {
        int side;
        DiscPhase phase;
        float dx, z, vx, vy;
    };
    // A lob low enough to meet the box comes back flat too.
    const Case cases[] = {
        {0, Disc::Straight, 30.0f, -10.0f, -8.0f, 4.0f},
        {0, Disc::Lob, 30.0f, -5.0f, -6.0f, -3.0f},
        {0, Disc::Straight, 30.0f, -10.0f, 8.0f, 4.0f}, // going away: still sent at the opponent
        {1, Disc::Straight, -30.0f, -10.0f, 8.0f, -4.0f},
        {1, Disc::HighLob, -30.0f, -5.0f, 6.0f, 3.0f},
    };
    for (const Case& k : cases) {
        // Resets the world so that every case starts from the same fresh fixture state.
        SetUp();
        enter(k.side, ActionJ::GroundReturn, 8);
        const PlayerRecord& p = player(k.side);
        // Places the disc dx in front of the fighter, 5 along y and at height z, where the
        // return's box is expected to meet it.
        flyDiscAt(p.x + k.dx, p.y + 5.0f, k.z, k.phase);
        world.disc.vx = k.vx;
        world.disc.vy = k.vy;
        world.disc.vz = 3.0f;
        // The incoming knock points toward lower x. The checks below expect the return to turn its
        // x sign toward the opponent and scale it.
        knock(-4.0f, 2.0f, 8.0f);
        runFighter(k.side);
        const DiscState& d = world.disc;
        EXPECT_EQ(p.actionState, ActionJ::GroundReturnFollow);
        // This is one frame past the entry count of 8.
        EXPECT_EQ(p.stateFrames, 9);
        EXPECT_EQ(d.phase, Disc::SpecialStraightFast);
        // Both heights, -10 and -5, come back at -10 with no vertical speed, so the returned disc
        // flies flat.
        EXPECT_EQ(d.z, -10.0f);
        EXPECT_EQ(d.vz, 0.0f);
        EXPECT_EQ(d.timer, 0);
        // In the first case hypot(-8, 4) is about 8.944, so the return must leave about 17.889
        // over the court.
        EXPECT_NEAR(discSpeed(), 2.0f * std::hypot(k.vx, k.vy), 1e-4f);
        // Only the side decides the x direction. The third case, already moving off at vx 8, must
        // still end with positive vx on the left.
        EXPECT_EQ(d.vx > 0.0f, k.side == 0);           // at the opponent's side
        EXPECT_EQ(d.vy > 0.0f, k.vy > 0.0f);            // y motion kept
        EXPECT_EQ(d.knockX > 0.0f, k.side == 0);
        EXPECT_NEAR(std::hypot(d.knockX, d.knockY), std::hypot(4.0f, 2.0f) * 1.6f, 1e-4f);
        EXPECT_FLOAT_EQ(d.knockZ, 8.0f * 1.4f);
        EXPECT_EQ(world.timers.hitStopFrames, 4);
        EXPECT_EQ(world.discTrail.length, 30);
        // takeSounds drains what the frame queued. The return plays one impact and the throw sound
        // twice.
        const std::vector<int> sounds = takeSounds();
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), Sound::SpecialImpact), 1);
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), Sound::SpecialThrowJB), 2);
    }
}

// A disc knocked off and falling straight down has no speed over the court
// to double: sent back with none it would hang 10 above the court for good.
// It goes straight at the opponent at twice fighter J's straight throw speed,
// on every copy; a slow disc that still moves is doubled as ever.
TEST_F(FighterJSpecials, GroundReturnSendsADiscWithNoSpeedAcrossAtTheOpponent)
{
    // Each case runs the ground return on a disc deflected beside the fighter. It gives the disc's
    // speed as the box meets it and the velocity expected back.
    struct Case {
        const char* what;
        int side;
        bool cpu;
        float vx, vy;  // the disc's speed as it meets the box
        float backVx, backVy;
    };
    // A near-still disc at (0.3, -0.2), about 0.36 over the court, is sent at the full 40 like a
    // dead one. A disc at (-1, 0) is only doubled to 2, so the cut-off lies between those two
    // speeds.
    const Case cases[] = {
        {"left, falling straight down", 0, false, 0.0f, 0.0f, 40.0f, 0.0f},
        {"right, falling straight down", 1, false, 0.0f, 0.0f, -40.0f, 0.0f},
        {"CPU, falling straight down", 1, true, 0.0f, 0.0f, -40.0f, 0.0f},
        {"left, all but still", 0, false, 0.3f, -0.2f, 40.0f, 0.0f},
        {"left, slow", 0, false, -1.0f, 0.0f, 2.0f, 0.0f},
    };
    for (const Case& k : cases) {
        // Names the case in any failure, since all cases share one test body.
        SCOPED_TRACE(k.what);
        SetUp();
        enter(k.side, ActionJ::GroundReturn, 10);
        const PlayerRecord& p = player(k.side);
        // Where the traced match left it: beside the fighter, off a deflect.
        flyDiscAt(p.x + (k.side == 0 ? -43.0f : 43.0f), p.y + 34.0f, -8.0f, Disc::KnockedOff);
        world.disc.vx = k.vx;
        world.disc.vy = k.vy;
        // The disc has some vertical speed, so only its x-y speed is zero.
        world.disc.vz = -2.0f;
        knock(0.0f, 0.0f, 7.0f);
        // The CPU copy runs through its own machine, and both paths must give the same return.
        if (k.cpu)
            runCpuMachine(k.side);
        else
            runMachine(k.side);
        const DiscState& d = world.disc;
        // ASSERT ends the case if no return happened, since the disc checks below would then mean
        // nothing.
        ASSERT_EQ(p.actionState, ActionJ::GroundReturnFollow);
        EXPECT_EQ(d.phase, Disc::SpecialStraightFast);
        EXPECT_NEAR(d.vx, k.backVx, 1e-4f);
        EXPECT_NEAR(d.vy, k.backVy, 1e-4f);
        // It flies off toward the centre line, not hanging where it was met.
        const float from = d.x;
        // moveDisc adds the velocity once per frame. Three frames at 40 move the disc 120 toward
        // the centre line, and three at 2 move it only 6.
        for (int frame = 0; frame < 3; ++frame) world.moveDisc();
        EXPECT_NEAR(d.x - from, 3.0f * k.backVx, 1e-3f);
    }
}

TEST_F(FighterJSpecials, GroundReturnStopsAForeignSpecialInPlace)
{
    struct Case {
        int side;
        DiscPhase phase;
        float speed;
        DiscPhase after;
        float heading;
    };
    // A corkscrew at speed 0 is stopped in place as a draining rebound. A draining rebound at
    // speed 100 is stopped again, but at 160 it becomes a fast straight, so the take-over
    // threshold lies between 100 and 160.
    const Case cases[] = {
        {0, Disc::HSuperCorkscrew, 0.0f, Disc::HDrainingRebound, -10.0f},
        {1, Disc::HSuperCorkscrew, 0.0f, Disc::HDrainingRebound, 10.0f},
        {0, Disc::HDrainingRebound, 100.0f, Disc::HDrainingRebound, -10.0f},
        {0, Disc::HDrainingRebound, 160.0f, Disc::SpecialStraightFast, 0.0f},
    };
    for (const Case& k : cases) {
        SetUp();
        enter(k.side, ActionJ::GroundReturn, 10);
        const PlayerRecord& p = player(k.side);
        flyDiscAt(p.x, p.y, -10.0f, k.phase);
        // Velocity and timer are set nonzero so that the stop visibly zeroes them.
        world.disc.vx = 12.0f;
        world.disc.vy = 5.0f;
        world.disc.speed = k.speed;
        world.disc.timer = 9;
        runFighter(k.side);
        const DiscState& d = world.disc;
        EXPECT_EQ(d.phase, k.after);
        if (k.after == Disc::HDrainingRebound) {
            EXPECT_EQ(d.vx, 0.0f);
            EXPECT_EQ(d.vy, 0.0f);
            EXPECT_EQ(d.z, -10.0f);
            EXPECT_EQ(d.timer, 0);
            // The stopped disc's heading mirrors by side: -10 for the left return and 10 for the
            // right.
            EXPECT_EQ(d.heading, k.heading);
        }
    }
}

TEST_F(FighterJSpecials, ReturnsLeaveADiscThatCannotBeReturned)
{
    enter(0, ActionJ::GroundReturn, 9);
    flyDiscAt(player(0).x + 20.0f, player(0).y, -10.0f, Disc::Straight);
    // The NoDeflect event bars the return. The fighter stays in the ground return and the disc
    // keeps flying as a straight.
    world.disc.events[DiscEvent::NoDeflect] = 1;
    runFighter(0);
    EXPECT_EQ(player(0).actionState, ActionJ::GroundReturn);
    EXPECT_EQ(world.disc.phase, Disc::Straight);
}

TEST_F(FighterJSpecials, AirReturnAimsByUpAndDown)
{
    struct Case {
        int side;
        bool up, down;
        float heading;
    };
    // Up gives heading -10, down gives 10 and neither gives 0. The right side uses the same
    // headings, and only vx flips.
    const Case cases[] = {
        {0, true, false, -10.0f}, {0, false, true, 10.0f}, {0, false, false, 0.0f},
        {0, true, true, -10.0f}, // up wins
        {1, true, false, -10.0f}, {1, false, false, 0.0f},
    };
    for (const Case& k : cases) {
        SetUp();
        PlayerRecord& p = player(k.side);
        enter(k.side, ActionJ::AirReturn, 7);
        // The fighter is airborne at 60. The disc sits 10 above it, since more negative z is
        // higher here.
        p.z = -60.0f;
        p.vz = 3.0f;
        const float discX = p.x + (k.side == 0 ? 40.0f : -40.0f);
        flyDiscAt(discX, p.y, -70.0f, Disc::Straight);
        keys(k.side).up = k.up;
        keys(k.side).down = k.down;
        runFighter(k.side);
        const DiscState& d = world.disc;
        EXPECT_EQ(p.actionState, ActionJ::AirReturnFollow);
        EXPECT_EQ(d.phase, Disc::JLob);
        EXPECT_EQ(d.heading, k.heading);
        const float s = k.side == 0 ? 1.0f : -1.0f;
        // Heading -10 on the left gives vx of about 14.77 and vy of about -2.60 at speed 15.
        EXPECT_NEAR(d.vx, s * std::cos(k.heading * 3.14f / 180.0f) * 15.0f, 1e-4f);
        EXPECT_NEAR(d.vy, std::sin(k.heading * 3.14f / 180.0f) * 15.0f, 1e-4f);
        EXPECT_EQ(d.vz, 12.0f);
        EXPECT_EQ(d.gravity, 1.6f);
        EXPECT_EQ(d.knockX, s * 3.0f);
        EXPECT_EQ(d.knockZ, 13.0f);
        EXPECT_EQ(world.timers.hitStopFrames, 10);
        // The left copy puts the disc 70 in front; the right one leaves it where it met the box.
        EXPECT_EQ(d.x, k.side == 0 ? p.x + 70.0f - p.vx : discX);
    }
}

TEST_F(FighterJSpecials, OnlyTheLeftCopyCanBeHitAfterAnAirReturn)
{
    // Both sides get the same setup: a disc at the fighter's own position and height, carrying a
    // knock. The left copy is knocked down, while the right copy stays in its follow-through.
    for (int side : {0, 1}) {
        SetUp();
        PlayerRecord& p = player(side);
        enter(side, ActionJ::AirReturnFollow, 20);
        p.z = -60.0f;
        flyDiscAt(p.x, p.y, -60.0f, Disc::Straight);
        knock(5.0f, 0.0f, 10.0f);
        runMachine(side);
        // The two states come from different enum families, so both branches are wrapped in
        // ActionState.
        const ActionState expected = side == 0 ? ActionState{Action::KnockedDown} : ActionState{ActionJ::AirReturnFollow};
        EXPECT_EQ(p.actionState, expected) << side;
    }
}

TEST_F(FighterJSpecials, TripleThrowFansWithTheCChargeAndAimsTheRealDisc)
{
    struct Case {
        int side;
        bool holdC;
        bool up, down;
        float fan;   // degrees
        int real;    // -1 up, 0 straight, 1 down
    };
    // The expected fans are 20 degrees plus the starting factor, plus 22 more when C is held
    // across the eleven frames. So 1 gives 21, 1 held gives 43, and the right side's 0 gives 20.
    const Case cases[] = {
        {0, false, false, false, 21.0f, 0},
        {0, true, true, false, 43.0f, -1},
        {0, true, false, true, 43.0f, 1},
        {1, false, true, false, 20.0f, -1}, // the right reader starts the charge at 0
    };
    for (const Case& k : cases) {
        SetUp();
        PlayerRecord& p = player(k.side);
        holdDisc(k.side);
        enter(k.side, ActionJ::TripleThrow, 0);
        // The timing factor serves as the C charge here. The right side starts it at 0.
        p.timingFactor = k.side == 0 ? 1.0f : 0.0f;
        keys(k.side).buttons[2] = k.holdC;
        keys(k.side).up = k.up;
        keys(k.side).down = k.down;
        // Eleven frames from frame 0 reach the release.
        for (int f = 0; f < 11; ++f) runFighter(k.side);
        const DiscState& d = world.disc;
        const float s = k.side == 0 ? 1.0f : -1.0f;
        const float rad = k.fan * 3.14f / 180.0f;
        // The fanned discs fly at speed 9. At 43 degrees that is about 6.58 along x and 6.14 along
        // y.
        const float c9 = std::cos(rad) * 9.0f, s9 = std::sin(rad) * 9.0f;
        // The three directions by their vertical sign: up, straight, down.
        const float vyOf[3] = {-s9, 0.0f, s9};
        const float vxOf[3] = {s * c9, s * 9.0f, s * c9};
        EXPECT_EQ(d.phase, Disc::SpecialStraight);
        EXPECT_EQ(d.x, p.x + s * 45.0f);
        EXPECT_EQ(d.z, -10.0f);
        // real + 1 turns -1, 0 and 1 into indexes 0, 1 and 2 of the tables above.
        EXPECT_NEAR(d.vy, vyOf[k.real + 1], 1e-4f);
        EXPECT_NEAR(d.vx, vxOf[k.real + 1], 1e-4f);
        EXPECT_EQ(d.knockZ, 10.0f);
        // The decoys take the other two directions.
        float decoyVy[2] = {world.extraDiscs[0].vy, world.extraDiscs[1].vy};
        for (int e = 0; e < 2; ++e) {
            EXPECT_EQ(world.extraDiscs[e].phase, ExtraDiscPhase::StraightDecoy);
            EXPECT_EQ(world.extraDiscs[e].z, -10.0f);
            // Neither decoy shares the real disc's y speed, and the check below keeps the two
            // decoys apart, so the three discs take three directions.
            EXPECT_NE(std::fabs(decoyVy[e] - d.vy) < 1e-4f, true);
        }
        EXPECT_GT(std::fabs(decoyVy[0] - decoyVy[1]), 1.0f);
        // The charge is cleared at the release and restored to 1 once the fighter stands.
        EXPECT_EQ(p.timingFactor, 0.0f);
        // Twenty frames held on frame 15, then standing at 24.
        int frames = 0;
        // The 100-frame cap keeps a stuck state from hanging the test.
        while (p.actionState == ActionJ::TripleThrow && frames < 100) {
            runFighter(k.side);
            ++frames;
        }
        EXPECT_EQ(frames, 13 + 20);
        EXPECT_EQ(p.actionState, Action::Stand);
        EXPECT_EQ(p.timingFactor, 1.0f);
    }
}

TEST_F(FighterJSpecials, CpuTripleThrowDrawsItsOwnDirection)
{
    // Records which of the three plans the seeded draws produced.
    bool seen[3] = {};
    for (uint32_t seed = 1; seed < 40; ++seed) {
        SetUp();
        PlayerRecord& p = player(1);
        holdDisc(1);
        enter(1, ActionJ::TripleThrow, 10);
        p.timingFactor = 0.0f;
        // A plan of 1 is written first, so the result shows whether the copy's own draw replaced
        // it.
        world.cpu.plan = 1; // what its control planned is ignored
        setGameRandomState(seed);
        // A single CPU update from frame 10 releases the throw, drawing its plan from the seeded
        // game random state.
        world.updateFighterJCpu(1);
        const int32_t plan = world.cpu.plan;
        ASSERT_GE(plan, 0);
        ASSERT_LE(plan, 2);
        seen[plan] = true;
        const float vy = world.disc.vy;
        // Plan 0 is straight with no y speed, plan 1 is up with negative vy, and plan 2 is down
        // with positive vy.
        const float expectedSign = plan == 0 ? 0.0f : plan == 1 ? -1.0f : 1.0f;
        EXPECT_EQ(vy > 0.0f ? 1.0f : vy < 0.0f ? -1.0f : 0.0f, expectedSign) << seed;
    }
    // Seeds 1 to 39 must reach all three plans.
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}
