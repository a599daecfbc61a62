// The logo, title, pause, loading, continue and ending screens on the
// recorded quad stream.
#include "screen_fixture.h"
#include "screens/menu_screens.h"

using namespace screen_test;
using platform::BlendFactor;

// The logo stays at 255 through counter 160, then fades over 40 frames to 0 at 200, rounded: 255 x
// 39 / 40 = 248.6 gives 249. The glow falls from 255 to 0 over the first 80 frames, and 255 x 1 /
// 80 gives 3 at 79.
TEST_F(ScreenTest, LogoFadesOutAfterFrame160AndItsGlowOverTheFirst80) {
    struct Case {
        int counter;
        uint8_t logoAlpha, glowAlpha;
    };
    for (const Case c : {Case{0, 255, 255}, Case{79, 255, 3}, Case{80, 255, 0}, Case{160, 255, 0},
                         Case{161, 249, 0}, Case{199, 6, 0}, Case{200, 0, 0}, Case{239, 0, 0}}) {
        const auto quads = record([&] { composeLogoScreen(renderer, {c.counter}); });
        ASSERT_EQ(quads.size(), 2u);
        EXPECT_EQ(alphaOf(quads[0].v[0].diffuse), c.logoAlpha) << c.counter;
        EXPECT_EQ(alphaOf(quads[1].v[0].diffuse), c.glowAlpha) << c.counter;
    }
    const auto quads = record([&] { composeLogoScreen(renderer, {0}); });
    // The glow covers the full width, from 17 to 463, and its destination factor of One adds it
    // onto the logo.
    expectRect(quadRect(quads[1]), {0, 17, 640, 463}, "glow stretched over the screen");
    EXPECT_EQ(quads[1].state.dstBlend, BlendFactor::One);
}

TEST_F(ScreenTest, TitleHighlightsFlickerByTheParityOfOneDrawEach) {
    for (const int parity : {0, 1}) {
        // Choosing the seed fixes the parity of the next draw. An even draw leaves the highlight
        // at 255 and an odd one dims it to 153.
        setGameRandomState(stateWithNextParity(parity));
        const auto quads = record([&] { composeTitleScreen(renderer, {1, false, 0}); });
        ASSERT_EQ(quads.size(), 2u);
        EXPECT_EQ(alphaOf(quads[1].v[0].diffuse), parity == 0 ? 255 : 153);
        expectRect(quadRect(quads[1]), {158, 386, 481, 411}, "two-player item");
    }
    // With the difficulty sub-menu both highlights flicker: two draws.
    int draws = 0;
    std::vector<RecordedQuad> quads;
    // drawsOf wraps record so that the quads and the generator's advance come from the same call.
    draws = drawsOf([&] { quads = record([&] { composeTitleScreen(renderer, {0, true, 2}); }); });
    EXPECT_EQ(draws, 2);
    ASSERT_EQ(quads.size(), 4u);
    expectRect(quadRect(quads[2]), {156, 346, 484, 431}, "difficulty panel");
    expectRect(quadRect(quads[3]), {161, 410, 476, 433}, "third difficulty");
    // Without the sub-menu, the title screen draws one value.
    EXPECT_EQ(drawsOf([&] { composeTitleScreen(renderer, {0, false, 0}); }), 1);
}

TEST_F(ScreenTest, MenuHighlightPicksRowAndCellAndFlickersTo80Percent) {
    struct Case {
        int cursor;
        float top, cellLeft;
    };
    // Rows 0, 1 and 2 sit at 143, 206 and 271 with cells 244 texels apart. The out-of-range
    // cursors -1 and 7 both fall back to the third row.
    for (const Case c : {Case{0, 143, 668}, Case{1, 206, 912}, Case{2, 271, 1156}, Case{-1, 271, 1156},
                         Case{7, 271, 1156}}) {
        setGameRandomState(stateWithNextParity(1));
        const auto quads = record([&] { composePauseScreen(renderer, {true, c.cursor}); });
        ASSERT_EQ(quads.size(), 3u);
        EXPECT_EQ(alphaOf(quads[0].v[0].diffuse), 204) << "pause picture at 0.8";
        EXPECT_EQ(quads[2].state.texture, 60);
        expectRect(quadRect(quads[2]), {73, c.top, 559, c.top + 54}, "row");
        EXPECT_NEAR(cellOf(quads[2]).left, c.cellLeft, 1e-2) << c.cursor;
        EXPECT_EQ(alphaOf(quads[2].v[0].diffuse), 204) << "odd draw";
    }
    // A pause view with its first field false draws nothing at all.
    EXPECT_TRUE(record([&] { composePauseScreen(renderer, {false, 0}); }).empty());

    // The continue menu draws the same highlight over the opaque picture.
    const auto quads = record([&] { composeContinueScreen(renderer, {2}); });
    // The continue screen draws its picture at full alpha and then a highlight for cursor 2 on the
    // third row, at 271.
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(alphaOf(quads[0].v[0].diffuse), 255);
    EXPECT_EQ(quadRect(quads[1]).top, 271.0f);
}

// The curtains stay closed through counter 120, with each half fully covering the other. From 121
// each inner edge moves 20 pixels a frame: 639 - 20 x (counter - 120). That is 619 at 121 and -1
// at 152. Both halves are still drawn at 300, far off screen, and dropped from 301.
TEST_F(ScreenTest, EndingCurtainsStayClosed120FramesThenOpenFromTheMiddle) {
    struct Case {
        int counter;
        size_t quads;
        float leftRight, rightLeft;  // inner edges of the two halves
    };
    for (const Case c : {Case{0, 3, 639, 0}, Case{120, 3, 639, 0}, Case{121, 3, 619, 20},
                         Case{152, 3, -1, 640}, Case{300, 3, -2961, 3600}, Case{301, 1, 0, 0}}) {
        const auto quads = record([&] { composeEndingScreen(renderer, {c.counter}); });
        ASSERT_EQ(quads.size(), c.quads) << c.counter;
        expectRect(quadRect(quads[0]), {0, 0, 641, 480}, "ending picture");
        if (c.quads == 1) continue;
        EXPECT_EQ(quadRect(quads[1]).right, c.leftRight) << c.counter;
        EXPECT_EQ(quadRect(quads[2]).left, c.rightLeft) << c.counter;
        EXPECT_EQ(quads[1].state.dstBlend, BlendFactor::InvSrcColor);
        // The left half's u falls from its first corner to its second, which mirrors it.
        EXPECT_GT(quads[1].v[0].u, quads[1].v[1].u) << "left half mirrored";
    }
    const auto loading = record([&] { composeLoadingScreen(renderer); });
    ASSERT_EQ(loading.size(), 1u);
    // The loading screen draws one banner quad.
    expectRect(quadRect(loading[0]), {330, 435, 623, 473}, "loading banner");
}
