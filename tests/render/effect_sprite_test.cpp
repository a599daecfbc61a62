// The effect pictures on recorded quads: cells by timer, quads by height,
// timer and angle, rotation, colours, blends, facing, and the random numbers
// each call takes.
#include <cmath>

#include "render_fixture.h"
#include "shell/game_random.h"

using namespace render_test;

namespace {

// Fixture for effect pictures: it fakes atlas slots 90 to 95 at 1024 square and slot 41 at 512 by
// 256, then seeds the game random state with 1. draw() opens a fresh frame, issues one
// drawEffectSprite call and returns the single quad that call recorded.
class EffectSpriteTest : public RendererTest {
protected:
    float W = 0, H = 0;  // the atlases' size, as the renderer knows it

    void SetUp() override {
        RendererTest::SetUp();
        // The six slots share one size because cellU and cellV scale every quad by slot 90's width
        // and height, whichever of these atlases the picture uses.
        for (int slot = 90; slot <= 95; ++slot) fakeSlot(slot, 1024, 1024);
        fakeSlot(41, 512, 256);
        W = static_cast<float>(renderer.imageInfo[90].width);
        H = static_cast<float>(renderer.imageInfo[90].height);
        // A fixed seed makes jitter and random cell picks repeat from run to run.
        setGameRandomState(1);
    }
    // Opening a frame before the call means the one recorded quad belongs to this sprite. A
    // picture that draws nothing is called on the renderer directly, as the kind 45 case below
    // does.
    const platform::RecordedQuad& draw(int32_t sprite, EffectSpriteArgs a) {
        startFrame();
        renderer.drawEffectSprite(sprite, a);
        return onlyQuad();
    }
    // Edges are read off the corner order v0 top-left, v1 top-right, v2 bottom-left and v3
    // bottom-right, so width and height hold only for unrotated quads; the flash ring test
    // measures its side with hypot for that reason.
    float width(const platform::RecordedQuad& q) const { return q.v[1].x - q.v[0].x; }
    float height(const platform::RecordedQuad& q) const { return q.v[2].y - q.v[0].y; }
    // The cell's top-left in atlas pixels, whatever the facing.
    float cellU(const platform::RecordedQuad& q) const { return std::min(q.v[0].u, q.v[1].u) * W; }
    float cellV(const platform::RecordedQuad& q) const { return std::min(q.v[0].v, q.v[2].v) * H; }
    // Facing is read from the order of the texture coordinates: a left corner sampling a larger u
    // than its right corner is mirrored, and a top corner sampling a larger v than its bottom
    // corner is flipped.
    static bool isMirrored(const platform::RecordedQuad& q) { return q.v[0].u > q.v[1].u; }
    static bool isFlipped(const platform::RecordedQuad& q) { return q.v[0].v > q.v[2].v; }
};

TEST_F(EffectSpriteTest, RollingDustGrowsWithHeightAndPicksItsCellByTimer) {
    // The quad centres on (x, y + z) = (300, 200): 188 to 412 across is 224 wide, and 158 to 242
    // down is 84 tall.
    const auto& q = draw(EffectRollingDust, {.x = 300, .y = 250, .z = -50, .timer = 5, .flag = 1});
    EXPECT_FLOAT_EQ(q.v[0].x, 188);
    EXPECT_FLOAT_EQ(q.v[0].y, 158);
    EXPECT_FLOAT_EQ(q.v[3].x, 412);
    EXPECT_FLOAT_EQ(q.v[3].y, 242);
    EXPECT_FLOAT_EQ(cellU(q), 448);
    EXPECT_FALSE(isMirrored(q));
    // Timer 11 with flag 0 draws mirrored, where timer 5 with flag 1 did not.
    EXPECT_TRUE(isMirrored(draw(EffectRollingDust, {.timer = 11, .flag = 0})));
    EXPECT_FLOAT_EQ(cellV(draw(EffectRollingDust, {.timer = 11})), 84);  // past the last bound
}

TEST_F(EffectSpriteTest, RotationTurnsAboutTheAnchorClockwise) {
    // Turning 90 degrees clockwise on a screen whose y grows downward takes an offset (dx, dy) to
    // (-dy, dx). The top-left corner at (-85, -85) from the anchor lands at (85, -85), that is
    // (185, 115).
    const auto& q = draw(EffectWallFlash, {.x = 100, .y = 200, .z = 0, .angle = 90});
    EXPECT_NEAR(q.v[0].x, 185, 1e-3);
    EXPECT_NEAR(q.v[0].y, 115, 1e-3);
}

TEST_F(EffectSpriteTest, FlashRingSizesByItsAngleAndPicksItsBlendByParity) {
    // At angle 0 the ring has no size and no turn, so width() can measure it directly.
    EXPECT_NEAR(width(draw(EffectFlashRing, {.angle = 0.0f})), 0, 1e-4);
    // Unrotated only at multiples of 360; measure the distance of two corners.
    auto side = [&](float angle, int timer) {
        const auto& q = draw(EffectFlashRing, {.timer = timer, .angle = angle});
        return std::hypot(q.v[1].x - q.v[0].x, q.v[1].y - q.v[0].y);
    };
    // At angle 40 the side is 40 at timer 0 and grows to 200 at timer 4.
    EXPECT_NEAR(side(40, 0), 40, 1e-3);
    EXPECT_NEAR(side(40, 4), 200, 1e-3);
    struct Case {
        float angle;
        bool darkens;
    };
    // Darkening follows the parity of the angle cut toward zero. 40.9 counts as 40 and stays
    // additive, and -3.5 counts as -3 and darkens, where rounding down would have made it -4.
    const Case cases[] = {{40, false}, {41, true}, {40.9f, false}, {-3.5f, true}, {-4, false}};
    for (const Case& c : cases) {
        const auto& q = draw(EffectFlashRing, {.timer = 2, .angle = c.angle, .red = 1, .green = 1, .blue = 1});
        EXPECT_EQ(q.state.dstBlend == platform::BlendFactor::InvSrcColor, c.darkens) << c.angle;
        // 0.89 × 255 is 226.95, which packs to 227, not 226.
        EXPECT_EQ(redOf(q.v[0].diffuse), c.darkens ? 227 : 255) << c.angle;  // 1 - 0.11 when darkening
    }
}

TEST_F(EffectSpriteTest, RowExceptions) {
    // Kind 61 narrows and grows taller, flipped on odd timers.
    const auto& dart = draw(EffectDartFlash, {.x = 0, .y = 0, .timer = 9});
    // The quad is 76 wide, running from 53 left of x to 23 right of it, and 83 tall, centred on y.
    EXPECT_FLOAT_EQ(dart.v[0].x, -53);
    EXPECT_FLOAT_EQ(dart.v[1].x, 23);
    EXPECT_FLOAT_EQ(dart.v[0].y, -41.5f);
    EXPECT_FLOAT_EQ(dart.v[2].y, 41.5f);
    EXPECT_TRUE(isFlipped(dart));
    // Kind 67 spans rows y - 60 down to z.
    const auto& curtain = draw(EffectDiscCurtain, {.x = 300, .y = 200, .z = 400, .timer = 10});
    // With y 200 the top is 200 - 60 = 140, and the bottom is z itself, 400.
    EXPECT_FLOAT_EQ(curtain.v[0].y, 140);
    EXPECT_FLOAT_EQ(curtain.v[2].y, 400);
    EXPECT_FLOAT_EQ(curtain.v[0].x, -40);
    // Kind 45 with z 0 has no size and draws nothing.
    startFrame();
    // Because there is no quad, onlyQuad cannot be used, so the frame's quad list is checked for
    // emptiness instead.
    renderer.drawEffectSprite(EffectShrinkingSpin, {.z = 0, .timer = 3});
    EXPECT_TRUE(device.frameQuads().empty());
    // Kind 44 outside z 0..3 draws its cell as stored.
    const auto& beam = draw(EffectTallBeam, {.z = 7});
    EXPECT_FALSE(isMirrored(beam) || isFlipped(beam));
    // At z 3, the top of the 0..3 range, the cell comes out both mirrored and flipped.
    EXPECT_TRUE(isMirrored(draw(EffectTallBeam, {.z = 3})) && isFlipped(draw(EffectTallBeam, {.z = 3})));
    // Kind 15 keeps one cell for timers 3 to 6.
    EXPECT_FLOAT_EQ(cellU(draw(EffectImpactRing, {.timer = 6})), 81);
    EXPECT_FLOAT_EQ(cellU(draw(EffectImpactRing, {.timer = 7})), 162);
    // Kind 39's flipbook.
    const auto& blast = draw(EffectSlowMotionBlast, {.timer = 63});
    EXPECT_FLOAT_EQ(cellU(blast), 160);
    EXPECT_FLOAT_EQ(cellV(blast), 800);
    // A channel driven below zero packs as 0: kind 6 at timer 11.
    EXPECT_EQ(redOf(draw(EffectSwingFlash, {.timer = 11}).v[0].diffuse), 0);
}

// Chunk 0 steps through 64-pixel cells and chunk 4 through 38-pixel cells. The cases sit at the
// last counter before each wraps: at 35 chunk 0 shows cell 11 (704) and at 36 returns to 0; at 23
// chunk 4 shows cell 7 (266) and at 24 returns to 0.
TEST_F(EffectSpriteTest, RubbleChunkCellsFollowTheCounter) {
    struct Case {
        int chunk, counter;
        float u;
    };
    const Case cases[] = {{0, 35, 64 * 11}, {0, 36, 0}, {4, 23, 38 * 7}, {4, 24, 0}};
    for (const Case& c : cases) {
        startFrame();
        renderer.drawRubbleChunk(c.chunk, 0, 0, 0, c.counter, 0, 1, 1, 1);
        EXPECT_FLOAT_EQ(cellU(onlyQuad()), c.u) << c.chunk << " " << c.counter;
    }
    startFrame();
    renderer.drawRubbleChunk(0, 100, 100, -40, 0, 0, 1, 1, 1);
    // At z -40 the anchor row is 100 - 40 = 60. The quad is 20 wider than 63, and its top sits 26
    // + 10 = 36 above that row.
    EXPECT_FLOAT_EQ(width(onlyQuad()), 63 + 20);
    EXPECT_FLOAT_EQ(onlyQuad().v[0].y, 60 - 26 - 10);
}

TEST_F(EffectSpriteTest, TheProjectileStepsItsCellEveryThreeFramesAndItsGlowFlickers) {
    struct Case {
        int counter;
        float u;
    };
    // Three 74-pixel cells are each held for three counters: 0 to 2 show column 0, 3 to 5 column
    // 74, 6 to 8 column 148, and 9 starts again at 0.
    const Case cases[] = {{2, 0}, {3, 74}, {5, 74}, {6, 148}, {8, 148}, {9, 0}};
    for (const Case& c : cases) {
        startFrame();
        renderer.drawProjectile(0, 0, 0, c.counter, 0, 1, 1, 1);
        EXPECT_FLOAT_EQ(cellU(onlyQuad()), c.u) << c.counter;
        EXPECT_FLOAT_EQ(cellV(onlyQuad()), 240) << c.counter;
    }
    // Half as large again at z -100, about the raised anchor.
    startFrame();
    renderer.drawProjectile(100, 200, -100, 0, 0, 1, 1, 1);
    // The anchor is (100, 200 - 100). Grown by 1.5, offsets of 40 left, 18 up and 33 right become
    // 60, 27 and 49.5.
    EXPECT_FLOAT_EQ(onlyQuad().v[0].x, 100 - 60);
    EXPECT_FLOAT_EQ(onlyQuad().v[0].y, 100 - 27);
    EXPECT_FLOAT_EQ(onlyQuad().v[3].x, 100 + 49.5f);

    // The seed is set and one number is taken mod 3 to foresee the glow's cell. The seed is then
    // reset so the renderer takes that same number.
    setGameRandomState(5);
    const int cell = gameRand() % 3;
    setGameRandomState(5);
    startFrame();
    renderer.drawProjectileGlow(0, 0, 0, 0);
    EXPECT_FLOAT_EQ(cellU(onlyQuad()), 559 + 155.0f * cell);
    EXPECT_FLOAT_EQ(cellV(onlyQuad()), 934);
    EXPECT_FLOAT_EQ(width(onlyQuad()), 154);
}

TEST_F(EffectSpriteTest, ScreenFlashCoversTheScreenAndFadesByTimerTimesStep) {
    // x and y of 99 play no part: the quad starts at 0 and spans the 640 by 480 screen.
    const auto& opaque = draw(SpriteScreenFlash, {.x = 99, .y = 99, .timer = 60, .angle = 1.0f / 60});
    EXPECT_FLOAT_EQ(opaque.v[0].x, 0);
    EXPECT_FLOAT_EQ(opaque.v[3].x, 640);
    EXPECT_FLOAT_EQ(opaque.v[3].y, 480);
    EXPECT_EQ(alphaOf(opaque.v[0].diffuse), 255);
    // Alpha is timer times step. 60 × 1/60 gives 1 and packs to 255; 30 × 1/60 gives 0.5, which
    // packs to 128.
    EXPECT_EQ(alphaOf(draw(SpriteScreenFlash, {.timer = 30, .angle = 1.0f / 60}).v[0].diffuse), 128);
}

TEST_F(EffectSpriteTest, OnlyTheListedPicturesTakeRandomNumbers) {
    // drawsOf reseeds with 7 and lets the sprite draw. It then replays the generator from 7 one
    // number at a time until the state matches. The count found is how many numbers the sprite
    // took, and -1 means none of 0 to 9 matched.
    auto drawsOf = [&](int32_t sprite) {
        setGameRandomState(7);
        startFrame();
        // Every sprite gets the same arguments, with z 1 rather than the 0 at which kind 45 draws
        // nothing.
        renderer.drawEffectSprite(sprite, {.z = 1, .timer = 3, .angle = 20});
        const uint32_t after = gameRandomState();
        setGameRandomState(7);
        for (int n = 0; n < 10; ++n) {
            if (gameRandomState() == after) return n;
            gameRand();
        }
        return -1;
    };
    for (int sprite = 0; sprite < kEffectSpriteCount; ++sprite) {
        int expected = 0;
        // Twelve pictures take one number, the jitter glow takes four, and every other sprite
        // below kEffectSpriteCount takes none.
        switch (sprite) {
        case EffectDiscStreak: case EffectFlickerFlare: case EffectDiscShadowGlow: case EffectWake:
        case EffectFlickerBeam: case EffectGroundCircle: case EffectGroundPinTall: case EffectGroundPinShort:
        case EffectGroundOval: case EffectGroundRound: case EffectDiscTwinGlow: case SpriteProjectileGlow:
            expected = 1; break;
        case EffectDiscJitterGlow: expected = 4; break;
        default: break;
        }
        EXPECT_EQ(drawsOf(sprite), expected) << "sprite " << sprite;
    }
}

TEST_F(EffectSpriteTest, JitterTakesItsFourNumbersLeftTopRightBottom) {
    setGameRandomState(3);
    // The four numbers mod 6 are foreseen in the order the renderer takes them: left, top, extra
    // width and extra height.
    const int j1 = gameRand() % 6, j2 = gameRand() % 6, j3 = gameRand() % 6, j4 = gameRand() % 6;
    setGameRandomState(3);
    const auto& q = draw(EffectDiscJitterGlow, {.x = 0, .y = 0, .z = 0});
    EXPECT_FLOAT_EQ(q.v[0].x, j1 - 168.0f);
    EXPECT_FLOAT_EQ(q.v[0].y, j2 - 35.0f);
    // The right edge is the jittered left plus a width of 197 + j3, so j3 widens the quad rather
    // than moving it.
    EXPECT_FLOAT_EQ(q.v[1].x, j1 - 168.0f + j3 + 197.0f);
    EXPECT_FLOAT_EQ(q.v[2].y, j2 - 35.0f + j4 + 61.0f);
}

}  // namespace
