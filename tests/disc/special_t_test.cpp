// Fighter T's special throws in the disc: the ricochet's shallow line, the
// glide's height steps and silent bounces, the charge that fires against
// its drift and the slowing shot.
#include <cmath>

#include "disc_fixture.h"
#include "effects/effect_kind.h"
#include "effects/effect_pools.h"

// Adds a lookup for the first active effect in a kind's neutral band, and a conversion from
// radians to degrees.
class SpecialTDiscTest : public DiscTest {
protected:
    // The first active slot of a kind's neutral band, or null.
    const EffectSlot* neutralEffect(int kind) {
        // The scan includes both ends of the band.
        const SlotRange band = kEffectPoolLayout[kind].neutral;
        const EffectSlot* pool = world.effectPools.pool(kind);
        for (int slot = band.first; slot <= band.last; ++slot)
            if (pool[slot].active) return &pool[slot];
        return nullptr;
    }
    // `degreeFactor` turns degrees into radians, as the `cos(5 * degreeFactor)` check further down
    // uses it, so dividing by it turns radians back into degrees.
    float degrees(float radians) const { return radians / world.degreeFactor; }
};

TEST_F(SpecialTDiscTest, RicochetLeavesEitherWallOnAShallowLineKeepingItsDirectionAlongX) {
    struct Case { float y, vx, vy; bool top; float streak, spin; };
    // Whatever the incoming speed, the disc leaves at 14.5, 5 degrees off the wall. Streak and
    // spin angles are -5 and 5 for a rightward exit from the top and 180 ± 5 for a leftward one,
    // mirrored at the bottom wall.
    for (const Case& k : {Case{160.0f, 6.0f, -30.0f, true, -5.0f, 5.0f},
                          Case{160.0f, -6.0f, -30.0f, true, 185.0f, 175.0f},
                          Case{395.0f, 25.0f, 10.0f, false, 5.0f, -5.0f},
                          Case{395.0f, -25.0f, 10.0f, false, 175.0f, 185.0f}}) {
        SetUp();
        EffectSlot* streaks = world.effectPools.pool(EffectDiscStreak);
        // After the ricochet, slot 4 is reused with the new angle and slot 5 is cleared.
        streaks[4].active = streaks[5].active = 1;  // the old followers are dropped
        world.effectPools.pool(EffectDiscSpinGlow)[1].active = 1;
        // Set to -1 so that the value 1 checked below can only come from the ricochet.
        world.timers.discDelayFrames = -1;
        throwDisc(Disc::TRicochet, 300.0f, k.y, -10.0f, k.vx, k.vy);
        discFrame();
        const DiscState& d = world.disc;
        EXPECT_EQ(d.phase, Disc::TRicochet);
        // 151 and 403 are the lines the disc is held on at the top and bottom walls.
        EXPECT_EQ(d.y, k.top ? 151.0f : 403.0f);
        EXPECT_NEAR(std::hypot(d.vx, d.vy), 14.5f, 1e-4f);
        EXPECT_NEAR(degrees(std::atan2(std::fabs(d.vy), std::fabs(d.vx))), 5.0f, 1e-3f);
        EXPECT_EQ(d.vx > 0.0f, k.vx > 0.0f);
        EXPECT_EQ(d.vy > 0.0f, k.top);  // away from the wall
        // The knock is 9 across the court and 10 in height.
        EXPECT_NEAR(std::hypot(d.knockX, d.knockY), 9.0f, 1e-4f);
        EXPECT_EQ(d.knockZ, 10.0f);
        EXPECT_EQ(world.timers.discDelayFrames, 1);
        EXPECT_EQ(pendingSounds(Sound::DiscTRicochet), 1);
        EXPECT_EQ(world.stageShakes[k.top ? StageShakeIndex::TopWall : StageShakeIndex::BottomWall].framesLeft, 10);
        EXPECT_TRUE(streaks[4].active && !streaks[5].active);
        EXPECT_EQ(streaks[4].angle, k.streak);
        EXPECT_EQ(world.effectPools.pool(EffectDiscSpinGlow)[1].angle, k.spin);
        EXPECT_EQ(activeDots(), 30);
    }
}

TEST_F(SpecialTDiscTest, GlideSettlesInWholeStepsAndBouncesSilently) {
    struct Case { float z; float heights[3]; };
    // From -49 the disc swings across -50 by 2 each frame, and at -50 it stays put. From -0.5 it
    // climbs to -2, -4 and -6, and from -60.7 it sinks to -58, -56 and -54.
    for (const Case& k : {Case{-49.0f, {-51.0f, -49.0f, -51.0f}}, Case{-50.0f, {-50.0f, -50.0f, -50.0f}},
                          Case{-0.5f, {-2.0f, -4.0f, -6.0f}}, Case{-60.7f, {-58.0f, -56.0f, -54.0f}}}) {
        SetUp();
        throwDisc(Disc::TGlide, 100.0f, 280.0f, k.z, 1.0f, 0.0f);
        for (float height : k.heights) {
            discFrame();
            EXPECT_EQ(world.disc.z, height) << k.z;
        }
    }

    SetUp();
    // Moving -6 from y 155, the disc would pass 151, so the bounce flips vy to 6 while knockY
    // keeps its -3.
    throwDisc(Disc::TGlide, 100.0f, 155.0f, -50.0f, 1.0f, -6.0f);
    world.disc.knockY = -3.0f;
    world.timers.discDelayFrames = -1;
    discFrame();
    EXPECT_EQ(world.disc.y, 151.0f);
    EXPECT_EQ(world.disc.vy, 6.0f);
    EXPECT_EQ(world.disc.knockY, -3.0f);
    EXPECT_EQ(world.timers.discDelayFrames, 1);
    EXPECT_EQ(world.stageShakes[StageShakeIndex::TopWall].framesLeft, 10);
    // The glide's bounce shakes the wall but queues neither the wall sound nor the ricochet sound.
    EXPECT_EQ(pendingSounds(Sound::DiscWall) + pendingSounds(Sound::DiscTRicochet), 0);
    EXPECT_EQ(world.disc.catchable, 1);

    // From 1 px a frame it passes 10 after about 25 frames.
    SetUp();
    throwDisc(Disc::TGlide, 30.0f, 280.0f, -50.0f, 1.0f, 0.0f);
    for (int frame = 0; frame < 25; ++frame) discFrame();
    EXPECT_GT(world.disc.vx, 10.0f);
    EXPECT_LT(world.disc.vx, 11.0f);
}

TEST_F(SpecialTDiscTest, ChargeFiresAgainstItsDriftOnItsSixtyEighthFrame) {
    struct Case { float vx, shot; };
    // With no drift, the shot goes right at 50. Any drift sends it the opposite way at the same
    // speed.
    for (const Case& k : {Case{0.0f, 50.0f}, Case{2.0f, -50.0f}, Case{-2.0f, 50.0f}}) {
        SetUp();
        throwDisc(Disc::TCharge, 320.0f, 280.0f, -30.0f, k.vx, 0.5f, 0.0f);
        world.disc.gravity = 0.1f;
        // These are frames 1 to 67. The 68th runs through `updateDisc` alone below.
        for (int frame = 1; frame < 68; ++frame) discFrame();
        EXPECT_EQ(world.disc.phase, Disc::TCharge) << k.vx;
        EXPECT_EQ(world.disc.catchable, 1);
        world.updateDisc();
        EXPECT_EQ(world.disc.phase, Disc::TShot) << k.vx;
        EXPECT_EQ(world.disc.vx, k.shot) << k.vx;
        EXPECT_EQ(world.disc.vy, 0.0f);
        EXPECT_EQ(world.disc.vz, 0.0f);
        EXPECT_EQ(world.disc.gravity, 0.0f);
        // The shot's timer starts somewhere from 0 to 5.
        EXPECT_GE(world.disc.timer, 0);
        EXPECT_LE(world.disc.timer, 5);
        EXPECT_EQ(pendingSounds(Sound::DiscTShot), 1);
        EXPECT_EQ(world.screenShake.amplitude, 100);
        EXPECT_NE(neutralEffect(EffectScreenBand), nullptr);
        EXPECT_EQ(neutralEffect(EffectScreenBand)->x, 0.0f);
    }
}

TEST_F(SpecialTDiscTest, ChargeIsHeldInsideTheCourtAndNeverLands) {
    // Moving -4 from x 20 and -4 from y 150, the disc crosses the left line and the top line in
    // the same frame.
    throwDisc(Disc::TCharge, 20.0f, 150.0f, -5.0f, -4.0f, -4.0f, -3.0f);
    discFrame();
    EXPECT_EQ(world.disc.x, 18.0f);   // both lines at once
    EXPECT_EQ(world.disc.y, 151.0f);
    EXPECT_EQ(world.disc.z, -2.0f);
    for (int frame = 0; frame < 5; ++frame) discFrame();
    // Positive z is below the court, and the charge keeps its phase there instead of landing.
    EXPECT_GT(world.disc.z, 0.0f);  // below the court, still charging
    EXPECT_EQ(world.disc.phase, Disc::TCharge);
}

TEST_F(SpecialTDiscTest, ShotSlowsByFourPercentAFrame) {
    throwDisc(Disc::TShot, 40.0f, 280.0f, -10.0f, 50.0f, 0.0f);
    float vx = 50.0f;
    float x = 40.0f;
    for (int frame = 0; frame < 10; ++frame) {
        discFrame();
        // The model moves x by the old speed and only then slows it, and the exact float
        // comparison shows the code does the same.
        x += vx;
        vx *= 0.96f;
        EXPECT_EQ(world.disc.x, x) << frame;
        EXPECT_EQ(world.disc.vx, vx) << frame;
    }
    EXPECT_EQ(world.disc.catchable, 1);
}

TEST_F(SpecialTDiscTest, ShotRicochetsSilentlyAndKeepsItsOldStreaks) {
    world.effectPools.pool(EffectDiscStreak)[4].active = 1;
    // Moving 5 from y 400, the disc reaches 405, which is past the bottom line at 403.
    throwDisc(Disc::TShot, 100.0f, 400.0f, -10.0f, -30.0f, 5.0f);
    discFrame();
    EXPECT_EQ(world.disc.y, 403.0f);
    // The shot leaves at the same 14.5 and 5 degrees as the ricochet and keeps moving left.
    EXPECT_NEAR(world.disc.vx, -14.5f * std::cos(5.0f * world.degreeFactor), 1e-5f);
    EXPECT_LT(world.disc.vy, 0.0f);
    // Unlike the ricochet phase, the shot queues no sound and leaves slot 4 active, while slot 5
    // takes the 5 degree angle.
    EXPECT_EQ(pendingSounds(Sound::DiscTRicochet), 0);
    EXPECT_EQ(world.effectPools.pool(EffectDiscStreak)[4].active, 1);
    EXPECT_EQ(world.effectPools.pool(EffectDiscStreak)[5].angle, 5.0f);
}
