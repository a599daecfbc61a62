// The staff roll: its timeline run from frame 0 to 9000, its list's life
// across resets, and its sprite's cells and fade.
#include <memory>

#include "screen_fixture.h"
#include "screens/staff_roll.h"
#include "world/match_world.h"

using namespace screen_test;

namespace {

// Returns the first item of that kind, or nullptr. The pointer is used before the list changes
// again, because growing the vector can move its items.
const StaffRollItem* findKind(const MatchWorld& world, StaffRollKind kind) {
    for (const StaffRollItem& item : world.staffRollItems)
        if (item.kind == kind) return &item;
    return nullptr;
}

}  // namespace

// Every frame first spawns, then updates, so a new item reads age 1 at the end of its frame. Items
// rise 0.5 a frame. Kind 0 starts at 480 and reaches 480 - 960 x 0.5 = 0 at age 960. It goes below
// 0 at 961 and is removed on the next update. Kind 56 starts at 560 and stops at 560 - 600 x 0.5 =
// 260.
TEST(StaffRollTest, TheTimelineRunFromFrame0To9000) {
    // An item's state after the update of a frame; age 0 means it is gone.
    struct Check {
        int32_t frame;
        StaffRollKind kind;
        int32_t age;
        float y;
    };
    // Frame 2 is the first one where kind 55 is present, and it holds y 240 until its 690th
    // update.
    const Check checks[] = {
        {2, 55, 1, 240},       {690, 55, 689, 240},   {691, 55, 690, 239.5f},  // the title card stands 689 updates
        {800, 0, 1, 479.5f},   {1759, 0, 960, 0},     {1760, 0, 961, -0.5f},   // 960 frames to the top edge,
        {1761, 0, 0, 0},                                                         // gone once past it
        {7680, 33, 1, 479.5f}, {8279, 33, 600, 180},  {8680, 33, 0, 0},
        {7681, 56, 1, 559.5f}, {8280, 56, 600, 260},  {8680, 56, 1000, 260},   // rests at 260
        {8681, 56, 0, 0},                                                        // gone at age 1001
        {8700, 34, 1, 240},    {9000, 34, 301, 240},                             // the end card stays
    };
    auto world = std::make_unique<MatchWorld>();
    int added = 0;
    for (int32_t frame = 0; frame <= 9000; ++frame) {
        const size_t before = world->staffRollItems.size();
        spawnStaffRollItems(world->staffRollItems, frame);
        const size_t grown = world->staffRollItems.size() - before;
        // No frame spawns more than one item, and each new item starts at x 320 with age 0.
        ASSERT_LE(grown, 1u) << frame;
        if (grown == 1) {
            const StaffRollItem& item = world->staffRollItems.back();
            EXPECT_EQ(item.x, 320.0f);
            EXPECT_EQ(item.age, 0);
            ++added;
        }
        updateStaffRoll(world->staffRollItems);
        for (const Check& c : checks) {
            if (c.frame != frame) continue;
            const StaffRollItem* item = findKind(*world, c.kind);
            if (c.age == 0) {
                EXPECT_EQ(item, nullptr) << "kind " << c.kind << " at frame " << frame;
                continue;
            }
            ASSERT_NE(item, nullptr) << "kind " << c.kind << " at frame " << frame;
            EXPECT_EQ(item->age, c.age) << "kind " << c.kind << " at frame " << frame;
            EXPECT_EQ(item->y, c.y) << "kind " << c.kind << " at frame " << frame;
        }
    }
    // Sixty-seven items appear in the run, and by frame 9000 every one except the end card is
    // gone.
    EXPECT_EQ(added, 67);
    ASSERT_EQ(world->staffRollItems.size(), 1u) << "only the end card is left";
    EXPECT_EQ(world->staffRollItems[0].kind, StaffRoll::EndCard);
}

// Neither reset clears the staff roll list, so the list outlives both.
TEST(StaffRollTest, NoResetClearsTheListAndARemovalSkipsNothing) {
    auto world = std::make_unique<MatchWorld>();
    // An item at -0.5 goes further below 0 on the next update and is removed, like kind 0 at age
    // 961.
    addStaffRollItem(world->staffRollItems, 7, 320, -0.5f);  // leaves on the next update
    addStaffRollItem(world->staffRollItems, 8, 100, 50);
    addStaffRollItem(world->staffRollItems, StaffRoll::EndCard, 320, 240);
    world->resetAll();
    world->resetMatch();
    ASSERT_EQ(world->staffRollItems.size(), 3u);
    updateStaffRoll(world->staffRollItems);
    ASSERT_EQ(world->staffRollItems.size(), 2u);
    // Unlike the scene-object tick, the entry that shifts into the removed slot is still updated
    // in the same pass: y goes from 50 to 49.5 and age to 1, and the end card also ages to 1.
    const StaffRollItem& moved = world->staffRollItems[0];
    EXPECT_EQ(moved.kind, 8);
    EXPECT_EQ(moved.x, 100.0f);
    EXPECT_EQ(moved.y, 49.5f);
    EXPECT_EQ(moved.age, 1);
    EXPECT_EQ(world->staffRollItems[1].age, 1);
}

// Kinds 0..28 lie in a column at texel 1100 and kinds 29..54 in a column at 1574, in rows 34
// texels apart. Kind 28 starts at 28 x 34 = 952 and kind 54 at (54 - 29) x 34 = 850. Kinds 55 and
// 56 have their own cells.
TEST_F(ScreenTest, StaffRollItemsAreCellsOfTheThirdSystemSheetAboutTheirCentre) {
    struct Case {
        int32_t kind;
        Rect source, quad;  // quad about (320, 240)
    };
    for (const Case& c : {Case{0, {1100, 0, 1574, 34}, {83, 224, 556, 257}},
                          Case{28, {1100, 952, 1574, 986}, {83, 224, 556, 257}},
                          Case{29, {1574, 0, 2048, 34}, {83, 224, 556, 257}},
                          Case{54, {1574, 850, 2048, 884}, {83, 224, 556, 257}},
                          Case{55, {321, 99, 824, 168}, {69, 206, 571, 274}},
                          Case{56, {321, 168, 557, 276}, {202, 186, 438, 293}}}) {
        const auto quads = record([&] { renderer.drawStaffRollItem(c.kind, 320, 240); });
        ASSERT_EQ(quads.size(), 1u) << c.kind;
        EXPECT_EQ(quads[0].state.texture, 63u) << c.kind;
        EXPECT_EQ(quads[0].state.dstBlend, platform::BlendFactor::InvSrcAlpha) << c.kind;
        expectRect(cellOf(quads[0]), c.source, "cell");
        expectRect(quadRect(quads[0]), c.quad, "quad");
    }
    // Negative kinds and kinds past 56 draw nothing.
    for (const int32_t kind : {-1, 57, 1000})
        EXPECT_TRUE(record([&] { renderer.drawStaffRollItem(kind, 320, 240); }).empty()) << kind;
}

// The brightness ramps over 120 pixels at each end: up from 480 to 360 and down from 120 to 0.
// Halfway through either ramp, at 420 or 60, every channel is 0x80. From 480 down and from 0 up,
// the quad is fully black and transparent.
TEST_F(ScreenTest, StaffRollItemsFadeInAtTheBottomAndOutAtTheTop) {
    struct Case {
        float y;
        uint32_t diffuse;  // every channel takes the fade
    };
    for (const Case c : {Case{560, 0}, Case{480, 0}, Case{420, 0x80808080}, Case{360, 0xFFFFFFFF},
                         Case{240, 0xFFFFFFFF}, Case{120, 0xFFFFFFFF}, Case{60, 0x80808080}, Case{0, 0},
                         Case{-10, 0}}) {
        const auto quads = record([&] { renderer.drawStaffRollItem(3, 320, c.y); });
        ASSERT_EQ(quads.size(), 1u) << c.y;
        EXPECT_EQ(quads[0].v[0].diffuse, c.diffuse) << c.y;
    }
}
