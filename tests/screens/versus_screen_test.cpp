// The stage list, the pre-match screen and the VS screen on the recorded
// quad stream and on the shared generator.
#include "screen_fixture.h"
#include "screens/menu_screens.h"

using namespace screen_test;
using platform::BlendFactor;

namespace {

constexpr float kCardA = 641, kCardB = 1205, kCardC = 1487;  // the cards' left texels

}  // namespace

TEST_F(ScreenTest, StageListShowsTheRingOfCardsAroundTheCursor) {
    struct Case {
        int stage;
        float above, below, current;
    };
    for (const Case c : {Case{0, kCardC, kCardB, kCardA}, Case{1, kCardA, kCardC, kCardB},
                         Case{2, kCardB, kCardA, kCardC}}) {
        SelectView view{true, 40, 40, 40, true, false, false, 1, 3, c.stage, {}};
        const auto quads = record([&] { composeSelectScreen(renderer, view); });
        ASSERT_GE(quads.size(), 6u);
        const RecordedQuad* list = &quads[quads.size() - 6];  // title, above, below, current, preview, glow
        EXPECT_NEAR(cellOf(list[1]).left, c.above, 1e-2) << c.stage;
        EXPECT_NEAR(cellOf(list[2]).left, c.below, 1e-2) << c.stage;
        EXPECT_NEAR(cellOf(list[3]).left, c.current, 1e-2) << c.stage;
        expectRect(quadRect(list[1]), {250, 156, 390, 243}, "small card above");
        EXPECT_EQ(list[1].v[0].diffuse, 0x99FFFFFFu) << "0.6";
        EXPECT_EQ(list[1].state.dstBlend, BlendFactor::Zero) << "over black";
        expectRect(quadRect(list[3]), {229, 192.8f, 411, 305.9f}, "large card", 1e-4f);
        EXPECT_EQ(list[3].state.dstBlend, BlendFactor::InvSrcAlpha);
    }
}

TEST_F(ScreenTest, StageGlowGrowsAndBrightensOver21Frames) {
    struct Case {
        int counter;
        float width, height;
        uint8_t alpha;
    };
    for (const Case c : {Case{0, 48, 176, 0}, Case{20, 67.2f, 246.4f, 255}, Case{21, 48, 176, 0},
                         Case{31, 57.6f, 211.2f, 128}}) {
        const auto quads = record([&] { renderer.drawStageChoiceGlow(c.counter); });
        const Rect r = quadRect(quads[0]);
        EXPECT_NEAR(r.right - r.left, c.width, 1e-3) << c.counter;
        EXPECT_NEAR(r.bottom - r.top, c.height, 1e-3) << c.counter;
        EXPECT_NEAR((r.left + r.right) / 2, 320, 1e-3);
        EXPECT_EQ(alphaOf(quads[0].v[0].diffuse), c.alpha) << c.counter;
    }
}

TEST_F(ScreenTest, PreMatchPanelSpinsShakesThenRests) {
    const PreMatchView view{0, 1, 2, {}};
    const auto panelAt = [&](int counter) {
        PreMatchView v = view;
        v.counter = counter;
        const auto quads = record([&] { composePreMatchScreen(renderer, v); });
        return quads[quads.size() - 2];  // the panel, then the banner
    };
    const RecordedQuad turned = panelAt(19);
    EXPECT_NEAR(topEdgeAngle(turned), 36, 1e-3);
    EXPECT_NEAR(topEdgeLength(turned), 561 + 36, 1e-3);
    EXPECT_NEAR(cellOf(turned).top, 309 + 2 * 39, 1e-2) << "row of two opponents beaten";
    for (const int counter : {28, 159}) {
        const RecordedQuad resting = panelAt(counter);
        expectRect(quadRect(resting), {40, 145, 601, 183}, "resting panel");
    }
    // Two draws a frame while it shakes, none before or after.
    struct Case {
        int counter, draws;
    };
    for (const Case c : {Case{19, 0}, Case{20, 2}, Case{27, 2}, Case{28, 0}})
        EXPECT_EQ(drawsOf([&] { renderer.drawPreMatchPanel(320, 183, 0, c.counter); }), c.draws) << c.counter;

    const auto banner = record([&] { renderer.drawPreMatchBanner(320, 380, 10); });
    expectRect(quadRect(banner[0]), {144, 349, 497, 378}, "banner drifted 2 pixels");
}

TEST_F(ScreenTest, VersusDrawsTenValuesAFrameTo30ThenFour) {
    struct Case {
        int counter;
        FighterKind left, right;
        int draws;
    };
    for (const Case c : {Case{0, 1, 3, 10}, Case{30, 2, 2, 10}, Case{30, 0, 7, 10}, Case{31, 1, 3, 4},
                         Case{149, 3, 1, 4}})
        EXPECT_EQ(drawsOf([&] { composeVersusScreen(renderer, {c.counter, 5, 5, c.left, c.right, {}}); }),
                  c.draws)
            << c.counter;
}

TEST_F(ScreenTest, VersusDrawOrderFlashesThenShakesThenEmblem) {
    // Predict the six values of the flash frame: offsets and cells of both
    // flashes, then the left and right shake.
    setGameRandomState(12345);
    Replay replay{12345};
    const int offset1 = replay.next() % 400 - 200;
    replay.next();
    const int offset2 = replay.next() % 400 - 200;
    replay.next();
    const int shakeLeft = replay.next() % 60 - 30;
    const int shakeRight = replay.next() % 60 - 30;
    const auto quads = record([&] { composeVersusScreen(renderer, {10, 20, 20, 1, 2, {}}); });
    // Background, header, six stripes, two flashes, portrait and name a side,
    // emblem, band.
    ASSERT_EQ(quads.size(), 16u);
    // A flash quad's centre lies at its offset turned by its angle about (320, 300).
    const auto flashCentreX = [](const RecordedQuad& q) { return (q.v[0].x + q.v[3].x) / 2.0f; };
    EXPECT_NEAR(flashCentreX(quads[8]), 320 + offset1 * std::cos(35 * 0.017453292f), 1e-2);
    EXPECT_NEAR(flashCentreX(quads[9]), 320 + offset2 * std::cos(-35 * 0.017453292f), 1e-2);
    EXPECT_EQ(quads[8].state.srcBlend, BlendFactor::SrcColor);
    EXPECT_FLOAT_EQ(centreX(quads[10]), 150.0f + shakeLeft) << "J on the left";
    EXPECT_FLOAT_EQ(centreX(quads[12]), 460.0f + shakeRight) << "C on the right";
    expectRect(quadRect(quads[11]), {3, 287, 207, 380}, "left name");
    expectRect(quadRect(quads[15]), {28, 420, 612, 452}, "band");
}

TEST_F(ScreenTest, VersusCurtainsCloseFromFrame120AndMeetAt136) {
    struct Case {
        int counter;
        size_t quads;
        float leftRight, rightLeft;
    };
    // From frame 31 on: background, header, six stripes, portrait and name a
    // side, emblem, band; then the curtains.
    for (const Case c : {Case{119, 14, 0, 0}, Case{120, 16, 0, 640}, Case{136, 16, 320, 320},
                         Case{149, 16, 580, 60}}) {
        const auto quads = record([&] { composeVersusScreen(renderer, {c.counter, 50, 50, 1, 2, {}}); });
        ASSERT_EQ(quads.size(), c.quads) << c.counter;
        if (c.quads == 14) continue;
        EXPECT_EQ(quadRect(quads[14]).right, c.leftRight) << c.counter;
        EXPECT_EQ(quadRect(quads[15]).left, c.rightLeft) << c.counter;
        EXPECT_EQ(quadRect(quads[15]).right - quadRect(quads[15]).left, 640.0f);
        EXPECT_EQ(quads[14].state.dstBlend, BlendFactor::InvSrcColor);
    }
}

TEST_F(ScreenTest, VersusNamesFadeInOnTheLeftCountPortraitsOnTheirOwn) {
    // The counts apart, past the flashes: the right name follows the left
    // count, the right portrait its own.
    struct Case {
        int leftTimer, rightTimer;
    };
    for (const Case c : {Case{50, 4}, Case{4, 50}, Case{7, 3}}) {
        const auto quads = record([&] { composeVersusScreen(renderer, {40, c.leftTimer, c.rightTimer, 1, 2, {}}); });
        // Background, header, six stripes, then portrait and name a side.
        ASSERT_EQ(quads.size(), 14u);
        const auto nameAlone = record([&] { renderer.drawFighterName(535, 380, c.leftTimer, 2); });
        const auto portraitAlone = record([&] { renderer.drawPortrait(Fighter::C, kRightSide, 460, c.rightTimer); });
        expectRect(quadRect(quads[11]), quadRect(nameAlone[0]), "right name");
        EXPECT_EQ(quads[11].v[0].diffuse, nameAlone[0].v[0].diffuse) << c.leftTimer;
        expectRect(quadRect(quads[10]), quadRect(portraitAlone[0]), "right portrait");
        EXPECT_EQ(quads[10].v[0].diffuse, portraitAlone[0].v[0].diffuse) << c.rightTimer;
    }
}
