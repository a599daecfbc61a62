// Fighter C's special throws as the disc flies them: the steered throw's
// turn, the accelerating throw, the air super's shot at the walls and the
// super disc that strikes only the thrower's opponent.
#include <cmath>

#include "fighter_c_special_fixture.h"

namespace {

using SpecialDisc = FighterCSpecials;

// The degree factor is 3.14/180 rather than pi/180, so the expected velocities in the steering
// table are built on that same factor and the 1e-4 tolerances compare against it.
float cosDeg(float a) { return std::cos(a * (3.14f / 180.0f)); }
float sinDeg(float a) { return std::sin(a * (3.14f / 180.0f)); }

// Ten steps from x 200 at vx 4 land exactly on 240, so every one of them moved the disc in a
// straight line while the C latch stayed set.
TEST_F(SpecialDisc, TheSteeredThrowFliesStraightWhileALatchIsHeld)
{
    flyDiscAt(200.0f, 240.0f, -10.0f, 106);
    world.disc.vx = 4.0f;
    player(0).buttonLatch[PadC] = 1;
    for (int i = 0; i < 10; ++i) discStep();
    EXPECT_EQ(world.disc.phase, 106);
    EXPECT_FLOAT_EQ(world.disc.x, 240.0f);
    // Swapping to the A latch still keeps phase 106, so the A latch holds the straight flight as
    // well; the turn waits for a frame with both latches clear.
    player(0).buttonLatch[PadC] = 0;
    player(0).buttonLatch[PadA] = 1;
    discStep();
    EXPECT_EQ(world.disc.phase, 106);
    player(0).buttonLatch[PadA] = 0;
    // Draining the queued sounds first leaves only the turn's own sounds for the check below.
    takeSounds();
    discStep();
    EXPECT_EQ(world.disc.phase, 151);
    // After the turn the disc sits out 3 frames of start delay, which discStep counts down while
    // discDelayFrames is 0 or more.
    EXPECT_EQ(world.timers.discDelayFrames, 3);
    EXPECT_EQ(world.disc.timer, 10);
    EXPECT_TRUE(has(takeSounds(), 85));
}

TEST_F(SpecialDisc, TheSteeredThrowTurnsByTheStickAndItsDrift)
{
    enum Key { None, Up, Down, Back };
    struct Case {
        int phase;
        Key key;
        int plan;
        float vy;       // the drift before the turn
        float a;        // the angle chosen
        float vx, vyAfter;
    };
    // Phase 106 is side 0's throw and 107 side 1's, which mirrors vx. The speed is 16, or 10 when
    // Back is held, and the angle depends on both the stick and the drift. With no key it is 0 at
    // drift 0 and 20 at drift 1; Up gives 30 at drift 0 and 50 against a drift of -1. For example,
    // Back from the right gives -10 x cos(180) = about +10.
    const Case cases[] = {
        {106, None, 0, 0.0f, 0.0f, 16.0f, 0.0f},
        {106, None, 0, 1.0f, 20.0f, 16.0f * cosDeg(20), 16.0f * sinDeg(20)},
        {106, Up, 0, 0.0f, 30.0f, 16.0f * cosDeg(30), -16.0f * sinDeg(30)},
        {106, Up, 0, -1.0f, 50.0f, 16.0f * cosDeg(50), -16.0f * sinDeg(50)},
        {106, Down, 0, -1.0f, 10.0f, 16.0f * cosDeg(10), 16.0f * sinDeg(10)},
        {106, Back, 0, 1.0f, 160.0f, 10.0f * cosDeg(160), 10.0f * sinDeg(160)},
        {107, Back, 0, 0.0f, 180.0f, -10.0f * cosDeg(180), 10.0f * sinDeg(180)},
        {107, None, 1, 0.0f, 30.0f, -16.0f * cosDeg(30), -16.0f * sinDeg(30)}, // the CPU's plan steers up
        {107, None, 2, 1.0f, 50.0f, -16.0f * cosDeg(50), 16.0f * sinDeg(50)},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(::testing::Message() << "phase " << tc.phase << " key " << tc.key << " vy " << tc.vy);
        // One TEST_F body runs every case, so SetUp is called again to reset the world between
        // them.
        SetUp();
        const int thrower = tc.phase == 106 ? 0 : 1;
        flyDiscAt(320.0f, 240.0f, -10.0f, tc.phase);
        world.disc.vx = thrower == 0 ? 4.0f : -4.0f;
        world.disc.vy = tc.vy;
        // The left turn overwrites this 5 with 10, while the right turn ends at 6, one more than
        // it.
        world.disc.timer = 5;
        world.cpu.plan = tc.plan;
        keys(thrower).up = tc.key == Up;
        keys(thrower).down = tc.key == Down;
        back(thrower, tc.key == Back);
        // updateDisc is called directly rather than through discStep, so no delay countdown or
        // move runs, and vx and vy are still the fresh values the turn set.
        world.updateDisc();
        const DiscState& d = world.disc;
        EXPECT_EQ(d.phase, 151);
        EXPECT_NEAR(d.vx, tc.vx, 1e-4);
        EXPECT_NEAR(d.vy, tc.vyAfter, 1e-4);
        EXPECT_EQ(d.z, -10.0f);
        EXPECT_EQ(d.knockZ, 10.0f);
        // Only the left thrower's turn sets the timer.
        EXPECT_EQ(d.timer, thrower == 0 ? 10 : 6);
    }
}

TEST_F(SpecialDisc, TheSuperThrowSpeedsUpAndParksAtAGoalEnd)
{
    flyDiscAt(400.0f, 240.0f, -10.0f, 108);
    world.disc.vx = 3.0f;
    // One step first moves x by the old vx (400 + 3 = 403) and only then scales vx by 1.05 to
    // 3.15, so the position uses the speed from before the gain.
    discStep();
    EXPECT_FLOAT_EQ(world.disc.x, 403.0f);
    EXPECT_FLOAT_EQ(world.disc.vx, 3.0f * 1.05f);
    EXPECT_EQ(world.disc.catchable, 0); // at the hand's height
    int frames = 0;
    // The 200-frame cap makes a disc that never leaves phase 108 fail the checks below rather than
    // hang the test.
    while (world.disc.phase == 108 && frames < 200) {
        discStep();
        ++frames;
    }
    EXPECT_EQ(world.disc.phase, 1);
    EXPECT_EQ(world.disc.x, 640.0f);
    EXPECT_EQ(world.stageShakes[StageShakeIndex::RightGoal].framesLeft, 20);
}

class SuperShot : public FighterCSpecials {
protected:
    // The disc starts on the court at z 0 with timer 3. Both fighters stand far from x 320, and
    // each has a gauge of 50, so any cost appears as a drop from 50.
    void shotAt(int phase, float x, float y, float vx, float vy)
    {
        flyDiscAt(x, y, 0.0f, phase);
        world.disc.vx = vx;
        world.disc.vy = vy;
        world.disc.timer = 3;
        // Both fighters well away from the disc.
        placeStanding(0, 100.0f, 240.0f);
        placeStanding(1, 540.0f, 240.0f);
        player(0).powerGauge = 50.0f;
        player(1).powerGauge = 50.0f;
    }
};

TEST_F(SuperShot, TheTopAndBottomWallsBounceItIntoALobOnlyWhileBIsHeld)
{
    // Phase 113 is side 0's shot and 116 side 1's. Holding B turns a wall hit into a lob in the
    // next phase down, costing 5 everywhere except side 0 at the bottom wall, which costs 3.
    // Without B there is no lob and no cost.
    struct Case {
        int phase;
        bool top;
        bool jumpHeld;
        int next;
        float cost;
    } cases[] = {
        {113, true, true, 112, 5.0f},  {113, false, true, 112, 3.0f}, {116, false, true, 115, 5.0f},
        {116, true, true, 115, 5.0f},  {113, true, false, 113, 0.0f}, {116, false, false, 116, 0.0f},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(::testing::Message() << "phase " << tc.phase << " top " << tc.top << " B " << tc.jumpHeld);
        SetUp();
        const int thrower = tc.phase == 113 ? 0 : 1;
        const float y = tc.top ? world.court.top + 5.0f : world.court.bottom - 5.0f;
        shotAt(tc.phase, 320.0f, y, 10.0f, tc.top ? -8.0f : 8.0f);
        press(thrower, PadB, tc.jumpHeld);
        world.updateDisc();
        const DiscState& d = world.disc;
        EXPECT_EQ(d.phase, tc.next);
        // The 3-frame delay is set whether or not B was held.
        EXPECT_EQ(world.timers.discDelayFrames, 3);
        EXPECT_NEAR(player(thrower).powerGauge, 50.0f - tc.cost, 1e-4);
        // Starting 5 inside either wall, the disc ends 11 below the top or 17 above the bottom.
        EXPECT_EQ(d.y, tc.top ? world.court.top + 11.0f : world.court.bottom - 17.0f);
        if (tc.jumpHeld) {
            EXPECT_FLOAT_EQ(d.vx, 4.0f);
            // The lob reverses the incoming vy of 8 and replaces vx with 4.
            EXPECT_EQ(d.vy, tc.top ? 8.0f : -8.0f);
            EXPECT_EQ(d.vz, 5.0f);
        } else {
            EXPECT_EQ(d.vx, 0.0f);
            EXPECT_EQ(d.vy, 0.0f);
        }
    }
}

TEST_F(SuperShot, ASideWallStopsItDeadAndItSlowsToAStopOnItsOwn)
{
    // The disc starts 3 past the right wall at vx 20 and is put back 1 inside it with no speed.
    shotAt(113, world.court.right + 3.0f, 240.0f, 20.0f, 0.0f);
    world.updateDisc();
    EXPECT_EQ(world.disc.vx, 0.0f);
    EXPECT_EQ(world.disc.x, world.court.right - 1.0f);

    // shotAt is called again without SetUp and simply replaces the disc's state for the slowing
    // check.
    shotAt(113, 320.0f, 240.0f, 10.0f, -2.2f);
    world.moveDisc();
    // One move scales both speeds by 0.85: 10 becomes 8.5, and -2.2 becomes -1.87.
    EXPECT_FLOAT_EQ(world.disc.vx, 8.5f);
    EXPECT_FLOAT_EQ(world.disc.vy, -2.2f * 0.85f);
    // The -1.87 left by the first move is within 2, so this move zeroes vy instead of scaling it
    // to about -1.59. The snap therefore tests the speed the move starts with.
    world.moveDisc();
    EXPECT_EQ(world.disc.vy, 0.0f); // 2 or less snaps to 0
    // After 24 frames the shot hovers again.
    world.disc.timer = 23;
    world.updateDisc();
    EXPECT_EQ(world.disc.phase, 111);
}

TEST_F(SuperShot, TheSuperDiscStrikesOnlyTheThrowersOpponent)
{
    // The disc hits in phases 111, 112 and 113 when side 1 stands on it, and in phase 114 for side
    // 0. Phase 111 leaves side 0 untouched and 116 leaves side 1 untouched.
    struct Case {
        int phase;
        int onSide;
        bool hit;
    } cases[] = {{111, 1, true}, {113, 1, true}, {112, 1, true}, {111, 0, false}, {114, 0, true}, {116, 1, false}};
    for (const Case& tc : cases) {
        SCOPED_TRACE(::testing::Message() << "phase " << tc.phase << " on side " << tc.onSide);
        SetUp();
        shotAt(tc.phase, 320.0f, 240.0f, 2.5f, 0.0f);
        placeStanding(tc.onSide, 320.0f, 240.0f);
        // This box spans 16 on each side of the disc's centre at 320,240, so it overlaps the
        // disc's box of 25 in every case.
        player(tc.onSide).hitBox = CollisionBox{304, 224, 336, 256};
        world.updateDisc();
        const PlayerRecord& p = player(tc.onSide);
        EXPECT_EQ(p.actionState == 60, tc.hit);
        // For a miss, the only check is that the fighter stayed out of state 60.
        if (!tc.hit) continue;
        EXPECT_EQ(p.moveSpeed, 20.0f);
        EXPECT_EQ(p.heading, 0.0f);
        EXPECT_EQ(world.timers.hitStopFrames, 8);
        EXPECT_EQ(world.disc.phase, 21);
        // The struck disc comes back at vx -1 after arriving at +2.5, popping up with vz 10.
        EXPECT_EQ(world.disc.vx, -1.0f);
        EXPECT_EQ(world.disc.vz, 10.0f);
        EXPECT_EQ(world.screenShake.amplitude, 50);
    }
}

TEST_F(SuperShot, ALandedLobHoversOnTheCourtWithoutSpeed)
{
    shotAt(112, 320.0f, 240.0f, 6.0f, 0.0f);
    // At z -5 the disc is just above the court, and a vz of -6 takes it through z 0 in this one
    // move.
    world.disc.z = -5.0f;
    world.disc.vz = -6.0f;
    world.disc.gravity = 0.7f;
    world.moveDisc();
    EXPECT_EQ(world.disc.phase, 111);
    EXPECT_EQ(world.disc.z, 0.0f);
    EXPECT_EQ(world.disc.vx, 0.0f);
    // The box of the super disc is 25 around it.
    EXPECT_EQ(world.disc.hitBox.right - world.disc.hitBox.left, 50);
}

} // namespace
