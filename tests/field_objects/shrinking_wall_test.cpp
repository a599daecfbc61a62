// The shrinking wall: its box at creation, what it does to fighters and to a
// lying disc, the right side's flag, its life, and the erase that makes the
// next object wait.
#include "field_object_fixture.h"

namespace {

class ShrinkingWallTest : public FieldObjectTest {
protected:
    // A wall in the first court's right half, as a landing disc leaves it.
    FieldObject& createRightWall() {
        world.disc.x = 500;
        world.createShrinkingWall();
        return object(world.fieldObjectCount() - 1);
    }
};

TEST_F(ShrinkingWallTest, TheCreatorCentresTheBoxInTheDiscsHalf) {
    const FieldObject& wall = createRightWall();
    EXPECT_EQ(wall.kind, FieldObjects::ShrinkingWall);
    EXPECT_EQ(wall.x, 471.5f);
    EXPECT_EQ(wall.y, 280.0f);
    // Double products with the float 0.3: top 195, where single precision gives 196.
    EXPECT_EQ(wall.box.left, 380);
    EXPECT_EQ(wall.box.top, 195);
    EXPECT_EQ(wall.box.right, 562);
    EXPECT_EQ(wall.box.bottom, 364);
    EXPECT_EQ(world.fieldObjectScratch.box.top, 195);

    world.disc.x = 320;  // on the centre line: the left half
    world.createShrinkingWall();
    const FieldObject& left = object(1);
    EXPECT_EQ(left.x, 168.5f);
    EXPECT_EQ(left.box.left, 77);
    EXPECT_EQ(left.box.right, 259);  // as wide as the right half's wall

    // The same frame's tick already shrinks it by one on every side.
    fieldFrames(1);
    EXPECT_EQ(object(0).box.left, 381);
    EXPECT_EQ(object(0).box.top, 196);
    EXPECT_EQ(object(0).box.right, 561);
    EXPECT_EQ(object(0).box.bottom, 363);
    EXPECT_EQ(object(0).counter, 1);
}

TEST_F(ShrinkingWallTest, AFighterInsideLeavesByTheFaceThatFacesIt) {
    struct Case {
        const char* where;
        float x, y;
        float outX, outY;
    };
    const Case cases[] = {
        {"on the left edge", 380, 280, 380, 280},
        {"a pixel inside the left edge", 381, 280, 380, 280},
        {"at the centre", 471.5f, 280, 562, 280},
        {"below the centre", 471.5f, 350, 471.5f, 364},
        {"above the centre", 471.5f, 200, 471.5f, 195},
        {"outside", 600, 280, 600, 280},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        world.fieldObjects.clear();
        createRightWall();
        placeFighter(kRightSide, c.x, c.y);
        fieldFrames(1);
        EXPECT_EQ(world.players[kRightSide].x, c.outX);
        EXPECT_EQ(world.players[kRightSide].y, c.outY);
    }
}

TEST_F(ShrinkingWallTest, ALyingDiscIsThrownUpJustOutsideOneSide) {
    // From one start of the random numbers after another, until each of the
    // four sides has been drawn.
    bool sideSeen[4] = {};
    for (uint32_t seed = 1; seed <= 100 && !(sideSeen[0] && sideSeen[1] && sideSeen[2] && sideSeen[3]); ++seed) {
        SCOPED_TRACE(seed);
        SetUp();
        setGameRandomState(seed);
        createRightWall();
        placeDisc(Disc::Grounded, 470, 280, 0, 1, 1);
        // After the ten dots (three draws each): the side, the place along it,
        // then the distance from it.
        const uint32_t start = gameRandomState();
        for (int i = 0; i < 30; ++i) gameRand();
        const int side = gameRand() % 4;
        const int along = gameRand() % (side < 2 ? 182 : 169);
        const int out = gameRand() % 20;
        setGameRandomState(start);
        sideSeen[side] = true;

        fieldFrames(1);
        const DiscState& d = world.disc;
        EXPECT_EQ(d.phase, Disc::KnockedOff);
        EXPECT_EQ(d.z, -150.0f);
        EXPECT_EQ(d.vx, 0.0f);
        EXPECT_EQ(d.vy, 0.0f);
        EXPECT_EQ(d.vz, 5.0f);
        EXPECT_FLOAT_EQ(d.gravity, 0.7f);
        const float expectX[4] = {380.0f + along, 380.0f + along, 380.0f - out, 562.0f + out};
        const float expectY[4] = {195.0f - out, 364.0f + out, 195.0f + along, 195.0f + along};
        EXPECT_EQ(d.x, expectX[side]);
        EXPECT_EQ(d.y, expectY[side]);
        EXPECT_EQ(world.effectPools.pool(EffectFlickerBeam)[0].active, 1);
    }
    for (int side = 0; side < 4; ++side) EXPECT_TRUE(sideSeen[side]) << side;

    // A disc flying through is not touched.
    placeDisc(Disc::Straight, 470, 280, -10, 4, 0);
    fieldFrames(1);
    EXPECT_EQ(world.disc.phase, Disc::Straight);
    EXPECT_EQ(world.disc.z, -10.0f);
}

TEST_F(ShrinkingWallTest, LivesThousandFramesAndClearsTheRightSidesFlagAtItsEnd) {
    uint8_t& flag = world.players[kRightSide].flags[6];
    createRightWall();
    fieldFrames(1);
    EXPECT_EQ(flag, 1);
    int frames = 1;
    while (world.fieldObjectCount() > 0 && frames < 2000) {
        fieldFrames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 1001);
    EXPECT_EQ(flag, 0);

    // A wall in the left half never sets the flag but still clears it.
    world.disc.x = 100;
    world.createShrinkingWall();
    flag = 1;
    object(0).box.right = object(0).box.left + 102;
    fieldFrames(1);
    EXPECT_EQ(world.fieldObjectCount(), 0);
    EXPECT_EQ(flag, 0);
}

TEST_F(ShrinkingWallTest, TheObjectBehindAnErasedOneWaitsAFrame) {
    FieldObject& wall = createRightWall();
    wall.box.right = wall.box.left + 102;  // gone after this frame's shrink
    add(FieldObject{.kind = FieldObjects::SinkingMark, .z = -40, .box = {}});
    fieldFrames(1);
    ASSERT_EQ(world.fieldObjectCount(), 1);
    EXPECT_EQ(object(0).kind, FieldObjects::SinkingMark);
    EXPECT_EQ(object(0).counter, 0);
    EXPECT_EQ(object(0).z, -40.0f);
    fieldFrames(1);
    EXPECT_EQ(object(0).counter, 1);
    EXPECT_EQ(object(0).z, -38.0f);
}

// A court that was never laid out gives a wall without width or height:
// its dots must not take a remainder by zero.
TEST_F(ShrinkingWallTest, AWallOnAnEmptyCourtVanishesWithoutACrash) {
    world.court = CourtBounds{};
    world.createShrinkingWall();
    EXPECT_EQ(object(0).box.right - object(0).box.left, 0);
    fieldFrames(1);
    EXPECT_EQ(world.fieldObjectCount(), 0);
    EXPECT_EQ(activeDots(), 10);
}

TEST_F(FieldObjectTest, AKindOutsideTheTableDoesNothing) {
    for (const FieldObjectKind kind : {-1, 8}) {
        world.fieldObjects.clear();
        add(FieldObject{.kind = kind, .counter = 5, .z = -40, .box = {}});
        const uint32_t before = gameRandomState();
        fieldFrames(1);
        EXPECT_EQ(object(0).counter, 5);
        EXPECT_EQ(object(0).z, -40.0f);
        EXPECT_EQ(gameRandomState(), before);
    }
}

// A falling-wall throw landing in the first court's right half, run by the
// world's frame: the disc logic makes the wall, and the field-object loop of
// the same frame already shrinks it once.
TEST_F(ShrinkingWallTest, AFallingWallThrowLandingRaisesTheWallInItsHalf) {
    world.resetAll();
    world.setupStage(0);
    world.timers.discDelayFrames = -1;
    placeDisc(Disc::WFallingWall, 480, 280, -30, 5, 2);
    world.disc.vz = -10;
    world.disc.gravity = 0.5f;
    world.disc.hitBox = CollisionBox{};

    int frames = 0;
    while (world.fieldObjectCount() == 0 && frames < 20) {
        world.update(false);
        ++frames;
    }
    ASSERT_EQ(world.fieldObjectCount(), 1) << "the throw never landed";
    EXPECT_EQ(world.disc.phase, Disc::KnockedOffHard);
    const CollisionBox made = world.fieldObjectScratch.box;
    EXPECT_EQ(made.left, 380);
    EXPECT_EQ(made.top, 195);
    EXPECT_EQ(made.right, 562);
    EXPECT_EQ(made.bottom, 364);
    const CollisionBox now = world.fieldObjectBox(0);
    EXPECT_EQ(now.left, 381);
    EXPECT_EQ(now.top, 196);
    EXPECT_EQ(now.right, 561);
    EXPECT_EQ(now.bottom, 363);
    EXPECT_EQ(world.fieldObjectCounter(0), 1);
    EXPECT_EQ(world.players[kRightSide].flags[6], 1);
}

}  // namespace
