// The court post: how it turns, knocks or lets pass the disc, its
// cool-down, and a disc meeting a post in a second-court bout.
#include <cmath>
#include <vector>

#include "field_object_fixture.h"

namespace {

constexpr FieldObject kPost{.kind = FieldObjects::CourtPost, .counter = 1, .x = 320, .y = 200,
                            .box = CollisionBox{305, 195, 335, 205}};

class CourtPostTest : public FieldObjectTest {
protected:
    // A disc whose hit box lies on the post's, at (x, y) and height z.
    void discOnPost(float x, float y, float z, float vx, float vy) {
        placeDisc(Disc::Straight, x, y, z, vx, vy);
        world.disc.hitBox = kPost.box;
    }
};

TEST_F(CourtPostTest, AHeadOnDiscIsKnockedOnAtAFifthOfItsSpeed) {
    add(kPost);
    discOnPost(290, 200, -10, 10, 0);
    world.disc.knockX = 8;
    world.disc.knockZ = 5;
    world.disc.heading = 33;
    fieldFrames(1);

    const DiscState& d = world.disc;
    EXPECT_EQ(d.phase, Disc::KnockedOffHard);
    EXPECT_NEAR(d.vx, 2.0f, 1e-4f);  // A 0, B 270, D 270, H 540: still to the right
    EXPECT_NEAR(d.vy, 0.0f, 1e-2f);
    EXPECT_FLOAT_EQ(d.vz, 0.4f * 5);
    EXPECT_NEAR(d.knockX, 8.0f, 1e-3f);
    EXPECT_EQ(d.heading, 33.0f);  // a knocked disc keeps its heading
    EXPECT_EQ(d.z, -10.0f);
    EXPECT_EQ(pendingSounds(Sound::DiscWall), 1);
    EXPECT_EQ(pendingSounds(Sound::SpecialStrike), 1);
    EXPECT_EQ(world.timers.hitStopFrames, 2);
    EXPECT_EQ(object(0).counter, -9);
    EXPECT_EQ(activeDots(), 10);
}

// A disc falling straight down beside the post has no speed to knock on at a
// fifth: knocked up with none it would fall back onto the post for good. It
// is pushed off away from the post and lands beside it within a second.
TEST_F(CourtPostTest, AStillDiscKnockedOffThePostLandsBesideIt) {
    constexpr int kSecond = 60;
    add(kPost);
    // Where a second-court match left it, after a deflect.
    placeDisc(Disc::KnockedOffHard, 304.56f, 207.87f, -25, 0, 0);
    DiscState& d = world.disc;
    d.vz = -2;
    d.gravity = 0.28f;
    d.knockX = 7;
    d.knockY = 9.7f;
    d.knockZ = 16;
    fieldFrames(1);
    ASSERT_EQ(d.phase, Disc::KnockedOffHard);
    EXPECT_FLOAT_EQ(d.vz, 0.4f * 16);
    EXPECT_LT(d.vx, 0.0f);  // off the post's left face, the way the disc lies from it
    EXPECT_GT(d.vy, 0.0f);
    EXPECT_NEAR(std::hypot(d.vx, d.vy), 1.0f, 1e-4f);
    int frame = 0;
    for (; frame < kSecond && d.phase != Disc::Grounded; ++frame) {
        world.updateDisc();
        world.moveDisc();
        fieldFrames(1);
    }
    EXPECT_EQ(d.phase, Disc::Grounded) << "still in the air after " << frame << " frames";
    EXPECT_FALSE(boxesOverlap(kPost.box, 0, d.hitBox, d.z, 30)) << "landed on the post at " << d.x << ", " << d.y;
}

TEST_F(CourtPostTest, ADiscAlreadyLeavingTheFaceKeepsItsCourse) {
    add(kPost);
    discOnPost(295, 200, -20, -5, 1);  // left of the post, moving away (D < 180)
    world.disc.knockX = -3;
    world.disc.knockY = 4;
    const float a = world.computeAngle(0, 0, -5, 1);
    fieldFrames(1);

    const DiscState& d = world.disc;
    EXPECT_EQ(d.phase, Disc::Straight);
    EXPECT_EQ(d.heading, a);
    EXPECT_NEAR(d.vx, -5.0f, 1e-3f);
    EXPECT_NEAR(d.vy, 1.0f, 1e-3f);
    // The knock-back is turned to the course: length 5 along (-5, 1).
    EXPECT_NEAR(d.knockX, 5 * std::cos(a * world.degreeFactor), 1e-4f);
    EXPECT_NEAR(d.knockY, 5 * std::sin(a * world.degreeFactor), 1e-4f);
    EXPECT_EQ(d.z, -10.0f);
    EXPECT_EQ(pendingSounds(Sound::DiscWall), 1);
    EXPECT_EQ(pendingSounds(Sound::SpecialStrike), 0);
    EXPECT_EQ(world.timers.hitStopFrames, 2);
}

// A disc position at exactly `degrees` from the post as the world measures
// angles: a point on that ray, nudged a float step at a time.
bool pointAtExactAngle(MatchWorld& w, float degrees, float& x, float& y) {
    // The world's angles come from atan2 in -180..180 of its own degrees.
    const double signedDegrees = degrees > 180 ? static_cast<double>(degrees) - 360 : static_cast<double>(degrees);
    const double rad = signedDegrees * static_cast<double>(w.degreeFactor);
    for (double r = 40; r < 140; r += 1) {
        x = kPost.x + static_cast<float>(r * std::cos(rad));
        const float y0 = kPost.y + static_cast<float>(r * std::sin(rad));
        for (const float toward : {1000.0f, -1000.0f}) {
            y = y0;
            for (int step = 0; step < 200; ++step, y = std::nextafter(y, toward))
                if (w.computeAngle(kPost.x, kPost.y, x, y) == degrees) return true;
        }
    }
    return false;
}

TEST_F(CourtPostTest, TheBoundsOfTheHorizontalFacesAreIncluded) {
    struct Case {
        float c;        // angle from the post to the disc
        float vx, vy;   // the disc's course
        bool mirrored;  // heading 360 - A (a horizontal face) or kept (a side face left behind)
    };
    const Case cases[] = {
        {30, 3, 4, true}, {150, 3, 4, true}, {210, 3, 4, true}, {330, 3, 4, true},
        {29.5f, 3, 4, false},  // just outside: a side face the disc is leaving
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.c);
        world.fieldObjects.clear();
        add(kPost);
        float x = 0, y = 0;
        ASSERT_TRUE(pointAtExactAngle(world, c.c, x, y));
        discOnPost(x, y, -10, c.vx, c.vy);
        const float a = world.computeAngle(x, y, x + c.vx, y + c.vy);
        fieldFrames(1);
        EXPECT_EQ(world.disc.heading, c.mirrored ? 360 - a : a);
        EXPECT_EQ(world.disc.phase, Disc::Straight);
    }
    // Travelling within a degree of horizontal, the face's own angle decides.
    world.fieldObjects.clear();
    add(kPost);
    float x = 0, y = 0;
    ASSERT_TRUE(pointAtExactAngle(world, 30, x, y));
    discOnPost(x, y, -10, 5, 0);
    fieldFrames(1);
    EXPECT_EQ(world.disc.heading, 150.0f);
}

TEST_F(CourtPostTest, ActsFirstInItsSecondFrameThenIgnoresTheDiscForTen) {
    FieldObject fresh = kPost;
    fresh.counter = 0;
    add(fresh);
    std::vector<int> deflections;
    for (int frame = 1; frame <= 24; ++frame) {
        discOnPost(290, 200, -10, 10, 0);
        world.timers.hitStopFrames = 0;
        fieldFrames(1);
        if (world.timers.hitStopFrames == 2) deflections.push_back(frame);
    }
    EXPECT_EQ(deflections, (std::vector<int>{2, 13, 24}));
}

TEST_F(CourtPostTest, ADiscMoreThanThirtyAbovePassesOver) {
    for (const float z : {-30.0f, -31.0f}) {
        SCOPED_TRACE(z);
        world.fieldObjects.clear();
        add(kPost);
        world.timers.hitStopFrames = 0;
        discOnPost(290, 200, z, 10, 0);
        fieldFrames(1);
        EXPECT_EQ(world.disc.phase, z >= -30 ? Disc::KnockedOffHard : Disc::Straight);
        EXPECT_EQ(world.timers.hitStopFrames, z >= -30 ? 2 : 0);
    }
}

// The second court's own posts, set up by the stage and run by the world's
// frame: a disc thrown at the upper post is knocked on by it.
TEST_F(FieldObjectTest, ADiscMeetsAPostOfTheSecondCourt) {
    world.resetAll();
    world.setStageType(1);
    world.setupStage(1);
    world.timers.discDelayFrames = -1;
    placeDisc(Disc::Straight, 200, 200, -10, 8, 0);
    world.disc.knockX = 6;
    world.disc.knockZ = 5;

    int metAt = -1;
    for (int frame = 0; frame < 40 && metAt < 0; ++frame) {
        world.update(false);
        if (world.disc.phase == Disc::KnockedOffHard) metAt = frame;
    }
    ASSERT_GE(metAt, 0) << "the disc never met the post";
    EXPECT_EQ(world.fieldObjectCount(), 2);
    EXPECT_EQ(world.fieldObjectCounter(0), -9);
    EXPECT_EQ(world.fieldObjectCounter(1), metAt + 1);
    EXPECT_LT(world.disc.x, 320.0f);
    EXPECT_NEAR(world.disc.vx, 1.6f, 1e-3f);
    EXPECT_EQ(world.timers.hitStopFrames, 2);
}

}  // namespace
