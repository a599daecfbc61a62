// Fighter D's holds, deflect, reverse throw and knock-down on fighter J's
// scripts: the push-out margin on both sides, the deflect's wider box and
// the right copy's silence, the reverse throw without a voice and its long
// hold, and the afterimages while lying.
#include "fighter_d_fixture.h"

namespace {

// Pushed back past the own goal line: at 8 beyond it holds on, at 9 it is
// knocked down with the disc at the goal end, on either side.
TEST_F(FighterDWorld, PushedMoreThanEightPastTheGoalLineIsKnockedDown)
{
    for (int side = 0; side < 2; ++side) {
        for (const auto& [beyond, out] : {std::pair{8, false}, {9, true}}) {
            SetUp();
            SCOPED_TRACE(::testing::Message() << "side " << side << " beyond " << beyond);
            PlayerRecord& p = player(side);
            p.x = side == 0 ? static_cast<float>(world.court.left - beyond + 35)
                            : static_cast<float>(world.court.right + beyond - 35);
            p.actionState = Action::HeavySlide;
            p.stateFrames = 5;
            holdDisc(side);
            runMachine(side);
            EXPECT_EQ(p.actionState == Action::KnockedDown, out);
            EXPECT_EQ(world.disc.x == (side == 0 ? 0.0f : 640.0f), out);
        }
    }
}

// The deflect box reaches 55 in front: a disc box starting 50 in front is
// deflected. The left copy's voice comes at counter 2; the right copy is
// silent but for the deflect's own sound.
TEST_F(FighterDWorld, TheDeflectReachesFartherAndIsSilentOnTheRight)
{
    for (int side = 0; side < 2; ++side) {
        SetUp();
        SCOPED_TRACE(side);
        PlayerRecord& p = player(side);
        p.actionState = Action::Deflect;
        p.stateFrames = 1;
        const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        DiscState& d = world.disc;
        d.phase = 1;
        d.z = -10.0f;
        d.vx = side == 0 ? -6.0f : 6.0f;
        d.knockX = side == 0 ? -10.0f : 10.0f;
        d.knockZ = 5.0f;
        d.hitBox = side == 0 ? CollisionBox{x + 50, y - 10, x + 70, y + 10} : CollisionBox{x - 70, y - 10, x - 50, y + 10};
        runMachine(side);
        EXPECT_EQ(p.actionState, Action::DeflectRecoil);
        const std::vector<int> sounds = takeSounds();
        const std::vector<int> expected = side == 0 ? std::vector<int>{Sound::VoiceDDeflect, Sound::Deflect}
                                                    : std::vector<int>{Sound::Deflect};
        EXPECT_EQ(sounds, expected);
        EXPECT_FLOAT_EQ(d.vz, 5.0f * 0.4f);
        EXPECT_FLOAT_EQ(d.knockZ, 5.0f * 0.8f);
    }
}

// A perfect ground reverse throw plays the throw sound alone, puts the disc
// 90 in front and holds at counter 18 for 28 frames.
TEST_F(FighterDWorld, TheReverseThrowIsVoicelessAndHoldsLong)
{
    holdDisc(0);
    PlayerRecord& p = player(0);
    p.actionState = Action::ReverseThrow;
    p.stateFrames = 1;
    p.timingFactor = 1.0f;
    std::vector<int> sounds;
    int held = 0;
    float discX = 0.0f;
    for (int i = 0; i < 100 && p.actionState == Action::ReverseThrow; ++i) {
        const int32_t before = p.stateFrames;
        runMachine(0);
        if (before < 11 && p.stateFrames >= 11) discX = world.disc.x;
        if (before == 17 && p.stateFrames == 17) ++held;
        for (const int s : takeSounds()) sounds.push_back(s);
    }
    EXPECT_EQ(sounds, (std::vector<int>{Sound::Reverse, Sound::ThrowPerfect}));
    EXPECT_FLOAT_EQ(discX, p.x + 90.0f);
    EXPECT_EQ(held, 28);
    EXPECT_EQ(p.actionState, Action::Stand);
}

// Knocked down: fighter D's voice. Lying: no afterimages on the left, the
// right copy shows them.
TEST_F(FighterDWorld, KnockedDownAndLying)
{
    PlayerRecord& p = player(0);
    p.actionState = Action::KnockedDown;
    p.stateFrames = 1;
    runMachine(0);
    EXPECT_EQ(takeSounds(), (std::vector<int>{Sound::VoiceDKnockedDown}));
    for (int side = 0; side < 2; ++side) {
        SetUp();
        SCOPED_TRACE(side);
        world.playerTrails[side].enabled = 0;
        player(side).actionState = Action::Lying;
        player(side).stateFrames = 3;
        runMachine(side);
        EXPECT_EQ(world.playerTrails[side].enabled != 0, side == 1);
    }
}

} // namespace
