// Fighter D's special throws in the disc: the smashes and the dive that
// crash, the slowing bolt, the meteor's crater and the leap smash's shockwave.
#include "disc_fixture.h"

class SpecialDDiscTest : public DiscTest {
protected:
    void SetUp() override {
        DiscTest::SetUp();
        world.court.barrier = {310, 140, 330, 420};
    }
    // Runs disc frames while the disc stays in `phase`; returns how many ran.
    int framesIn(DiscPhase phase, int limit = 500) {
        int frames = 0;
        while (world.disc.phase == phase && frames < limit) {
            discFrame();
            ++frames;
        }
        return frames;
    }
};

TEST_F(SpecialDDiscTest, SmashParksAtAGoalEndBeforeItCanCrashIntoAWall) {
    // Past the right goal line and the top wall in the same frame.
    throwDisc(Disc::DSmashDiagonal, 610.0f, 170.0f, -10.0f, 22.5f, -26.8f);
    discFrame();
    EXPECT_EQ(world.disc.phase, Disc::DSmashDiagonal);
    EXPECT_EQ(world.disc.x, 640.0f);
    EXPECT_EQ(world.disc.hitBox.right, 0);
    EXPECT_EQ(world.stageShakes[StageShakeIndex::RightGoal].framesLeft, 20);
    EXPECT_EQ(world.stageShakes[StageShakeIndex::TopWall].framesLeft, -1);
    EXPECT_EQ(pendingSounds(Sound::DiscDCrash), 0);
}

TEST_F(SpecialDDiscTest, SmashCrashesIntoTheWallItMeets) {
    struct Case { float y, vy; int shake; float yAfter; };
    for (const Case& k : {Case{160.0f, -26.8f, StageShakeIndex::TopWall, 151.0f},
                          Case{390.0f, 26.8f, StageShakeIndex::BottomWall, 403.0f}}) {
        SetUp();
        throwDisc(Disc::DSmashDiagonal, 200.0f, k.y, -10.0f, 22.5f, k.vy);
        world.timers.discDelayFrames = -1;
        discFrame();
        EXPECT_EQ(world.disc.phase, Disc::SpecialKnockedOff);
        EXPECT_EQ(world.disc.y, k.yAfter);
        EXPECT_FLOAT_EQ(world.disc.vx, 22.5f * 0.05f);
        EXPECT_EQ(world.disc.vy, 0.0f);
        EXPECT_EQ(world.disc.vz, 4.0f);
        EXPECT_EQ(world.stageShakes[k.shake].framesLeft, 30);
        EXPECT_EQ(world.timers.discDelayFrames, 5);
        EXPECT_EQ(world.screenShake.amplitude, 30);
        EXPECT_EQ(pendingSounds(Sound::DiscDCrash), 1);
        EXPECT_EQ(pendingSounds(Sound::DiscWall), 1);
        EXPECT_EQ(activeRubble(), 10);
        EXPECT_EQ(activeDots(), 10 + 30);  // the ember trail, then the wall's sparks
    }
}

TEST_F(SpecialDDiscTest, StraightSmashBreaksOnTheBarrierUnlessItFliesOverIt) {
    struct Case { float z; bool crashes; };
    for (const Case& k : {Case{-10.0f, true}, Case{-20.0f, true}, Case{-21.0f, false}}) {
        SetUp();
        throwDisc(Disc::DSmashBarrier, 100.0f, 280.0f, k.z, 35.0f, 0.0f);
        framesIn(Disc::DSmashBarrier, 20);
        if (k.crashes) {
            EXPECT_EQ(world.disc.phase, Disc::SpecialKnockedOff) << k.z;
            EXPECT_LT(world.disc.x, 360.0f) << k.z;
            EXPECT_EQ(world.stageShakes[StageShakeIndex::Barrier].framesLeft, 30) << k.z;
        } else {
            EXPECT_EQ(world.disc.x, 640.0f) << k.z;  // parked at the right goal end
            EXPECT_EQ(world.stageShakes[StageShakeIndex::Barrier].framesLeft, -1) << k.z;
        }
    }
}

TEST_F(SpecialDDiscTest, DiveIsHeldInsideTheGoalLinesAndCrashesOnTheCourt) {
    struct Case { float x, vx, held; };
    for (const Case& k : {Case{610.0f, 20.0f, 622.0f}, Case{30.0f, -20.0f, 18.0f}}) {
        SetUp();
        throwDisc(Disc::DDive, k.x, 280.0f, -60.0f, k.vx, 0.0f, -7.0f);
        discFrame();
        EXPECT_EQ(world.disc.phase, Disc::DDive);
        EXPECT_EQ(world.disc.x, k.held);
        EXPECT_EQ(world.disc.catchable, 1);
        EXPECT_FLOAT_EQ(world.disc.vx, k.vx * 1.02f);  // speeds up every frame
        framesIn(Disc::DDive, 20);
        EXPECT_EQ(world.disc.phase, Disc::SpecialKnockedOff);
        EXPECT_EQ(world.disc.z, 0.0f);
        EXPECT_EQ(world.disc.vx, 0.0f);
        EXPECT_EQ(world.disc.vz, 5.0f);
        EXPECT_EQ(world.stageShakes[StageShakeIndex::RightGoal].framesLeft, -1);
        EXPECT_EQ(world.stageShakes[StageShakeIndex::LeftGoal].framesLeft, -1);
    }
}

TEST_F(SpecialDDiscTest, SlowingBoltCrawlsAfter58FramesAndIsAHeavyCatch) {
    throwDisc(Disc::DSlowingBolt, 100.0f, 280.0f, -10.0f, 16.0f, 0.0f);
    int frames = 0;
    while (world.disc.vx >= 1.5f && frames < 100) {
        discFrame();
        ++frames;
    }
    EXPECT_EQ(frames, 58);
    EXPECT_EQ(world.disc.events[DiscEvent::HeavyCatch], 1);
    EXPECT_EQ(world.disc.catchable, 0);
    const float crawl = world.disc.vx;
    discFrame();
    EXPECT_EQ(world.disc.vx, crawl);
}

TEST_F(SpecialDDiscTest, MeteorCraterLasts60FramesThenHandsTheGroundedPhaseTimer2) {
    throwDisc(Disc::DMeteor, 450.0f, 280.0f, -900.0f, 0.0f, 0.0f, -40.0f);
    world.disc.catchable = 0;
    discFrame();
    EXPECT_EQ(world.disc.catchable, 0);  // still out of sight
    framesIn(Disc::DMeteor);
    EXPECT_EQ(world.disc.phase, Disc::DCrater);
    EXPECT_EQ(pendingSounds(Sound::DiscDMeteorStrike), 1);
    EXPECT_EQ(activeRubble(), 40);
    EXPECT_NE(world.disc.hitBox.right, 0);  // the strike can still touch a fighter
    EXPECT_EQ(framesIn(Disc::DCrater), 60);
    EXPECT_EQ(world.disc.phase, Disc::Grounded);
    EXPECT_EQ(world.disc.timer, 2);
    EXPECT_EQ(world.disc.hitBox.right, 0);
}

TEST_F(SpecialDDiscTest, ShockwaveKnocksDownOnlyFightersInItsHalfWithin20PxOfTheCourt) {
    struct Case { float knockSpeed, fighterX, fighterZ; bool hit; };
    for (const Case& k : {Case{0.0f, 450.0f, 0.0f, true}, Case{0.0f, 450.0f, -20.0f, true},
                          Case{0.0f, 450.0f, -21.0f, false}, Case{0.0f, 200.0f, 0.0f, false},
                          Case{1.0f, 200.0f, 0.0f, true}, Case{1.0f, 450.0f, 0.0f, false}}) {
        SetUp();
        PlayerRecord& p = world.players[1];
        p.x = k.fighterX;
        p.y = 280.0f;
        p.z = k.fighterZ;
        p.hitBox = {static_cast<int>(k.fighterX) - 20, 260, static_cast<int>(k.fighterX) + 20, 300};
        p.actionState = Action::Stand;
        throwDisc(Disc::DLeapSmash, 480.0f, 280.0f, -9.0f, 0.0f, 0.0f, -10.0f);
        world.disc.knockSpeed = k.knockSpeed;
        discFrame();  // lands
        ASSERT_EQ(world.disc.phase, Disc::DShockwave);
        EXPECT_EQ(world.disc.hitBox.right, 0);  // the leap smash itself touches nothing
        discFrame();
        EXPECT_EQ(p.actionState == Action::KnockedDown, k.hit) << k.knockSpeed << " " << k.fighterX << " " << k.fighterZ;
        if (k.hit) {
            EXPECT_EQ(p.moveSpeed, 25.0f);
            EXPECT_EQ(p.heading, world.disc.x > p.x ? -10.0f : 10.0f);
            EXPECT_EQ(world.timers.hitStopFrames, 10);
            EXPECT_EQ(world.disc.timer, 5);
        }
    }
}

// The bounce rises for 50 frames and falls back in about as many; its landing
// keeps the disc's x speed and hands the grounded phase a timer of 1, so the
// landing signal comes one frame later.
TEST_F(SpecialDDiscTest, ShockwaveBounceComesDownGroundedAndSignalsTheNextFrame) {
    throwDisc(Disc::DLeapSmash, 480.0f, 280.0f, -9.0f, 0.0f, 0.0f, -10.0f);
    discFrame();  // the leap smash lands
    ASSERT_EQ(world.disc.phase, Disc::DShockwave);
    world.disc.vx = 0.5f;
    world.clearPools();  // only the bounce's own effects from here on
    world.referee.counter = 7;
    const int frames = framesIn(Disc::DShockwave);
    EXPECT_NEAR(frames, 101, 1);
    const DiscState& d = world.disc;
    EXPECT_EQ(d.phase, Disc::Grounded);
    EXPECT_EQ(d.z, 0.0f);
    EXPECT_EQ(d.timer, 1);
    EXPECT_EQ(d.vx, 0.5f);
    EXPECT_EQ(d.vy, 0.0f);
    EXPECT_FLOAT_EQ(d.vz, -0.2f);  // its gravity still taken in the landing frame
    EXPECT_EQ(d.knockX, 0.0f);
    EXPECT_EQ(d.knockZ, 10.0f);
    EXPECT_EQ(d.hitBox.right, 0);
    EXPECT_EQ(d.catchable, 0);
    EXPECT_EQ(world.referee.counter, 0);
    ASSERT_EQ(activeEffects(EffectImpactRing, 20, 29), 1);
    const EffectSlot& ring = world.effectPools.pool(EffectImpactRing)[20];
    EXPECT_EQ(ring.angle, 0.0f);
    EXPECT_EQ(ring.x, d.x);
    EXPECT_EQ(ring.z, 0.0f);
    discFrame();
    EXPECT_EQ(world.disc.z, 10.0f);  // the landing signal
}

TEST_F(SpecialDDiscTest, ShockwaveKnocksDownBothFightersStandingInItsHalf) {
    const float xs[] = {150.0f, 250.0f};
    for (int side = 0; side < 2; ++side) {
        PlayerRecord& p = world.players[side];
        p.x = xs[side];
        p.y = 280.0f;
        p.hitBox = {static_cast<int>(xs[side]) - 20, 260, static_cast<int>(xs[side]) + 20, 300};
    }
    throwDisc(Disc::DLeapSmash, 200.0f, 280.0f, -9.0f, 0.0f, 0.0f, -10.0f);
    world.disc.knockSpeed = 1.0f;  // thrown from the right: the left half is swept
    discFrame();
    discFrame();
    for (int side = 0; side < 2; ++side)
        EXPECT_EQ(world.players[side].actionState, Action::KnockedDown) << side;
    EXPECT_EQ(world.players[0].heading, -10.0f);  // pushed away from the disc
    EXPECT_EQ(world.players[1].heading, 10.0f);
    EXPECT_EQ(world.timers.hitStopFrames, 20);
    EXPECT_EQ(world.screenShake.amplitude, 50);
    EXPECT_EQ(world.screenShake.framesLeft, 20);
}
