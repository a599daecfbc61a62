// What reaches the screen: the renderer's quads drawn by the OpenGL presenter
// under the offscreen driver and read back from the logical back buffer.
#include <memory>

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
