// The menu sheet's wrap-around column: the difficulty rows and panel start at
// the sheet's left edge, and their first screen column samples a hair either
// side of it; with wrapping addressing a hair below lands in the sheet's last
// column, so that column must add nothing (a stray blue line did).
#include "render_fixture.h"

using namespace render_test;

TEST(MenuArt, TheColumnTheDifficultyRowsWrapIntoIsClear) {
    const platform::Image sheet = shippedPackImage("vorn_data/SYSTEM_01.ghp");
    ASSERT_EQ(sheet.width, 2048);
    constexpr int kFirstRow = 559, kPanelBottom = 717;  // the three rows and the panel below them
    int lit = 0;
    for (int y = kFirstRow; y < kPanelBottom; ++y) {
        const uint8_t* p = pixelAt(sheet, sheet.width - 1, y);
        if (p[3] != 0 && (p[0] | p[1] | p[2]) != 0) ++lit;
    }
    EXPECT_EQ(lit, 0);
}
