// The field objects' pictures on recorded quads: where each lands, which
// cell it shows, its colour and blend, and how many random numbers it takes.
#include <algorithm>
#include <cmath>

#include "render_fixture.h"
#include "shell/game_random.h"
#include "support/random_draws.h"

using namespace render_test;

namespace {

// Fixture for field objects: slot 70 is a 2048 by 1024 stage sheet, and slots 90 to 95 are
// 1024-square atlases. draw() wraps any renderer call in a fresh frame, can count the random
// numbers the call took, and returns the one quad by value.
class FieldObjectSpriteTest : public RendererTest {
protected:
    // Columns on slot 70 scale by kSheet. Its rows scale by kAtlas, which is also slot 70's
    // height, and so do both axes on the atlases.
    static constexpr float kSheet = 2048, kAtlas = 1024;

    void SetUp() override {
        RendererTest::SetUp();
        fakeSlot(70, 2048, 1024);
        for (int slot = 90; slot <= 95; ++slot) fakeSlot(slot, 1024, 1024);
        setGameRandomState(1);
    }
    // Draws one picture and returns its quad; `draws` gets the random numbers it took.
    template <class Call>
    platform::RecordedQuad draw(Call call, int* draws = nullptr) {
        startFrame();
        // The state is captured after startFrame and just before the call, so the count covers the
        // picture alone.
        const uint32_t before = gameRandomState();
        call(renderer);
        if (draws) *draws = drawsSince(before);
        return onlyQuad();
    }
    // The columns in sheet or atlas pixels, in drawn order (first > second: mirrored).
    static std::pair<float, float> columns(const platform::RecordedQuad& q, float width) {
        // v0 and v1 are the top corners, left then right as drawn, so a mirrored quad returns the
        // larger column first.
        return {q.v[0].u * width, q.v[1].u * width};
    }
    static std::pair<float, float> rows(const platform::RecordedQuad& q, float height) {
        return {q.v[0].v * height, q.v[2].v * height};
    }
};

TEST_F(FieldObjectSpriteTest, TheBarrierMirrorsFromScreenX320AndJittersByAPixelWithOneDraw) {
    struct Case {
        float x;
        float first, second;
    };
    // 319.9 and 320 bracket the switch. Below 320 the columns run 1580 to 1644; from 320 they run
    // 1643 to 1579, a mirrored copy one pixel to the left.
    for (const Case& c : {Case{319.9f, 1580, 1644}, Case{320.0f, 1643, 1579}}) {
        SCOPED_TRACE(c.x);
        // Twelve frames give the single random number several chances to vary. Each frame must
        // take exactly one number and move the quad by -1, 0 or 1.
        for (int frame = 0; frame < 12; ++frame) {
            int draws = 0;
            const auto q = draw([&](Renderer& r) { r.drawFieldObjectBarrier(c.x, 200, -30, 7); }, &draws);
            EXPECT_EQ(draws, 1);
            const Rect rect = quadRect(q);
            // The unjittered left edge is x - 31.5, half of the 63-pixel width left of x.
            const float j = rect.left - (c.x - 31.5f);
            EXPECT_TRUE(j == -1 || j == 0 || j == 1) << j;
            EXPECT_FLOAT_EQ(rect.right - rect.left, 63);
            EXPECT_FLOAT_EQ(rect.top, 200 - 83);  // the height is not used
            EXPECT_FLOAT_EQ(rect.bottom, 200 + 37);
            EXPECT_FLOAT_EQ(columns(q, kSheet).first, c.first);
            EXPECT_FLOAT_EQ(columns(q, kSheet).second, c.second);
            EXPECT_FLOAT_EQ(rows(q, kAtlas).first, 83);
            EXPECT_FLOAT_EQ(rows(q, kAtlas).second, 204);
        }
    }
}

TEST_F(FieldObjectSpriteTest, ThePostShakesOnlyDuringItsCoolDown) {
    struct Case {
        int32_t counter;
        int draws;
    };
    // Counters -9 and 0 take a number and shake; 1 and 40 take none and sit exactly on x - 22.
    for (const Case& c : {Case{-9, 1}, Case{0, 1}, Case{1, 0}, Case{40, 0}}) {
        SCOPED_TRACE(c.counter);
        int draws = 0;
        const auto q = draw([&](Renderer& r) { r.drawFieldObjectPost(320, 200, 0, c.counter); }, &draws);
        EXPECT_EQ(draws, c.draws);
        const Rect rect = quadRect(q);
        const float j = rect.left - (320 - 22);
        // While shaking, the left edge moves by -5 to 4 pixels.
        EXPECT_TRUE(c.draws == 0 ? j == 0 : j >= -5 && j <= 4) << j;
        EXPECT_FLOAT_EQ(rect.right - rect.left, 44);
        EXPECT_FLOAT_EQ(rect.top, 145);
        EXPECT_FLOAT_EQ(rect.bottom, 212);
        EXPECT_FLOAT_EQ(columns(q, kSheet).first, 997);
        EXPECT_FLOAT_EQ(rows(q, kAtlas).second, 723);
        // The post is alpha blended, unlike the additive ground glow.
        EXPECT_EQ(q.state.srcBlend, platform::BlendFactor::SrcAlpha);
        EXPECT_EQ(q.state.dstBlend, platform::BlendFactor::InvSrcAlpha);
    }
}

// The beam's ground glow lies on the floor and loses 0.005 a pixel of height
// on every channel; the dark band's red follows the height the other way.
TEST_F(FieldObjectSpriteTest, TheBeamsGroundGlowFadesWithHeightAndStaysOnTheFloor) {
    const auto glow = draw([](Renderer& r) { r.drawFieldObjectBeamGroundGlow(100, 300, -100, 0); });
    // At z -100 the loss is 100 × 0.005 = 0.5 per channel.
    EXPECT_EQ(glow.v[0].diffuse, Renderer::packColour({0.5f, 0.1f, 0.0f, 0.5f}));
    // SrcColor with One adds the glow onto what lies beneath.
    EXPECT_EQ(glow.state.srcBlend, platform::BlendFactor::SrcColor);
    EXPECT_EQ(glow.state.dstBlend, platform::BlendFactor::One);
    // s = 1.5: from 45 to 1047 pixels right of the anchor, about y 300 (not y 200).
    EXPECT_NEAR(glow.v[0].x, 100 + 45, 1e-3);
    EXPECT_NEAR(glow.v[1].x, 100 + 1047, 1e-3);
    EXPECT_NEAR((glow.v[0].y + glow.v[2].y) / 2, 300, 1e-3);

    const auto band = draw([](Renderer& r) { r.drawFieldObjectBeamDarkBand(100, 300, 0, 0); });
    // At z 0 the band's red is 0, while green, blue and alpha stay 1. With a Zero source factor
    // the band's own colour adds nothing, and only the destination factor acts.
    EXPECT_EQ(band.v[0].diffuse, Renderer::packColour({0, 1, 1, 1}));
    EXPECT_EQ(band.state.srcBlend, platform::BlendFactor::Zero);
}

TEST_F(FieldObjectSpriteTest, BeamPiecesPointToTheMiddleFromTheirScreenX) {
    // Left of 320 the core is drawn unturned, its top-left 59 left of and 45.5 above the anchor.
    const auto right = draw([](Renderer& r) { r.drawFieldObjectBeamCore(319.9f, 200, 0, 0); });
    EXPECT_NEAR(right.v[0].x, 319.9f - 59, 1e-3);
    EXPECT_NEAR(right.v[0].y, 200 - 45.5f, 1e-3);
    // Turned by 180: the top-left corner comes out bottom-right of the anchor.
    const auto left = draw([](Renderer& r) { r.drawFieldObjectBeamCore(320, 200, 0, 0); });
    EXPECT_NEAR(left.v[0].x, 320 + 59, 1e-3);
    EXPECT_NEAR(left.v[0].y, 200 + 45.5f, 1e-3);
}

// Each picture's cell is checked at the ends of its cycle. The block holds 666 from 3 to 8,
// reaches its last cell 792 at 14 and wraps at 15, while the landed block (first argument 1) stays
// on 540.
TEST_F(FieldObjectSpriteTest, CellsFollowTheCounter) {
    struct Case {
        const char* what;
        void (*call)(Renderer&, int32_t counter);
        int32_t counter;
        float u, v;  // the cell's top-left in atlas pixels
    };
    auto block = [](Renderer& r, int32_t c) { r.drawFieldObjectBlock(0, 0, 0, 0, c); };
    auto landed = [](Renderer& r, int32_t c) { r.drawFieldObjectBlock(1, 0, 0, 0, c); };
    auto core = [](Renderer& r, int32_t c) { r.drawFieldObjectBombCore(0, 0, 0, c); };
    auto beam = [](Renderer& r, int32_t c) { r.drawFieldObjectBeamCore(0, 0, 0, c); };
    auto band = [](Renderer& r, int32_t c) { r.drawFieldObjectBeamDarkBand(0, 0, 0, c); };
    auto side = [](Renderer& r, int32_t c) { r.drawFieldObjectBeamSide(0, 0, 0, c, 0); };
    // The core's 79-pixel cells start at 74, reach the sixth at 5 and wrap at 6. The beam's
    // 119-pixel cells reach 595 at 11 and wrap at 12. The band moves from row 889 at 1 to row 684
    // at 11. The side's 49-pixel cells show 0 at 2, 49 at 3 and 441 at 11, and wrap at 12.
    const Case cases[] = {
        {"block", block, 2, 540, 53},    {"block", block, 3, 666, 53},    {"block", block, 8, 666, 53},
        {"block", block, 9, 729, 53},    {"block", block, 14, 792, 53},   {"block", block, 15, 540, 53},
        {"landed", landed, 10, 540, 53}, {"core", core, 5, 74 + 79 * 5, 277}, {"core", core, 6, 74, 277},
        {"beam", beam, 11, 119 * 5, 353}, {"beam", beam, 12, 0, 353},     {"band", band, 1, 0, 889},
        {"band", band, 11, 0, 684},      {"side", side, 2, 0, 910},       {"side", side, 3, 49, 910},
        {"side", side, 11, 49 * 9, 910}, {"side", side, 12, 0, 910},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << " at " << c.counter);
        const auto q = draw([&](Renderer& r) { c.call(r, c.counter); });
        // Taking the smaller u and v gives the cell's top-left whether the quad is mirrored,
        // flipped or neither.
        EXPECT_FLOAT_EQ(std::min(q.v[0].u, q.v[1].u) * kAtlas, c.u);
        EXPECT_FLOAT_EQ(std::min(q.v[0].v, q.v[2].v) * kAtlas, c.v);
    }
}

TEST_F(FieldObjectSpriteTest, TheSinkingMarkFadesInOverTwentyCounts) {
    struct Case {
        int32_t counter;
        uint8_t alpha;
    };
    // Alpha rises as counter / 20 and holds at full from 20 on: 10 gives half, and 29 is still
    // 255. colourChannel(0.5f) makes the expected half match the renderer's own packing.
    for (const Case& c : {Case{0, 0}, Case{10, Renderer::colourChannel(0.5f)}, Case{20, 255}, Case{29, 255}}) {
        const auto q = draw([&](Renderer& r) { r.drawFieldObjectSinkingMark(200, 200, 0, c.counter); });
        EXPECT_EQ(alphaOf(q.v[0].diffuse), c.alpha) << c.counter;
        EXPECT_EQ(redOf(q.v[0].diffuse), 255);
    }
}

TEST_F(FieldObjectSpriteTest, TheBlockGlowPulsesRedOverFortyCounts) {
    struct Case {
        int32_t counter;
        float greenBlue;
    };
    // Green and blue fall 0.05 a count from 1 at 0 to 0 at 20, then climb back to 0.95 at 39 and 1
    // at 40, so the glow is pure red mid-cycle.
    for (const Case& c : {Case{0, 1}, Case{19, 0.05f}, Case{20, 0}, Case{39, 0.95f}, Case{40, 1}}) {
        const auto q = draw([&](Renderer& r) { r.drawFieldObjectBlockGlow(200, 200, -50, c.counter); });
        EXPECT_EQ(q.v[0].diffuse, Renderer::packColour({1, c.greenBlue, c.greenBlue, 1})) << c.counter;
        EXPECT_EQ(quadRect(q).top, 200 - 54);  // the height is not used
    }
}

// The zone's own box, shifted by the camera; the glow rises a fifth of the
// zone's height above it and draws its facing first, its alpha second.
TEST_F(FieldObjectSpriteTest, TheWallsShadeAndGlowCoverItsZone) {
    int draws = 0;
    // The arguments are the zone's left, top, right and bottom, then a camera shift of 10 across
    // and -5 down: 380 + 10 = 390, 195 - 5 = 190, 562 + 10 = 572 and 364 - 5 = 359.
    const auto shade = draw([](Renderer& r) { r.drawFieldObjectWallShade(380, 195, 562, 364, 10, -5, 0); }, &draws);
    EXPECT_EQ(draws, 0);
    const Rect s = quadRect(shade);
    EXPECT_FLOAT_EQ(s.left, 390);
    EXPECT_FLOAT_EQ(s.top, 190);
    EXPECT_FLOAT_EQ(s.right, 572);
    EXPECT_FLOAT_EQ(s.bottom, 359);
    // InvSrcColor as the destination factor darkens the floor by the shade's colour.
    EXPECT_EQ(shade.state.dstBlend, platform::BlendFactor::InvSrcColor);

    // The glow's two numbers are foreseen in its order, mirror mod 2 then alpha mod 8. The state
    // is put back so the renderer takes the same ones.
    const uint32_t before = gameRandomState();
    const int32_t mirrorDraw = gameRand() % 2;
    const int32_t alphaDraw = gameRand() % 8;
    setGameRandomState(before);
    const auto glow = draw([](Renderer& r) { r.drawFieldObjectWallGlow(380, 195, 562, 364, 10, -5, 0); }, &draws);
    EXPECT_EQ(draws, 2);
    const Rect g = quadRect(glow);
    // The zone is 364 - 195 = 169 tall, so the top rises 33.8 above the zone's top before the
    // camera's -5: 195 - 33.8 - 5 = 156.2.
    EXPECT_FLOAT_EQ(g.top, 195 - 0.2f * 169 - 5);
    EXPECT_FLOAT_EQ(g.bottom, 359);
    EXPECT_FLOAT_EQ(columns(glow, kAtlas).first, mirrorDraw ? 791 : 680);
    // Alpha is 1 - 0.1 × the draw, running from 1 at 0 down to 0.3 at 7.
    EXPECT_EQ(glow.v[0].diffuse, Renderer::packColour({1, 0.7f, 0.2f, 1 - 0.1f * static_cast<float>(alphaDraw)}));
}

TEST_F(FieldObjectSpriteTest, RandomNumbersPerPicture) {
    struct Case {
        const char* what;
        void (*call)(Renderer&);
        int draws;
    };
    // Only the bomb arm and the two beam glows take a number. The block, core, side piece and
    // sinking mark take none.
    const Case cases[] = {
        {"block", [](Renderer& r) { r.drawFieldObjectBlock(0, 100, 200, 0, 3); }, 0},
        {"bomb arm", [](Renderer& r) { r.drawFieldObjectBombArm(100, 200, 0, 90); }, 1},
        {"bomb core", [](Renderer& r) { r.drawFieldObjectBombCore(100, 200, 0, 3); }, 0},
        {"beam ground glow", [](Renderer& r) { r.drawFieldObjectBeamGroundGlow(100, 200, 0, 3); }, 1},
        {"beam glow band", [](Renderer& r) { r.drawFieldObjectBeamGlowBand(100, 200, 0, 3); }, 1},
        {"beam side", [](Renderer& r) { r.drawFieldObjectBeamSide(100, 200, 0, 3, 180); }, 0},
        {"sinking mark", [](Renderer& r) { r.drawFieldObjectSinkingMark(100, 200, 0, 3); }, 0},
    };
    for (const Case& c : cases) {
        int draws = -1;
        draw(c.call, &draws);
        EXPECT_EQ(draws, c.draws) << c.what;
    }
}

}  // namespace
