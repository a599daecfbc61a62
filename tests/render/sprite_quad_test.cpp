// The sprite-quad routine and the renderer core's own sprites, checked on the
// recorded quad stream.
#include "render_fixture.h"

using namespace render_test;
using platform::BlendFactor;

// Channels clamp to 0..1 and scale by 255 with halves rounding up, as the cases show: 0.5 gives
// 127.5 and so 128, 0.25 gives 63.75 and so 64, 0.999 gives 254.745 and so 255.
TEST(SpriteColour, ChannelsClampAndRoundHalfUp) {
    struct Case {
        float value;
        uint8_t byte;
    };
    for (const Case& c : {Case{1.0f, 255}, Case{7.5f, 255}, Case{0.0f, 0}, Case{-0.5f, 0},
                          Case{0.5f, 128}, Case{0.25f, 64}, Case{0.75f, 191},
                          Case{0.001f, 0}, Case{0.999f, 255}})
        EXPECT_EQ(Renderer::colourChannel(c.value), c.byte) << c.value;
    // Alpha packs into the top byte, then red, green and blue: 0.25 gives 0x40, 1 gives 0xFF, 0.5
    // gives 0x80 and 0 gives 0x00.
    EXPECT_EQ(Renderer::packColour({1.0f, 0.5f, 0.0f, 0.25f}), 0x40FF8000u);
}

TEST_F(RendererTest, QuadIsDrawnWithDepthWritesOffAndLeavesThemOnAndStageEmpty) {
    fakeSlot(41, 200, 100);
    renderer.textures[41] = 7;
    // The source cell is divided by the faked 200 by 100 size: 20/200 = 0.1 and 60/200 = 0.3
    // across, 10/100 = 0.1 and 30/100 = 0.3 down.
    renderer.drawSpriteRect(41, 10, 20, 50, 60, {20, 10, 60, 30, true, false},
                            {1, 1, 1, 1}, BlendMode::Additive);
    const platform::RecordedQuad& q = onlyQuad();
    EXPECT_FALSE(q.state.depthWrite);
    EXPECT_TRUE(q.state.blendEnabled);
    EXPECT_EQ(q.state.texture, 7);
    EXPECT_EQ(q.state.srcBlend, BlendFactor::SrcAlpha);
    EXPECT_EQ(q.state.dstBlend, BlendFactor::One);
    // The device's own state is back to depth writes on and no texture after the draw, so the
    // quad's state held only while it was drawn.
    EXPECT_TRUE(device.state().depthWrite);
    EXPECT_EQ(device.state().texture, platform::kNoTexture);

    // Top-left, top-right, bottom-left, bottom-right; mirrored swaps the u's.
    const float xs[4] = {10, 50, 10, 50}, ys[4] = {20, 20, 60, 60};
    const float us[4] = {0.3f, 0.1f, 0.3f, 0.1f}, vs[4] = {0.1f, 0.1f, 0.3f, 0.3f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(q.v[i].x, xs[i]);
        EXPECT_FLOAT_EQ(q.v[i].y, ys[i]);
        EXPECT_FLOAT_EQ(q.v[i].z, 0.0f);
        EXPECT_FLOAT_EQ(q.v[i].rhw, 1.0f);
        EXPECT_FLOAT_EQ(q.v[i].u, us[i]);
        EXPECT_FLOAT_EQ(q.v[i].v, vs[i]);
        EXPECT_EQ(q.v[i].diffuse, 0xFFFFFFFFu);
    }
}

TEST(SpriteQuad, EachBlendModeSetsItsPair) {
    using F = BlendFactor;
    struct Case {
        BlendMode mode;
        F src, dst;
    };
    for (const Case& c : {Case{BlendMode::Alpha, F::SrcAlpha, F::InvSrcAlpha},
                          Case{BlendMode::Additive, F::SrcAlpha, F::One},
                          Case{BlendMode::AdditiveColor, F::SrcColor, F::One},
                          Case{BlendMode::Darken, F::Zero, F::InvSrcColor},
                          Case{BlendMode::ColorTimesAlpha, F::SrcColor, F::SrcAlpha},
                          Case{BlendMode::Inverse, F::InvSrcAlpha, F::InvSrcColor},
                          Case{BlendMode::OneTimesAlpha, F::One, F::SrcAlpha},
                          Case{BlendMode::AlphaOnBlack, F::SrcAlpha, F::Zero}}) {
        // A new device and renderer for each case keep each blend pair on the single quad of its
        // own frame.
        platform::GfxDevice device;
        Renderer renderer(&device);
        device.beginScene();
        // No slot and the whole image, so only the blend mode decides the pair.
        renderer.drawSpriteQuad(kNoSlot, Renderer::rectCorners(0, 0, 1, 1), kWholeImage,
                                {1, 1, 1, 1}, c.mode);
        ASSERT_EQ(device.frameQuads().size(), 1u);
        EXPECT_EQ(device.frameQuads()[0].state.srcBlend, c.src);
        EXPECT_EQ(device.frameQuads()[0].state.dstBlend, c.dst);
    }
}

TEST(SpriteQuad, RotationTurnsClockwiseOnScreenAboutTheCentre) {
    const float dx[4] = {-10, 10, -10, 10}, dy[4] = {-5, -5, 5, 5};
    const QuadCorners turned = Renderer::rotatedCorners(100, 200, dx, dy, 90.0f);
    // With y pointing down, a quarter turn takes the top-left corner (-10, -5)
    // to (5, -10): to the upper right of the centre.
    EXPECT_NEAR(turned.x[0], 105.0f, 1e-3);
    EXPECT_NEAR(turned.y[0], 190.0f, 1e-3);
    // The bottom-right offset (10, 5) turns to (-5, 10), giving (95, 210).
    EXPECT_NEAR(turned.x[3], 95.0f, 1e-3);
    EXPECT_NEAR(turned.y[3], 210.0f, 1e-3);
}

TEST_F(RendererTest, FighterShadowSitsUnderTheFeetAndPalesWithHeight) {
    // With the 64 by 24 size faked, kinds 2 and 0 at z 0 centre that size on (300, 400): 268 to
    // 332 across, 388 to 412 down. Kind 9 draws larger, 124 by 84.
    fakeSlot(40, 64, 24);
    struct Case {
        int kind;
        float z;
        Rect rect;
        float grey;
    };
    // x = 300, y = 400; the shadow moves left and down by z/2 as the fighter rises.
    for (const Case& c : {Case{2, 0.0f, {268, 388, 332, 412}, 0.8f},
                          Case{2, -60.0f, {238, 418, 302, 442}, 0.6f},
                          Case{9, 0.0f, {238, 358, 362, 442}, 0.8f},
                          Case{0, 0.0f, {268, 388, 332, 412}, 0.8f}}) {
        startFrame();
        // At z -60 the rect shifts 30 left and 30 down, and the grey drops from 0.8 to 0.6.
        renderer.drawFighterShadow(c.kind, 300.0f, 400.0f, c.z);
        const platform::RecordedQuad& q = onlyQuad();
        const Rect r = quadRect(q);
        EXPECT_FLOAT_EQ(r.left, c.rect.left) << c.kind << " " << c.z;
        EXPECT_FLOAT_EQ(r.top, c.rect.top);
        EXPECT_FLOAT_EQ(r.right, c.rect.right);
        EXPECT_FLOAT_EQ(r.bottom, c.rect.bottom);
        // Only red is checked for the grey, within one step: 0.8 gives 204. With InvSrcColor as
        // destination, the shadow darkens whatever lies under it.
        EXPECT_NEAR(redOf(q.v[0].diffuse), c.grey * 255.0f, 1.0f);
        EXPECT_EQ(alphaOf(q.v[0].diffuse), 255);
        EXPECT_EQ(q.state.dstBlend, BlendFactor::InvSrcColor);
        EXPECT_FLOAT_EQ(q.v[3].u, 1.0f);
        EXPECT_FLOAT_EQ(q.v[3].v, 1.0f);
    }
}

TEST_F(RendererTest, DebugBoxesAreHalfTranslucentAndUntextured) {
    renderer.drawRedBox(1, 2, 30, 40);
    renderer.drawBlueBox(1, 2, 30, 40);
    renderer.drawGreenBox(1, 2, 30, 40);
    // SetUp already began the scene, so the three boxes land in one frame in call order.
    ASSERT_EQ(device.frameQuads().size(), 3u);
    const uint32_t colours[3] = {0x80FF0000u, 0x800000FFu, 0x8000FF00u};
    for (int i = 0; i < 3; ++i) {
        const platform::RecordedQuad& q = device.frameQuads()[i];
        EXPECT_EQ(q.v[0].diffuse, colours[i]);
        EXPECT_EQ(q.state.texture, platform::kNoTexture);
        EXPECT_EQ(q.state.srcBlend, BlendFactor::SrcAlpha);
        // The right and bottom edges equal the third and fourth arguments, so those arguments are
        // edges, not sizes.
        EXPECT_FLOAT_EQ(quadRect(q).right, 30.0f);
        EXPECT_FLOAT_EQ(quadRect(q).bottom, 40.0f);
    }
}
