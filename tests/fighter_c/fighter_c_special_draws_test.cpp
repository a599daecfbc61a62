// The specials' random draws (how many each step takes, and the glow's
// order) and the effect slots they write directly in their side's band.
#include "fighter_c_special_fixture.h"

namespace {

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

using SpecialDraws = FighterCSpecials;

// Dots take three draws, streaks two, debris eight (angle, vx, vy, vz,
// spin and three tenths), the glow two (its blue tenth, its angle).
TEST_F(SpecialDraws, EachStepDrawsItsCount)
{
    struct Case {
        const char* what;
        int state, frames;
        bool air;
        int discPhase;
        int draws;
    };
    const Case cases[] = {
        {"stance, glow frame: glow, wisp, 5 dots", 100, 3, false, 1, 2 + 1 + 15},
        {"stance, other frame: 5 dots", 100, 4, false, 1, 15},
        {"air stance, glow frame: no ring", 110, 3, true, 1, 2 + 1 + 15},
        {"straight aura release: 50 dots", 102, 10, false, 6, 150},
        {"aura throw voice", 102, 2, false, 6, 1},
        {"dive release: 50 dots", 112, 11, true, 50, 150},
        {"air throw: 20 streaks, a ring by rand(2), 10 debris", 120, 11, true, 50, 40 + 1 + 80},
        {"air throw voice", 120, 6, true, 50, 1},
        {"steered release: 50 dots", 130, 10, false, 6, 150},
        {"super release: 50 dots", 140, 10, false, 6, 150},
        {"stop: two bursts", 148, 3, false, 108, 2},
        {"charge: the glow", 147, 10, false, 110, 2},
        {"relaunch: 6 sparks, 2 lines, 20 debris", 142, 4, false, 110, 6 + 2 + 160},
        {"air super lob: 50 dots, 20 debris", 150, 11, true, 50, 150 + 160},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        PlayerRecord& p = player(0);
        if (c.air) p.z = -60.0f;
        p.powerGauge = 50.0f;
        holdDisc(0);
        world.disc.phase = c.discPhase;
        if (c.discPhase == 1) world.disc.y = 40.0f; // far from the aura
        enter(0, c.state, c.frames);
        press(0, PadC);
        const uint32_t before = gameRandomState();
        runMachine(0);
        EXPECT_EQ(drawsBetween(before, gameRandomState()), c.draws);
    }
}

TEST_F(SpecialDraws, TheGlowDrawsItsBlueBeforeItsAngle)
{
    PlayerRecord& p = player(0);
    p.powerGauge = 50.0f;
    enter(0, 100, 3);
    press(0, PadC);
    Replay r{gameRandomState()};
    const int tenth = r.next() % 10;
    const int angle = r.next() % 360;
    runMachine(0);
    const EffectSlot& glow = world.effectPools.pool(EffectShrinkingGlow)[0];
    ASSERT_EQ(glow.active, 1);
    EXPECT_FLOAT_EQ(glow.blue, static_cast<float>(tenth * 0.1));
    EXPECT_EQ(glow.angle, static_cast<float>(angle));
}

TEST_F(SpecialDraws, TheAuraWritesItsOwnBandsAndTheSuperItsNeutralSlots)
{
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(::testing::Message() << "side " << side);
        SetUp();
        PlayerRecord& p = player(side);
        p.powerGauge = 50.0f;
        enter(side, 100, 3);
        press(side, PadC);
        runMachine(side);
        const EffectSlot* wisps = world.effectPools.pool(EffectTurningWisp);
        const EffectSlot* glows = world.effectPools.pool(EffectShrinkingGlow);
        const int own = side == 0 ? 0 : 10;
        const int other = side == 0 ? 10 : 0;
        EXPECT_EQ(wisps[own].active, 1);
        EXPECT_EQ(wisps[other].active, 0);
        EXPECT_EQ(wisps[own].red, 0.4f);
        EXPECT_EQ(glows[own].active, 1);
        // The glows follow the fighter, and turn orange in the push-back.
        p.x += 7.0f;
        enter(side, 105, 5);
        runMachine(side);
        EXPECT_EQ(glows[own].x, p.x);
        EXPECT_EQ(glows[own].red, 0.8f);
        EXPECT_EQ(wisps[own].red, 1.0f);
    }

    // The stop frees the flight glow: the first live one of neutral slots 4 and 5.
    SetUp();
    EffectSlot* streaks = world.effectPools.pool(EffectDiscStreak);
    streaks[4].active = 0;
    streaks[5].active = 1;
    streaks[0].active = 1; // the left band's is not the flight glow
    world.disc.phase = 108;
    enter(0, 148, 3);
    runMachine(0);
    EXPECT_EQ(streaks[5].active, 0);
    EXPECT_EQ(streaks[0].active, 1);

    // The hover moves the disc's whirls, neutral slots 8-11, onto the disc.
    SetUp();
    EffectSlot* whirls = world.effectPools.pool(EffectDiscDarkWhirl);
    whirls[9].active = 1;
    whirls[3].active = 1;
    world.disc.phase = 111;
    world.disc.x = 400.0f;
    world.disc.y = 300.0f;
    player(0).z = -50.0f;
    player(0).powerGauge = 50.0f;
    enter(0, 151, 1);
    runMachine(0);
    EXPECT_EQ(whirls[9].x, 400.0f);
    EXPECT_EQ(whirls[9].y, 300.0f);
    EXPECT_EQ(whirls[3].x, 0.0f);
}

} // namespace
