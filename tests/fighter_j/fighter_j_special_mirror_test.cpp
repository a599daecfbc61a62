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

namespace {

struct SpecialSnapshot {
    int state, frames;
    float x, y, z, vx, vy, vz;
    float discX, discY, discZ, discVx, discVy;
    int discPhase, discTimer;
};

enum class Scene { GroundReturn, GroundSuper, AirSuper, TripleThrow };

} // namespace

// One special played from its first frame by one side, with the disc arriving
// from in front and the disc frames running; the A presses go in on the
// given frames.
std::vector<SpecialSnapshot> playSpecial(FighterJSpecialMirror& t, int side, Scene scene)
{
    t.SetUp();
    MatchWorld& w = t.world;
    PlayerRecord& p = w.players[side];
    const float s = side == 0 ? 1.0f : -1.0f;
    auto incoming = [&](float distance, float height) {
        t.flyDiscAt(p.x + s * distance, p.y, height);
        w.disc.vx = -s * 6.0f;
        w.disc.vy = 1.0f;
        w.disc.knockX = -s * 6.0f;
        w.disc.knockY = 1.0f;
        w.disc.knockZ = 8.0f;
    };
    int frames = 0;
    switch (scene) {
    case Scene::GroundReturn:
        p.actionState = ActionJ::GroundReturn;
        incoming(90.0f, -10.0f);
        frames = 70;
        break;
    case Scene::GroundSuper:
        p.actionState = ActionJ::GroundSuper;
        incoming(120.0f, -10.0f);
        frames = 200;
        break;
    case Scene::AirSuper:
        p.actionState = ActionJ::AirSuper;
        p.vz = 7.0f;
        incoming(110.0f, -40.0f);
        frames = 140;
        break;
    case Scene::TripleThrow:
        t.holdDisc(side);
        p.actionState = ActionJ::TripleThrow;
        p.timingFactor = 1.0f; // both sides charge from the same start here
        frames = 50;
        break;
    }
    p.stateFrames = 0;
    std::vector<SpecialSnapshot> snaps;
    for (int f = 0; f < frames; ++f) {
        // A is pressed on every other frame of the smash's charge.
        t.keys(side).buttons[PadA] = p.actionState == ActionJ::SuperCharge && f % 2 == 0;
        t.keys(side).up = p.actionState == ActionJ::TripleThrow;
        t.runFighter(side);
        w.updateDisc();
        w.moveDisc();
        const DiscState& d = w.disc;
        snaps.push_back({p.actionState, p.stateFrames, p.x, p.y, p.z, p.vx, p.vy, p.vz, d.x, d.y, d.z, d.vx, d.vy,
                         d.phase, d.timer});
    }
    return snaps;
}

// The right copy plays each special as the left one mirrored: the fighter's
// and the disc's motion, states and counters, frame by frame. The slam dives
// as its own side's phase.
TEST_F(FighterJSpecialMirror, RightSpecialsMirrorTheLeftOnes)
{
    for (Scene scene : {Scene::GroundReturn, Scene::GroundSuper, Scene::AirSuper, Scene::TripleThrow}) {
        const std::vector<SpecialSnapshot> left = playSpecial(*this, 0, scene);
        const std::vector<SpecialSnapshot> right = playSpecial(*this, 1, scene);
        ASSERT_EQ(left.size(), right.size());
        std::vector<int> statesSeen, discPhasesSeen;
        const bool failedBefore = ::testing::Test::HasFailure();
        for (size_t i = 0; i < left.size(); ++i) {
            const SpecialSnapshot& l = left[i];
            const SpecialSnapshot& r = right[i];
            SCOPED_TRACE(::testing::Message() << "scene " << static_cast<int>(scene) << " frame " << i << " state "
                                              << l.state);
            if (statesSeen.empty() || statesSeen.back() != l.state) statesSeen.push_back(l.state);
            if (discPhasesSeen.empty() || discPhasesSeen.back() != l.discPhase) discPhasesSeen.push_back(l.discPhase);
            EXPECT_EQ(l.state, r.state);
            EXPECT_EQ(l.frames, r.frames);
            EXPECT_NEAR(640.0f - l.x, r.x, 1e-3);
            EXPECT_NEAR(l.y, r.y, 1e-3);
            EXPECT_NEAR(l.z, r.z, 1e-3);
            EXPECT_NEAR(-l.vx, r.vx, 1e-4);
            EXPECT_NEAR(l.vy, r.vy, 1e-4);
            EXPECT_NEAR(l.vz, r.vz, 1e-4);
            EXPECT_NEAR(640.0f - l.discX, r.discX, 1e-2);
            EXPECT_NEAR(l.discY, r.discY, 1e-2);
            EXPECT_NEAR(l.discZ, r.discZ, 1e-3);
            EXPECT_NEAR(l.discVy, r.discVy, 1e-3);
            const bool held = l.discPhase == Disc::Held;
            if (!held) {
                EXPECT_NEAR(-l.discVx, r.discVx, 1e-3);
            }
            const int rightPhase = l.discPhase == Disc::JDiveLeft    ? Disc::JDiveRight
                                   : l.discPhase == Disc::JStuckLeft ? Disc::JStuckRight
                                                                     : l.discPhase;
            EXPECT_EQ(rightPhase, r.discPhase);
            EXPECT_EQ(l.discTimer, r.discTimer);
            if (::testing::Test::HasFailure() && !failedBefore) break; // one frame of detail is enough
        }
        // Each scene runs its special through to the end.
        switch (scene) {
        case Scene::GroundReturn:
            EXPECT_EQ(statesSeen, (std::vector<int>{ActionJ::GroundReturn, ActionJ::GroundReturnFollow, Action::Stand}));
            EXPECT_EQ(discPhasesSeen, (std::vector<int>{Disc::Straight, Disc::SpecialStraightFast}));
            break;
        case Scene::GroundSuper:
            EXPECT_EQ(statesSeen, (std::vector<int>{ActionJ::GroundSuper, ActionJ::SuperCatch, ActionJ::SuperCharge,
                                                    ActionJ::SuperSmash, Action::Landing, Action::Stand}));
            EXPECT_EQ(discPhasesSeen, (std::vector<int>{Disc::Straight, Disc::KnockedOffHard, Disc::JFlaming}));
            break;
        case Scene::AirSuper:
            EXPECT_EQ(statesSeen, (std::vector<int>{ActionJ::AirSuper, ActionJ::AirSuperFollow, Action::Landing,
                                                    Action::Stand}));
            // Slammed, stuck and split into the three lobs.
            EXPECT_EQ(discPhasesSeen, (std::vector<int>{Disc::Straight, Disc::JDiveLeft, Disc::JStuckLeft, Disc::HighLob,
                                                        Disc::Rolling}));
            break;
        case Scene::TripleThrow:
            EXPECT_EQ(statesSeen, (std::vector<int>{ActionJ::TripleThrow, Action::Stand}));
            break;
        }
    }
}
