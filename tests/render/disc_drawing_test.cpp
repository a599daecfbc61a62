// The disc's drawing methods, checked on the recorded quad stream.
#include "disc/disc_drawing.h"
#include "render_fixture.h"

using namespace render_test;
using platform::BlendFactor;

namespace {

// Used by cellOf to turn texture coordinates back into pixels, so it must match the 512 x 512 size
// that SetUp gives slot 41. Otherwise every expected cell comes out scaled.
constexpr float kW = 512.0f, kH = 512.0f;  // the disc pack's size in these tests

class DiscDrawingTest : public RendererTest {
protected:
    // Slot 41 is the texture that plain disc draws bind. Slot 40 is given the 60 x 30 size that
    // the shadow test's quad sizes depend on.
    void SetUp() override {
        RendererTest::SetUp();
        fakeSlot(41, 512, 512);
        fakeSlot(40, 60, 30);
    }
    // Each check opens a fresh frame, so onlyQuad sees just the quads from `call`. The call must
    // therefore emit exactly one quad.
    const platform::RecordedQuad& draw(auto&& call) {
        startFrame();
        call();
        return onlyQuad();
    }
    // The cell in pixels as drawn: u from the left and right vertices.
    static Rect cellOf(const platform::RecordedQuad& q) {
        // v[0] and v[3] are taken as opposite corners. A mirrored cell therefore reads with left
        // greater than right (496 then 454), and an upside-down one with top greater than bottom.
        return {q.v[0].u * kW, q.v[0].v * kH, q.v[3].u * kW, q.v[3].v * kH};
    }
};

// Compares each edge within 1e-3 and tags any failure with `what`, so one call reports all four
// edges.
void expectRect(const Rect& got, const Rect& want, const char* what) {
    EXPECT_NEAR(got.left, want.left, 1e-3) << what;
    EXPECT_NEAR(got.top, want.top, 1e-3) << what;
    EXPECT_NEAR(got.right, want.right, 1e-3) << what;
    EXPECT_NEAR(got.bottom, want.bottom, 1e-3) << what;
}

}  // namespace

// Reading the gaps: the phases with looks are 0-6, 9-14, 20-25, 50, 90, 100-159, 510, 511 and
// 520-523. Any other phase below 600 must make findDiscPhaseLooks return false.
TEST(DiscPhaseTable, CoversEveryPhaseTheLogicSetsAndNoOther) {
    DiscPhaseLooks looks;
    for (int phase = 0; phase < 600; ++phase) {
        const bool unset = phase == 7 || phase == 8 || (phase >= 15 && phase <= 19) ||
                           (phase >= 26 && phase <= 49) || (phase >= 51 && phase <= 89) ||
                           (phase >= 91 && phase <= 99) || (phase >= 160 && phase < 510) ||
                           phase == 512 || (phase > 511 && phase < 520) || phase > 523;
        EXPECT_EQ(findDiscPhaseLooks(phase, looks), !unset) << phase;
    }
}

// In phase 23 the timer picks the look. Timer 22 gives the mirrored wide cell, timer 16 the same
// cell unmirrored, and timer 23 the plain 38 x 38 rest cell.
TEST_F(DiscDrawingTest, SettleRocksOnTheWideCellThenRestsOnThePlainOne) {
    const float x = 100, y = 200, z = 0;
    const auto& rocking = draw([&] { renderer.drawDisc(x, y, z, 23, 22); });
    // At z 0 the quad is centred on (100, 200): 41 wide from 79.5 to 120.5, and 38 high from 181
    // to 219.
    expectRect(quadRect(rocking), {79.5f, 181.0f, 120.5f, 219.0f}, "41 x 38 quad");
    expectRect(cellOf(rocking), {496, 40, 454, 79}, "mirrored settle cell");

    const auto& upright = draw([&] { renderer.drawDisc(x, y, z, 23, 16); });
    expectRect(cellOf(upright), {454, 40, 496, 79}, "plain settle cell");

    const auto& resting = draw([&] { renderer.drawDisc(x, y, z, 23, 23); });
    expectRect(quadRect(resting), {81.5f, 181.5f, 118.5f, 218.5f}, "37 x 37 quad");
    expectRect(cellOf(resting), {0, 0, 38, 38}, "cell at rest");
}

TEST_F(DiscDrawingTest, QuadsFollowHeightAndTimer) {
    // Scaled quads equal their plain counterparts on the court and grow in the air.
    const auto& ground = draw([&] { renderer.drawDisc(300, 200, 0, 9, 0); });
    expectRect(quadRect(ground), {281.5f, 181.5f, 318.5f, 218.5f}, "scaled at z 0");
    const auto& high = draw([&] { renderer.drawDisc(300, 200, -100, 9, 0); });
    // The scale grows as 1 - z/200. At z -100 the 37-pixel quad becomes 37 * 1.5 = 55.5 wide.
    EXPECT_NEAR(quadRect(high).right - quadRect(high).left, 55.5f, 1e-3);
    // The quad is lifted by z and centred on the lifted point. Its top is y + z minus half of
    // 55.5.
    EXPECT_NEAR(quadRect(high).top, 200.0f - 100.0f - 27.75f, 1e-3);

    const auto& rolling = draw([&] { renderer.drawDisc(300, 200, -10, 11, 7); });
    expectRect(quadRect(rolling), {276.0f, 155.0f, 325.0f, 204.0f}, "rolling, timer 7");

    // The afterimage's height-grown quad (plus its 3-pixel margin) and the
    // special quad, with their cells.
    const auto& grown = draw([&] { renderer.drawDiscAfterimage(300, 200, -20, 21, 10, 0.0f); });
    expectRect(quadRect(grown), {273.5f, 153.5f, 326.5f, 206.5f}, "height-grown afterimage");
    expectRect(cellOf(grown), {417, 0, 379, 38}, "flicker cell 10 mirrored");
    const auto& special = draw([&] { renderer.drawDisc(300, 200, 0, 111, 19); });
    expectRect(quadRect(special), {280.0f, 172.0f, 320.0f, 211.0f}, "special quad");
    expectRect(cellOf(special), {245, 80, 204, 120}, "special cell 7 mirrored");
    const auto& wobble = draw([&] { renderer.drawDiscAfterimage(300, 200, 0, 22, 15, 0.0f); });
    expectRect(quadRect(wobble), {276.5f, 178.0f, 323.5f, 222.0f}, "wide afterimage");
    expectRect(cellOf(wobble), {412, 40, 370, 79}, "wobble cell 15 mirrored");

    // Hidden phases put their quad far off the screen.
    const auto& hidden = draw([&] { renderer.drawDisc(600, 200, 0, 50, 3); });
    // Even with x at 600 the hidden phase's quad ends left of zero, so it cannot reach the screen.
    EXPECT_LT(quadRect(hidden).right, 0.0f);
}

// In phase 20 the disc keeps its final flare cell for timers 51 through 54. The extra disc instead
// falls back to the rest cell at 54.
TEST_F(DiscDrawingTest, FlareShowsItsLastCellLongerOnTheDiscThanOnItsCopies) {
    for (int timer = 51; timer <= 54; ++timer) {
        const auto& disc = draw([&] { renderer.drawDisc(300, 200, 0, 20, timer); });
        expectRect(cellOf(disc), {151, 0, 113, 38}, "disc sprite");
    }
    const auto& after = draw([&] { renderer.drawDiscAfterimage(300, 200, 0, 20, 53, 0.0f); });
    expectRect(cellOf(after), {151, 0, 113, 38}, "afterimage at 53");
    const auto& wrapped = draw([&] { renderer.drawExtraDisc(300, 200, 0, 520, 54, 1.0f); });
    expectRect(cellOf(wrapped), {0, 0, 38, 38}, "extra disc wraps at 54");
    // Corkscrew's second half turns the cell upside down.
    const auto& cork = draw([&] { renderer.drawDisc(300, 200, 0, 136, 10); });
    // Top 158 lies below bottom 120, so the cell is sampled flipped vertically.
    expectRect(cellOf(cork), {304, 158, 342, 120}, "upside-down corkscrew cell");
}

TEST_F(DiscDrawingTest, BlendAndColourPerMethod) {
    const auto& disc = draw([&] { renderer.drawDisc(300, 200, 0, 1, 0); });
    EXPECT_EQ(disc.v[0].diffuse, 0xFFFFFFFFu);
    // Opaque white with an InvSrcAlpha destination is ordinary alpha blending of the untinted
    // sprite.
    EXPECT_EQ(disc.state.dstBlend, BlendFactor::InvSrcAlpha);
    EXPECT_EQ(disc.state.texture, renderer.textures[41]);

    const auto& glowing = draw([&] { renderer.drawDisc(300, 200, 0, 90, 0); });
    // Phase 90 switches to SrcColor/One, which adds the sprite's colour onto the screen.
    EXPECT_EQ(glowing.state.srcBlend, BlendFactor::SrcColor);
    EXPECT_EQ(glowing.state.dstBlend, BlendFactor::One);

    // An afterimage is reddened, additive and 3 pixels larger on every side.
    const auto& full = draw([&] { renderer.drawDiscAfterimage(300, 200, 0, 1, 0, 0.0f); });
    EXPECT_EQ(full.v[0].diffuse, 0xFFFF4D4Du);
    EXPECT_EQ(full.state.dstBlend, BlendFactor::One);
    // At z 0 the plain 37-pixel quad plus 3 pixels on each side gives 43 (278.5 to 321.5).
    expectRect(quadRect(full), {278.5f, 178.5f, 321.5f, 221.5f}, "grown afterimage");
    const auto& gone = draw([&] { renderer.drawDiscAfterimage(300, 200, 0, 1, 0, 1.0f); });
    // A fade of 1 drops the afterimage's alpha to 0.
    EXPECT_EQ(alphaOf(gone.v[0].diffuse), 0);

    // An extra disc turns red as it fades.
    const auto& extra = draw([&] { renderer.drawExtraDisc(300, 200, 0, 1, 0, 0.5f); });
    // At fade 0.5 the extra disc has alpha 0x80 and its green and blue halved to 0x80, while red
    // stays at 0xFF.
    EXPECT_EQ(extra.v[0].diffuse, 0x80FF8080u);
    EXPECT_EQ(extra.state.dstBlend, BlendFactor::InvSrcAlpha);
}

// With the same scale rule, z -10.5 gives 1 + 10.5/200 = 1.0525. drawDisc at z -10 gives 1.05, yet
// the extra disc at exactly -10 keeps the unscaled 37.
TEST_F(DiscDrawingTest, ExtraDiscAtRestUsesThePlainQuadOnlyAtExactlyMinusTen) {
    const auto& rest = draw([&] { renderer.drawExtraDisc(300, 200, -10, 108, 0, 1.0f); });
    EXPECT_NEAR(quadRect(rest).right - quadRect(rest).left, 37.0f, 1e-4);
    const auto& lifted = draw([&] { renderer.drawExtraDisc(300, 200, -10.5f, 108, 0, 1.0f); });
    EXPECT_NEAR(quadRect(lifted).right - quadRect(lifted).left, 37.0f * 1.0525f, 1e-3);
    const auto& disc = draw([&] { renderer.drawDisc(300, 200, -10, 108, 0); });
    EXPECT_NEAR(quadRect(disc).right - quadRect(disc).left, 37.0f * 1.05f, 1e-3);
}

TEST_F(DiscDrawingTest, ShadowsDarkenLessAsTheObjectRisesOrFades) {
    // Two thirds of the 60 x 30 image, sliding left and down as z rises.
    const auto& shadow = draw([&] { renderer.drawObjectShadow(300, 200, -30); });
    // Two thirds of 60 x 30 is 40 x 20. At z -30 the centre moves 15 left and 15 down, from (300,
    // 200) to (285, 215).
    expectRect(quadRect(shadow), {265.0f, 205.0f, 305.0f, 225.0f}, "object shadow");
    EXPECT_NEAR(redOf(shadow.v[0].diffuse), 0.7f * 255.0f, 1.0f);
    EXPECT_EQ(shadow.state.srcBlend, BlendFactor::Zero);
    // A Zero source with an InvSrcColor destination multiplies the screen by 1 - colour. A red of
    // 0.7 therefore leaves 30 percent of the screen's red.
    EXPECT_EQ(shadow.state.dstBlend, BlendFactor::InvSrcColor);

    const auto& fading = draw([&] { renderer.drawFadingShadow(300, 200, 0, 0.5f); });
    EXPECT_NEAR(redOf(fading.v[0].diffuse), 0.3f * 255.0f, 1.0f);
    const auto& gone = draw([&] { renderer.drawFadingShadow(300, 200, -60, 1.0f); });
    // Colour 0 multiplies the screen by 1, so a fully faded shadow changes nothing.
    EXPECT_EQ(gone.v[0].diffuse, 0xFF000000u);
}

TEST_F(DiscDrawingTest, CatchMarkerReddensWithHeightAndAnimatesPerMarkerDrawn) {
    const auto& marker = draw([&] { renderer.drawCatchMarker(300, 200, -150); });
    // The 50 x 50 quad sits on (300, 200) whatever the height. Height changes only its colour:
    // green and blue drop from 0x80 at z -150 to 0 at z -600.
    expectRect(quadRect(marker), {275, 175, 325, 225}, "on the ground point");
    EXPECT_EQ(marker.v[0].diffuse, 0xFFFF8080u);
    const auto& top = draw([&] { renderer.drawCatchMarker(300, 200, -600); });
    EXPECT_EQ(top.v[0].diffuse, 0xFFFF0000u);

    // The counter is reset so the cell sequence starts from the first frame.
    renderer.catchMarkerFrame = 0;
    // The cell moves right by 51 pixels every four draws and returns to 0 on the thirteenth draw.
    const float lefts[13] = {0, 0, 0, 0, 51, 51, 51, 51, 102, 102, 102, 102, 0};
    for (float left : lefts) {
        const auto& q = draw([&] { renderer.drawCatchMarker(300, 200, 0); });
        EXPECT_NEAR(cellOf(q).left, left, 1e-3);
        EXPECT_NEAR(cellOf(q).top, 460.0f, 1e-3);
    }
    // After thirteen draws the counter reads 1, so it counts draws and wraps after twelve.
    EXPECT_EQ(renderer.catchMarkerFrame, 1);
}
