// The random draws of fighter C's steps: how many each step takes and in
// which order, replayed on a copy of the generator's rule.
#include "fighter_c_fixture.h"

namespace {

// The generator's rule, stepped on a copy of its state.
struct Replay {
    uint32_t state;
    int next()
    {
        state = state * 214013u + 2531011u;
        return static_cast<int>((state >> 16) & 0x7FFF);
    }
};

int drawsBetween(uint32_t from, uint32_t to)
{
    Replay r{from};
    for (int n = 0; n < 100000; ++n) {
        if (r.state == to) return n;
        r.next();
    }
    return -1;
}

// Draws per step: bursts of dots take three (angle, vertical speed, speed),
// streaks two (angle, speed), sparks one.
TEST_F(FighterCWorld, StepsDrawTheirCountOfRandomNumbers)
{
    struct Case {
        const char* what;
        int state, frames, draws;
        float discZ; // the disc meets the fighter at this height (1: no disc)
    };
    const Case cases[] = {
        {"stand catch: 2 sparks, 50 dots, 8 streaks", 0, 0, 2 + 150 + 16, -10.0f},
        {"deflect: flash, 40 dots, 8 sparks, 20 streaks, 2 rebound fractions", 50, 3, 1 + 120 + 8 + 40 + 2, -10.0f},
        {"ground reverse wind-up: flash, ring, 50 streaks of two", 70, 1, 1 + 1 + 100, 1.0f},
        {"air reverse wind-up: flash, 50 streaks of two", 71, 1, 1 + 100, 1.0f},
        {"winning pose: nothing until its voice", 202, 5, 0, 1.0f},
        {"match winner's voice", 202, 30, 1, 1.0f},
    };
    for (const Case& c : cases) {
        SetUp();
        PlayerRecord& p = player(0);
        p.actionState = c.state;
        p.stateFrames = c.frames;
        if (c.discZ < 0.0f) {
            flyDiscAt(p.x + 10.0f, p.y - 10.0f, c.discZ);
            world.disc.knockX = -8.0f;
        }
        const uint32_t before = gameRandomState();
        runMachine(0);
        EXPECT_EQ(drawsBetween(before, gameRandomState()), c.draws) << c.what;
    }
}

// The stand catch's dots draw angle, vertical speed and speed in that order.
TEST_F(FighterCWorld, CatchDotsDrawAngleThenVerticalSpeedThenSpeed)
{
    PlayerRecord& p = player(0);
    flyDiscAt(p.x + 10.0f, p.y - 10.0f, -10.0f);
    Replay r{gameRandomState()};
    runMachine(0);
    ASSERT_EQ(p.actionState, 52);
    r.next(); // the two sparks
    r.next();
    const int angle = r.next() % 180 - 90;
    const int vz = -(r.next() % 5);
    const int speed = r.next() % 10;
    const DotParticle& first = world.dots[0];
    EXPECT_EQ(first.active, 1);
    EXPECT_FLOAT_EQ(first.angle, static_cast<float>(angle));
    EXPECT_FLOAT_EQ(first.vz, static_cast<float>(vz));
    EXPECT_FLOAT_EQ(first.speed, static_cast<float>(speed));
    EXPECT_FLOAT_EQ(first.x, p.x + 40.0f);
}

} // namespace
