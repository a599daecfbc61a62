// Where fighter J's right copy does not simply mirror the left one in its
// specials and supers: the ground return's hit test before its count, and
// the effects that keep or take their own angles.
#include <algorithm>

#include "effects/effect_kind.h"
#include "fighter_j_fixture.h"
#include "fighters/j/fighter_j_states.h"

class FighterJSpecialMirror : public FighterJWorld {
protected:
    void enter(int side, ActionState state, int32_t frames)
    {
        player(side).actionState = state;
        player(side).stateFrames = frames;
    }
    // The angles of the active slots first..last of a kind's pool, sorted.
    std::vector<float> angles(int kind, int first, int last)
    {
        std::vector<float> out;
        const EffectSlot* pool = world.effectPools.pool(kind);
        for (int i = first; i <= last; ++i) {
            if (pool[i].active) out.push_back(pool[i].angle);
        }
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(FighterJSpecialMirror, RightGroundReturnTestsTheHitBeforeItsCount)
{
    for (int side : {0, 1}) {
        SetUp();
        PlayerRecord& p = player(side);
        enter(side, ActionJ::GroundReturn, 12);
        flyDiscAt(p.x, p.y, -10.0f, Disc::Straight);
        world.disc.events[DiscEvent::NoDeflect] = 1;  // not returned, only hitting
        world.disc.knockX = 5.0f;
        world.disc.knockZ = 10.0f;
        runMachine(side);
        if (side == 0) {
            EXPECT_EQ(p.actionState, Action::KnockedDown);  // tested after the count reached 13
            continue;
        }
        EXPECT_EQ(p.actionState, ActionJ::GroundReturn);
        EXPECT_EQ(p.stateFrames, 13);
        world.disc.events[DiscEvent::NoDeflect] = 1;
        runMachine(side);
        EXPECT_EQ(p.actionState, Action::KnockedDown);
    }
}

TEST_F(FighterJSpecialMirror, RightCopyEffectsTakeTheirOwnAngles)
{
    // Ground super's swing: the two flares behind the fighter.
    enter(0, ActionJ::GroundSuper, 8);
    enter(1, ActionJ::GroundSuper, 8);
    runMachine(0);
    runMachine(1);
    EXPECT_EQ(angles(EffectFlareBehind, 0, 14), (std::vector<float>{210.0f, 250.0f}));
    EXPECT_EQ(angles(EffectFlareBehind, 30, 44), (std::vector<float>{110.0f, 150.0f}));

    // The smash's two slashes: at the fighter on the left, at the disc on the right.
    SetUp();
    enter(1, ActionJ::SuperSmash, 5);
    flyDiscAt(430.0f, 200.0f, -120.0f, Disc::KnockedOffHard);
    runMachine(1);
    EXPECT_EQ(angles(EffectSlashFlash, 30, 59), (std::vector<float>{-145.0f, 125.0f}));
    const EffectSlot* slash = world.effectPools.pool(EffectSlashFlash);
    for (int i = 30; i < 60; ++i) {
        if (slash[i].active) {
            EXPECT_EQ(slash[i].x, 430.0f);
        }
    }

    // The triple throw's late flash: in front of the fighter, angle 0 on both sides.
    SetUp();
    holdDisc(1);
    enter(1, ActionJ::TripleThrow, 12);
    runMachine(1);
    const EffectSlot* line = world.effectPools.pool(EffectLineFlash);
    EXPECT_EQ(line[10].active, 1);
    EXPECT_EQ(line[10].angle, 0.0f);
    EXPECT_EQ(line[10].x, player(1).x - 40.0f);

    // The air super's flashes: 0 and 120 on the right, 60 and 60 on the left.
    SetUp();
    for (int side : {0, 1}) {
        enter(side, ActionJ::AirSuper, 14);
        player(side).z = -80.0f;
        runMachine(side);
    }
    EXPECT_EQ(angles(EffectLineFlash, 0, 9), (std::vector<float>{60.0f, 60.0f}));
    EXPECT_EQ(angles(EffectLineFlash, 10, 19), (std::vector<float>{0.0f, 120.0f}));

    // The ground return's six sparks fan out over 135..224 on the right.
    SetUp();
    enter(1, ActionJ::GroundReturn, 9);
    flyDiscAt(player(1).x - 20.0f, player(1).y, -10.0f, Disc::Straight);
    world.disc.vx = 8.0f;
    runMachine(1);
    ASSERT_EQ(player(1).actionState, ActionJ::GroundReturnFollow);
    // The burst's six sparks sit at the disc's height, the return's at the fighter's.
    int returnSparks = 0;
    const EffectSlot* spark = world.effectPools.pool(EffectFlyingSpark);
    for (int i = 20; i < 40; ++i) {
        if (!spark[i].active || spark[i].z != 0.0f) continue;
        ++returnSparks;
        EXPECT_GE(spark[i].angle, 135.0f);
        EXPECT_LE(spark[i].angle, 224.0f);
    }
    EXPECT_EQ(returnSparks, 6);
}
