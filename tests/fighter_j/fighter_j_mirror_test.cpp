// Fighter J's right side is its left side mirrored, frame by frame, and the
// places where the right copy is meant to differ.
#include "fighter_j_fixture.h"
#include "support/mirror_scene.h"

namespace {

TEST_F(FighterJWorld, RightSideMirrorsTheLeftFrameByFrame)
{
    const MirrorScenePlay left = playMirrorScene(*this, 0);
    const MirrorScenePlay right = playMirrorScene(*this, 1);
    expectMirroredScene(left, right);
}

} // namespace

namespace {

// The one active effect of a kind (its whole pool scanned).
const EffectSlot* onlyEffect(const MatchWorld& w, int32_t kind)
{
    const EffectSlot* found = nullptr;
    const EffectSlot* pool = w.effectPools.pool(kind);
    for (int i = 0; i < effectPoolSize(kind); ++i) {
        if (!pool[i].active) continue;
        if (found) return nullptr;
        found = &pool[i];
    }
    return found;
}

// Effects the right copy places or turns otherwise than the mirror rule
// says, next to the left copy's; x is relative to the fighter.
TEST_F(FighterJWorld, TheRightCopysListedEffectDepartures)
{
    struct Row {
        const char* what;
        ActionState state;
        int32_t frames;
        bool up, forward;
        int32_t kind;
        float leftDx, rightDx, dy, leftAngle, rightAngle;
    };
    const Row rows[] = {
        {"perfect throw forward and up", Action::Throw, 10, true, true, EffectLineFlash, -20, 20, 40, -30, 150},
        {"perfect straight throw", Action::Throw, 10, false, false, EffectLineFlash, -20, 20, 10, 0, 180},
        {"perfect upper curve", Action::CurveUp, 13, false, false, EffectLineFlash, -20, -20, -90, 0, 0},
        {"perfect lower curve", Action::CurveDown, 13, false, false, EffectLineFlash, -20, -20, 40, 0, 0},
    };
    for (const Row& row : rows) {
        for (int side = 0; side < 2; ++side) {
            SetUp();
            SCOPED_TRACE(::testing::Message() << row.what << " side " << side);
            InputRecord& in = keys(side);
            in.up = row.up;
            (side == 0 ? in.right : in.left) = row.forward;
            PlayerRecord& p = player(side);
            holdDisc(side);
            p.actionState = row.state;
            p.stateFrames = row.frames;
            p.timingFactor = 1.0f;
            runMachine(side); // the sound frame
            runMachine(side); // the release
            const EffectSlot* e = onlyEffect(world, row.kind);
            ASSERT_NE(e, nullptr);
            EXPECT_FLOAT_EQ(e->x, p.x + (side == 0 ? row.leftDx : row.rightDx));
            EXPECT_FLOAT_EQ(e->y, p.y + row.dy);
            EXPECT_FLOAT_EQ(e->angle, side == 0 ? row.leftAngle : row.rightAngle);
        }
    }
}

// Dots and streaks are not mirrored: both sides' catch bursts show at x + 40.
TEST_F(FighterJWorld, BothSidesCatchBurstsShowAtXPlus40)
{
    for (int side = 0; side < 2; ++side) {
        SetUp();
        SCOPED_TRACE(side);
        const PlayerRecord& p = player(side);
        const float s = side == 0 ? 1.0f : -1.0f;
        flyDiscAt(p.x + s * 30.0f, p.y, -10.0f);
        runMachine(side);
        ASSERT_EQ(p.actionState, Action::CatchSlide);
        int dots = 0;
        for (const DotParticle& d : world.dots) {
            if (!d.active) continue;
            ++dots;
            EXPECT_EQ(d.x, p.x + 40.0f);
        }
        EXPECT_EQ(dots, 50);
        // The ring flash is in the own band, mirrored.
        const EffectSlot* flash = onlyEffect(world, EffectCatchFlash);
        ASSERT_NE(flash, nullptr);
        EXPECT_EQ(flash->x, p.x + s * 40.0f);
    }
}

// The deflect's flash ring keeps its angle 80 on the right; its smear turns.
TEST_F(FighterJWorld, TheRightDeflectKeepsItsRingAngle)
{
    for (int side = 0; side < 2; ++side) {
        SetUp();
        SCOPED_TRACE(side);
        PlayerRecord& p = player(side);
        p.actionState = Action::Deflect;
        p.stateFrames = 0;
        flyDiscAt(p.x + (side == 0 ? 30.0f : -30.0f), p.y, -10.0f);
        runMachine(side);
        ASSERT_EQ(p.actionState, Action::DeflectRecoil);
        EXPECT_EQ(onlyEffect(world, EffectFlashRing)->angle, 80.0f);
        EXPECT_EQ(onlyEffect(world, EffectBackSmear)->angle, side == 0 ? 0.0f : 180.0f);
    }
}

// The right side is pushed out past the right goal line: at 6 beyond it
// holds on, at 7 it is knocked down with the disc at x 640.
TEST_F(FighterJWorld, TheRightSideIsPushedOutPastTheRightGoalLine)
{
    for (const auto& [beyond, out] : {std::pair{6, false}, {7, true}}) {
        SetUp();
        SCOPED_TRACE(beyond);
        PlayerRecord& p = player(1);
        p.x = static_cast<float>(world.court.right + beyond - 30);
        p.actionState = Action::CatchSlide;
        p.stateFrames = 5;
        holdDisc(1);
        runMachine(1);
        EXPECT_EQ(p.actionState == Action::KnockedDown, out);
        EXPECT_EQ(world.disc.x == 640.0f, out);
    }
}

} // namespace
