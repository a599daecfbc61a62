// Fighter A's vanishing throw in the disc: unseen until deep enough in the
// opponent's half, then a burst along its flight and a straight throw.
#include <set>

#include "disc_fixture.h"
#include "effects/effect_kind.h"
#include "effects/effect_pools.h"

class SpecialADiscTest : public DiscTest {
protected:
    // Runs disc frames until the disc reappears; returns its x at that
    // moment (before the frame's flight), or -1 when it never did.
    float reappearanceX(int limit = 100) {
        for (int frame = 0; frame < limit; ++frame) {
            const float x = world.disc.x;
            world.updateDisc();
            if (world.disc.phase == Disc::AReappeared) return x;
            EXPECT_TRUE(world.disc.events[DiscEvent::HideShadow]);
            EXPECT_EQ(world.disc.catchable, 0);
            world.moveDisc();
        }
        return -1.0f;
    }
    const EffectSlot* neutralEffect(int kind) {
        const SlotRange band = kEffectPoolLayout[kind].neutral;
        const EffectSlot* pool = world.effectPools.pool(kind);
        for (int slot = band.first; slot <= band.last; ++slot)
            if (pool[slot].active) return &pool[slot];
        return nullptr;
    }
};

TEST_F(SpecialADiscTest, ReappearsAtTheInnerLimitOrDeeperByItsHeading) {
    struct Case { float x, vx, heading, reappearsAt, angle; };
    for (const Case& k : {Case{300.0f, 10.0f, 0.0f, 340.0f, 0.0f},
                          Case{300.0f, 10.0f, 1.0f, 590.0f, 0.0f},
                          Case{400.0f, -10.0f, 0.0f, 300.0f, 180.0f},
                          Case{400.0f, -10.0f, 1.0f, 50.0f, 180.0f},
                          Case{300.0f, 0.0f, 0.0f, 300.0f, 0.0f},  // standing: the left half's test
                          Case{301.0f, 0.0f, 0.0f, -1.0f, 0.0f}}) {
        SetUp();
        throwDisc(Disc::AVanishing, k.x, 280.0f, -10.0f, k.vx, 0.0f);
        world.disc.heading = k.heading;
        EXPECT_EQ(reappearanceX(), k.reappearsAt) << k.x << " " << k.vx << " " << k.heading;
        if (k.reappearsAt < 0.0f) continue;
        EXPECT_EQ(pendingSounds(Sound::DiscAReappear), 1);
        const EffectSlot* smear = neutralEffect(EffectWideSmear);
        ASSERT_NE(smear, nullptr);
        EXPECT_NEAR(smear->angle, k.angle, 0.1f);  // the 3.14 degree factor leaves 180.09
        EXPECT_EQ(activeEffects(EffectDiscTwinGlow, 0, 9), 2);
        int debris = 0;
        for (const DebrisSlot& piece : world.debris) debris += piece.active ? 1 : 0;
        EXPECT_EQ(debris, 10);
        // The frame's flight still moves it, now as a straight throw.
        world.moveDisc();
        EXPECT_EQ(world.disc.x, k.reappearsAt + k.vx);
        world.updateDisc();
        EXPECT_FALSE(world.disc.events[DiscEvent::HideShadow]);
    }
}

TEST_F(SpecialADiscTest, ReappearedThrowStartsItsTimerAtRandomZeroToFive) {
    std::set<int32_t> timers;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SetUp();
        setGameRandomState(seed);
        throwDisc(Disc::AVanishing, 350.0f, 280.0f, -10.0f, 10.0f, 0.0f);
        world.updateDisc();
        ASSERT_EQ(world.disc.phase, Disc::AReappeared);
        timers.insert(world.disc.timer);
    }
    EXPECT_EQ(*timers.begin(), 0);
    EXPECT_EQ(*timers.rbegin(), 5);
}
