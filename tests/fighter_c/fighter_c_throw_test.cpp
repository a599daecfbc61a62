// The throw and lob frames: release frame, length, sound and disc trail for
// the timing factors a throw can start with.
#include <algorithm>

#include "fighter_c_fixture.h"

namespace {

struct ThrowCase {
    int state;
    float timingFactor;
    int startFrames;     // 1 from the ground hold, 0 from the air hold or the hold's timeout
    int sound;           // the throw sound
    int soundFrame;      // frame of the state (the first being 1) on which it sounds
    int releaseFrame;
    int totalFrames;
    bool discTrail;      // the released disc gets the 20/2 trail
};

std::ostream& operator<<(std::ostream& os, const ThrowCase& c)
{
    return os << "state " << c.state << " factor " << c.timingFactor << " from " << c.startFrames;
}

class FighterCThrowTable : public FighterCWorld, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(FighterCThrowTable, ReleasesAndRecoversOnItsFrames)
{
    const ThrowCase& tc = GetParam();
    PlayerRecord& p = player(0);
    const bool air = tc.state == 45;
    if (air) p.z = -60.0f;
    holdDisc(0);
    world.disc.phase = air ? 50 : 6;
    world.discTrail.length = 0;
    world.discTrail.step = 1;
    p.actionState = tc.state;
    p.stateFrames = tc.startFrames;
    p.timingFactor = tc.timingFactor;

    int soundFrame = 0, releaseFrame = 0, endFrame = 0, throwSounds = 0;
    for (int frame = 1; frame <= 80 && !endFrame; ++frame) {
        const int phaseBefore = world.disc.phase;
        runMachine(0);
        for (int id : takeSounds()) {
            if (id <= 2) {
                ++throwSounds;
                EXPECT_EQ(id, tc.sound);
                soundFrame = frame;
            }
        }
        if (!releaseFrame && world.disc.phase != phaseBefore) {
            releaseFrame = frame;
            EXPECT_EQ(world.discTrail.length, tc.discTrail ? 20 : 0);
        }
        if (p.actionState != tc.state) endFrame = frame;
    }
    EXPECT_EQ(throwSounds, 1);
    EXPECT_EQ(soundFrame, tc.soundFrame);
    EXPECT_EQ(releaseFrame, tc.releaseFrame);
    EXPECT_EQ(endFrame, tc.totalFrames);
    EXPECT_EQ(p.actionState, air ? 9 : 0);
    EXPECT_EQ(p.stateFrames, 0);
    EXPECT_FLOAT_EQ(p.timingFactor, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Throws, FighterCThrowTable,
    ::testing::Values(
        //        state  factor  from  sound  at  release  total  trail
        ThrowCase{40, 1.0f, 1, 2, 1, 6, 43, true},   // perfect: two a frame, long recovery
        ThrowCase{40, 1.2f, 1, 1, 2, 7, 28, true},
        ThrowCase{40, 1.24f, 1, 1, 2, 7, 28, true},  // 1.24 still counts as not late
        ThrowCase{40, 1.8f, 0, 0, 5, 10, 25, false}, // the hold's own timeout
        ThrowCase{41, 1.0f, 1, 2, 1, 10, 50, true},
        ThrowCase{41, 1.2f, 1, 1, 4, 11, 35, true},
        ThrowCase{41, 1.8f, 1, 0, 8, 16, 35, false},
        ThrowCase{42, 1.0f, 1, 2, 1, 8, 53, true},
        ThrowCase{42, 1.2f, 1, 1, 2, 9, 38, true},
        ThrowCase{42, 1.8f, 1, 0, 7, 14, 38, false},
        ThrowCase{43, 1.0f, 1, 2, 1, 8, 53, true},
        ThrowCase{43, 1.2f, 1, 1, 2, 9, 38, true},
        ThrowCase{45, 1.0f, 0, 2, 1, 8, 20, true},
        ThrowCase{45, 1.8f, 0, 0, 5, 11, 23, false}));

// A perfect release says so with a voice right after the throw sound and
// leaves the factor at -0.4 for the recovery to count up.
TEST_F(FighterCWorld, PerfectPlainThrowAddsVoiceAndFlourish)
{
    PlayerRecord& p = player(0);
    holdDisc(0);
    p.actionState = 40;
    p.stateFrames = 1;
    p.timingFactor = 1.0f;
    runMachine(0);
    const std::vector<int> sounds = takeSounds();
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0], 2);
    EXPECT_TRUE(sounds[1] == 90 || sounds[1] == 91);
    EXPECT_EQ(p.stateFrames, 1); // the sounding frame does not count
    for (int i = 0; i < 5; ++i) runMachine(0);
    EXPECT_EQ(world.disc.phase, 1);
    EXPECT_FLOAT_EQ(p.timingFactor, -0.4f);
    EXPECT_FLOAT_EQ(world.disc.x, p.x + 30.0f);
    EXPECT_FLOAT_EQ(world.disc.vx, 16.5f);
    EXPECT_FLOAT_EQ(world.disc.knockX, 3.0f);
    EXPECT_FLOAT_EQ(world.disc.knockZ, 8.0f);
}

// Each copy has its own throw-sound latch: once a copy's throw has sounded,
// no throw of that copy sounds again until a frame in states 0-20 clears it;
// the other copy's throw sounds all the same.
TEST_F(FighterCWorld, ThrowSoundLatchIsPerCopyAndClearedByStanding)
{
    auto startThrow = [&](int side, int state) {
        PlayerRecord& p = player(side);
        holdDisc(side);
        p.actionState = state;
        p.stateFrames = 1;
        p.timingFactor = 1.0f;
    };
    auto throwSounded = [&]() {
        const std::vector<int> ids = takeSounds();
        return std::find(ids.begin(), ids.end(), 2) != ids.end();
    };
    startThrow(0, 40);
    runMachine(0);
    EXPECT_TRUE(throwSounded());
    startThrow(1, 40);
    runMachine(1);
    EXPECT_TRUE(throwSounded()) << "the right copy has a latch of its own";
    startThrow(0, 41); // a new throw before any standing frame
    runMachine(0);
    EXPECT_FALSE(throwSounded());
    EXPECT_EQ(player(0).stateFrames, 3); // no sound, so the frame counts on
    placeStanding(0, 160.0f, 240.0f);
    runMachine(0);
    startThrow(0, 41);
    runMachine(0);
    EXPECT_TRUE(throwSounded());
}

// A late plain throw is slower and heavier; the right side throws leftward.
TEST_F(FighterCWorld, LateThrowIsSlowerAndHeavierOnEitherSide)
{
    for (int side = 0; side < 2; ++side) {
        SetUp();
        PlayerRecord& p = player(side);
        holdDisc(side);
        p.actionState = 40;
        p.stateFrames = 0;
        p.timingFactor = 1.8f;
        for (int i = 0; i < 10; ++i) runMachine(side);
        ASSERT_EQ(world.disc.phase, 1) << "side " << side;
        const float s = side == 0 ? 1.0f : -1.0f;
        EXPECT_FLOAT_EQ(world.disc.x, p.x + s * 30.0f);
        EXPECT_NEAR(world.disc.vx, s * 16.5f / 1.8f, 1e-5);
        EXPECT_NEAR(world.disc.knockX, s * 3.0f * 1.8f, 1e-5);
        EXPECT_NEAR(world.disc.knockZ, 8.0f * 1.8f, 1e-5);
    }
}

struct LobCase {
    int state;
    int startFrames;
    int soundFrame;
    int releaseFrame;
    int totalFrames;
    int next;
};

class FighterCLobTable : public FighterCWorld, public ::testing::WithParamInterface<LobCase> {};

TEST_P(FighterCLobTable, SoundsReleasesAndEnds)
{
    const LobCase& lc = GetParam();
    PlayerRecord& p = player(0);
    if (lc.state == 46) p.z = -80.0f;
    holdDisc(0);
    p.actionState = lc.state;
    p.stateFrames = lc.startFrames;
    int soundFrame = 0, releaseFrame = 0, endFrame = 0;
    for (int frame = 1; frame <= 60 && !endFrame; ++frame) {
        runMachine(0);
        const std::vector<int> sounds = takeSounds();
        if (std::find(sounds.begin(), sounds.end(), 19) != sounds.end()) soundFrame = frame;
        if (!releaseFrame && world.disc.phase == 9) releaseFrame = frame;
        if (p.actionState != lc.state) endFrame = frame;
    }
    EXPECT_EQ(soundFrame, lc.soundFrame);
    EXPECT_EQ(releaseFrame, lc.releaseFrame);
    EXPECT_EQ(endFrame, lc.totalFrames);
    EXPECT_EQ(p.actionState, lc.next);
    EXPECT_EQ(world.discTrail.length, 10);
    EXPECT_FLOAT_EQ(world.disc.vz, 11.0f);
    EXPECT_FLOAT_EQ(world.disc.knockZ, 15.0f);
}

// With no key held the ground lob comes down in the middle of the far half:
// (623 - 340) x 0.5 + 340 = 481.5 for the left side, mirrored for the right.
TEST_F(FighterCWorld, GroundLobLandsInTheMiddleOfTheFarHalf)
{
    for (int side = 0; side < 2; ++side) {
        SetUp();
        PlayerRecord& p = player(side);
        holdDisc(side);
        p.actionState = 39;
        p.stateFrames = 1;
        for (int frame = 0; frame < 80 && world.disc.z < 0.0f; ++frame) {
            runMachine(side);
            world.updateDisc();
            world.moveDisc();
        }
        EXPECT_NEAR(world.disc.x, side == 0 ? 481.5f : 640.0f - 481.5f, 0.05f) << "side " << side;
    }
}

INSTANTIATE_TEST_SUITE_P(Lobs, FighterCLobTable,
                         ::testing::Values(LobCase{39, 1, 9, 16, 35, 0}, // from the ground hold
                                           LobCase{46, 0, 5, 12, 24, 11}));

} // namespace
