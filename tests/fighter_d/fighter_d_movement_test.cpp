// Fighter D's jump, airborne states, landing and dash: when the jump turns
// airborne, the dash's frames and end, and its opening deflect.
#include "fighter_d_fixture.h"

namespace {

// A disc moving (-6, 4) around (x, y) at height z with knock-back k.
void discAt(MatchWorld& w, float x, float y, float z, float kx, float ky, float kz)
{
    DiscState& d = w.disc;
    d.x = x;
    d.y = y;
    d.z = z;
    d.phase = 1;
    d.vx = -6.0f;
    d.vy = 4.0f;
    d.knockX = kx;
    d.knockY = ky;
    d.knockZ = kz;
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    d.hitBox = CollisionBox{ix - 10, iy - 10, ix + 10, iy + 10};
}

// The jump catches through counter 15 and turns airborne at 16: into 20
// after a backward jump (leftward on the left side, rightward on the right),
// else into 9.
TEST_F(FighterDWorld, AJumpTurnsAirborneAtSixteen)
{
    struct Row {
        int side;
        ActionState jump, airborne;
    };
    const Row rows[] = {
        {0, Action::JumpLeft, Action::FallAfterDownJump}, {0, Action::JumpDownLeft, Action::FallAfterDownJump},
        {0, Action::JumpRight, Action::Fall},             {0, Action::JumpStraight, Action::Fall},
        {1, Action::JumpRight, Action::FallAfterDownJump}, {1, Action::JumpUpRight, Action::FallAfterDownJump},
        {1, Action::JumpLeft, Action::Fall},
    };
    for (const Row& row : rows) {
        SetUp();
        SCOPED_TRACE(::testing::Message() << "side " << row.side << " jump " << row.jump);
        PlayerRecord& p = player(row.side);
        p.actionState = row.jump;
        p.stateFrames = 1;
        p.z = -80.0f;
        for (int i = 0; i < 14; ++i) runMachine(row.side);
        EXPECT_EQ(p.actionState, row.jump);
        EXPECT_EQ(p.stateFrames, 15);
        EXPECT_NE(p.catchBox.right, 0); // still catching at 15
        runMachine(row.side);
        EXPECT_EQ(p.actionState, row.airborne);
        EXPECT_EQ(p.stateFrames, 0);
        runMachine(row.side);
        EXPECT_EQ(p.catchBox.right, 0); // airborne catches nothing
        EXPECT_EQ(p.stateFrames, 1);
    }
}

// An air catch counts after itself: the air hold starts at 1.
TEST_F(FighterDWorld, AnAirCatchStartsTheAirHoldAtOne)
{
    PlayerRecord& p = player(0);
    p.actionState = Action::JumpStraight;
    p.stateFrames = 15;
    p.z = -60.0f;
    discAt(world, p.x + 20.0f, p.y, -60.0f, 0.0f, 0.0f, 0.0f);
    runMachine(0);
    EXPECT_EQ(p.actionState, Action::AirHold);
    EXPECT_EQ(p.stateFrames, 1);
}

// The drop at the start of a match: state 11 at 13 turns airborne after
// three frames and lands with a shake of amplitude 4 into a landing of
// three frames.
TEST_F(FighterDWorld, TheOpeningDropTurnsAirborneAndLandsHard)
{
    PlayerRecord& p = player(0);
    p.actionState = Action::JumpStraight;
    p.stateFrames = 13;
    p.z = -400.0f;
    for (int i = 0; i < 3; ++i) runFighter(0);
    EXPECT_EQ(p.actionState, Action::Fall);
    int frames = 0;
    while (p.actionState == Action::Fall && frames < 200) {
        runFighter(0);
        ++frames;
    }
    EXPECT_EQ(p.actionState, Action::Landing);
    EXPECT_TRUE(world.screenShake.active);
    EXPECT_EQ(world.screenShake.amplitude, 4);
    runFighter(0);
    runFighter(0);
    EXPECT_EQ(p.actionState, Action::Landing);
    runFighter(0);
    EXPECT_EQ(p.actionState, Action::Stand);
}

// A dash that meets nothing runs at counters 1 to 15, is in the landing for
// one frame with the counter at 4 and stands again after it.
TEST_F(FighterDWorld, ADashRunsFifteenFramesAndLandsForOne)
{
    PlayerRecord& p = player(0);
    p.actionState = Action::DashDown;
    p.stateFrames = 1;
    std::vector<int32_t> counters;
    while (p.actionState == Action::DashDown && counters.size() < 40) {
        counters.push_back(p.stateFrames);
        runFighter(0);
    }
    ASSERT_EQ(counters.size(), 15u);
    EXPECT_EQ(counters.front(), 1);
    EXPECT_EQ(counters.back(), 15);
    EXPECT_EQ(p.actionState, Action::Landing);
    EXPECT_EQ(p.stateFrames, 4);
    EXPECT_TRUE(world.screenShake.active);
    EXPECT_EQ(world.screenShake.amplitude, 4);
    runFighter(0);
    EXPECT_EQ(p.actionState, Action::Stand);
    EXPECT_EQ(p.stateFrames, 0);
}

// What a touch does at each count of the dash: a deflect up to 3 (a
// dangerous disc too, not one that cannot be deflected), a catch from 4 to
// 12, from 13 on the hit test instead.
TEST_F(FighterDWorld, TheDashDeflectsThenCatchesThenNeither)
{
    struct Row {
        int32_t before; // the counter the frame begins with
        bool dangerous, noDeflect;
        ActionState after;
    };
    const Row rows[] = {
        {1, false, false, Action::DeflectRecoil}, {2, true, false, Action::DeflectRecoil},
        {2, false, true, Action::DashRight},      {3, false, false, Action::CatchSlide},
        {11, false, false, Action::CatchSlide},   {12, false, false, Action::KnockedDown},
        {3, true, false, Action::DashRight},
    };
    for (const Row& row : rows) {
        SetUp();
        SCOPED_TRACE(::testing::Message() << row.before << (row.dangerous ? " dangerous" : "")
                                          << (row.noDeflect ? " no deflect" : ""));
        PlayerRecord& p = player(0);
        p.actionState = Action::DashRight;
        p.stateFrames = row.before;
        discAt(world, p.x + 30.0f, p.y, -10.0f, 5.0f, 0.0f, 5.0f);
        world.disc.events[DiscEvent::NoCatch] = row.dangerous;
        world.disc.events[DiscEvent::NoDeflect] = row.noDeflect;
        runMachine(0);
        // A dangerous disc at 4 is neither caught nor hits: the hit test waits for 13.
        EXPECT_EQ(p.actionState, row.after);
    }
}

// The dash's deflect: recovery trunc(sum x 0.3), the fighter recoiling by the
// knock-back over it, the disc knocked off slow or hard by its remaining
// strength, and the gauge: 1.5 x the disc's speed on the left, 0.2 x on the
// right.
TEST_F(FighterDWorld, TheDashDeflectRecoilsAndKnocksTheDiscOff)
{
    struct Row {
        int side;
        float kx, ky, kz;
        int32_t recovery;
        float vx, vz;
        int phase;
        float gauge;
    };
    const Row rows[] = {
        {0, 10.0f, 0.0f, 5.0f, 4, 2.5f, 1.25f, Disc::KnockedOff, 15.0f},
        {0, 20.0f, 5.0f, 5.0f, 9, 20.0f / 9, 5.0f / 9, Disc::KnockedOffHard, 15.0f},
        {1, -10.0f, 0.0f, 5.0f, 4, -2.5f, 1.25f, Disc::KnockedOff, 2.0f},
    };
    for (const Row& row : rows) {
        SetUp();
        SCOPED_TRACE(::testing::Message() << "side " << row.side << " knock " << row.kx);
        PlayerRecord& p = player(row.side);
        const float s = row.side == 0 ? 1.0f : -1.0f;
        p.actionState = row.side == 0 ? Action::DashRight : Action::DashLeft;
        p.stateFrames = 2;
        discAt(world, p.x + s * 30.0f, p.y, -10.0f, row.kx, row.ky, row.kz);
        world.disc.vx = s * -6.0f;
        runMachine(row.side);
        EXPECT_EQ(p.actionState, Action::DeflectRecoil);
        EXPECT_EQ(p.stateFrames, row.recovery);
        EXPECT_FLOAT_EQ(p.vx, row.vx);
        EXPECT_FLOAT_EQ(p.vz, row.vz);
        EXPECT_EQ(world.disc.phase, row.phase);
        EXPECT_FLOAT_EQ(world.disc.knockZ, row.kz * 0.8f);
        EXPECT_FLOAT_EQ(world.disc.vz, row.kz * 0.4f);
        EXPECT_NEAR(p.powerGauge, row.gauge + 0.01f, 1e-4);
    }
}

// The right copy's downward dash catches from y - 40 to y + 60 (the left
// copy's from y - 30 to y + 70) and spawns three blasts at its start.
TEST_F(FighterDWorld, TheRightDownwardDashHasItsOwnBoxAndBlasts)
{
    for (int side = 0; side < 2; ++side) {
        SetUp();
        SCOPED_TRACE(side);
        PlayerRecord& p = player(side);
        p.actionState = Action::DashDown;
        p.stateFrames = 1;
        runMachine(side);
        const int y = static_cast<int>(p.y);
        EXPECT_EQ(p.catchBox.top, y + (side == 0 ? -30 : -40));
        EXPECT_EQ(p.catchBox.bottom, y + (side == 0 ? 70 : 60));
        int blasts = 0;
        const EffectSlot* pool = world.effectPools.pool(EffectDashBlast);
        for (int i = 0; i < effectPoolSize(EffectDashBlast); ++i) blasts += pool[i].active ? 1 : 0;
        EXPECT_EQ(blasts, side == 0 ? 1 : 3);
    }
}

// A walk that stops hands its counter on to the standing state, and both
// count up to 50 and start again at 0.
TEST_F(FighterDWorld, AStoppingWalkKeepsItsCounterAndBothWrapAtFifty)
{
    struct Row {
        ActionState state;
        bool walkOn;
        int32_t before, afterState, after;
    };
    const Row rows[] = {
        {Action::WalkRight, false, 30, Action::Stand, 31},
        {Action::WalkRight, true, 49, Action::WalkRight, 0},
        {Action::Stand, false, 49, Action::Stand, 0},
        {Action::Stand, false, 31, Action::Stand, 32},
    };
    for (const Row& row : rows) {
        SetUp();
        SCOPED_TRACE(::testing::Message() << row.state << " at " << row.before);
        PlayerRecord& p = player(0);
        p.actionState = row.state;
        p.stateFrames = row.before;
        keys(0).right = row.walkOn;
        runMachine(0);
        EXPECT_EQ(p.actionState, row.afterState);
        EXPECT_EQ(p.stateFrames, row.after);
    }
}

} // namespace
