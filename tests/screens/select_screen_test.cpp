// The fighter-select screens and their sprites on the recorded quad stream.
#include "screen_fixture.h"
#include "screens/menu_screens.h"

using namespace screen_test;
using platform::BlendFactor;

namespace {

// Only the player count and the counter vary; every other field is fixed, so quad counts and
// positions change only with these two.
SelectView selectView(int counter, bool twoPlayers = false) {
    return {twoPlayers, counter, 0, 0, false, false, false, 1, 3, 0, {}};
}

// Composition order on an empty streak list: background, header, four
// stripes, two glows, portrait(s), ...
constexpr size_t kFirstStripe = 2;

}  // namespace

// Each stripe and glow moves to a rest position. At counter 0 the left elements sit 19 pixels left
// of rest and the right ones 20 pixels right of it. At 19 the left ones have arrived while the
// right ones are still 1 pixel out. From 20 on, every x matches the values at 500.
TEST_F(ScreenTest, SideStripesSlideInAndRestFromFrame20) {
    struct Case {
        int counter;
        float x[6];  // four stripes, then the two glows
    };
    for (const Case& c : {Case{0, {-13, 3, 654, 638, -5, 646}}, Case{19, {6, 22, 635, 619, 14, 627}},
                          Case{20, {6, 22, 634, 618, 14, 626}}, Case{500, {6, 22, 634, 618, 14, 626}}}) {
        // Index kFirstStripe skips the background and the header.
        const auto quads = record([&] { composeSelectScreen(renderer, selectView(c.counter)); });
        for (size_t i = 0; i < 6; ++i)
            EXPECT_FLOAT_EQ(centreX(quads[kFirstStripe + i]), c.x[i]) << c.counter << " element " << i;
    }
    // The VS screen draws its four stripes from its own sheet.
    const auto quads = record([&] { composeVersusScreen(renderer, {40, 40, 40, 1, 3, {}}); });
    // The fixture gives each slot a texture id equal to its number, so 60 and 61 name the sheets
    // directly.
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(quads[kFirstStripe + i].state.texture, i < 4 ? 60 : 61) << i;
}

// The stripe's v runs from -37/1024 to 1025 - 37/1024, so the scroll of 37 shifts a span of 1025
// texture heights by 37 texels. The glow's v starts 3 x 37 texels down and spans 1024 heights.
TEST_F(ScreenTest, StripesWrapWholeTextureHeightsAndGlowsScrollUp) {
    const float s = 37, w = 2048, h = 1024;
    const auto stripe = record([&] { renderer.drawSelectStripe(100, 37, 1); });
    EXPECT_FLOAT_EQ(stripe[0].v[0].v, -s / h);
    EXPECT_FLOAT_EQ(stripe[0].v[3].v, 1025.0f - s / h);
    // With a last argument of 1, u falls from texel 2047 to 2040; the glow's argument of 2 leaves
    // it unmirrored.
    EXPECT_FLOAT_EQ(stripe[0].v[0].u, 2047 / w) << "mirrored";
    EXPECT_FLOAT_EQ(stripe[0].v[3].u, 2040 / w);
    expectRect(quadRect(stripe[0]), {97, 0, 103, 1024}, "stripe quad");

    const auto glow = record([&] { renderer.drawScreenStripeGlow(100, 37, 2); });
    EXPECT_FLOAT_EQ(glow[0].v[0].v, 3 * s / h);
    EXPECT_FLOAT_EQ(glow[0].v[3].v, 3 * s / h + 1024.0f);
    EXPECT_FLOAT_EQ(glow[0].v[0].u, 2032 / w) << "only exactly 1 mirrors";
    expectRect(quadRect(glow[0]), {96, 0, 104, 1023}, "glow quad");
}

// The top edge is 103 texels at scale 1; confirmed at counter 39 it reaches 1.19 times that, back
// to 1 at 40. Side 0 gives negative angles and side 1 the mirrored positive ones. An unconfirmed
// side 5 gives -156 against 156 for side 0.
TEST_F(ScreenTest, ConfirmedCursorGrowsAndTurnsTwiceAsFast) {
    struct Case {
        int counter, side;
        bool confirmed;
        float scale, angle;  // angle of the top edge, -180..180
    };
    for (const Case c : {Case{39, 0, true, 1.19f, -48}, Case{39, 1, true, 1.19f, 48},
                         Case{40, 0, true, 1.00f, -40}, Case{39, 0, false, 1.00f, 156},
                         Case{39, 5, false, 1.00f, -156}}) {
        const auto quads = record([&] { renderer.drawSelectCursor(48, 444.5f, c.counter, c.side, c.confirmed); });
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_NEAR(topEdgeLength(quads[0]), 103 * c.scale, 1e-3) << c.counter;
        EXPECT_NEAR(topEdgeAngle(quads[0]), c.angle, 1e-3) << c.counter << " side " << c.side;
        // Side 0 reads its cell from row 744; the other sides tested read from 839.
        EXPECT_NEAR(cellOf(quads[0]).top, c.side == 0 ? 744 : 839, 1e-2);
    }
}

// The left portrait moves right by 20 a frame near the end (-73 at 13, -53 at 14) and the right
// one mirrors it. The slide ends at timer 14, while alpha goes 232, 250 and only reaches 255 at
// 15.
TEST_F(ScreenTest, PortraitsSlideAndFadeInOver15Frames) {
    struct Case {
        int timer;
        float left;  // J's left portrait centred on 130, J's right on 510
        float rightLeft;
        uint8_t alpha;
    };
    for (const Case c : {Case{0, -333, 607, 0}, Case{13, -73, 347, 232}, Case{14, -53, 327, 250},
                         Case{15, -53, 327, 255}}) {
        const auto quads = record([&] {
            renderer.drawPortrait(Fighter::J, kLeftSide, 130, c.timer);
            renderer.drawPortrait(Fighter::J, kRightSide, 510, c.timer);
        });
        ASSERT_EQ(quads.size(), 2u);
        EXPECT_EQ(quadRect(quads[0]).left, c.left) << c.timer;
        EXPECT_EQ(quadRect(quads[1]).left, c.rightLeft) << c.timer;
        EXPECT_EQ(alphaOf(quads[0].v[0].diffuse), c.alpha) << c.timer;
        EXPECT_EQ(quads[0].state.texture, 62);
    }
    // D's right portrait at 530, long after its slide, covers 288..771 by -30..497.
    const auto d = record([&] { renderer.drawPortrait(Fighter::D, kRightSide, 530, 20); });
    expectRect(quadRect(d[0]), {288, -30, 771, 497}, "D's right portrait");
}

// At timer 9 a badge sits 2 pixels below its place from timer 10 on (14..62 against 12..60) at
// alpha 230. A name at timer 0 sits 20 pixels above its settled bottom, at alpha 0.
TEST_F(ScreenTest, BadgesRiseAndNamesSinkIntoPlace) {
    const auto early = record([&] {
        renderer.drawFighterBadge(90, 60, 9, 2);
        renderer.drawFighterName(105, 390, 0, 1);
    });
    expectRect(quadRect(early[0]), {14.5f, 14, 165.5f, 62}, "badge at t 9");
    EXPECT_EQ(alphaOf(early[0].v[0].diffuse), 230);
    EXPECT_NEAR(cellOf(early[0]).top, 49, 1e-2) << "kind 2's row";
    expectRect(quadRect(early[1]), {3, 277, 207, 370}, "name at t 0");
    EXPECT_EQ(alphaOf(early[1].v[0].diffuse), 0);

    const auto settled = record([&] {
        renderer.drawFighterBadge(550, 60, 10, 9);
        renderer.drawFighterName(522.5f, 390, 10, 5);
    });
    expectRect(quadRect(settled[0]), {474.5f, 12, 625.5f, 60}, "badge from t 10");
    expectRect(quadRect(settled[1]), {407, 338, 638, 390}, "H's right name ends at 638");
    // A name quad's right edge is its given x plus 115.5, so 522.5 ends at 638.
    expectRect(cellOf(settled[1]), {1800, 398, 2032, 451}, "H's name cell");
}

// Each pair brackets the end of a table: the last valid index draws one quad, and the next index
// or -1 draws none.
TEST_F(ScreenTest, LookupsOutsideTheirTablesDrawNothing) {
    struct Case {
        const char* what;
        std::function<void()> call;
        size_t quads;
    };
    const Case cases[] = {
        {"name kind 9", [&] { renderer.drawFighterName(0, 0, 0, 9); }, 1},
        {"name kind 0", [&] { renderer.drawFighterName(0, 0, 0, 0); }, 0},
        {"name kind 10", [&] { renderer.drawFighterName(0, 0, 0, 10); }, 0},
        {"badge kind 0", [&] { renderer.drawFighterBadge(0, 0, 0, 0); }, 0},
        {"badge kind 10", [&] { renderer.drawFighterBadge(0, 0, 0, 10); }, 0},
        {"portrait kind 3", [&] { renderer.drawPortrait(Fighter::D, kLeftSide, 0, 0); }, 1},
        {"portrait kind 4", [&] { renderer.drawPortrait(Fighter::T, kLeftSide, 0, 0); }, 0},
        {"portrait side 2", [&] { renderer.drawPortrait(Fighter::J, 2, 0, 0); }, 0},
        {"title item 3", [&] { renderer.drawTitleMenu(3); }, 0},
        {"title item -1", [&] { renderer.drawTitleMenu(-1); }, 0},
        {"difficulty 3", [&] { renderer.drawDifficultyCursor(3); }, 0},
        {"panel row 5", [&] { renderer.drawPreMatchPanel(320, 183, 5, 40); }, 1},
        {"panel row 6", [&] { renderer.drawPreMatchPanel(320, 183, 6, 40); }, 0},
        {"panel row -1", [&] { renderer.drawPreMatchPanel(320, 183, -1, 40); }, 0},
        {"spare cell 13", [&] { renderer.drawSpareScreenSpriteB(13, 0, 0); }, 1},
        {"spare cell 14", [&] { renderer.drawSpareScreenSpriteB(14, 0, 0); }, 0},
        {"spare cell -1", [&] { renderer.drawSpareScreenSpriteB(-1, 0, 0); }, 0},
        // Kind 0 on the select screen: no cursor, badge or name (nor portrait).
        {"select, no fighter",
         [&] { composeSelectScreen(renderer, {false, 40, 40, 0, false, false, false, 0, 0, 0, {}}); }, 10},
    };
    // record starts a fresh frame each time, so each count is that call's alone.
    for (const Case& c : cases) EXPECT_EQ(record(c.call).size(), c.quads) << c.what;
    // An unknown row still shakes, so the shared sequence does not depend on it.
    EXPECT_EQ(drawsOf([&] { renderer.drawPreMatchPanel(320, 183, 9, 24); }), 2);
    const auto spare = record([&] { renderer.drawSpareScreenSpriteB(7, 10, 20); });
    expectRect(quadRect(spare[0]), {10, 20, 398, 130}, "cell 7 at 388 x 110");
}

// A two-player view at counter 40 gives the baseline of 18 quads.
TEST_F(ScreenTest, TwoPlayerStageListShowsOnceEitherSideConfirmed) {
    SelectView view = selectView(40, true);
    const size_t plain = record([&] { composeSelectScreen(renderer, view); }).size();
    // Background, header, six stripes, two portraits, caption, marker, two
    // cursors, two badges and two names.
    EXPECT_EQ(plain, 18u);
    view.rightConfirmed = true;
    // A confirmed side adds six quads: the stage list's title, three cards, preview and glow. Once
    // the stage is confirmed, the glow drops out.
    EXPECT_EQ(record([&] { composeSelectScreen(renderer, view); }).size(), plain + 6);
    view.stageConfirmed = true;
    EXPECT_EQ(record([&] { composeSelectScreen(renderer, view); }).size(), plain + 5) << "no glow";
    view.twoPlayers = false;
    view.leftConfirmed = true;
    // A one-player view draws 14 quads and no list, even with its side confirmed.
    EXPECT_EQ(record([&] { composeSelectScreen(renderer, view); }).size(), 14u) << "one player: no list";
}
