// The graphics device records each frame's quads in issue order with their
// state, and the OpenGL presenter draws that stream (read back under the
// offscreen driver).
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "platform/gfx_device.h"
#include "platform/gl_presenter.h"
#include "platform/opacity_mask.h"
#include "platform/quad_plan.h"
#include "platform/transparent_texels.h"
#include "platform/window.h"
#include "tests/support/hand_clock.h"

using namespace platform;

namespace {

// A quad covering pixels [x0, x1) x [y0, y1) on the game's pixel grid, where
// pixel centres sit on whole numbers.
void quad(SpriteVertex v[4], float x0, float y0, float x1, float y1, uint32_t argb, float z = 0.5f) {
    const float l = x0 - 0.5f, t = y0 - 0.5f, r = x1 - 0.5f, b = y1 - 0.5f;
    v[0] = {l, t, z, 1, argb, 0, 0};
    v[1] = {r, t, z, 1, argb, 1, 0};
    v[2] = {l, b, z, 1, argb, 0, 1};
    v[3] = {r, b, z, 1, argb, 1, 1};
}

uint32_t pixel(const std::vector<uint8_t>& rgba, int width, int x, int y) {
    const uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
    return uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];  // ARGB
}

uint32_t rgb(uint32_t argb) { return argb & 0x00FFFFFFu; }

}  // namespace

TEST(GfxDeviceRecording, KeepsQuadsInIssueOrderWithTheirState) {
    GfxDevice dev;
    dev.setPacing(false);
    const uint8_t texel[4] = {255, 255, 255, 255};
    const TextureId tex = dev.createTexture(texel, 1, 1);
    ASSERT_NE(tex, kNoTexture);

    SpriteVertex v[4];
    dev.clear(0xFF000000u, true);
    ASSERT_TRUE(dev.beginScene());
    quad(v, 0, 0, 10, 10, 0xFF112233u);
    dev.drawQuad(v);
    dev.setTexture(tex);
    dev.setBlendEnabled(true);
    dev.setBlend(BlendFactor::SrcAlpha, BlendFactor::One);
    dev.setDepthWrite(false);
    quad(v, 5, 5, 20, 20, 0x80FFFFFFu);
    dev.drawQuad(v);
    dev.endScene();
    dev.present();

    const auto& q = dev.frameQuads();
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(q[0].v[0].diffuse, 0xFF112233u);
    EXPECT_EQ(q[0].state.texture, kNoTexture);
    EXPECT_FALSE(q[0].state.blendEnabled);
    EXPECT_TRUE(q[0].state.depthWrite);
    EXPECT_EQ(q[1].state.texture, tex);
    EXPECT_TRUE(q[1].state.blendEnabled);
    EXPECT_EQ(q[1].state.srcBlend, BlendFactor::SrcAlpha);
    EXPECT_EQ(q[1].state.dstBlend, BlendFactor::One);
    EXPECT_FALSE(q[1].state.depthWrite);
    EXPECT_FLOAT_EQ(q[1].v[3].x, 19.5f);
    ASSERT_EQ(dev.frameClears().size(), 1u);
    EXPECT_EQ(dev.frameClears()[0].beforeQuad, 0u);
    EXPECT_EQ(dev.presentedFrames(), 1u);

    // The last frame stays readable until the next one starts, which then
    // records afresh.
    dev.clear(0xFF000000u, true);
    EXPECT_TRUE(dev.frameQuads().empty());
}

TEST(GfxDeviceRecording, TextureIdsAreReusedAfterRelease) {
    GfxDevice dev;
    const uint8_t px[4] = {1, 2, 3, 4};
    const TextureId a = dev.createTexture(px, 1, 1);
    const TextureId b = dev.createTexture(px, 1, 1);
    EXPECT_NE(a, b);
    EXPECT_EQ(dev.textureCount(), 2);
    const uint32_t genBefore = dev.texture(a)->generation;
    dev.releaseTexture(a);
    EXPECT_FALSE(dev.textureExists(a));
    EXPECT_EQ(dev.createTexture(px, 1, 1), a);
    EXPECT_NE(dev.texture(a)->generation, genBefore);  // the presenter re-uploads it
    EXPECT_EQ(dev.createTexture(nullptr, 1, 1), kNoTexture);
    EXPECT_EQ(dev.createTexture(px, 0, 1), kNoTexture);
}

class PresenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = Window::create("presenter test");
        ASSERT_TRUE(window);
        window->placeCentred(640, 480);
        presenter = Presenter::create(*window);
        ASSERT_TRUE(presenter) << "no OpenGL 3.3 context under the offscreen driver";
        dev.attachPresenter(presenter.get());
        dev.setPacing(false);
    }
    void TearDown() override { dev.attachPresenter(nullptr); }

    std::unique_ptr<Window> window;
    std::unique_ptr<Presenter> presenter;
    GfxDevice dev;
};

TEST_F(PresenterTest, DrawsTheRecordedStreamWithItsStates) {
    // A 2x1 texture: red, then half-transparent green.
    const uint8_t texels[8] = {255, 0, 0, 255, 0, 255, 0, 128};
    const TextureId tex = dev.createTexture(texels, 2, 1);
    SpriteVertex v[4];
    dev.clear(0xFF000040u, true);
    dev.beginScene();
    // Untextured opaque quad at pixels 10..19.
    quad(v, 10, 10, 20, 20, 0xFF00FF00u);
    dev.drawQuad(v);
    // Textured, vertex colour halves red: texture x vertex colour.
    dev.setTexture(tex);
    quad(v, 30, 10, 40, 20, 0xFF808080u);
    v[1].u = v[3].u = 0.5f;  // only the red texel
    dev.drawQuad(v);
    // Additive blend of blue over the green quad.
    dev.setTexture(kNoTexture);
    dev.setBlendEnabled(true);
    dev.setBlend(BlendFactor::One, BlendFactor::One);
    quad(v, 15, 10, 25, 20, 0xFF0000FFu);
    dev.drawQuad(v);
    // Wound the other way (negative width): counter-clockwise on the screen, culled.
    dev.setBlendEnabled(false);
    quad(v, 60, 10, 50, 20, 0xFFFFFFFFu);
    dev.drawQuad(v);
    dev.endScene();
    dev.present();

    const auto img = presenter->readBackBuffer();
    EXPECT_EQ(rgb(pixel(img, 640, 10, 10)), 0x00FF00u);
    EXPECT_EQ(rgb(pixel(img, 640, 9, 10)), 0x000040u) << "pixel centres sit on whole numbers";
    EXPECT_EQ(rgb(pixel(img, 640, 12, 19)), 0x00FF00u);
    EXPECT_EQ(rgb(pixel(img, 640, 20, 10)), 0x0000FFu);  // 0x40 + 0xFF saturates
    EXPECT_EQ(rgb(pixel(img, 640, 17, 15)), 0x00FFFFu);  // green + blue
    const uint32_t red = rgb(pixel(img, 640, 35, 15));
    EXPECT_NEAR(int(red >> 16), 128, 1);
    EXPECT_EQ(red & 0xFFFFu, 0u);
    EXPECT_EQ(rgb(pixel(img, 640, 55, 15)), 0x000040u);
    EXPECT_EQ(presenter->drawCallsLastFrame(), 4);
}

TEST_F(PresenterTest, SameStateRunsGoOutAsOneDrawCallInOrder) {
    SpriteVertex v[4];
    dev.clear(0xFF000000u, true);
    dev.beginScene();
    // Three overlapping quads of one state: the last one issued is on top.
    quad(v, 0, 0, 10, 10, 0xFFFF0000u);
    dev.drawQuad(v);
    quad(v, 0, 0, 10, 10, 0xFF00FF00u);
    dev.drawQuad(v);
    quad(v, 0, 0, 10, 10, 0xFF0000FFu);
    dev.drawQuad(v);
    dev.setDepthWrite(false);
    quad(v, 20, 0, 30, 10, 0xFFFFFFFFu);
    dev.drawQuad(v);
    dev.endScene();
    dev.present();
    EXPECT_EQ(presenter->drawCallsLastFrame(), 2);
    EXPECT_EQ(rgb(pixel(presenter->readBackBuffer(), 640, 5, 5)), 0x0000FFu);
}

TEST_F(PresenterTest, DepthWritesHideLaterQuadsBehind) {
    SpriteVertex v[4];
    dev.clear(0xFF000000u, true);
    dev.beginScene();
    quad(v, 0, 0, 10, 10, 0xFFFF0000u, 0.2f);  // near, writes depth
    dev.drawQuad(v);
    quad(v, 0, 0, 10, 10, 0xFF00FF00u, 0.8f);  // farther: fails the depth test
    dev.drawQuad(v);
    dev.setDepthWrite(false);
    quad(v, 20, 0, 30, 10, 0xFFFF0000u, 0.2f);  // near, but leaves no depth
    dev.drawQuad(v);
    dev.setDepthWrite(true);
    quad(v, 20, 0, 30, 10, 0xFF00FF00u, 0.8f);
    dev.drawQuad(v);
    dev.endScene();
    dev.present();
    const auto img = presenter->readBackBuffer();
    EXPECT_EQ(rgb(pixel(img, 640, 5, 5)), 0xFF0000u);
    EXPECT_EQ(rgb(pixel(img, 640, 25, 5)), 0x00FF00u);
}

TEST_F(PresenterTest, ScalesTheLogicalScreenIntoTheWindowKeepingItsAspect) {
    struct Case {
        int w, h;
        Presenter::Rect expected;
    };
    const Case cases[] = {
        {640, 480, {0, 0, 640, 480}},
        {800, 600, {0, 0, 800, 600}},
        {1000, 600, {100, 0, 800, 600}},  // bars left and right
        {640, 600, {0, 60, 640, 480}},    // bars top and bottom
    };
    SpriteVertex v[4];
    for (const Case& c : cases) {
        // A window made at each size (the offscreen surface never resizes).
        dev.attachPresenter(nullptr);
        presenter.reset();
        window = Window::create("presenter test", c.w, c.h);
        ASSERT_TRUE(window);
        window->placeCentred(c.w, c.h);
        presenter = Presenter::create(*window);
        ASSERT_TRUE(presenter);
        dev.attachPresenter(presenter.get());
        dev.clear(0xFFFFFFFFu, true);
        dev.beginScene();
        quad(v, 0, 0, 1, 1, 0xFFFF0000u);
        dev.drawQuad(v);
        dev.endScene();
        dev.present();
        const Presenter::Rect r = presenter->lastPictureRect();
        EXPECT_EQ(r.x, c.expected.x) << c.w << "x" << c.h;
        EXPECT_EQ(r.y, c.expected.y) << c.w << "x" << c.h;
        EXPECT_EQ(r.width, c.expected.width) << c.w << "x" << c.h;
        EXPECT_EQ(r.height, c.expected.height) << c.w << "x" << c.h;
        int ww = 0, wh = 0;
        const auto shown = presenter->readWindow(ww, wh);
        ASSERT_EQ(ww, c.w);
        ASSERT_EQ(wh, c.h);
        EXPECT_EQ(rgb(pixel(shown, ww, r.x, r.y)), 0xFF0000u) << "top-left logical pixel";
        EXPECT_EQ(rgb(pixel(shown, ww, r.x + r.width - 1, r.y + r.height - 1)), 0xFFFFFFu);
        if (r.x > 0) {
            EXPECT_EQ(rgb(pixel(shown, ww, 0, wh / 2)), 0u) << "black bar";
        }
        if (r.y > 0) {
            EXPECT_EQ(rgb(pixel(shown, ww, ww / 2, 0)), 0u) << "black bar";
        }
    }
}

TEST_F(PresenterTest, TheGameViewportClipsDrawing) {
    SpriteVertex v[4];
    dev.setViewport(Viewport{0, 0, 100, 50});
    dev.clear(0xFF000000u, true);
    dev.beginScene();
    quad(v, 0, 0, 200, 200, 0xFFFFFFFFu);
    dev.drawQuad(v);
    dev.endScene();
    dev.present();
    const auto img = presenter->readBackBuffer();
    EXPECT_EQ(rgb(pixel(img, 640, 99, 49)), 0xFFFFFFu);
    EXPECT_EQ(rgb(pixel(img, 640, 100, 10)), 0u);
    EXPECT_EQ(rgb(pixel(img, 640, 10, 50)), 0u);
}

TEST_F(PresenterTest, EveryReadBackShowsTheFramePresentedJustBefore) {
    // Frames that alternate between a full-screen quad and a bare clear, each
    // read back at once, the back buffer and the window each in a run of its
    // own: a read that does not wait for the drawing returns the frame before
    // (on a busy machine the software rasterizer's threads lag behind).
    enum class Read { BackBuffer, Window };
    SpriteVertex v[4];
    for (const Read read : {Read::BackBuffer, Read::Window}) {
        for (int frame = 0; frame < 24; ++frame) {
            const bool drawn = frame % 2 == 0;
            dev.clear(0xFF000000u, true);
            dev.beginScene();
            if (drawn) {
                quad(v, 0, 0, 640, 480, 0xFFFF0000u);
                dev.drawQuad(v);
            }
            dev.endScene();
            dev.present();
            int width = 640, height = 480;
            const auto shown = read == Read::BackBuffer ? presenter->readBackBuffer()
                                                        : presenter->readWindow(width, height);
            EXPECT_EQ(rgb(pixel(shown, width, width / 2, height / 2)), drawn ? 0xFF0000u : 0u)
                << (read == Read::BackBuffer ? "back buffer" : "window") << ", frame " << frame;
        }
    }
}

TEST_F(PresenterTest, TexturePixelsLeaveTheDeviceOnceShownAndComeBackForTheNextPresenter) {
    const uint8_t texels[8] = {255, 0, 0, 255, 0, 0, 255, 255};  // red, blue
    const std::vector<uint8_t> original(texels, texels + 8);
    const TextureId tex = dev.createTexture(texels, 2, 1);
    EXPECT_EQ(dev.texture(tex)->rgba, original);  // held until a presenter has it
    SpriteVertex v[4];
    auto showRedTexel = [&] {
        dev.clear(0xFF000000u, true);
        dev.beginScene();
        dev.setTexture(tex);
        quad(v, 0, 0, 4, 4, 0xFFFFFFFFu);
        v[1].u = v[3].u = 0.5f;
        dev.drawQuad(v);
        dev.endScene();
        dev.present();
        return rgb(pixel(presenter->readBackBuffer(), 640, 1, 1));
    };
    EXPECT_EQ(showRedTexel(), 0xFF0000u);
    EXPECT_TRUE(dev.texture(tex)->rgba.empty()) << "one copy: the driver's";

    // A presenter made later (here after the window is made again) gets
    // every texture: the one it replaces hands their pixels back first.
    dev.attachPresenter(nullptr);
    EXPECT_EQ(dev.texture(tex)->rgba, original);
    presenter.reset();
    window = Window::create("presenter test");
    ASSERT_TRUE(window);
    presenter = Presenter::create(*window);
    ASSERT_TRUE(presenter);
    dev.attachPresenter(presenter.get());
    EXPECT_EQ(showRedTexel(), 0xFF0000u);
    EXPECT_TRUE(dev.texture(tex)->rgba.empty());

    dev.releaseTexture(tex);
    EXPECT_TRUE(dev.texture(tex)->rgba.empty());
    EXPECT_EQ(dev.textureCount(), 0);
}

TEST_F(PresenterTest, APacedFrameIsDrawnBeforeTheWaitAndShownAfterIt) {
    // While the device waits for a frame's deadline, the frame is already in
    // the back buffer and the window still shows the one before.
    struct WatchingClock final : PacerClock {
        HandClock clock;
        std::function<void()> onSleep;
        double now() override { return clock.now(); }
        void sleepUntil(double deadline) override {
            onSleep();
            clock.sleepUntil(deadline);
        }
    } watching;
    uint32_t colourDuringWait = 0;
    uint64_t shownDuringWait = 0;
    watching.onSleep = [&] {
        colourDuringWait = rgb(pixel(presenter->readBackBuffer(), 640, 5, 5));
        shownDuringWait = presenter->shownFrames();
    };
    dev.pacer().setClock(watching);
    dev.setPacing(true);
    const uint32_t colours[] = {0xFFFF0000u, 0xFF0000FFu};
    for (uint32_t colour : colours) {
        const uint64_t shownBefore = presenter->shownFrames();
        dev.clear(colour, true);
        dev.present();
        EXPECT_EQ(colourDuringWait, rgb(colour));
        EXPECT_EQ(shownDuringWait, shownBefore);
        EXPECT_EQ(presenter->shownFrames(), shownBefore + 1);
    }
    dev.setPacing(false);
    dev.pacer().setClock(monotonicPacerClock());
}

TEST_F(PresenterTest, ADeviceShuttingDownTakesNoPixelsBackFromItsPresenter) {
    const uint8_t texel[4] = {255, 0, 0, 255};
    const TextureId shown = dev.createTexture(texel, 1, 1);
    dev.present();
    const TextureId notYetShown = dev.createTexture(texel, 1, 1);
    dev.dropPresenter();
    EXPECT_EQ(dev.presenter(), nullptr);
    EXPECT_FALSE(dev.textureExists(shown));
    EXPECT_TRUE(dev.texture(shown)->rgba.empty());
    EXPECT_TRUE(dev.textureExists(notYetShown));
    EXPECT_EQ(dev.texture(notYetShown)->rgba.size(), 4u);
}

TEST_F(PresenterTest, ClearTexelsShowAsThePictureHasThemAtOwnSizeAfterAnyMagnifiedDraw) {
    // Clear black texels beside visible ones (which smooth sampling needs
    // coloured), and a picture whose clear texel has a colour of its own.
    const uint8_t keyed[16] = {0, 0, 0, 0, 255, 0, 0, 255, 0, 0, 0, 0, 0, 255, 0, 128};
    const uint8_t hidden[8] = {0, 0, 255, 0, 255, 255, 0, 255};
    const TextureId keyedTex = dev.createTexture(keyed, 4, 1);
    const TextureId hiddenTex = dev.createTexture(hidden, 2, 1);
    SpriteVertex v[4];
    auto draw = [&](TextureId tex, float x, float y, float scale, bool blend, BlendFactor src, BlendFactor dst) {
        const float texels = tex == keyedTex ? 4.0f : 2.0f;
        quad(v, x, y, x + texels * scale, y + scale, 0xFFFFFFFFu);
        dev.setTexture(tex);
        dev.setBlendEnabled(blend);
        dev.setBlend(src, dst);
        dev.drawQuad(v);
    };
    // The first frame ends on magnified quads.
    dev.clear(0xFF404040u, true);
    dev.beginScene();
    draw(keyedTex, 0, 0, 8, true, BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha);
    draw(hiddenTex, 0, 20, 8, true, BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha);
    dev.endScene();
    dev.present();

    struct Case {
        const char* blend;
        bool enabled;
        BlendFactor src, dst;
        uint32_t clearKeyed, clearHidden;  // what a clear texel leaves over the grey
    };
    const Case cases[] = {
        {"added", true, BlendFactor::One, BlendFactor::One, 0x404040u, 0x4040FFu},
        {"written", false, BlendFactor::One, BlendFactor::Zero, 0x000000u, 0x0000FFu},
        {"colour added", true, BlendFactor::SrcColor, BlendFactor::One, 0x404040u, 0x4040FFu},
    };
    // A quarter pixel off the texel grid: nearest sampling does not mind,
    // filtering would mix the neighbours in.
    dev.clear(0xFF404040u, true);
    dev.beginScene();
    for (int i = 0; i < 3; ++i) {
        draw(keyedTex, 10.25f, float(10 + 10 * i) + 0.25f, 1, cases[i].enabled, cases[i].src, cases[i].dst);
        draw(hiddenTex, 20.25f, float(10 + 10 * i) + 0.25f, 1, cases[i].enabled, cases[i].src, cases[i].dst);
    }
    dev.endScene();
    dev.present();
    const std::vector<uint8_t> shown = presenter->readBackBuffer();
    for (int i = 0; i < 3; ++i) {
        const int y = 10 + 10 * i;
        EXPECT_EQ(rgb(pixel(shown, 640, 10, y)), cases[i].clearKeyed) << cases[i].blend;
        EXPECT_EQ(rgb(pixel(shown, 640, 12, y)), cases[i].clearKeyed) << cases[i].blend;
        EXPECT_EQ(rgb(pixel(shown, 640, 20, y)), cases[i].clearHidden) << cases[i].blend;
    }
    EXPECT_EQ(rgb(pixel(shown, 640, 11, 20)), 0xFF0000u);

    // Handed back for a later presenter, the pictures are as they were made.
    dev.attachPresenter(nullptr);
    EXPECT_EQ(dev.texture(keyedTex)->rgba, std::vector<uint8_t>(keyed, keyed + 16));
    EXPECT_EQ(dev.texture(hiddenTex)->rgba, std::vector<uint8_t>(hidden, hidden + 8));
}

TEST(ClearTexels, TakeTheirVisibleNeighboursColourWeighedByAlphaAndGiveItBack) {
    // Row 0: red, clear, blue at a third; row 1: clear; row 2: clear, far
    // from anything visible (the picture is 4 wide).
    std::vector<uint8_t> picture(4 * 3 * 4, 0);
    std::memcpy(&picture[0], "\xFF\x00\x00\xFF", 4);
    std::memcpy(&picture[8], "\x00\x00\xFF\x55", 4);
    ASSERT_TRUE(clearTexelsAreBlack(picture.data(), 12));
    std::vector<uint8_t> whole(picture.size()), inBands(picture.size());
    colourClearTexels(picture.data(), 4, 3, 0, 3, whole.data());
    colourClearTexels(picture.data(), 4, 3, 0, 1, inBands.data());
    colourClearTexels(picture.data(), 4, 3, 1, 2, inBands.data() + 16);
    EXPECT_EQ(inBands, whole) << "a band sees the rows beside it";
    const auto colour = [&](int x, int y) {
        const uint8_t* t = &whole[size_t(y * 4 + x) * 4];
        return std::vector<int>(t, t + 4);
    };
    EXPECT_EQ(colour(1, 0), (std::vector<int>{191, 0, 64, 0})) << "between red and the faint blue";
    EXPECT_EQ(colour(0, 1), (std::vector<int>{255, 0, 0, 0})) << "below red";
    EXPECT_EQ(colour(3, 1), (std::vector<int>{0, 0, 255, 0})) << "a corner away from blue";
    EXPECT_EQ(colour(0, 2), (std::vector<int>{0, 0, 0, 0})) << "nothing visible beside it";
    EXPECT_EQ(colour(0, 0), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_FALSE(clearTexelsAreBlack(whole.data(), 12));
    blackenClearTexels(whole.data(), 12);
    EXPECT_EQ(whole, picture);
}

// The back buffer's alpha is no part of the picture: the screen shows colour
// alone, and a blend such as the court shade's (zero, inverse source colour)
// would leave a shaded floor with no alpha, which a picture read back (or a
// window with an alpha channel) shows as a see-through, white patch.
TEST_F(PresenterTest, EveryBlendPairLeavesTheBackBufferAndTheWindowOpaque) {
    const uint8_t texels[8] = {255, 255, 255, 255, 200, 100, 50, 64};  // opaque white, translucent orange
    const TextureId tex = dev.createTexture(texels, 2, 1);
    const BlendFactor pairs[][2] = {{BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha},
                                    {BlendFactor::SrcAlpha, BlendFactor::One},
                                    {BlendFactor::SrcColor, BlendFactor::One},
                                    {BlendFactor::Zero, BlendFactor::InvSrcColor},
                                    {BlendFactor::SrcColor, BlendFactor::SrcAlpha},
                                    {BlendFactor::InvSrcAlpha, BlendFactor::InvSrcColor},
                                    {BlendFactor::One, BlendFactor::SrcAlpha},
                                    {BlendFactor::SrcAlpha, BlendFactor::Zero}};
    SpriteVertex v[4];
    dev.clear(0x00203040u, true);  // a clear colour without alpha too
    dev.beginScene();
    dev.setTexture(tex);
    dev.setBlendEnabled(true);
    for (int i = 0; i < 8; ++i) {
        dev.setBlend(pairs[i][0], pairs[i][1]);
        quad(v, 0, float(60 * i), 640, float(60 * i + 60), 0xC0FFFFFFu);
        dev.drawQuad(v);
    }
    // Unblended, translucent texels are written as they are.
    dev.setBlendEnabled(false);
    quad(v, 100, 100, 300, 200, 0xC0FFFFFFu);
    dev.drawQuad(v);
    dev.endScene();
    dev.present();
    int width = 640, height = 480;
    const std::vector<uint8_t> backBuffer = presenter->readBackBuffer();
    const std::vector<uint8_t> shown = presenter->readWindow(width, height);
    for (const auto* picture : {&backBuffer, &shown}) {
        size_t seeThrough = 0;
        for (size_t i = 3; i < picture->size(); i += 4) seeThrough += (*picture)[i] != 255;
        EXPECT_EQ(seeThrough, 0u) << (picture == &backBuffer ? "back buffer" : "window");
    }
}

TEST(QuadPlan, OnlyWorkThatCannotChangeAPixelIsLeftOut) {
    // An 8 x 8 texture whose left half is opaque and whose right half is not.
    std::vector<uint8_t> rgba(8 * 8 * 4, 200);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) rgba[size_t(y * 8 + x) * 4 + 3] = x < 4 ? 255 : 128;
    const OpacityMask half(rgba.data(), 8, 8);
    const DrawState alpha{1, true, BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha, false};
    const DrawState additive{1, true, BlendFactor::SrcAlpha, BlendFactor::One, false};
    const DrawState alphaOnBlack{1, true, BlendFactor::SrcAlpha, BlendFactor::Zero, false};
    const DrawState unblended{1, false, BlendFactor::One, BlendFactor::Zero, true};
    // A quad over pixels [x0, x1) x [10, 18) showing texel columns u0..u1
    // (in eighths) of every row.
    auto at = [](float x0, float x1, float u0, float u1, uint32_t argb = 0xFFFFFFFFu, float z = 0.0f) {
        RecordedQuad q{};
        quad(q.v, x0, 10, x1, 18, argb, z);
        q.v[0].u = q.v[2].u = u0 / 8;
        q.v[1].u = q.v[3].u = u1 / 8;
        return q;
    };
    const struct {
        const char* name;
        RecordedQuad quad;
        DrawState state;
        bool textured;
        QuadPlan plan;
    } cases[] = {
        {"opaque columns one to one", at(10, 14, 0, 4), alpha, true, {false, DepthUse::None}},
        {"mirrored", at(10, 14, 4, 0), alpha, true, {false, DepthUse::None}},
        {"magnified four times", at(10, 26, 0, 4), alpha, true, {false, DepthUse::None}},
        {"one translucent column", at(10, 15, 0, 5), alpha, true, {true, DepthUse::None}},
        {"vertex alpha below one", at(10, 14, 0, 4, 0xFEFFFFFFu), alpha, true, {true, DepthUse::None}},
        {"additive", at(10, 14, 0, 4), additive, true, {true, DepthUse::None}},
        {"alpha on black", at(10, 14, 0, 4), alphaOnBlack, true, {false, DepthUse::None}},
        {"untextured", at(10, 14, 4, 8), alpha, false, {false, DepthUse::None}},
        {"off the screen", at(-20, -10, 4, 8), alpha, true, {true, DepthUse::None}},
        {"not blended, writing depth", at(10, 14, 4, 8), unblended, true, {false, DepthUse::WriteOnly}},
        {"behind depth 0", at(10, 14, 0, 4, 0xFFFFFFFFu, 0.5f), alpha, true, {false, DepthUse::Test}},
    };
    for (const auto& c : cases) {
        RecordedQuad q = c.quad;
        q.state = c.state;
        EXPECT_EQ(planQuad(q, c.textured ? &half : nullptr), c.plan) << c.name;
    }
    // A turned quad is judged by its corners' texels alone, which here reach
    // the wrapped-round last column: it stays blended.
    RecordedQuad turned = at(10, 14, 0, 4);
    turned.state = alpha;
    turned.v[1].y += 1.0f;
    EXPECT_TRUE(planQuad(turned, &half).blend);

}

TEST_F(PresenterTest, LeavingOutBlendingAndDepthTestsThatCannotMatterLeavesThePictureAsItIs) {
    // A 16 x 16 texture: opaque colours on the left half, then fading
    // towards clear, a clear column with colour and an empty one.
    std::vector<uint8_t> texels(16 * 16 * 4);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            uint8_t* p = &texels[size_t(y * 16 + x) * 4];
            p[0] = uint8_t(x * 16), p[1] = uint8_t(y * 16), p[2] = uint8_t(255 - x * 8);
            p[3] = x < 8 ? 255 : x < 14 ? uint8_t(255 - (x - 8) * 40) : 0;
            if (x == 15) p[0] = p[1] = p[2] = 0;
        }
    const TextureId tex = dev.createTexture(texels.data(), 16, 16);
    SpriteVertex v[4];
    auto draw = [&](float x0, float y0, float x1, float y1, float u0, float u1, uint32_t argb, BlendFactor src,
                    BlendFactor dst, bool depthWrite = false, float z = 0.0f) {
        quad(v, x0, y0, x1, y1, argb, z);
        v[0].u = v[2].u = u0;
        v[1].u = v[3].u = u1;
        dev.setBlendEnabled(true);
        dev.setBlend(src, dst);
        dev.setDepthWrite(depthWrite);
        dev.drawQuad(v);
    };
    const BlendFactor A = BlendFactor::SrcAlpha, InvA = BlendFactor::InvSrcAlpha;
    dev.clear(0xFF203040u, true);
    dev.beginScene();
    dev.setTexture(tex);
    draw(-40, -40, 700, 520, 0, 0.5f, 0xFFFFFFFFu, A, InvA);          // an opaque court, larger than the screen
    draw(20, 20, 220, 120, 0, 1, 0xFFFFFFFFu, A, InvA);                // a panel with a translucent side
    draw(40, 140, 120, 300, 0.5f, 0, 0xFFC08040u, A, InvA);           // opaque, mirrored and magnified
    draw(300, 50, 380, 90, 0, 0.5f, 0x80FFFFFFu, A, InvA);            // opaque texels, translucent colour
    draw(200, 200, 232, 232, 0, 0.5f, 0xFFFFFFFFu, A, BlendFactor::Zero);
    draw(210, 150, 330, 260, 0, 1, 0xFF808080u, A, BlendFactor::One);  // additive glow
    // Every other blend pair of the game, over the picture so far.
    const BlendFactor pairs[][2] = {{BlendFactor::SrcColor, BlendFactor::One},
                                    {BlendFactor::Zero, BlendFactor::InvSrcColor},
                                    {BlendFactor::SrcColor, BlendFactor::SrcAlpha},
                                    {BlendFactor::InvSrcAlpha, BlendFactor::InvSrcColor},
                                    {BlendFactor::One, BlendFactor::SrcAlpha}};
    for (int i = 0; i < 5; ++i)
        draw(float(40 + 50 * i), float(60 + 20 * i), float(200 + 50 * i), float(160 + 20 * i), 0, 1,
             0xC0FFFFFFu - 0x00102030u * uint32_t(i), pairs[i][0], pairs[i][1]);
    draw(10, 330, 50, 370, 0, 0.5f, 0xFFFFFFFFu, BlendFactor::One, BlendFactor::Zero, true);  // writes depth 0 ...
    draw(0, 320, 80, 400, 0, 0.5f, 0xFF00FF00u, A, InvA, false, 0.5f);                      // ... which hides this
    dev.setTexture(kNoTexture);
    draw(500, 300, 600, 400, 0, 1, 0xFF0000FFu, A, InvA);             // untextured, opaque
    draw(520, 320, 620, 420, 0, 1, 0x60FF0000u, A, InvA);             // untextured, translucent
    dev.endScene();
    dev.present();
    const std::vector<uint8_t> shown = presenter->readBackBuffer();

    presenter->setDrawAsRecorded(true);
    presenter->present(dev);
    const std::vector<uint8_t> asRecorded = presenter->readBackBuffer();
    presenter->setDrawAsRecorded(false);
    ASSERT_EQ(shown.size(), asRecorded.size());
    size_t differing = 0;
    for (size_t i = 0; i < shown.size(); ++i) differing += shown[i] != asRecorded[i];
    EXPECT_EQ(differing, 0u);
    // The quad behind depth 0 shows only around it (its colour has no blue).
    EXPECT_NE(pixel(shown, 640, 30, 350) & 0xFFu, 0u);
    EXPECT_EQ(pixel(shown, 640, 5, 325) & 0xFFu, 0u);
}
