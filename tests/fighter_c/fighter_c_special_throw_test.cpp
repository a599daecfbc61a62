// The special throws: on which frame each releases the disc, how long it
// lasts, and the disc it sends (phase, velocity, knock-back and timer) from
// either side.
#include <cmath>

#include "fighter_c_special_fixture.h"

namespace {

enum class Stick { None, Up, Down, Back, BackUp, Forward };

struct SpecialThrowCase {
    const char* name;
    int state;
    Stick stick;
    int releaseFrame; // the frame of the state (its first being 1) that releases
    int length;       // frames in the state
    int phase;
    float vx, vy, vz;  // of the left side; the right side mirrors vx
    float knockX, knockY;
    int leftTimer;     // the disc's timer after a left release
    bool rightKeepsTimer; // the right side leaves the timer as it was; else it sets 0
};

std::ostream& operator<<(std::ostream& os, const SpecialThrowCase& c) { return os << c.name; }

class SpecialThrowTable : public FighterCSpecials, public ::testing::WithParamInterface<SpecialThrowCase> {
protected:
    void holdSticks(int side, Stick stick)
    {
        keys(side).up = stick == Stick::Up || stick == Stick::BackUp;
        keys(side).down = stick == Stick::Down;
        back(side, stick == Stick::Back || stick == Stick::BackUp);
        forward(side, stick == Stick::Forward);
    }
};

TEST_P(SpecialThrowTable, ReleasesOnItsFrameAndLastsItsLength)
{
    const SpecialThrowCase& tc = GetParam();
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(::testing::Message() << "side " << side);
        SetUp();
        PlayerRecord& p = player(side);
        const bool air = tc.state == 112 || tc.state == 120;
        if (air) p.z = -400.0f;
        holdDisc(side);
        DiscState& d = world.disc;
        d.phase = air ? 50 : 6;
        d.timer = 7;
        p.powerGauge = 50.0f;
        enter(side, tc.state);
        holdSticks(side, tc.stick);
        int releaseFrame = 0, length = 0;
        for (int frame = 1; frame <= 80 && p.actionState == tc.state; ++frame) {
            const int before = d.phase;
            runFighter(side);
            if (!releaseFrame && d.phase != before) {
                releaseFrame = frame;
                EXPECT_EQ(d.phase, side == 0 ? tc.phase : tc.phase + (tc.phase == 106 ? 1 : 0));
                EXPECT_NEAR(d.vz, tc.vz, 2e-3);
                // The right side's curves leave at 180 - heading through the
                // 3.14/180 factor: close to the mirror image, not equal.
                const double tolerance = side == 1 && tc.phase == 2 ? 0.05 : 2e-3;
                EXPECT_NEAR(d.vx, s(side) * tc.vx, tolerance);
                EXPECT_NEAR(d.vy, tc.vy, tolerance);
                EXPECT_NEAR(d.knockX, s(side) * tc.knockX, tolerance);
                EXPECT_NEAR(d.knockY, tc.knockY, tolerance);
                EXPECT_EQ(d.timer, side == 0 ? tc.leftTimer : (tc.rightKeepsTimer ? 7 : 0));
                EXPECT_EQ(world.discTrail.length > 0, true);
            }
            length = frame;
        }
        EXPECT_EQ(releaseFrame, tc.releaseFrame);
        EXPECT_EQ(length, tc.length);
        EXPECT_NE(p.actionState, tc.state);
    }
}

INSTANTIATE_TEST_SUITE_P(
    FighterC, SpecialThrowTable,
    ::testing::Values(
        SpecialThrowCase{"straight aura", 102, Stick::None, 6, 29, 1, 16.0f, 0.0f, 0.0f, 2.0f, 0.0f, 14, false},
        SpecialThrowCase{"aura curving up", 103, Stick::None, 8, 39, 2, 7.507f, -12.986f, 0.0f, 1.001f, -1.732f, 14,
                         false},
        SpecialThrowCase{"aura curving down", 104, Stick::None, 8, 39, 2, 7.507f, 12.986f, 0.0f, 1.001f, 1.732f, 14,
                         false},
        SpecialThrowCase{"straight dive", 112, Stick::None, 7, 19, 13, 14.167f, 0.0f, -10.833333f, 2.4f, 0.0f, 10,
                         true},
        SpecialThrowCase{"up dive", 112, Stick::Up, 7, 19, 13, 12.841f, -5.984f, -10.833333f, 2.175f, -1.014f, 10,
                         true},
        SpecialThrowCase{"bouncing dive", 112, Stick::Back, 7, 19, 14, 14.167f, 0.0f, 11.0f, 2.4f, 0.0f, 10, true},
        SpecialThrowCase{"up and back dive", 112, Stick::BackUp, 7, 19, 14, 12.841f, -5.984f, 11.0f, 2.175f, -1.014f,
                         10, true},
        SpecialThrowCase{"air throw", 120, Stick::None, 12, 28, 152, 4.0f, 0.0f, 2.0f, 5.0f, 0.0f, 10, true},
        SpecialThrowCase{"slow air throw", 120, Stick::Back, 12, 28, 152, 2.0f, 0.0f, 2.0f, 5.0f, 0.0f, 10, true},
        SpecialThrowCase{"fast air throw", 120, Stick::Forward, 12, 28, 152, 6.0f, 0.0f, 2.0f, 5.0f, 0.0f, 10, true},
        SpecialThrowCase{"steered", 130, Stick::None, 11, 34, 106, 4.0f, 0.0f, 0.0f, 3.0f, 0.0f, 7, true},
        SpecialThrowCase{"steered up", 130, Stick::Up, 11, 34, 106, 3.7588f, -1.3670f, 0.0f, 2.8191f, -1.0253f, 7,
                         true}));

// In the right copy every curve is the left's turned by 180 - heading.
TEST_F(FighterCSpecials, TheRightAuraCurvesStartFromTheirOwnHeadings)
{
    struct Case {
        int state;
        float heading, turn;
    } cases[] = {{103, -120.0f, -3.5f}, {104, 120.0f, 3.5f}};
    for (const Case& tc : cases) {
        SetUp();
        holdDisc(1);
        enter(1, tc.state);
        for (int i = 0; i < 8; ++i) runMachine(1);
        const DiscState& d = world.disc;
        EXPECT_EQ(d.phase, 2);
        EXPECT_EQ(d.heading, tc.heading);
        EXPECT_EQ(d.turnRate, tc.turn);
        EXPECT_EQ(d.x, player(1).x - 30.0f);
    }
}

TEST_F(FighterCSpecials, TheAuraThrowsFollowThroughInSinglePrecisionSteps)
{
    // 102 holds frame 19 while 20 - 10 x factor > 0: ten steps of 0.1f.
    PlayerRecord& p = player(0);
    holdDisc(0);
    enter(0, 102);
    for (int i = 0; i < 23; ++i) runMachine(0);
    EXPECT_EQ(p.stateFrames, 18);
    EXPECT_EQ(p.timingFactor, 2.0000002f);
    runMachine(0);
    EXPECT_EQ(p.stateFrames, 19);
}

TEST_F(FighterCSpecials, TheThrowerCanBeHitDuringAnAuraThrow)
{
    PlayerRecord& p = player(0);
    holdDisc(0);
    enter(0, 102, 12);
    flyDiscAt(p.x, p.y, 0.0f);
    world.disc.knockX = -5.0f;
    runMachine(0);
    EXPECT_EQ(p.actionState, 60);
}

} // namespace
