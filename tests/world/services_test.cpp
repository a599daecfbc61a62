/*
 * Unit checks of MatchWorld's smaller services. They cover the sound queue (31 effect slots plus a
 * music slot at index 31), first-free-slot reuse in the particle pools, and the camera offset:
 * disc follow, a decaying kick and a random shake. They also cover box overlap, angle and distance
 * geometry, and the accessors.
 */
#include <gtest/gtest.h>

#include <memory>

#include "shell/game_random.h"
#include "world/match_world.h"

namespace {

std::unique_ptr<MatchWorld> makeWorld() { return std::make_unique<MatchWorld>(); }

// Effect requests fill slots 0 to 30 in order, and the 32nd in a frame finds them all pending and
// is dropped. Once slot 4 is freed, the next request takes it.
TEST(SoundQueue, The32ndEffectRequestOfAFrameIsDropped) {
    auto w = makeWorld();
    for (int i = 0; i < 31; ++i) w->requestSound(100 + i);
    w->requestSound(999);
    for (int slot = 0; slot < 31; ++slot) {
        EXPECT_EQ(w->soundQueue[slot].pending, 1);
        EXPECT_EQ(w->soundRequestId(slot), 100 + slot);
    }
    EXPECT_EQ(w->soundQueue[31].pending, 0);  // effects never take the music slot
    w->soundQueue[4].pending = 0;
    w->requestSound(6);
    EXPECT_EQ(w->soundRequestId(4), 6);
}

// While slot 31 is pending, a second music request is ignored; once it is cleared, the next
// request overwrites it.
TEST(SoundQueue, ASecondMusicRequestIsDroppedWhileOneWaits) {
    auto w = makeWorld();
    w->requestMusic(402);
    w->requestMusic(408);
    EXPECT_EQ(w->soundRequestId(31), 402);
    w->soundQueue[31].pending = 0;
    EXPECT_EQ(w->soundRequestId(31), 402);  // the last music stays readable
    w->requestMusic(408);
    EXPECT_EQ(w->soundRequestId(31), 408);
}

// 500 dots fill the pool, and the 501st spawn is dropped, so slot 499 keeps x 499. With slots 17
// and 300 freed, the next spawn takes 17, the lower one.
TEST(Particles, AFullPoolDropsAndTheFirstFreedSlotIsReused) {
    auto w = makeWorld();
    for (int i = 0; i < 500; ++i) w->spawnDotParticle(i, 0, -10, 1, 1, 1, 0, -1, 0);
    w->spawnDotParticle(-5, 0, -10, 1, 1, 1, 0, -1, 0);
    EXPECT_EQ(w->dots[499].x, 499.0f);
    w->dots[17].active = 0;
    w->dots[300].active = 0;
    w->spawnDotParticle(-5, 0, -10, 1, 1, 1, 0, -1, 0);
    EXPECT_EQ(w->dots[17].x, -5.0f);
    EXPECT_EQ(w->dots[300].active, 0);

    // Writing slot 3's timer does not claim it: the spawn still takes slot 0, the first free one,
    // and starts its timer at 0.
    w->streaks[3].timer = 9;
    w->spawnStreakParticle(4, 5, 6, 1, 1, 1, 2, 90);
    EXPECT_EQ(w->streaks[0].active, 1);
    EXPECT_EQ(w->streaks[0].timer, 0);
    EXPECT_EQ(w->streaks[0].angle, 90.0f);
}

// A disc at y 100 and z -150 gives a vertical offset of 75, and the NoCameraFollow event turns
// following off.
TEST(Camera, FollowsAHighDiscUnlessToldNotTo) {
    auto w = makeWorld();
    w->disc.y = 100;
    w->disc.z = -150;
    EXPECT_EQ(w->updateCameraOffset().y, 75.0f);
    w->disc.events[DiscEvent::NoCameraFollow] = 1;
    EXPECT_EQ(w->updateCameraOffset().y, 0.0f);
    w->disc.events[DiscEvent::NoCameraFollow] = 0;
    w->disc.z = -99;  // screen height 1: below the top edge
    EXPECT_EQ(w->updateCameraOffset().y, 0.0f);
}

// The kick steps one unit toward 0 per call and is returned after the step: 80 gives 79, then 78,
// and after 80 calls it stays at 0. A negative kick counts up in the same way.
TEST(Camera, AKickDecaysByOneAFrame) {
    auto w = makeWorld();
    w->camera.kick = 80;
    EXPECT_EQ(w->updateCameraOffset().x, 79.0f);
    EXPECT_EQ(w->updateCameraOffset().x, 78.0f);
    for (int i = 3; i <= 80; ++i) w->updateCameraOffset();
    EXPECT_EQ(w->camera.kick, 0.0f);
    EXPECT_EQ(w->updateCameraOffset().x, 0.0f);
    w->camera.kick = -80;
    EXPECT_EQ(w->updateCameraOffset().x, -79.0f);
}

// A 3-frame shake of 40 moves less than 40 on each axis for exactly 3 calls while it stays active.
// The 4th call ends it without drawing.
TEST(Camera, AShakeOfNFramesMovesForNFrames) {
    auto w = makeWorld();
    setGameRandomState(7);
    w->disc.y = 300;  // low disc: the camera does not follow
    w->screenShake = ScreenShake{1, 3, 40};
    bool moved = false;
    for (int i = 0; i < 3; ++i) {
        const CameraOffset c = w->updateCameraOffset();
        EXPECT_LT(std::abs(c.x), 40.0f);
        EXPECT_LT(std::abs(c.y), 40.0f);
        moved = moved || c.x != 0 || c.y != 0;
        EXPECT_EQ(w->screenShake.active, 1);
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(w->screenShake.framesLeft, 0);
    const uint32_t before = gameRandomState();
    const CameraOffset c = w->updateCameraOffset();
    EXPECT_EQ(c.x, 0.0f);
    EXPECT_EQ(w->screenShake.active, 0);
    EXPECT_EQ(gameRandomState(), before);  // no draws once it has ended
}

// Each axis draws a sign (an odd draw negates) and then an amount below 40. Reseeding to 11 lets
// the test predict all four draws in that order.
TEST(Camera, AShakeDrawsSignThenAmountForXThenForY) {
    auto w = makeWorld();
    w->disc.y = 300;
    w->screenShake = ScreenShake{1, 1, 40};
    setGameRandomState(11);
    const int signX = gameRand();
    const int amountX = gameRand() % 40;
    const int signY = gameRand();
    const int amountY = gameRand() % 40;
    setGameRandomState(11);
    const CameraOffset c = w->updateCameraOffset();
    EXPECT_EQ(c.x, static_cast<float>(signX % 2 != 0 ? -amountX : amountX));
    EXPECT_EQ(c.y, static_cast<float>(signY % 2 != 0 ? -amountY : amountY));
}

// Boxes that only share an edge do not overlap. The second and fourth values may differ by up to
// the last argument inclusive: 20 apart with a tolerance of 20 passes, 20.5 fails.
TEST(Geometry, BoxesOverlapStrictlyWithinTheHeightTolerance) {
    const CollisionBox a{0, 0, 10, 10};
    EXPECT_FALSE(boxesOverlap(a, 0, CollisionBox{10, 0, 20, 10}, 0, 5));  // touch along an edge
    EXPECT_FALSE(boxesOverlap(a, 0, CollisionBox{0, 10, 10, 20}, 0, 5));
    EXPECT_TRUE(boxesOverlap(a, 0, CollisionBox{9, 9, 20, 20}, 0, 0));
    EXPECT_TRUE(boxesOverlap(a, -20, CollisionBox{5, 5, 15, 15}, 0, 20));  // tolerance inclusive
    EXPECT_FALSE(boxesOverlap(a, -20.5f, CollisionBox{5, 5, 15, 15}, 0, 20));
}

// Dividing radians by 3.14/180 overshoots: a quarter turn comes out as 1.5708 × 180 / 3.14 ≈
// 90.046, and angles below the axis wrap to 360 minus that, 269.954.
TEST(Geometry, AnglesUseTheDegreeFactorOf314Over180) {
    auto w = makeWorld();
    EXPECT_EQ(w->computeAngle(0, 0, 0, 0), 0.0f);
    EXPECT_NEAR(w->computeAngle(0, 0, 0, 10), 90.046, 0.001);  // not 90
    EXPECT_NEAR(w->computeAngle(0, 0, 0, -10), 269.954, 0.001);
    EXPECT_NEAR(w->computeAngle(0, 0, 10, 0), 0.0, 1e-6);
    EXPECT_NEAR(w->computeAngle(0, 0, -10, 0.0001f), 180.091, 0.001);
    EXPECT_FLOAT_EQ(w->computeDistance(1, 1, 4, 5), 5.0f);
}

// Writes through setters and raw fields and reads back through the named accessors; for example,
// stageShakes[3] is what rightGoalShakeOffset returns.
TEST(Accessors, ReadTheRecordsTheyName) {
    auto w = makeWorld();
    w->setFighterKind(1, 3);
    w->players[1].hitBox = CollisionBox{1, 2, 3, 4};
    w->setStageType(1);
    w->setCpuLevel(14);
    w->stageShakes[3].offset = -1.5f;
    w->rubble[7] = RubbleChunk{1, 1, 2, 3, 0, 0, 0, 45, 4, 9, 0.5f, 0.25f, 0.125f};
    w->effectPools.pool(60)[1].timer = 12;
    w->systemEffects.pool(121)[2].x = 33;
    EXPECT_EQ(w->fighterKind(1), 3);
    EXPECT_EQ(w->playerHitBox(1).bottom, 4);
    EXPECT_EQ(w->stageType(), 1);
    EXPECT_EQ(w->cpu.level, 14);
    EXPECT_EQ(w->rightGoalShakeOffset(), -1.5f);
    EXPECT_EQ(w->rubbleKind(7), 4);
    EXPECT_EQ(w->rubbleColor(7).blue, 0.125f);
    EXPECT_EQ(w->effectPools.pool(EffectCourtMarker)[1].timer, 12);
    EXPECT_EQ(w->systemEffects.pool(SystemScorePopUp)[2].x, 33.0f);  // 121 shares the pool of 101
}

}  // namespace
