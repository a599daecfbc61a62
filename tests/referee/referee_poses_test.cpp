// The referee's picture by state and counter.
#include <gtest/gtest.h>

#include "stage/referee_poses.h"

// Each row gives a state, a counter, and the expected slot and top-left cell corner. For example,
// state 3 moves from (625,0) at counter 4 to (0,126) at 5. It holds (432,504) from 61 on, even at
// 500. State 9 shows (0,0) at both 6 and 57.
TEST(RefereePictureTest, CellsByStateAndCounter) {
    struct Case {
        int state, counter, slot, u, v;
    };
    const Case cases[] = {
        {0, 0, 50, 0, 0},        {1, 99, 50, 208, 0},     {2, 0, 50, 416, 0},
        {3, 4, 50, 625, 0},      {3, 5, 50, 0, 126},      {3, 9, 50, 216, 126},
        {3, 60, 50, 216, 504},   {3, 61, 50, 432, 504},   {3, 500, 50, 432, 504},
        {4, 0, 51, 0, 0},        {4, 5, 51, 216, 0},      {4, 60, 51, 432, 378},
        {4, 61, 51, 648, 378},   {5, 4, 50, 650, 504},    {5, 5, 50, 0, 630},
        {5, 70, 50, 208, 755},   {5, 71, 50, 416, 755},   {5, 76, 50, 624, 755},
        {6, 0, 51, 0, 504},      {6, 25, 51, 416, 629},   {6, 76, 51, 0, 754},
        {7, 170, 50, 208, 755},  {7, 175, 50, 416, 755},  {7, 176, 50, 624, 755},
        {8, 171, 51, 624, 629},  {9, 6, 52, 0, 0},        {9, 31, 52, 208, 252},
        {9, 57, 52, 0, 0},       {9, 63, 52, 208, 0},
    };
    for (const Case& c : cases) {
        RefereePicture p{};
        ASSERT_TRUE(refereePicture(c.state, c.counter, p));
        EXPECT_EQ(p.slot, c.slot) << c.state << "/" << c.counter;
        EXPECT_EQ(p.u, c.u) << c.state << "/" << c.counter;
        EXPECT_EQ(p.v, c.v) << c.state << "/" << c.counter;
    }
}

// The cells are 216x126 and the quad is 215x125, one pixel smaller each way. dx depends on the
// state: -106 for state 4 and -102 for state 6.
TEST(RefereePictureTest, QuadIsOnePixelSmallerThanItsCell) {
    RefereePicture p{};
    ASSERT_TRUE(refereePicture(4, 10, p));
    EXPECT_EQ(p.dx, -106.0f);
    EXPECT_EQ(p.w, 215.0f);
    EXPECT_EQ(p.h, 125.0f);
    EXPECT_EQ(p.cellW, 216);
    EXPECT_EQ(p.cellH, 126);
    ASSERT_TRUE(refereePicture(6, 10, p));
    EXPECT_EQ(p.dx, -102.0f);
    EXPECT_EQ(p.w + 1.0f, static_cast<float>(p.cellW));
}

// Only states 0 to 9 have pictures; -1 and 10 return false.
TEST(RefereePictureTest, StatesOutsideTheMachineDrawNothing) {
    RefereePicture p{};
    EXPECT_FALSE(refereePicture(-1, 0, p));
    EXPECT_FALSE(refereePicture(10, 0, p));
}

// The expected totals are 28 cells for slot 50, 25 for slot 51 and 7 for slot 52.
TEST(RefereePictureTest, SheetCellsCoverEveryPictureOnce) {
    EXPECT_EQ(refereeSheetCells(50).size(), 3u + 1u + 15u + 9u);
    EXPECT_EQ(refereeSheetCells(51).size(), 16u + 9u);
    EXPECT_EQ(refereeSheetCells(52).size(), 7u);
}
