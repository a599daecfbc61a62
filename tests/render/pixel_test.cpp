// What reaches the screen: the renderer's quads drawn by the OpenGL presenter
// under the offscreen driver and read back from the logical back buffer.
#include <algorithm>
#include <memory>
#include <tuple>

#include "platform/gl_presenter.h"
#include "platform/window.h"
#include "render_fixture.h"

using namespace render_test;

namespace {

struct Pixel {
    int r, g, b;
};

class PixelTest : public ::testing::Test {
protected:
    std::unique_ptr<platform::Window> window;
    std::unique_ptr<platform::Presenter> presenter;
    platform::GfxDevice device;
    Renderer renderer{&device};
    std::vector<uint8_t> picture;

    void SetUp() override {
        window = platform::Window::create("render_pixels");
        ASSERT_TRUE(window);
        presenter = platform::Presenter::create(*window);
        ASSERT_TRUE(presenter) << "no OpenGL 3.3 context under the offscreen driver";
        device.attachPresenter(presenter.get());
        device.setPacing(false);
    }
    void TearDown() override {
        device.attachPresenter(nullptr);
        renderer.releaseSlot(40);
        renderer.releaseSlot(41);
    }
    void beginFrame(uint32_t background) {
        device.clear(background, true);
        device.beginScene();
    }
    void endFrame() {
        device.endScene();
        device.present();
        picture = presenter->readBackBuffer();
    }
    Pixel at(int x, int y) const {
        const uint8_t* p = &picture[(static_cast<size_t>(y) * platform::kLogicalWidth + x) * 4];
        return {p[0], p[1], p[2]};
    }
    void loadPixels(int slot, const std::vector<uint8_t>& rgba, int width, int height) {
        const auto dir = scratchDir("pixels");
        std::vector<uint8_t> png;
        ASSERT_TRUE(platform::encodePng(rgba.data(), width, height, png));
        shiftPackBytes(png.data(), png.data(), png.size());
        writeBytes(dir / "p.ghp", png);
        renderer.loadPack((dir / "p.ghp").string().c_str(), slot);
    }
};

void expectPixel(Pixel got, Pixel want, const char* what) {
    EXPECT_NEAR(got.r, want.r, 2) << what;
    EXPECT_NEAR(got.g, want.g, 2) << what;
    EXPECT_NEAR(got.b, want.b, 2) << what;
}

}  // namespace

TEST_F(PixelTest, OnlyOpaquePureGreenIsTransparent) {
    // Four texels: pure green, green at alpha 254, a darker green, red.
    loadPixels(41, {0, 255, 0, 255, 0, 255, 0, 254, 0, 254, 0, 255, 255, 0, 0, 255}, 4, 1);
    beginFrame(0xFF204060u);
    renderer.drawSpriteRect(41, 0, 0, 400, 100, {0, 0, 4, 1}, {1, 1, 1, 1}, BlendMode::Alpha);
    endFrame();
    expectPixel(at(50, 50), {0x20, 0x40, 0x60}, "pure green shows the background");
    expectPixel(at(150, 50), {0, 255, 0}, "green at alpha 254 stays");
    expectPixel(at(250, 50), {0, 254, 0}, "a darker green stays");
    expectPixel(at(350, 50), {255, 0, 0}, "red");
}

TEST_F(PixelTest, EachBlendPairOverAKnownBackground) {
    // Sprite (200, 100, 50) at alpha 128 over the floor (51, 102, 153),
    // worked out by hand per pair: source x its factor + floor x its factor.
    struct Case {
        BlendMode mode;
        Pixel want;
        const char* name;
    };
    const Case cases[] = {
        {BlendMode::Alpha, {126, 101, 101}, "Alpha"},
        {BlendMode::Additive, {151, 152, 178}, "Additive"},
        {BlendMode::AdditiveColor, {208, 141, 163}, "AdditiveColor"},
        {BlendMode::Darken, {11, 62, 123}, "Darken"},
        {BlendMode::ColorTimesAlpha, {182, 90, 87}, "ColorTimesAlpha"},
        {BlendMode::Inverse, {111, 112, 148}, "Inverse"},
        {BlendMode::OneTimesAlpha, {226, 151, 127}, "OneTimesAlpha"},
        {BlendMode::AlphaOnBlack, {100, 50, 25}, "AlphaOnBlack"},
    };
    beginFrame(0xFF336699u);
    for (int i = 0; i < 8; ++i)
        renderer.drawSpriteQuad(kNoSlot, Renderer::rectCorners(i * 60.0f, 0, i * 60.0f + 50, 50),
                                kWholeImage, {200 / 255.0f, 100 / 255.0f, 50 / 255.0f, 128 / 255.0f},
                                cases[i].mode);
    endFrame();
    for (int i = 0; i < 8; ++i) expectPixel(at(i * 60 + 25, 25), cases[i].want, cases[i].name);
}

TEST_F(PixelTest, FighterShadowLeavesAFifthOfTheFloorOnTheGroundAndMoreAboveIt) {
    loadPixels(40, std::vector<uint8_t>(64 * 24 * 4, 255), 64, 24);  // solid white
    beginFrame(0xFFC8C8C8u);  // floor 200
    renderer.drawFighterShadow(2, 200, 100, 0);
    renderer.drawFighterShadow(2, 400, 300, -60);  // centred at (370, 330)
    renderer.drawFighterShadow(9, 200, 400, 0);
    endFrame();
    expectPixel(at(200, 100), {40, 40, 40}, "20% of the floor at z = 0");
    expectPixel(at(370, 330), {80, 80, 80}, "40% of the floor at z = -60");
    expectPixel(at(400, 300), {200, 200, 200}, "nothing under the airborne feet");
    // Kind 9: 30 pixels more on every side.
    expectPixel(at(200 + 32 + 25, 400), {40, 40, 40}, "kind 9 reaches further");
    expectPixel(at(200 + 32 + 35, 400), {200, 200, 200}, "kind 9's edge");
}

TEST_F(PixelTest, ASpriteDrawnLargerThanItsCellHasSmoothEdgesAndKeepsToItsCell) {
    // An 8 x 8 cell whose texels are white on and above the diagonal and
    // keyed out below it, beside a solid red cell in the same image.
    constexpr int kCell = 8, kScale = 8;
    std::vector<uint8_t> rgba(static_cast<size_t>(2 * kCell) * kCell * 4);
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < 2 * kCell; ++x) {
            uint8_t* p = &rgba[(static_cast<size_t>(y) * 2 * kCell + x) * 4];
            const bool red = x >= kCell, white = x < kCell && x >= y;
            p[0] = red || white ? 255 : 0, p[1] = white || !red ? 255 : 0, p[2] = white ? 255 : 0, p[3] = 255;
        }
    loadPixels(41, rgba, 2 * kCell, kCell);
    beginFrame(0xFF0000C8u);  // floor (0, 0, 200)
    const float big = kCell * kScale;
    renderer.drawSpriteRect(41, 100, 100, 100 + big, 100 + big, {0, 0, kCell, kCell}, {1, 1, 1, 1}, BlendMode::Alpha);
    renderer.drawSpriteRect(41, 400, 300, 416, 316, {0, 0, kCell, kCell}, {1, 1, 1, 1}, BlendMode::Alpha);
    // Its own size, placed so that each pixel's centre meets a texel's.
    renderer.drawSpriteRect(41, 300.5f, 100.5f, 300.5f + kCell, 100.5f + kCell, {0, 0, kCell, kCell},
                            {1, 1, 1, 1}, BlendMode::Alpha);
    endFrame();
    // The magnified quads of one state still go out in one draw call.
    EXPECT_EQ(presenter->drawCallsLastFrame(), 2);

    // At its own size every pixel is its texel, exactly as before.
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) {
            const Pixel p = at(301 + x, 101 + y);
            const Pixel want = x >= y ? Pixel{255, 255, 255} : Pixel{0, 0, 200};
            ASSERT_EQ(std::tie(p.r, p.g, p.b), std::tie(want.r, want.g, want.b)) << x << "," << y;
        }
    // Magnified: every pixel is the white over the floor at some coverage
    // (no red from the neighbouring cell, no dark rim where the keyed-out
    // texels meet the white), and away from the cell's rim the edge moves
    // on almost every row instead of in stair-steps of eight.
    int longestRun = 0, run = 0, lastEdge = -1;
    for (int y = 0; y < big; ++y) {
        int edge = -1;
        for (int x = 0; x < big; ++x) {
            const Pixel p = at(100 + x, 100 + y);
            ASSERT_NEAR(p.r, p.g, 2) << x << "," << y;
            ASSERT_NEAR(p.b, p.r + 200 * (255 - p.r) / 255, 4) << x << "," << y;
            if (edge < 0 && p.g >= 128) edge = x;
        }
        if (y < kScale || y >= big - kScale) continue;
        run = edge == lastEdge ? run + 1 : 1;
        longestRun = std::max(longestRun, run);
        lastEdge = edge;
    }
    EXPECT_LE(longestRun, kScale / 2);
}

// A picture painted as flat blocks asks for its texels to be blown up as
// blocks: magnified eight times, every pixel is one texel's colour (white or
// the floor, nothing between), and the diagonal's edge moves in whole steps
// of eight.
TEST_F(PixelTest, ASpriteDrawnWithBlockyTexelsShowsEachTexelAsABlock) {
    constexpr int kCell = 8, kScale = 8;
    std::vector<uint8_t> rgba(static_cast<size_t>(kCell) * kCell * 4);
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) {
            uint8_t* p = &rgba[(static_cast<size_t>(y) * kCell + x) * 4];
            const bool white = x >= y;
            p[0] = 255, p[1] = white ? 255 : 0, p[2] = white ? 255 : 0, p[3] = 255;
            if (!white) p[0] = 0, p[1] = 255;  // keyed out
        }
    loadPixels(41, rgba, kCell, kCell);
    beginFrame(0xFF0000C8u);  // floor (0, 0, 200)
    const float big = kCell * kScale;
    {
        const Renderer::BlockyTexels blocks(renderer);
        // Placed so that each pixel's centre falls inside a texel's block.
        renderer.drawSpriteRect(41, 100.5f, 100.5f, 100.5f + big, 100.5f + big, {0, 0, kCell, kCell},
                                {1, 1, 1, 1}, BlendMode::Alpha);
    }
    endFrame();
    for (int y = 0; y < big; ++y)
        for (int x = 0; x < big; ++x) {
            const Pixel p = at(101 + x, 101 + y);
            const Pixel want = x / kScale >= y / kScale ? Pixel{255, 255, 255} : Pixel{0, 0, 200};
            ASSERT_EQ(std::tie(p.r, p.g, p.b), std::tie(want.r, want.g, want.b)) << x << "," << y;
        }
}
