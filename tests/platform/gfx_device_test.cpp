// The graphics device records each frame's quads in issue order with their
// state, and the OpenGL presenter draws that stream (read back under the
// offscreen driver).
#include <gtest/gtest.h>

#include <cstring>

#include "platform/gfx_device.h"
#include "platform/gl_presenter.h"
#include "platform/window.h"

using namespace platform;

namespace {

// A quad covering pixels [x0, x1) x [y0, y1) on the old device's grid, where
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
    // Wound the other way (negative width): culled, as on the old device.
    dev.setBlendEnabled(false);
    quad(v, 60, 10, 50, 20, 0xFFFFFFFFu);
    dev.drawQuad(v);
    dev.endScene();
    dev.present();

    const auto img = presenter->readBackBuffer();
    EXPECT_EQ(rgb(pixel(img, 640, 10, 10)), 0x00FF00u);
    EXPECT_EQ(rgb(pixel(img, 640, 9, 10)), 0x000040u) << "pixel centres follow the old device";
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
