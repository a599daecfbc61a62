/*
 * Tests checkDiscHit, which runs when the disc overlaps a fighter. A fixture places side 1's
 * fighter and a flying disc in overlapping boxes with a chosen knock-back. Each test then asserts
 * the outcome: the disc's velocity, phase and knock, screen shake, side 0's power gauge, the
 * fighter's fall state, hit stop, the queued sound, and which effect-pool band the sparks use. The
 * burst spawners are checked separately for the band each side fills.
 */
#include <gtest/gtest.h>

#include "control_fixture.h"

namespace {

class DiscHitTest : public ::testing::Test {
protected:
    std::unique_ptr<MatchWorld> w = makeCourtWorld();
    // The struck fighter is always side 1. Side 0 is the one whose power gauge grows on a hit.
    PlayerRecord& fighter() { return w->players[1]; }

    // Fighter of side 1 at (400, 300) on the ground; the disc on it at
    // height `discZ` with the given knock-back.
    void aim(float knockX, float knockY, float knockZ, float discZ = -10) {
        fighter().x = 400;
        fighter().y = 300;
        fighter().z = 0;
        // The fighter's box (380–420, 280–320) overlaps the disc's box (377–413, 282–318), so
        // every test starts in contact.
        fighter().hitBox = CollisionBox{380, 280, 420, 320};
        fighter().actionState = 0;
        // Set to 3.7 so a reset to 1.0 is visible. PassThroughKeepsTheDiscsCourse reads its whole
        // part, 3, back as the shake amplitude.
        fighter().timingFactor = 3.7f;
        DiscState& d = w->disc;
        d.x = 395;
        d.y = 300;
        // The default of -10 is well inside the height window that HeightToleranceIsTwenty probes
        // at -20 and -20.5.
        d.z = discZ;
        d.hitBox = CollisionBox{377, 282, 413, 318};
        d.vx = 9;
        d.vy = 1;
        d.vz = 0;
        // Phase 1 is the disc in flight. The hit moves it to 21 (rebound) or 20 (dropped).
        d.phase = 1;
        d.knockX = knockX;
        d.knockY = knockY;
        d.knockZ = knockZ;
    }
};

} // namespace

// A knock of (20, 0, 10) reverses knockX to -20, sets vz to 6, lowers knockZ to 8 and adds 20 to
// side 0's gauge: 95 becomes 115, left above 100 here.
TEST_F(DiscHitTest, StrongKnockRebounds) {
    aim(20, 0, 10);
    w->players[0].powerGauge = 95;
    w->checkDiscHit(1);
    const DiscState& d = w->disc;
    EXPECT_LE(d.vx, 0);
    // vx ends at 0 or slightly backwards, never below -7.996.
    EXPECT_GE(d.vx, -7.996f);
    EXPECT_EQ(d.vy, 0);
    EXPECT_EQ(d.knockX, -20);
    EXPECT_FLOAT_EQ(d.vz, 6);
    EXPECT_EQ(d.knockZ, 8);
    EXPECT_EQ(d.phase, 21);
    EXPECT_EQ(d.timer, 0);
    EXPECT_EQ(w->screenShake.amplitude, 29);
    EXPECT_EQ(w->screenShake.framesLeft, 7);
    EXPECT_EQ(w->screenShake.active, 1);
    EXPECT_EQ(w->players[0].powerGauge, 115) << "the movement clamps it later";
    EXPECT_EQ(fighter().actionState, 60);
    EXPECT_EQ(fighter().heading, 20);
    EXPECT_EQ(fighter().aimAngle, 0);
    EXPECT_EQ(fighter().moveSpeed, 5);
    EXPECT_EQ(fighter().timingFactor, 1.0f);
    EXPECT_EQ(w->timers.hitStopFrames, 5);
    EXPECT_TRUE(w->soundQueue[0].pending);
    EXPECT_EQ(w->soundQueue[0].soundId, 6);
}

TEST_F(DiscHitTest, WeakKnockDropsTheDisc) {
    // A knock of (0.5, -0.5, 0) is too weak to rebound: the disc stops dead in phase 20 with
    // knockZ -2, and the fighter's moveSpeed stays 0.
    aim(0.5f, -0.5f, 0);
    w->checkDiscHit(1);
    EXPECT_EQ(w->disc.vx, 0);
    EXPECT_EQ(w->disc.vy, 0);
    EXPECT_EQ(w->disc.vz, 0);
    EXPECT_EQ(w->disc.knockZ, -2);
    EXPECT_EQ(w->disc.phase, 20);
    EXPECT_EQ(w->screenShake.amplitude, 4);
    EXPECT_EQ(fighter().moveSpeed, 0);
}

TEST_F(DiscHitTest, PassThroughKeepsTheDiscsCourse) {
    aim(20, 0, 10);
    // With the PassThrough event set, the disc keeps its velocity, phase and knock. The fighter
    // still falls and the gauge still gains 20 from 0.
    w->disc.events[DiscEvent::PassThrough] = 1;
    w->checkDiscHit(1);
    EXPECT_EQ(w->disc.vx, 9);
    EXPECT_EQ(w->disc.vy, 1);
    EXPECT_EQ(w->disc.phase, 1);
    EXPECT_EQ(w->disc.knockX, 20);
    EXPECT_EQ(fighter().actionState, 60) << "the fighter still falls";
    EXPECT_EQ(w->players[0].powerGauge, 20);
    EXPECT_EQ(w->screenShake.amplitude, 3) << "the fighter's timing factor, whole part";
    EXPECT_EQ(fighter().timingFactor, 1.0f);
}

TEST_F(DiscHitTest, HeightToleranceIsTwenty) {
    // The fixture is reused across both heights. aim resets actionState to 0 each pass, so 60 can
    // only come from the hit at -20.
    for (float z : {-20.0f, -20.5f}) {
        aim(20, 0, 10, z);
        w->checkDiscHit(1);
        EXPECT_EQ(fighter().actionState, z == -20.0f ? 60 : 0) << z;
    }
}

TEST_F(DiscHitTest, AllHitEffectsGoToTheLeftBand) {
    aim(20, 0, 10);
    w->checkDiscHit(1);
    int right = 0;
    // The struck fighter is on side 1, yet none of effect kinds 7, 9, 10 or 14 may occupy their
    // right band.
    for (int32_t kind : {7, 9, 10, 14}) {
        const SlotRange band = kEffectPoolLayout[kind].right;
        for (int s = band.first; s <= band.last; ++s) right += w->effectPools.pool(kind)[s].active;
    }
    EXPECT_EQ(right, 0);
    int left9 = 0;
    const SlotRange band = kEffectPoolLayout[9].left;
    for (int s = band.first; s <= band.last; ++s) left9 += w->effectPools.pool(9)[s].active;
    // The hit fills exactly 10 slots of kind 9's left band.
    EXPECT_EQ(left9, 10);
}

TEST(Burst, EachSideFillsItsOwnBand) {
    auto w = makeCourtWorld();
    // A right burst fills the right bands: 3 of kind 14, 1 of kind 12, 6 of kind 9, 1 of kind 22,
    // plus 40 streaks, and nothing in kind 9's left band.
    w->spawnRightBurst(100, 200, -5);
    auto count = [&](int32_t kind, bool rightBand) {
        const SlotRange band = rightBand ? kEffectPoolLayout[kind].right : kEffectPoolLayout[kind].left;
        int n = 0;
        for (int s = band.first; s <= band.last; ++s) n += w->effectPools.pool(kind)[s].active;
        return n;
    };
    EXPECT_EQ(count(14, true), 3);
    EXPECT_EQ(count(12, true), 1);
    EXPECT_EQ(count(9, true), 6);
    EXPECT_EQ(count(22, true), 1);
    EXPECT_EQ(count(9, false), 0);
    int streaks = 0;
    for (const StreakParticle& s : w->streaks) streaks += s.active;
    EXPECT_EQ(streaks, 40);
    w->spawnLeftBurst(100, 200, -5);
    // A left burst afterwards puts its 6 kind-9 effects into the left band.
    EXPECT_EQ(count(9, false), 6);
}
