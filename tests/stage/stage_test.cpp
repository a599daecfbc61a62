#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "disc/disc_phase.h"
#include "shell/game_random.h"
#include "world/match_world.h"

namespace {

struct StageTest : ::testing::Test {
    std::unique_ptr<MatchWorld> w = std::make_unique<MatchWorld>();

    void setUpCourt(StageType type) {
        w->resetAll();
        w->setStageType(type);
        w->setupStage(type);
        setGameRandomState(1);
    }
    // A disc in flight away from every marker and from the barrier.
    void discInFlight(float x, float y, float z = -10) {
        w->disc.phase = 1;
        w->disc.x = x;
        w->disc.y = y;
        w->disc.z = z;
        const int ix = static_cast<int>(x), iy = static_cast<int>(y);
        w->disc.hitBox = CollisionBox{ix - 18, iy - 18, ix + 18, iy + 18};
    }
    bool soundQueued(SoundId id) const {
        for (const SoundRequest& r : w->soundQueue)
            if (r.pending && r.soundId == id) return true;
        return false;
    }
};

TEST_F(StageTest, SetupPlacesEveryoneOnTheStartMarks) {
    setUpCourt(1);
    const CourtBounds& c = w->court;
    EXPECT_EQ(c.top, 130.0f);
    EXPECT_EQ(c.bottom, 410.0f);
    EXPECT_EQ(c.leftHalfMaxX, 300.0f);
    EXPECT_EQ(c.rightHalfMinX, 340.0f);
    EXPECT_EQ(c.barrier.left, 310);
    EXPECT_EQ(c.barrier.bottom, 410);
    EXPECT_EQ(w->referee.y, 500.0f);
    EXPECT_EQ(w->disc.y, 410.0f);
    EXPECT_EQ(w->players[0].x, 97.0f);
    EXPECT_EQ(w->players[1].x, 543.0f);
    EXPECT_EQ(w->players[1].y, 270.0f);
    EXPECT_EQ(w->players[0].z, -400.0f);
    EXPECT_EQ(w->players[0].actionState, 11);
    EXPECT_EQ(w->players[0].stateFrames, 13);
    ASSERT_EQ(w->fieldObjectCount(), 2);
    EXPECT_EQ(w->fieldObjectKind(0), 2);
    EXPECT_EQ(w->fieldObjectY(0), 200.0f);
    EXPECT_EQ(w->fieldObjectY(1), 340.0f);
    const CollisionBox lower = w->fieldObjectBox(1);
    EXPECT_EQ(lower.left, 305);
    EXPECT_EQ(lower.top, 335);
    EXPECT_EQ(lower.right, 335);
    EXPECT_EQ(lower.bottom, 345);

    setUpCourt(0);
    EXPECT_EQ(w->referee.y, 494.0f);
    EXPECT_EQ(w->players[0].y, 280.0f);
    EXPECT_EQ(w->fieldObjectCount(), 0);
}

// Field objects are built in one scratch record that outlives the world's
// resets: the posts must not inherit what an earlier object left in it.
TEST_F(StageTest, ThePostsStartStillWhateverTheLastObjectLeft) {
    FieldObject& leftover = w->fieldObjectScratch;
    leftover.phase = 3;
    leftover.counter = 40;
    leftover.vx = -2.5f;
    leftover.vy = 1.5f;
    leftover.vz = 4.0f;
    setUpCourt(1);
    ASSERT_EQ(w->fieldObjects.size(), 2u);
    for (const FieldObject& post : w->fieldObjects) {
        EXPECT_EQ(post.phase, 0);
        EXPECT_EQ(post.counter, 0);
        EXPECT_EQ(post.vx, 0.0f);
        EXPECT_EQ(post.vy, 0.0f);
        EXPECT_EQ(post.vz, 0.0f);
    }
}

TEST_F(StageTest, OtherStageTypesTouchNothing) {
    w->setupStage(2);
    EXPECT_EQ(w->court.top, 0.0f);
    EXPECT_EQ(w->players[0].actionState, 0);
    w->setStageType(2);
    const uint32_t before = gameRandomState();
    w->updateStage();
    EXPECT_EQ(w->stageFrames, 0);
    EXPECT_EQ(gameRandomState(), before);
}

TEST_F(StageTest, AGoalEndScoresThreeOrFiveByTheDiscsY) {
    struct Case {
        StageType stage;
        float x, y;
        Side scorer;
        int points;
    };
    const Case cases[] = {
        {0, 0, 280, kRightSide, 5},   {0, 0, 224, kRightSide, 3},   {0, 0, 224.5f, kRightSide, 5},
        {0, 0, 336, kRightSide, 3},   {0, 640, 150, kLeftSide, 3},  {0, 640, 300, kLeftSide, 5},
        {1, 0, 270, kRightSide, 3},   {1, 0, 220, kRightSide, 5},   {1, 640, 320, kLeftSide, 5},
        {1, 640, 221, kLeftSide, 3},
    };
    for (const Case& c : cases) {
        setUpCourt(c.stage);
        w->players[0].timingFactor = 2;
        discInFlight(c.x, c.y);
        w->updateStage();
        const bool left = c.scorer == kLeftSide;
        EXPECT_EQ(w->score.points[c.scorer], c.points) << "stage " << c.stage << " y " << c.y;
        EXPECT_EQ(w->score.points[1 - c.scorer], 0);
        EXPECT_EQ(w->disc.phase, left ? 4 : 5);
        EXPECT_EQ(w->disc.x, left ? 639.0f : 1.0f);
        EXPECT_EQ(w->disc.timer, 0);
        EXPECT_EQ(w->referee.state, left ? 6 : 5);
        EXPECT_EQ(w->camera.kick, left ? -80.0f : 80.0f);
        EXPECT_EQ(w->players[0].timingFactor, left ? 2.0f : 1.0f);
        EXPECT_TRUE(soundQueued(300));
        EXPECT_EQ(w->screenShake.amplitude, 15);
        const EffectSlot& popUp = w->systemEffects.pool(101)[0];
        EXPECT_EQ(popUp.z, c.points == 3 ? 0.0f : 2.0f);
        EXPECT_EQ(popUp.x, left ? 580.0f : 60.0f);
        // Moved off the marker: the next frame does not score again.
        w->updateStage();
        EXPECT_EQ(w->score.points[c.scorer], c.points);
    }
}

TEST_F(StageTest, ALandingGivesFourToTheSideWhoseHalfItMissed) {
    struct Case {
        float x;
        int left, right;
        DiscPhase phase;
    };
    const Case cases[] = {{100, 0, 4, 25}, {500, 4, 0, 24}, {320, 0, 0, 22}};
    for (const Case& c : cases) {
        setUpCourt(0);
        discInFlight(c.x, 250, 10);
        w->disc.phase = 22;
        w->disc.timer = 2;
        w->updateStage();
        EXPECT_EQ(w->disc.z, 0.0f);
        EXPECT_EQ(w->pointsLeft(), c.left) << c.x;
        EXPECT_EQ(w->pointsRight(), c.right) << c.x;
        EXPECT_EQ(w->disc.phase, c.phase);
        EXPECT_EQ(w->disc.timer, 2);
        EXPECT_EQ(w->disc.x, c.x);
        EXPECT_EQ(w->camera.kick, 0.0f);
    }
    // The landing in the left half sends its flashes into the left player's band.
    setUpCourt(0);
    discInFlight(100, 250, 10);
    w->updateStage();
    EXPECT_EQ(w->effectPools.pool(9)[0].active, 1);
    EXPECT_EQ(w->effectPools.pool(9)[40].active, 0);
}

// The first set's eight labels read what the court scores where they stand:
// a goal (or a landing) whose pop-up comes up at a label's place shows the
// label's picture, on either court.
TEST_F(StageTest, TheFirstSetsLabelsReadWhatTheCourtScoresThere) {
    constexpr int kLabels = 8;
    constexpr float kRightLabelX = 580, kLeftLabelX = 60;
    constexpr float kLandingPopUpAbove = 40;
    for (const StageType stage : {0, 1}) {
        setUpCourt(stage);
        for (int frame = 0; frame < 8; ++frame) w->updateMatchFlow();
        EffectSlot labels[kLabels];
        std::copy_n(w->systemEffects.pool(SystemPointValueLabel), kLabels, labels);
        for (const EffectSlot& label : labels) {
            SCOPED_TRACE(::testing::Message() << "stage " << stage << " label at (" << label.x << ", " << label.y
                                              << ") picture " << label.z);
            ASSERT_EQ(label.active, 1);
            setUpCourt(stage);
            if (label.x == kRightLabelX || label.x == kLeftLabelX) {
                // Parked at the goal end, level with the court: the pop-up shows at its y.
                discInFlight(label.x == kRightLabelX ? 640 : 0, label.y, 0);
            } else {
                discInFlight(label.x, label.y + kLandingPopUpAbove, 10);
                w->disc.phase = 22;
                w->disc.timer = 2;
            }
            w->updateStage();
            const EffectSlot& popUp = w->systemEffects.pool(SystemScorePopUp)[0];
            ASSERT_EQ(popUp.active, 1);
            EXPECT_EQ(popUp.x, label.x);
            EXPECT_EQ(popUp.y, label.y);
            EXPECT_EQ(popUp.z, label.z);
        }
    }
}

TEST_F(StageTest, TheBarrierKnocksOffOrdinaryDiscsWithSoundAndShakes) {
    setUpCourt(0);
    discInFlight(315, 250, -5);
    w->disc.knockX = 10;
    w->disc.knockY = -5;
    w->disc.knockZ = 10;
    w->updateStage();
    EXPECT_TRUE(soundQueued(301));
    EXPECT_EQ(w->disc.phase, 20);
    EXPECT_EQ(w->disc.z, -10.0f);
    EXPECT_FLOAT_EQ(w->disc.vx, 2.0f);
    EXPECT_FLOAT_EQ(w->disc.vy, -1.0f);
    EXPECT_FLOAT_EQ(w->disc.vz, 4.0f);
    EXPECT_EQ(w->screenShake.active, 1);
    EXPECT_EQ(w->screenShake.amplitude, 3);
    EXPECT_EQ(w->screenShake.framesLeft, 5);
    EXPECT_EQ(w->stageShakes[0].framesLeft, 10);
    EXPECT_EQ(w->effectPools.pool(12)[40].active, 1);
    EXPECT_EQ(w->effectPools.pool(14)[9].active, 1);

    // 131 and 132 hop over in their own direction and keep their phase.
    setUpCourt(0);
    discInFlight(325, 250, 0);
    w->disc.phase = 132;
    w->disc.vx = -3;
    w->disc.knockSpeed = 1;
    w->updateStage();
    EXPECT_EQ(w->disc.phase, 132);
    EXPECT_EQ(w->disc.vx, -7.0f);
    EXPECT_EQ(w->disc.vz, 12.0f);
    EXPECT_FLOAT_EQ(w->disc.knockSpeed, 0.8f);

    // 115 rebounds in place.
    setUpCourt(0);
    discInFlight(325, 250, 0);
    w->disc.phase = 115;
    w->disc.knockZ = 5;
    w->updateStage();
    EXPECT_EQ(w->disc.phase, 115);
    EXPECT_FLOAT_EQ(w->disc.vz, 2.0f);
}

// A lob carries no knock-back across the court: the barrier would knock it
// straight up and catch it again each time it comes down. It is pushed off
// toward the half it came from and lands there like any falling disc; the
// side whose half it fell in loses the point.
TEST_F(StageTest, ALobComingDownOnTheBarrierLandsWithinASecondOnItsOwnHalf) {
    constexpr int kSecond = 60;
    struct Case {
        float x, vx;  // the lob's start and speed across, toward the barrier
        float knockY;
        DiscPhase landed;
        Side scorer;
    };
    // Each lob meets the barrier 20 pixels from its start (the centre line is 320).
    const Case cases[] = {
        {296, 2, 0, Disc::LandedInLeftHalf, kRightSide},
        {344, -2, 0, Disc::LandedInRightHalf, kLeftSide},
        {300, 2, 0, Disc::LandedInLeftHalf, kRightSide},  // on the centre line: off to the left
        // Knocked along the barrier only, it would slide into a wall and hop there.
        {296, 2, 10, Disc::LandedInLeftHalf, kRightSide},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "from x " << c.x << ", knock-back along the barrier " << c.knockY);
        setUpCourt(0);
        discInFlight(c.x, 250, -30);
        DiscState& d = w->disc;
        d.phase = Disc::Lob;
        d.vx = c.vx;
        d.vz = 0;
        d.gravity = 0.5f;
        d.knockX = 0;
        d.knockY = c.knockY;
        d.knockZ = 15;
        int hitFrame = -1, landedFrame = -1;
        for (int frame = 0; frame < 10 * kSecond && landedFrame < 0; ++frame) {
            w->updateStage();
            if (hitFrame < 0 && d.phase == Disc::KnockedOff) hitFrame = frame;
            if (d.phase == c.landed) landedFrame = frame;
            w->updateDisc();
            w->moveDisc();
        }
        ASSERT_GE(hitFrame, 0) << "the lob never met the barrier";
        ASSERT_GE(landedFrame, 0) << "the disc never landed";
        EXPECT_LE(landedFrame - hitFrame, kSecond);
        EXPECT_EQ(w->score.points[c.scorer], 4);
        EXPECT_EQ(w->score.points[1 - c.scorer], 0);
    }
}

TEST_F(StageTest, FighterCSupersAreOnlySetBesideTheBarrier) {
    for (const DiscPhase phase : {111, 112, 113, 114, 116}) {
        setUpCourt(1);
        discInFlight(315, 250, 0);
        w->disc.phase = phase;
        w->updateStage();
        EXPECT_EQ(w->disc.x, 292.0f);
        EXPECT_EQ(w->disc.phase, phase);
        EXPECT_FALSE(soundQueued(301));
        EXPECT_EQ(w->screenShake.active, 0);
        EXPECT_EQ(w->dots[0].active, 0);
    }
    setUpCourt(0);
    discInFlight(321, 250, 0);
    w->disc.phase = 111;
    w->updateStage();
    EXPECT_EQ(w->disc.x, 348.0f);
}

TEST_F(StageTest, TheBarrierIgnoresADiscMoreThanNineHigh) {
    setUpCourt(0);
    discInFlight(320, 250, -9.5f);
    w->updateStage();
    EXPECT_EQ(w->disc.phase, 1);
    discInFlight(320, 250, 10);  // a landing disc on the centre line
    w->updateStage();
    EXPECT_EQ(w->disc.phase, 1);
    EXPECT_EQ(w->disc.z, 0.0f);
}

TEST_F(StageTest, StageShakesMoveForFramesLeftPlusOne) {
    setUpCourt(0);
    w->stageShakes[3].framesLeft = 0;
    w->stageShakes[1].framesLeft = -1;
    w->stageShakes[1].offset = 4;
    w->stageShakes[0].framesLeft = -1;
    w->stageShakes[2].framesLeft = -1;
    w->stageShakes[4].framesLeft = -1;
    w->updateStage();
    EXPECT_EQ(w->stageShakes[1].offset, 0.0f);
    EXPECT_EQ(w->stageShakes[3].framesLeft, -1);
    EXPECT_LT(std::abs(w->rightGoalShakeOffset()), 20.0f);
    EXPECT_EQ(w->stageFrames, 1);
    w->updateStage();
    EXPECT_EQ(w->rightGoalShakeOffset(), 0.0f);
}

TEST_F(StageTest, RandomDrawsComeInTheirDocumentedOrder) {
    // A stage shake draws its sign, then its amount.
    setUpCourt(0);
    for (StageShake& s : w->stageShakes) s.framesLeft = -1;
    w->stageShakes[4].framesLeft = 0;
    setGameRandomState(5);
    const int sign = gameRand();
    const int amount = gameRand() % 200;
    setGameRandomState(5);
    w->updateStage();
    EXPECT_FLOAT_EQ(w->leftGoalShakeOffset(), static_cast<float>(sign % 2 == 0 ? amount * 0.1 : -amount * 0.1));

    // A right-end goal draws the disc's new speed, then each dot's angle,
    // vertical speed and speed.
    setUpCourt(0);
    for (StageShake& s : w->stageShakes) s.framesLeft = -1;
    discInFlight(640, 280);
    setGameRandomState(9);
    const int vx = gameRand() % 3 + 1;
    const int angle = gameRand() % 120 + 120;
    const int vz = -(gameRand() % 6 + 8);
    const int speed = gameRand() % 30;
    setGameRandomState(9);
    w->updateStage();
    EXPECT_EQ(w->disc.vx, static_cast<float>(vx));
    EXPECT_EQ(w->dots[0].angle, static_cast<float>(angle));
    EXPECT_EQ(w->dots[0].vz, static_cast<float>(vz));
    EXPECT_EQ(w->dots[0].speed, static_cast<float>(speed));

    // Barrier sparks: angle, then vertical speed, then speed.
    setUpCourt(0);
    for (StageShake& s : w->stageShakes) s.framesLeft = -1;
    discInFlight(315, 250, 0);
    setGameRandomState(3);
    const int sparkAngle = gameRand() % 360;
    const int sparkVz = -(gameRand() % 5 + 5);
    const int sparkSpeed = gameRand() % 10;
    setGameRandomState(3);
    w->updateStage();
    EXPECT_EQ(w->dots[0].angle, static_cast<float>(sparkAngle));
    EXPECT_EQ(w->dots[0].vz, static_cast<float>(sparkVz));
    EXPECT_EQ(w->dots[0].speed, static_cast<float>(sparkSpeed));
}

TEST_F(StageTest, DerivedLimitsFollowTheCentreLine) {
    setUpCourt(0);
    w->court.centreX = 330.7f;
    w->updateStage();
    EXPECT_FLOAT_EQ(w->court.leftHalfMaxX, 310.7f);
    EXPECT_EQ(w->court.barrier.left, 320);
    EXPECT_EQ(w->court.barrier.right, 340);
    EXPECT_FLOAT_EQ(w->referee.x, 330.7f);
}

}  // namespace
