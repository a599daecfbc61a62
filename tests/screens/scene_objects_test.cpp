// The menu screens' streaks: moving, removing, adding and drawing.
#include <memory>

#include "screen_fixture.h"
#include "screens/menu_screens.h"
#include "screens/scene_objects.h"
#include "world/match_world.h"

using namespace screen_test;

namespace {

// Each test gets a fresh MatchWorld and works only on its sceneObjects list.
class SceneObjectsTest : public ::testing::Test {
protected:
    std::unique_ptr<MatchWorld> world = std::make_unique<MatchWorld>();

    // Sets only x and vx; the removal tests below never read the other fields.
    void addStreak(float x, float vx) {
        SceneObject streak;
        streak.x = x;
        streak.vx = vx;
        world->sceneObjects.push_back(streak);
    }
};

}  // namespace

// The limits are 1000 on the right and -500 on the left, and only a streak strictly past one is
// removed. -200 plus 120 moves of 10 lands exactly on 1000 and is kept; the 121st move reaches
// 1010 and removes it. 840 minus 134 moves of 10 lands on -500 in the same way.
TEST_F(SceneObjectsTest, AStreakOnALimitStaysAndLeavesOneMoveLater) {
    struct Case {
        float startX, vx;
        int movesKept;  // after this many moves it stands exactly on a limit
        float limit;
    };
    for (const Case c : {Case{-200, 10, 120, 1000}, Case{840, -10, 134, -500}}) {
        // Empties the list so that index 0 is the streak added for this case.
        world->clearSceneObjects();
        addStreak(c.startX, c.vx);
        for (int i = 0; i < c.movesKept; ++i) moveSceneObject(world->sceneObjects, 0);
        ASSERT_EQ(world->sceneObjects.size(), 1u) << c.startX;
        EXPECT_EQ(world->sceneObjects[0].x, c.limit);
        moveSceneObject(world->sceneObjects, 0);
        EXPECT_EQ(world->sceneObjects.size(), 0u) << c.startX;
    }
    moveSceneObject(world->sceneObjects, 0);  // an index outside the list does nothing
    moveSceneObject(world->sceneObjects, -1);
    EXPECT_EQ(world->sceneObjects.size(), 0u);
}

// 995 + 10 = 1005 passes the right limit, so the first entry is removed during the tick. The entry
// that shifts into index 0 is not moved on that tick: it stays at 0 while the third goes from 0 to
// 7. On the next tick both move, to 5 and 14.
TEST_F(SceneObjectsTest, TheEntryBehindARemovedOneMissesThatTick) {
    addStreak(995, 10);  // leaves this tick
    addStreak(0, 5);     // moves up into its place and waits
    addStreak(0, 7);
    // A known generator state shows whether the tick drew anything; with false as the second
    // argument the state must come back unchanged.
    setGameRandomState(1);
    tickSceneObjects(world->sceneObjects, false, kSelectStreaks);
    ASSERT_EQ(world->sceneObjects.size(), 2u);
    EXPECT_EQ(world->sceneObjects[0].x, 0.0f);
    EXPECT_EQ(world->sceneObjects[1].x, 7.0f);
    EXPECT_EQ(gameRandomState(), 1u) << "no add, no draw";
    tickSceneObjects(world->sceneObjects, false, kSelectStreaks);
    EXPECT_EQ(world->sceneObjects[0].x, 5.0f);
    EXPECT_EQ(world->sceneObjects[1].x, 14.0f);
}

// With true, a tick adds one streak from four draws in a fixed order. The speed range comes from
// the rule: 10..49 for select, 20..59 for pre-match, 40..99 for VS. An even side starts at -200
// moving right, and an odd one starts at 840 with the speed negated.
TEST_F(SceneObjectsTest, AnAddDrawsSideSpeedRowAndKindInThatOrder) {
    struct Case {
        const StreakSpawnRule& rule;
        int modulus, base;
    };
    for (const Case& c : {Case{kSelectStreaks, 40, 10}, Case{kPreMatchStreaks, 40, 20},
                          Case{kVersusStreaks, 60, 40}}) {
        for (const uint32_t seed : {1u, 2u, 77u}) {
            world->clearSceneObjects();
            setGameRandomState(seed);
            // Seeded like the shared generator, the replay yields the same values in order, so its
            // state after four calls is where the generator must end.
            Replay replay{seed};
            const int side = replay.next();
            const int speed = replay.next() % c.modulus + c.base;
            const int row = replay.next();
            const int kind = replay.next();
            tickSceneObjects(world->sceneObjects, true, c.rule);
            ASSERT_EQ(world->sceneObjects.size(), 1u);
            const SceneObject& s = world->sceneObjects[0];
            EXPECT_EQ(s.x, side % 2 == 0 ? -200.0f : 840.0f);
            EXPECT_EQ(s.vx, side % 2 == 0 ? speed : -speed);
            EXPECT_EQ(s.y, static_cast<float>(row % 480));
            EXPECT_EQ(s.kind, kind % 2);
            EXPECT_EQ(s.vy, 0.0f);
            EXPECT_EQ(gameRandomState(), replay.state) << "four draws";
        }
    }
    // Only these frames are checked: select adds at 30 but not 31, pre-match adds at 0, and VS
    // adds at 2 but not 3.
    EXPECT_TRUE(kSelectStreaks.addsAt(30) && !kSelectStreaks.addsAt(31));
    EXPECT_TRUE(kPreMatchStreaks.addsAt(0) && kVersusStreaks.addsAt(2) && !kVersusStreaks.addsAt(3));
}

TEST_F(ScreenTest, StreaksAreDimAdditiveStripsDrawnInListOrder) {
    SceneObject upright, upsideDown;
    upright.x = 100;
    upright.y = 50;
    upsideDown.x = 300;
    upsideDown.y = 400;
    upsideDown.kind = 1;
    const SceneObject streaks[] = {upright, upsideDown};
    const auto quads = record([&] { composePreMatchScreen(renderer, {40, 0, 0, streaks}); });
    const RecordedQuad& first = quads[1];  // right after the background
    // The streak at (100, 50) becomes a 329 by 10 strip, tinted 0xFF404033 and added onto the
    // screen with a destination factor of One.
    expectRect(quadRect(first), {-65, 45, 264, 55}, "329 x 10 about the centre");
    EXPECT_EQ(first.v[0].diffuse, 0xFF404033u);
    EXPECT_EQ(first.state.dstBlend, platform::BlendFactor::One);
    expectRect(cellOf(first), {0, 967, 330, 978}, "upright");
    // Kind 1 swaps the cell's top and bottom rows (977 over 966, against 967 over 978), which
    // draws the same strip upside down.
    expectRect(cellOf(quads[2]), {0, 977, 330, 966}, "upside down");
}
