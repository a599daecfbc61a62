// The referee's sprite on the recorded quad stream, and her demo-art cells.
#include "render/render_fixture.h"
#include "shell/sprite_registry.h"

using namespace render_test;
using platform::BlendFactor;

// Slot 50 is faked at 1024x1024 and slot 51 at 512x256. Their device textures are 7 and 8, so
// q.state.texture shows which sheet a quad used.
class RefereeDrawingTest : public RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        fakeSlot(50, 1024, 1024);
        fakeSlot(51, 512, 256);  // not used as the divisor
        renderer.textures[50] = 7;
        renderer.textures[51] = 8;
    }
};

// State 4 at counter 61 is the slot-51 cell at (648,378), with dx -106 and a 215x125 quad. Traced:
// left = 320-106 = 214, right = 214+215 = 429, top = 494-125 = 369, bottom = 494. The far UV
// corner is (648+216, 378+126) = (864, 504). Every UV is divided by slot 50's 1024 rather than
// slot 51's 512x256.
TEST_F(RefereeDrawingTest, TossLeftUsesTheSecondSheetInPixelsOfTheFirst) {
    renderer.drawReferee(320.0f, 494.0f, 4, 61);
    const platform::RecordedQuad& q = onlyQuad();
    const Rect r = quadRect(q);
    EXPECT_FLOAT_EQ(r.left, 214.0f);
    EXPECT_FLOAT_EQ(r.top, 369.0f);
    EXPECT_FLOAT_EQ(r.right, 429.0f);
    EXPECT_FLOAT_EQ(r.bottom, 494.0f);
    EXPECT_FLOAT_EQ(q.v[0].u, 648.0f / 1024.0f);
    EXPECT_FLOAT_EQ(q.v[0].v, 378.0f / 1024.0f);
    EXPECT_FLOAT_EQ(q.v[3].u, 864.0f / 1024.0f);
    EXPECT_FLOAT_EQ(q.v[3].v, 504.0f / 1024.0f);
    EXPECT_EQ(q.state.texture, 8);
    EXPECT_EQ(q.state.srcBlend, BlendFactor::SrcAlpha);
    EXPECT_EQ(q.state.dstBlend, BlendFactor::InvSrcAlpha);
    for (const platform::SpriteVertex& v : q.v) EXPECT_EQ(v.diffuse, 0xFFFFFFFFu);
    // Depth writes back on and no texture once the sprite is drawn.
    EXPECT_TRUE(device.state().depthWrite);
    EXPECT_EQ(device.state().texture, platform::kNoTexture);
}

// State 0 draws from slot 50 (texture 7). From x 100: left -4 and right 203 give a 207-wide quad.
// Top 276 gives a height of 124, and the far u of 208 is the cell width. startFrame clears the
// recorded quads, so the empty check covers only states 10 and -1.
TEST_F(RefereeDrawingTest, IdleStandsOnTheFirstCellAndUnknownStatesDrawNothing) {
    renderer.drawReferee(100.0f, 400.0f, 0, 5);
    const platform::RecordedQuad& q = onlyQuad();
    EXPECT_FLOAT_EQ(quadRect(q).left, -4.0f);
    EXPECT_FLOAT_EQ(quadRect(q).right, 203.0f);
    EXPECT_FLOAT_EQ(quadRect(q).top, 276.0f);
    EXPECT_FLOAT_EQ(q.v[3].u, 208.0f / 1024.0f);
    EXPECT_EQ(q.state.texture, 7);
    startFrame();
    renderer.drawReferee(100.0f, 400.0f, 10, 5);
    renderer.drawReferee(100.0f, 400.0f, -1, 5);
    EXPECT_TRUE(device.frameQuads().empty());
}

// For each Referee sheet this takes the largest right and bottom over its cells, indexing by
// slot-50, which assumes slots 50 to 52. All three sheets must reach the same 864x880 extent.
TEST(RefereeSpriteCells, EveryDrawnCellIsInTheDemoArtAndTheSheetsShareOneSize) {
    int sheetsFound = 0;
    int extent[3][2] = {};
    for (const SpriteSheetCells& sheet : spriteRegistry().sheets()) {
        if (sheet.role != SpriteRole::Referee) continue;
        ++sheetsFound;
        for (const SpriteCell& c : sheet.cells) {
            extent[sheet.slot - 50][0] = std::max(extent[sheet.slot - 50][0], c.right);
            extent[sheet.slot - 50][1] = std::max(extent[sheet.slot - 50][1], c.bottom);
        }
    }
    EXPECT_EQ(sheetsFound, 3);
    EXPECT_EQ(extent[0][0], 864);
    EXPECT_EQ(extent[0][1], 880);
    for (int sheet = 1; sheet < 3; ++sheet) {
        EXPECT_EQ(extent[sheet][0], extent[0][0]);
        EXPECT_EQ(extent[sheet][1], extent[0][1]);
    }
}
