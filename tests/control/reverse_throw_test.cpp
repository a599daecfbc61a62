/*
 * Tests relaunchReverse, which throws back a caught special throw, together with its CPU twins and
 * the ground/air reversibility filters. The fixture puts the thrower at (150, 250) and the disc,
 * held in phase 6, in front of it with the leftover velocity, knock, turn rate and heading of the
 * caught throw, plus a known afterimage trail. Each case then checks the new phase, trail,
 * velocity, lift and side effects. CPU draws are predicted by seeding gameRand, drawing, and
 * reseeding before the call, so the call consumes the same values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "control_fixture.h"
#include "disc/disc_phase.h"
#include "shell/game_random.h"

namespace {

// A thrower holding a caught special at (150, 250), the disc at its hand
// with the leftovers of the caught throw.
class ReverseThrowTest : public ::testing::Test {
protected:
    std::unique_ptr<MatchWorld> w = makeCourtWorld();

    // caught becomes caughtDiscPhase. The disc sits 30 ahead of the thrower (x 180 for side 0, x
    // 120 for side 1). Air cases pass a negative z, which the disc copies. On the ground the disc
    // is at -10.
    void hold(int side, int caught, float z = 0) {
        PlayerRecord& t = w->players[side];
        t.x = 150;
        t.y = 250;
        t.z = z;
        t.caughtDiscPhase = caught;
        DiscState& d = w->disc;
        // Phase 6 is the held disc. The filter tests read a phase of 0 as rejected.
        d.phase = 6;
        d.x = side ? 120 : 180;
        d.y = 250;
        d.z = z == 0 ? -10 : z;
        // Leftover velocity (5, 2). Air rows that are not reversible expect exactly these values
        // back untouched.
        d.vx = 5;
        d.vy = 2;
        d.knockX = 10;
        d.knockY = 0;
        d.knockZ = 12;
        d.turnRate = 3;
        d.speed = 10;
        d.heading = 0.25f;
        // A trail of (7, 7, 0) makes each case's rewritten length and step visible.
        w->discTrail = AfterimageTrail{7, 7, 0};
    }
    // Built on the game's own degree factor, so expected vectors match relaunchReverse to within
    // 1e-4.
    float c(float a) const { return gameCos(*w, a); }
    float s(float a) const { return gameSin(*w, a); }
};

// Expected result of one ground relaunch. phase may differ from caught, since several inputs map
// to a shared case: 149 to 100, 151 to 106, 119 to 118.
struct RelaunchRow {
    int caught;
    int side;
    const char* held;
    int phase;
    int trailLength;
    int trailStep;
    float vx;
    float vy;
};

} // namespace

TEST_F(ReverseThrowTest, EveryGroundCaseGivesItsPhaseTrailAndVelocity) {
    // A point 303 × 0.4 = 121.2 past the court centre 320, i.e. 441.2. Case 143 on side 0 expects
    // vx = (441.2 − 150) / 50 ≈ 5.82. Side 1 uses 320 − 121.2 = 198.8.
    const float target = 320 + 303 * 0.4f;
    // 1.2 times the leftover speed √(5² + 2²) ≈ 5.385, about 6.46. Used by case 150.
    const float lobSpeed = 1.2f * std::sqrt(5.0f * 5 + 2 * 2);
    // Heading from the thrower to (155, 256) for case 145 on side 0. Side 1's case 155 aims at
    // (155, 252) and negates the cosine.
    const float diveHeading = w->computeAngle(150, 250, 155, 256);
    const std::vector<RelaunchRow> rows = {
        {100, 1, "u", 100, 30, 1, c(170) * 15, s(170) * 15},  // side 1: up bends down the screen
        {149, 0, "", 100, 30, 1, c(180) * 15, s(180) * 15},
        {106, 0, "d", 106, 30, 2, c(20) * 4, s(20) * 4},
        {107, 1, "", 107, 30, 2, -4, 0},
        {151, 0, "u", 106, 30, 2, c(-20) * 4, s(-20) * 4},
        {117, 0, "u", 117, 20, 2, c(-50) * 35, s(-50) * 35},
        {119, 0, "", 118, 20, 2, 35, 0},
        {153, 1, "d", 117, 20, 2, -c(50) * 35, s(50) * 35},
        {120, 1, "", 120, 100, 3, -16, 0},
        {125, 0, "u", 125, 20, 2, c(-70) * 19, s(-70) * 19},
        {126, 0, "d", 126, 20, 2, 1, 1.5f},
        {126, 1, "", 126, 20, 2, -1.5f, 0},
        {129, 0, "u", 129, 30, 2, c(20) * 19, s(20) * 19},
        {129, 1, "d", 129, 30, 2, -c(-20) * 19, s(-20) * 19},
        {130, 0, "d", 130, 50, 2, c(90) * 14, s(90) * 14},
        {131, 0, "u", 131, 20, 2, c(-20) * 9, s(-20) * 9},
        {135, 0, "", 135, 20, 2, 0, 0},
        {154, 1, "u", 135, 20, 2, 0, 0},
        {136, 0, "", 136, 30, 2, (3 - 12) * 0.2f + 1.5f, 0},
        {137, 0, "u", 137, 30, 2, 5, s(240) * 10},
        {138, 0, "u", 138, 20, 2, 5, -2},
        {138, 1, "d", 138, 20, 2, -5, 2},
        {139, 0, "ur", 139, 20, 2, c(-25) * 9, s(-25) * 9},
        {140, 1, "dl", 139, 20, 2, c(155) * 9, s(155) * 9},  // no mirror: the angle is the side's own
        {141, 0, "r", 141, 20, 2, 10, 0},
        {159, 1, "ru", 141, 20, 2, -4, -3},
        {142, 0, "ru", 142, 20, 2, -4, -5},
        {142, 1, "", 142, 20, 2, 0, 0},
        {143, 0, "u", 143, 20, 2, (target - 150) / 50, -2},
        {144, 1, "d", 143, 20, 2, (320 - 303 * 0.4f - 150) / 50, 2},
        {145, 0, "d", 145, 0, 1, c(diveHeading) * 5, s(diveHeading) * 5},
        {155, 1, "", 145, 0, 1, -c(w->computeAngle(150, 250, 155, 252)) * 5, s(w->computeAngle(150, 250, 155, 252)) * 5},
        {148, 0, "", 148, 30, 2, 9, 0},
        {150, 0, "", 150, 30, 1, c(180) * lobSpeed, s(180) * lobSpeed},
        {152, 0, "lr", 152, 20, 2, 3, 0},
        {152, 1, "r", 152, 20, 2, -3, 0},
        {152, 1, "l", 152, 20, 2, -9, 0},
    };
    for (const RelaunchRow& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.caught << " side " << row.side << " '" << row.held << "'");
        hold(row.side, row.caught);
        const InputRecord in = keys(row.held);
        // false selects the ground rules. A non-null input means the held keys steer the throw.
        w->relaunchReverse(row.side, false, &in);
        EXPECT_EQ(w->disc.phase, row.phase);
        EXPECT_EQ(w->discTrail.length, row.trailLength);
        EXPECT_EQ(w->discTrail.step, row.trailStep);
        EXPECT_NEAR(w->disc.vx, row.vx, 1e-4);
        EXPECT_NEAR(w->disc.vy, row.vy, 1e-4);
        // Every case, whatever its phase, clears the thrower's caught phase.
        EXPECT_EQ(w->players[row.side].caughtDiscPhase, 0);
    }
}

TEST_F(ReverseThrowTest, RelaunchEmptiesTheDiscRing) {
    // Every ring entry gets non-zero values, so the reset to y -1000 and state 0 must reach all of
    // them.
    for (AfterimageEntry& e : w->discAfterimages) e = AfterimageEntry{3, 4, 5, 6, 7};
    hold(0, 131);
    const InputRecord in = keys("");
    w->relaunchReverse(0, false, &in);
    for (const AfterimageEntry& e : w->discAfterimages) {
        ASSERT_EQ(e.y, -1000);
        ASSERT_EQ(e.state, 0);
    }
}

TEST_F(ReverseThrowTest, ReflectedThrowWithoutKnockBackLeavesLeftward) {
    for (int side : {0, 1}) {
        hold(side, 100);
        // With knockX zeroed and no keys, case 100 leaves at vx -15 on either side.
        w->disc.knockX = 0;
        const InputRecord in = keys("");
        w->relaunchReverse(side, false, &in);
        EXPECT_NEAR(w->disc.vx, -15, 1e-3);
    }
}

// A fighter J return caught with no speed over the court (nor knock-back)
// would leave as still as it came: it leaves straight at the thrower's
// opponent, 1.2 times fighter J's straight throw speed, for a player and the
// CPU alike.
TEST_F(ReverseThrowTest, AStillReturnLeavesAtTheThrowersOpponent) {
    for (int side : {0, 1}) {
        for (bool cpu : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "side " << side << (cpu ? " CPU" : " player"));
            hold(side, Disc::SpecialStraightFast);
            DiscState& d = w->disc;
            d.vx = d.vy = 0;
            d.knockX = d.knockY = 0;
            const InputRecord in = keys("");
            // A null input stands for the CPU. The still disc must leave the same way as for a
            // player.
            w->relaunchReverse(side, false, cpu ? nullptr : &in);
            EXPECT_EQ(d.phase, Disc::SpecialStraightFast);
            const float a = side == 0 ? 0.0f : 180.0f;
            EXPECT_NEAR(d.vx, c(a) * 24, 1e-3);
            EXPECT_NEAR(d.vy, s(a) * 24, 1e-3);
            // The new knock-back copies the launch velocity along x.
            EXPECT_NEAR(d.knockX, d.vx, 1e-3);
        }
    }
}

TEST_F(ReverseThrowTest, QuakeDropsTheDiscInTheOpponentsHalfWithRubble) {
    // Only 5 rubble chunks are free. The count must reach kRubbleCount exactly, so the quake adds
    // no more than that.
    for (int i = 0; i < kRubbleCount - 5; ++i) w->rubble[i].active = 1;
    hold(1, 135);
    const InputRecord in = keys("d");
    w->relaunchReverse(1, false, &in);
    // Side 1 drops the disc at 320 − 121.2 = 198.8, in the opponent's half, at y 370.
    EXPECT_FLOAT_EQ(w->disc.x, 320 - 303 * 0.4f);
    EXPECT_EQ(w->disc.y, 370);
    EXPECT_EQ(w->disc.knockX, -6);
    EXPECT_EQ(w->screenShake.amplitude, 16);
    EXPECT_EQ(w->timers.hitStopFrames, 3);
    int active = 0;
    for (const RubbleChunk& r : w->rubble) active += r.active;
    EXPECT_EQ(active, kRubbleCount) << "only as many chunks as are free";
}

TEST_F(ReverseThrowTest, TripleFansOutWithTheExtraDiscs) {
    hold(1, 148);
    w->extraDiscs[0].vx = 3;
    // Because extra disc 0 has vy 0, the fan angle is 180 minus computeAngle(0, 0, -6, 8) from
    // extra disc 1.
    w->extraDiscs[0].vy = 0; // vy exactly 0: the angle comes from extra disc 1
    w->extraDiscs[1].vx = -6;
    w->extraDiscs[1].vy = 8;
    const float a = 180 - w->computeAngle(0, 0, -6, 8);
    const InputRecord in = keys("u");
    w->relaunchReverse(1, false, &in);
    // The main disc and extra disc 1 both start at x 105. Extra disc 0 leaves straight at -9 in
    // phase 1.
    EXPECT_EQ(w->disc.x, 105);
    EXPECT_NEAR(w->disc.vx, -c(a) * 9, 1e-4);
    EXPECT_NEAR(w->disc.vy, -s(a) * 9, 1e-4);
    EXPECT_EQ(w->extraDiscs[0].vx, -9);
    EXPECT_EQ(w->extraDiscs[0].phase, 1);
    EXPECT_NEAR(w->extraDiscs[1].vy, s(a) * 9, 1e-4);
    EXPECT_EQ(w->extraDiscs[1].x, 105);
}

TEST_F(ReverseThrowTest, AirCasesAndTheirDifferences) {
    struct AirRow {
        int caught;
        int side;
        const char* held;
        int phase;
        float vx, vy, vz;
    };
    const AirRow rows[] = {
        {117, 0, "u", 119, c(-20) * 24, s(-20) * 24, -7},
        {118, 1, "", 119, -24, 0, -7},
        {100, 0, "", 100, c(180) * 15, s(180) * 15, 10},
        {131, 0, "", 131, 9, 0, 0},
        {141, 0, "", 141, 7, 0, 8},
        {152, 1, "r", 152, -6, 0, 2},  // left 2 and right 6 on both sides, no x 1.5
        {120, 0, "", 0, 5, 2, 0},      // not reversible in the air: no case
        {106, 0, "", 0, 5, 2, 0},
    };
    for (const AirRow& row : rows) {
        SCOPED_TRACE(row.caught);
        hold(row.side, row.caught, -40);
        // hold does not touch vz, so it is cleared here to stop one row's lift from leaking into
        // the next.
        w->disc.vz = 0;
        const InputRecord in = keys(row.held);
        w->relaunchReverse(row.side, true, &in);
        EXPECT_EQ(w->disc.phase, row.phase);
        EXPECT_NEAR(w->disc.vx, row.vx, 1e-4);
        EXPECT_NEAR(w->disc.vy, row.vy, 1e-4);
        EXPECT_EQ(w->disc.vz, row.vz);
        // A rejected air case zeroes the phase and the trail length and leaves the leftover
        // velocity (5, 2) in place.
        if (row.phase == 0) {
            EXPECT_EQ(w->discTrail.length, 0);
        }
    }
    hold(0, 100, -40);
    const InputRecord none = keys("");
    w->relaunchReverse(0, true, &none);
    EXPECT_EQ(w->disc.knockX, 3) << "the air reflection knocks (3, 0, 13) whatever the angle";
    EXPECT_EQ(w->disc.knockZ, 13);

    // Air case 126 on side 1 pushes the thrower by vx 3 and vz 6.
    hold(1, 126, -40);
    w->relaunchReverse(1, true, &none);
    EXPECT_EQ(w->players[1].vx, 3) << "the thrower recoils";
    EXPECT_EQ(w->players[1].vz, 6);
}

TEST_F(ReverseThrowTest, CpuTwinsDrawTheAimAndKeepItInThePlan) {
    // Ground 131: one draw of 3 (0 up, 1 down, 2 neutral).
    setGameRandomState(12345);
    // Predict the draw, then reseed so relaunchReverseThrowCpu consumes the same value.
    const int draw = gameRand() % 3;
    setGameRandomState(12345);
    hold(1, 131);
    w->relaunchReverseThrowCpu(1);
    EXPECT_EQ(w->cpu.plan, draw);
    const float a = draw == 0 ? -20.0f : draw == 1 ? 20.0f : 0.0f;
    // Side 1 mirrors the aim by negating the cosine. Draw 0 aims -20°, draw 1 aims 20°, draw 2
    // aims 0°.
    EXPECT_NEAR(w->disc.vx, -c(a) * 9, 1e-4);

    // The air twin draws once more before anything else.
    setGameRandomState(777);
    const int first = gameRand() % 3;
    // The first draw is discarded. The aim, and so cpu.plan, comes from the second.
    const int aimDraw = gameRand() % 3;
    (void)first;
    setGameRandomState(777);
    hold(1, 117, -40);
    w->relaunchAirReverseThrowCpu(1);
    EXPECT_EQ(w->cpu.plan, aimDraw);
    EXPECT_EQ(w->disc.phase, 119);

    // 141: two draws of 3, values that already point left, no mirror.
    setGameRandomState(4242);
    // Case 141 draws vy first and vx second, and cpu.plan keeps the vx draw.
    const int vyDraw = gameRand() % 3;
    const int vxDraw = gameRand() % 3;
    setGameRandomState(4242);
    hold(1, 141);
    w->relaunchReverseThrowCpu(1);
    const float vys[3] = {0, 3, -3};
    const float vxs[3] = {-7, -4, -10};
    EXPECT_EQ(w->disc.vy, vys[vyDraw]);
    EXPECT_EQ(w->disc.vx, vxs[vxDraw]);
    EXPECT_EQ(w->disc.knockX, 2);
    EXPECT_EQ(w->cpu.plan, vxDraw);

    // 137: the CPU throws at 15 across.
    hold(1, 137);
    // Case 137 needs no reseed here: the CPU's vx is a fixed -15 on side 1.
    w->relaunchReverseThrowCpu(1);
    EXPECT_EQ(w->disc.vx, -15);
}

TEST_F(ReverseThrowTest, FiltersFollowTheirLists) {
    struct Case { int caught; bool ground; bool air; };
    const Case cases[] = {
        {100, true, true}, {101, false, false}, {106, true, false}, {117, true, true},
        {120, true, false}, {121, false, false}, {125, true, false}, {126, true, true},
        {136, true, true}, {137, true, false}, {146, false, false}, {149, true, true},
        {150, true, false}, {152, true, true}, {156, false, false}, {159, true, true},
        {50, true, true}, // outside the special throws: left alone
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.caught);
        // The phase is reset to 6 before each filter, because a rejection zeroes it. Phase 50,
        // outside the special throws, must pass both filters untouched.
        w->players[0].caughtDiscPhase = cs.caught;
        w->disc.phase = 6;
        w->checkGroundReversible(0);
        EXPECT_EQ(w->disc.phase != 0, cs.ground);
        w->disc.phase = 6;
        w->checkAirReversible(0);
        EXPECT_EQ(w->disc.phase != 0, cs.air);
    }
}

TEST_F(ReverseThrowTest, CpuTwinDrawsReplaceEveryKeyReading) {
    const float target = 320 - 303 * 0.4f;
    // Six seeds, so different draw values of each case are exercised.
    for (uint32_t seed : {11u, 12u, 13u, 14u, 15u, 16u}) {
        SCOPED_TRACE(seed);
        // 143: only the up/down draw of 2; vz is a fixed 10, not drawn.
        setGameRandomState(seed);
        const int lobDraw = gameRand() % 2;
        setGameRandomState(seed);
        hold(1, 143);
        w->relaunchReverseThrowCpu(1);
        EXPECT_EQ(w->cpu.plan, lobDraw);
        EXPECT_EQ(w->disc.vz, 10);
        EXPECT_EQ(w->disc.vy, lobDraw == 0 ? -2 : 2);
        EXPECT_EQ(w->disc.turnRate, lobDraw == 0 ? 8 : -8) << "the turn is not mirrored";
        EXPECT_EQ(w->disc.knockX, -5);
        // Side 1's target is 198.8, so vx is (198.8 − 150) / 50 = 0.976.
        EXPECT_FLOAT_EQ(w->disc.vx, (target - 150) / 50);

        // 139: drawn twice, the second draw counts; no depth factor, mirrored.
        setGameRandomState(seed);
        // Case 139's first draw is thrown away, mirroring the two calls the CPU makes.
        gameRand();
        const int shotDraw = gameRand() % 5;
        setGameRandomState(seed);
        hold(1, 139);
        w->relaunchReverseThrowCpu(1);
        const float angles[5] = {-25, 25, -50, 50, 0};
        EXPECT_EQ(w->cpu.plan, shotDraw);
        // Mirrored for side 1 through the negated cosine. The speed is 12 with no depth factor.
        EXPECT_NEAR(w->disc.vx, -c(angles[shotDraw]) * 12, 1e-4);
        EXPECT_NEAR(w->disc.vy, s(angles[shotDraw]) * 12, 1e-4);

        // 152: 0 -> 2, 1 -> 6, 2 -> 4, times 1.5 on the ground, mirrored.
        setGameRandomState(seed);
        const int rollDraw = gameRand() % 3;
        setGameRandomState(seed);
        hold(1, 152);
        w->relaunchReverseThrowCpu(1);
        const float rolls[3] = {2, 6, 4};
        // On the ground each roll is scaled by 1.5 and negated for side 1. For example, draw 1
        // gives -6 × 1.5 = -9.
        EXPECT_EQ(w->disc.vx, -rolls[rollDraw] * 1.5f);

        // 125: a draw of 2 and never the left band's kind-13 effect.
        setGameRandomState(seed);
        const int forkDraw = gameRand() % 2;
        setGameRandomState(seed);
        hold(1, 125);
        w->relaunchReverseThrowCpu(1);
        EXPECT_EQ(w->cpu.plan, forkDraw);
        EXPECT_NEAR(w->disc.vy, s(forkDraw == 0 ? -70.0f : 70.0f) * 19, 1e-4);
        // Case 125 from side 1 must leave every slot of kind 13's left band empty.
        const SlotRange band = kEffectPoolLayout[13].left;
        for (int slot = band.first; slot <= band.last; ++slot)
            ASSERT_FALSE(w->effectPools.pool(13)[slot].active);
    }
}

TEST_F(ReverseThrowTest, GroundCasesThatLiftTheDisc) {
    struct LiftRow { int caught; float vz; float gravity; };
    const LiftRow rows[] = {
        {100, 15, 1.6f}, {131, 10, 1.2f}, {135, 20, 1.9f}, {141, 14, 1.2f}, {145, -20, 0.8f}, {152, 4, 0},
    };
    const InputRecord none = keys("");
    for (const LiftRow& row : rows) {
        SCOPED_TRACE(row.caught);
        hold(0, row.caught);
        // Gravity is zeroed before each row, so any value seen afterwards was written by the
        // relaunch.
        w->disc.gravity = 0;
        w->relaunchReverse(0, false, &none);
        EXPECT_EQ(w->disc.vz, row.vz);
        EXPECT_EQ(w->disc.gravity, row.gravity);
    }
    // 143 draws its lift: 15 up to 24.
    hold(0, 143);
    w->relaunchReverse(0, false, &none);
    // Case 143 draws its lift, so only the inclusive range 15 to 24 is checked.
    EXPECT_GE(w->disc.vz, 15);
    EXPECT_LE(w->disc.vz, 24);
}
