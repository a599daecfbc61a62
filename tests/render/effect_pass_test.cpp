// The effect draw passes on the recorded quad stream: the order of their
// rows, the draws per slot, the band splits, the ranges no pass draws, the
// camera, the cut-in's redraw and the ground pass's court marks.
#include <memory>
#include <vector>

#include "effects/effect_draw_passes.h"
#include "render_fixture.h"
#include "shell/game_random.h"
#include "world/match_world.h"

using namespace render_test;

namespace {

// Expected quads are built by replaying sprite draws on a second Renderer with its own device.
// checkSame then compares the two frames quad by quad.
class EffectPassTest : public RendererTest {
protected:
    std::unique_ptr<MatchWorld> world = std::make_unique<MatchWorld>();
    CameraOffset camera;
    platform::GfxDevice expectedDevice;
    Renderer expected{&expectedDevice};

    // expectedDevice never goes through startFrame, so its pacing is turned off and its scene
    // opened here. Tests that check a second pass call present and beginScene to empty it first.
    void SetUp() override {
        RendererTest::SetUp();
        expectedDevice.setPacing(false);
        expectedDevice.beginScene();
        // Both renderers get the same image sizes, so texture coordinates agree. The expected
        // renderer's imageInfo is set directly.
        for (int slot : {41, 90, 91, 92, 93, 94, 95}) {
            fakeSlot(slot, 1024, 1024);
            expected.imageInfo[slot] = {1024, 1024};
        }
        fakeSlot(60, 2048, 1024);
        expected.imageInfo[60] = {2048, 1024};
    }
    // A live slot of a kind's pool at a position that names it.
    void activate(EffectKind kind, int slot, float x = 100) {
        if (kind < kSmallEffectKindCount) {
            world->effectPools.smallPool(kind)[slot] = SmallEffectSlot{.active = 1, .x = x, .y = 200};
        } else {
            world->effectPools.pool(kind)[slot] = EffectSlot{.active = 1, .x = x, .y = 200, .red = 1, .green = 1, .blue = 1};
        }
    }
    // The quads the sprite draws for the slot, `times` over, with the camera added.
    void expect(int32_t sprite, float x, int times = 1) {
        // The camera is added here because the passes are expected to offset every slot by it.
        for (int n = 0; n < times; ++n)
            expected.drawEffectSprite(sprite, {.x = x + camera.x, .y = 200 + camera.y, .red = 1, .green = 1, .blue = 1});
    }
    template <class Pass>
    void run(Pass pass) {
        startFrame();
        pass(renderer, *world, camera);
    }
    // Only positions and texture coordinates are compared. The count is asserted first so the loop
    // never indexes past the shorter list.
    void checkSame() {
        const auto& got = device.frameQuads();
        const auto& want = expectedDevice.frameQuads();
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i)
            for (int k = 0; k < 4; ++k) {
                EXPECT_FLOAT_EQ(got[i].v[k].x, want[i].v[k].x) << "quad " << i;
                EXPECT_FLOAT_EQ(got[i].v[k].y, want[i].v[k].y) << "quad " << i;
                EXPECT_FLOAT_EQ(got[i].v[k].u, want[i].v[k].u) << "quad " << i;
                EXPECT_FLOAT_EQ(got[i].v[k].v, want[i].v[k].v) << "quad " << i;
            }
    }
};

// Rolling dust slot 40 draws behind and slot 50 in front. The flying spark draws twice, and the
// explosion comes last behind.
TEST_F(EffectPassTest, NeutralPassesDrawTheirRowsInOrderAndSplitKindZeroBySlot) {
    activate(EffectSlowingSpark, 16, 10);
    activate(EffectDiscHalo, 0, 20);
    activate(EffectFlyingSpark, 40, 30);
    activate(EffectRollingDust, 40, 40);
    activate(EffectRollingDust, 50, 50);
    activate(EffectExplosion, 4, 60);
    run(drawNeutralEffectsBehindPass);
    expect(EffectDiscHalo, 20);
    expect(EffectRollingDust, 40);
    expect(EffectFlyingSpark, 30, 2);
    expect(EffectExplosion, 60);
    checkSame();

    // Starts a fresh expected frame so the next comparison covers only the front pass.
    expectedDevice.present();
    expectedDevice.beginScene();
    run(drawNeutralEffectsInFrontPass);
    expect(EffectSlowingSpark, 10);
    expect(EffectRollingDust, 50);
    checkSame();
}

// Slots 0 and 15 of one pool belong to different kinds and land in different passes. The catch
// flash in slot 0 draws five times in the front pass, while slot 3 belongs to the right band.
TEST_F(EffectPassTest, FighterPassesSplitSharedPoolsAndDrawCatchFlashesFiveTimes) {
    activate(EffectFlareBehind, 0, 10);    // kind 19
    activate(EffectFlareBehind, 15, 20);   // kind 20
    activate(EffectFlashRing, 0, 30);      // kind 21
    activate(EffectFlashRing, 15, 40);     // kind 22
    activate(EffectCatchFlash, 0, 50);
    activate(EffectCatchFlash, 3, 60);     // the right band's: not in the left pass
    run(drawLeftEffectsBehindPass);
    expect(EffectFlareBehind, 10, 2);
    expect(EffectFlashRing, 30);
    checkSame();

    expectedDevice.present();
    expectedDevice.beginScene();
    run(drawLeftEffectsInFrontPass);
    expect(EffectFlashRing, 40);
    expect(EffectCatchFlash, 50, 5);
    expect(EffectFlareBehind, 20, 2);
    checkSame();
}

// None of the ten passes draws these slots or kinds, so the frame stays empty.
TEST_F(EffectPassTest, RangesOutsideEveryRowAreNeverDrawn) {
    for (int i = 40; i <= 59; ++i) activate(EffectDashDust, i);
    for (int i = 40; i <= 49; ++i) activate(EffectSpeedStreak, i);
    for (int i = 0; i <= 9; ++i) activate(EffectSmallBurst, i);
    activate(EffectLightColumn, 0);
    activate(EffectDiscSpinGlow, 0);
    activate(EffectFallingBomb, 0);
    startFrame();
    for (auto pass : {drawLeftEffectsBehindPass, drawLeftEffectsInFrontPass, drawRightEffectsBehindPass,
                      drawRightEffectsInFrontPass, drawNeutralEffectsBehindPass, drawNeutralEffectsInFrontPass,
                      drawTopEffectsFlashPass, drawTopEffectsSlicesPass, drawTopEffectsRestPass, drawGroundEffectsPass})
        pass(renderer, *world, camera);
    EXPECT_TRUE(device.frameQuads().empty());
}

// The cut-in redraw repeats only the left side's swing flash, because only the left cut-in is
// active. Its behind pass adds nothing for that slot.
TEST_F(EffectPassTest, ACutInDrawsItsSidesEffectsTwiceAndLeavesTheCameraOut) {
    activate(EffectSwingFlash, 0, 10);  // left band
    activate(EffectSwingFlash, 2, 20);  // right band
    world->cutIns[kLeftSide] = CutInSlot{.active = 1, .x = 130, .y = 330};
    world->screenFlashes[0] = EffectSlot{.active = 1, .angle = 1.0f / 60, .timer = 60, .red = 1, .green = 1, .blue = 1};
    camera.x = 5;
    camera.y = -12;
    startFrame();
    // The depth-sorted pass, then the top layer.
    drawLeftEffectsInFrontPass(renderer, *world, camera);
    drawRightEffectsInFrontPass(renderer, *world, camera);
    std::vector<Side> portraits;
    drawTopEffectsLayer(
        renderer, *world, camera, [&](Side side) { portraits.push_back(side); },
        [&](Side side) {
            if (!world->cutIns[side].active) return;
            auto behind = side == kLeftSide ? drawLeftEffectsBehindPass : drawRightEffectsBehindPass;
            auto front = side == kLeftSide ? drawLeftEffectsInFrontPass : drawRightEffectsInFrontPass;
            behind(renderer, *world, camera);
            front(renderer, *world, camera);
        });
    // The portrait callback runs for both sides, left first, whether or not a side's cut-in is
    // active.
    EXPECT_EQ(portraits, (std::vector<Side>{kLeftSide, kRightSide}));
    expect(EffectSwingFlash, 10);
    expect(EffectSwingFlash, 20);
    // No position and no camera: the screen flash is drawn at the origin, which the last check
    // confirms.
    expected.drawEffectSprite(SpriteScreenFlash, {.timer = 60, .angle = 1.0f / 60, .red = 1, .green = 1, .blue = 1});
    expect(EffectSwingFlash, 10);
    checkSame();
    EXPECT_FLOAT_EQ(device.frameQuads()[2].v[0].x, 0);  // the flash stays on the screen
}

TEST_F(EffectPassTest, TopLayerDrawsParticlesOverTheSlicesWithTheCamera) {
    world->spawnDotParticle(100, 200, 0, 1, 1, 1, 0, 0, 0);
    world->spawnStreakParticle(100, 200, 0, 1, 1, 1, 0, 0);
    activate(EffectCutInPillar, 0, 30);
    camera.x = 5;
    run(drawTopEffectsRestPass);
    // Order in this pass: the pillar twice, then one dot particle, then the streak particle twice.
    // Each is shifted 5 by the camera (105).
    expect(EffectCutInPillar, 30, 2);
    expected.drawEffectSprite(SpriteDotParticle, {.x = 105, .y = 200, .red = 1, .green = 1, .blue = 1});
    for (int n = 0; n < 2; ++n)
        expected.drawEffectSprite(SpriteStreakParticle, {.x = 105, .y = 200, .red = 1, .green = 1, .blue = 1});
    checkSame();
}

// The width and height expected of a court mark's quad for one kind at one timer.
struct MarkCase {
    SystemEffectKind kind;
    int timer;
    float width, height;
};

TEST_F(EffectPassTest, GroundPassDrawsTheCourtMarksWithTheCamera) {
    const MarkCase cases[] = {
        {SystemDeflectSpark, 9, 148, 87.3f},  {SystemDeflectSpark, 10, 148, 97},
        {SystemDiscHitMark, 0, 1068, 528},     {SystemDiscHitMark, 5, 178, 88},
        {SystemReverseThrowFlash, 11, 442.9f, 150.3f}, {SystemReverseThrowFlash, 17, 1642.9f, 6.3f},
    };
    for (const MarkCase& c : cases) {
        // Clearing between cases leaves a single live mark, so onlyQuad sees one quad.
        world->clearPools();
        world->systemEffects.pool(c.kind)[0] = EffectSlot{.active = 1, .x = 320, .y = 240, .timer = c.timer};
        run(drawGroundEffectsPass);
        const auto& q = onlyQuad();
        EXPECT_NEAR(q.v[1].x - q.v[0].x, c.width, 1e-3) << c.kind << " at " << c.timer;
        EXPECT_NEAR(q.v[2].y - q.v[0].y, c.height, 1e-3) << c.kind << " at " << c.timer;
    }
    // From timer 18 the reverse-throw flash has a negative height: wound the other way.
    world->clearPools();
    // Following that rate, timer 18 gives 6.3 - 24 = -17.7, so the quad's first vertex lies below
    // the third.
    world->systemEffects.pool(SystemReverseThrowFlash)[0] = EffectSlot{.active = 1, .x = 320, .y = 240, .timer = 18};
    run(drawGroundEffectsPass);
    EXPECT_GT(onlyQuad().v[0].y, onlyQuad().v[2].y);

    world->clearPools();
    camera.x = 5;
    camera.y = -12;
    world->systemEffects.pool(SystemDiscHitMark)[0] = EffectSlot{.active = 1, .x = 320, .y = 240, .timer = 6};
    run(drawGroundEffectsPass);
    // The centre moves from (320, 240) by the camera's (5, -12) to (325, 228).
    EXPECT_FLOAT_EQ((onlyQuad().v[0].x + onlyQuad().v[3].x) / 2, 325);
    EXPECT_FLOAT_EQ((onlyQuad().v[0].y + onlyQuad().v[3].y) / 2, 228);
}

TEST_F(EffectPassTest, GroundPassDrawsItsEffectSlicesInOrder) {
    activate(EffectFlashRing, 80, 10);
    activate(EffectGroundRound, 4, 20);
    activate(EffectCourtMarker, 1, 30);
    // Reseeding before both the pass and the replay lets any random values drawn during sprite
    // drawing repeat identically on both renderers.
    setGameRandomState(5);
    run(drawGroundEffectsPass);
    setGameRandomState(5);
    expect(EffectFlashRing, 10);
    expect(EffectGroundRound, 20);
    expect(EffectCourtMarker, 30);
    checkSame();
}

}  // namespace
