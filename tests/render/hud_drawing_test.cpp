// The power gauges and the system-effect overlays on the recorded quad
// stream, and the culled overlay on the screen.
#include <cmath>
#include <memory>

#include "platform/gl_presenter.h"
#include "platform/window.h"
#include "render_fixture.h"
#include "screens/hud_passes.h"
#include "shell/game_random.h"
#include "world/match_world.h"

using namespace render_test;

namespace {

// Sheet size in texels for slot 60; firstU and lastU multiply a normalised u by the width to get
// back a texel column.
constexpr float kSheetW = 2048.0f, kSheetH = 1024.0f;

class HudDrawingTest : public RendererTest {
protected:
    std::unique_ptr<MatchWorld> world = std::make_unique<MatchWorld>();
    CameraOffset camera;

    // Phase 1 is one in which the gauges draw; the phase test below shows that 4, 5, 11 and -1
    // draw nothing.
    void SetUp() override {
        RendererTest::SetUp();
        // Registers a 2048 x 1024 image in slot 60, so u values on recorded quads can be turned
        // back into texel columns.
        fakeSlot(60, 2048, 1024);
        world->setMatchPhase(1);
    }
    void setFills(float left, float right) {
        world->players[0].gaugeFraction = left;
        world->players[1].gaugeFraction = right;
    }
    // Draws the gauges; returns how many random numbers they took.
    int drawGaugesCountingDraws() {
        // Seeds the generator with 1, draws, and keeps the resulting state. It then reseeds with 1
        // and steps gameRand until that state comes back. The number of steps is the count of
        // random numbers the pass used, or -1 if the state is not reached within 100 steps.
        setGameRandomState(1);
        startFrame();
        drawGaugesPass(renderer, *world, camera);
        const uint32_t after = gameRandomState();
        setGameRandomState(1);
        for (int n = 0; n < 100; ++n) {
            if (gameRandomState() == after) return n;
            gameRand();
        }
        return -1;
    }
    static float firstU(const platform::RecordedQuad& q) { return q.v[0].u * kSheetW; }
    // For a quad drawn mirrored, lastU lies left of firstU; the right bar below runs from 476 down
    // to 381.
    static float lastU(const platform::RecordedQuad& q) { return q.v[3].u * kSheetW; }
};

struct Bounds {
    float left, top, right, bottom;
};
// Takes the minimum and maximum over all four vertices, so the bounds stay correct for a quad
// turned by any angle.
Bounds boundsOf(const platform::RecordedQuad& q) {
    Bounds b{q.v[0].x, q.v[0].y, q.v[0].x, q.v[0].y};
    for (const auto& v : q.v) {
        b.left = std::min(b.left, v.x);
        b.right = std::max(b.right, v.x);
        b.top = std::min(b.top, v.y);
        b.bottom = std::max(b.bottom, v.y);
    }
    return b;
}

}  // namespace

// The expected digits are the fill times 1000, truncated. For example, 0.0995 gives 99.5 and so 0,
// 9, 9, and 0.9999 gives 999. 70/100 in float is just under 0.7, but the single-precision product
// rounds to exactly 700, so the readout shows 7, 0, 0 rather than 6, 9, 9.
TEST_F(HudDrawingTest, GaugeReadoutsTruncateInSinglePrecisionAndOnlyAFullGaugeShowsThePicture) {
    struct Case {
        float fill;
        int hundreds, tens, units;  // -1: the full-gauge picture
        int draws;                  // with the other gauge empty
    };
    const Case cases[] = {
        {70.0f / 100.0f, 7, 0, 0, 4}, {0.0995f, 0, 9, 9, 4}, {0.9999f, 9, 9, 9, 4},
        {0.0f, 0, 0, 0, 4},           {1.0f, -1, -1, -1, 7},
    };
    for (const Case& c : cases) {
        setFills(c.fill, 0.0f);
        EXPECT_EQ(drawGaugesCountingDraws(), c.draws) << c.fill;
        const auto& quads = device.frameQuads();
        // Frames, bars, then the left readout and the right one.
        if (c.hundreds < 0) {
            // A full gauge replaces its three digit quads with one picture quad: 4 frame and bar
            // quads, the picture, and 3 digits for the other gauge make 8. Otherwise there are 4
            // plus 3 plus 3, which makes 10.
            ASSERT_EQ(quads.size(), 8u);
            EXPECT_NEAR(firstU(quads[4]), 382.0f, 1e-2);
            EXPECT_NEAR(lastU(quads[4]), 491.0f, 1e-2);
            continue;
        }
        ASSERT_EQ(quads.size(), 10u) << c.fill;
        // Hundreds and tens digits are 15 texels apart from column 382, and units digits are 11
        // apart. For example, a units quad starting at u 481 reads as digit 9.
        EXPECT_NEAR((firstU(quads[4]) - 382.0f) / 15.0f, c.hundreds, 1e-3) << c.fill;
        EXPECT_NEAR((firstU(quads[5]) - 382.0f) / 15.0f, c.tens, 1e-3) << c.fill;
        EXPECT_NEAR((firstU(quads[6]) - 382.0f) / 11.0f, c.units, 1e-3) << c.fill;
        EXPECT_FLOAT_EQ(quadRect(quads[6]).top, 451.0f);
    }
    setFills(1.0f, 1.0f);
    // Each full gauge takes 3 more numbers than the 4 taken with one gauge empty, so two full
    // gauges take 4 + 3 + 3 = 10.
    EXPECT_EQ(drawGaugesCountingDraws(), 10);
}

TEST_F(HudDrawingTest, FullBarsGrowOutwardsAndTheRightOneIsMirrored) {
    setFills(1.0f, 1.0f);
    // The camera is shifted only to show that the expected screen positions ignore it.
    camera.x = 30.0f;  // the gauges take no camera offset
    startFrame();
    drawGaugesPass(renderer, *world, camera);
    const auto& quads = device.frameQuads();
    EXPECT_FLOAT_EQ(quadRect(quads[0]).left, 8.0f);
    // Both bars are 94 pixels wide. The left one samples from 382 rightwards, and the right one
    // samples the same strip backwards, from 476 to 381.
    EXPECT_FLOAT_EQ(quadRect(quads[2]).left, 87.0f);
    EXPECT_FLOAT_EQ(quadRect(quads[2]).right, 181.0f);
    EXPECT_NEAR(firstU(quads[2]), 382.0f, 1e-2);
    EXPECT_FLOAT_EQ(quadRect(quads[3]).left, 458.0f);
    EXPECT_FLOAT_EQ(quadRect(quads[3]).right, 552.0f);
    EXPECT_NEAR(firstU(quads[3]), 476.0f, 1e-2);
    EXPECT_NEAR(lastU(quads[3]), 381.0f, 1e-2);
}

TEST_F(HudDrawingTest, TheMatchWonPhasesAndUnknownOnesDrawNoGaugeAndTakeNoNumber) {
    setFills(1.0f, 0.5f);
    for (MatchPhase phase : {4, 5, 11, -1}) {
        world->setMatchPhase(phase);
        EXPECT_EQ(drawGaugesCountingDraws(), 0) << phase;
        EXPECT_TRUE(device.frameQuads().empty()) << phase;
    }
    world->setMatchPhase(100);
    // The left gauge is full and the right is half, and this takes the same 7 as a full left gauge
    // with an empty right one.
    EXPECT_EQ(drawGaugesCountingDraws(), 7);  // a full left gauge, a half right one
}

TEST_F(HudDrawingTest, OverlaySizesFollowAngleTimerAndZ) {
    struct Case {
        SystemEffectKind kind;
        float z;
        int32_t timer;
        float angle;
        float width, height, firstU;
    };
    // Width and height are the edge lengths v0 to v1 and v0 to v2. Angle, timer and z change them
    // for some kinds. For the time-up banner, the height is 11 times the timer (9 gives 99, 10
    // gives 110), and timer 0 gives 3690 by 0. z picks the sheet column: for piece E, z 2 starts
    // at 329 and z 3 at 519.
    const Case cases[] = {
        {SystemScorePopUp, 0, 1, 360, 487, 436, 0},       {SystemScorePopUp, 0, 1, 0, 127, 76, 0},
        {SystemPointValueLabel, 1, 1, 0, 127, 76, 128},   {SystemScorePopUp, 0.5f, 1, 0, 127, 76, 256},
        {SystemScorePopUp, 3, 1, 0, 127, 76, 256},        {SystemSetNumberBanner, 1, 0, 0, 76, 92, 831},
        {SystemTimeUpBanner, 0, 0, 0, 3690, 0, 0},        {SystemTimeUpBanner, 0, 9, 0, 369, 99, 0},
        {SystemTimeUpBanner, 0, 10, 0, 369, 110, 0},      {SystemTimeUpDrawBanner, 0, 0, 0, 0, 1300, 0},
        {SystemTimeUpDrawBanner, 0, 10, 0, 423, 130, 0},  {SystemServeBanner, 0, 54, 0, 411, 159, 0},
        {SystemServeBanner, 0, 56, 0, 571, 127, 0},       {SystemSuddenDeathBanner, 0, 0, -5, 531, 99, 412},
        {SystemMatchWonPieceE, 2, 0, 0, 189, 70, 329},    {SystemMatchWonPieceE, 3, 0, 0, 189, 70, 519},
        {SystemMatchWonOverlay, 1, 0, 0, 640, 480, 1023}, {SystemMatchWonPieceA, 0, 0, 0, 132, 47, 412},
    };
    for (const Case& c : cases) {
        startFrame();
        renderer.drawSystemEffect(c.kind, 320, 240, c.z, c.timer, c.angle);
        // Edge lengths, which a turn does not change.
        const auto& v = onlyQuad().v;
        // Measuring with hypot keeps the check independent of any turn of the quad.
        EXPECT_NEAR(std::hypot(v[1].x - v[0].x, v[1].y - v[0].y), c.width, 1e-2)
            << c.kind << " timer " << c.timer;
        EXPECT_NEAR(std::hypot(v[2].x - v[0].x, v[2].y - v[0].y), c.height, 1e-2)
            << c.kind << " timer " << c.timer;
        EXPECT_NEAR(firstU(onlyQuad()), c.firstU, 1e-2) << c.kind << " z " << c.z;
        // Untinted and opaque, whatever the kind.
        EXPECT_EQ(onlyQuad().v[0].diffuse, 0xFFFFFFFFu);
    }
    // The streak's anchor is its right end; turned round it runs rightwards.
    startFrame();
    // A streak turned by 180 degrees from anchor 300 spans 300 to 1300, so it is 1000 pixels long.
    renderer.drawSystemEffect(SystemCrossingStreak, 300, 200, 0, 0, 180);
    EXPECT_NEAR(boundsOf(onlyQuad()).left, 300.0f, 1e-2);
    EXPECT_NEAR(boundsOf(onlyQuad()).right, 1300.0f, 1e-2);
    startFrame();
    renderer.drawSystemEffect(SystemMatchWonOverlay, 320, 240, 0, 0, 0);
    // The match-won overlay blends additively, with the destination factor One.
    EXPECT_EQ(onlyQuad().state.dstBlend, platform::BlendFactor::One);
}

TEST_F(HudDrawingTest, EveryLiveSlotIsDrawnOnceInTheOverlayOrderWithoutTheCamera) {
    // The order as a list of (kind, slot); slot 2 of kind 115 never shows.
    struct Item {
        SystemEffectKind kind;
        int slot;
    };
    std::vector<Item> order;
    // The expected pass order is 6 streaks, 10 match-won items, 20 score pop-ups and 9 banners,
    // which makes 45 quads.
    for (int i = 0; i < 6; ++i) order.push_back({SystemCrossingStreak, i});
    for (Item item :
         {Item{SystemMatchWonOverlay, 0}, Item{SystemMatchWonPieceE, 1}, Item{SystemMatchWonPieceB, 1},
          Item{SystemMatchWonPieceD, 0}, Item{SystemMatchWonPieceA, 1}, Item{SystemMatchWonPieceA, 0},
          Item{SystemMatchWonPieceC, 0}, Item{SystemMatchWonPieceB, 0}, Item{SystemMatchWonPieceE, 0},
          Item{SystemTimeUpBanner, 0}})
        order.push_back(item);
    for (int i = 0; i < 20; ++i) order.push_back({SystemScorePopUp, i});
    for (SystemEffectKind k : {SystemSetIntroBanner, SystemSetNumberBanner, SystemFinalSetBanner,
                               SystemSetIntroCentre, SystemServeBanner, SystemSetWonBanner,
                               SystemSuddenDeathBanner, SystemGameSetBanner, SystemTimeUpDrawBanner})
        order.push_back({k, 0});
    ASSERT_EQ(order.size(), 45u);

    // Every slot of every pool live, each at its own place.
    for (int i = 0; i < kSystemEffectSlotTotal; ++i)
        world->systemEffects.slots[i] = EffectSlot{.active = 1, .x = 10.0f * i, .y = 100, .timer = 20};
    // The camera is shifted, yet each slot is redrawn below without it and must match, so the pass
    // takes no camera offset.
    camera.x = 40.0f;
    startFrame();
    drawSystemEffectsPass(renderer, *world, camera);
    // Kept as a copy because each later startFrame begins a new frame on the same device.
    const std::vector<platform::RecordedQuad> drawn = device.frameQuads();
    ASSERT_EQ(drawn.size(), 45u);
    for (size_t i = 0; i < order.size(); ++i) {
        const EffectSlot& s = world->systemEffects.pool(order[i].kind)[order[i].slot];
        startFrame();
        // Redraws the slot directly with its own fields. The same inputs must give exactly equal
        // left and right edges at position i.
        renderer.drawSystemEffect(order[i].kind, s.x, s.y, s.z, s.timer, s.angle);
        EXPECT_EQ(quadRect(onlyQuad()).left, quadRect(drawn[i]).left) << i;
        EXPECT_EQ(quadRect(onlyQuad()).right, quadRect(drawn[i]).right) << i;
    }
    // Nothing live, nothing drawn.
    world->clearPools();
    startFrame();
    drawSystemEffectsPass(renderer, *world, camera);
    EXPECT_TRUE(device.frameQuads().empty());
}

TEST(HudPixels, AServeBannerWoundTheOtherWayLeavesNoPixel) {
    auto window = platform::Window::create("hud_pixels");
    ASSERT_TRUE(window);
    auto presenter = platform::Presenter::create(*window);
    // Without a real context, no frame can be read back.
    ASSERT_TRUE(presenter) << "no OpenGL 3.3 context under the offscreen driver";
    platform::GfxDevice device;
    device.attachPresenter(presenter.get());
    // Pacing is turned off so each present returns without waiting.
    device.setPacing(false);
    Renderer renderer(&device);
    {
        const auto dir = scratchDir("hud_pixels");
        // A solid red 16 x 16 pack in slot 60 makes every drawn pixel of the banner countable.
        writeSolidPack(dir / "red.ghp", 16, 16, 0xFFFF0000u);
        renderer.loadPack((dir / "red.ghp").string().c_str(), 60);
    }
    // Counts the red pixels of the frame.
    auto redPixels = [&](int32_t timer) {
        device.clear(0xFF000000u, true);
        device.beginScene();
        renderer.drawSystemEffect(SystemServeBanner, 320, 240, 0, timer, 0);
        device.endScene();
        device.present();
        const std::vector<uint8_t> picture = presenter->readBackBuffer();
        int red = 0;
        // Counts pixels whose first byte is above 128 and second byte is below 64, which picks red
        // over the black clear colour.
        for (size_t i = 0; i + 3 < picture.size(); i += 4) red += picture[i] > 128 && picture[i + 1] < 64;
        return red;
    };
    EXPECT_GT(redPixels(59), 0);  // 31 pixels high, still drawn
    // A negative height reverses the winding of the quad, so culling removes it and no red
    // remains.
    EXPECT_EQ(redPixels(60), 0);  // height -1: wound the other way and culled
    device.attachPresenter(nullptr);
    // Frees the slot 60 image this test loaded.
    renderer.releaseSlot(60);
}
