// Fighters C's, J's and D's body, afterimage and cut-in sprites, checked on
// the recorded quad stream.
#include <set>

#include "render_fixture.h"
#include "shell/game_random.h"

using namespace render_test;
using platform::BlendFactor;

namespace {

constexpr float kSheet = 1024.0f;                // every fighter sheet in these tests
constexpr float kCutInW = 512.0f, kCutInH = 640.0f;
constexpr float kX = 300.0f, kY = 200.0f;        // the anchor's court point

constexpr FighterKind C = Fighter::C, J = Fighter::J, D = Fighter::D;
// Layer chooses between drawFighterBody and drawFighterAfterimage in call().
enum Layer { Body, Afterimage };

// States that have no sprite, per fighter (and everything outside 0..202).
std::set<int> statesWithoutRow(FighterKind fighter) {
    // States 29, 34 to 38, 44 and 47 have no row for any fighter; the lines below add each
    // fighter's own gaps.
    std::set<int> none{29, 34, 35, 36, 37, 38, 44, 47};
    const auto addRange = [&](int first, int last) {
        for (int s = first; s <= last; ++s) none.insert(s);
    };
    // D's set is assigned outright, replacing the shared start, and D returns after adding its own
    // ranges, so none of C's or J's ranges apply to it.
    if (fighter == D) {
        // D draws 0-28, 30-33, 39-43, 45, 46, 48-61, 70, 71, 98-101, 110,
        // 111, 120-122, 140-142, 150 and 200-202.
        none = {29, 34, 35, 36, 37, 38, 44, 47, 102, 103, 104, 105, 106, 107, 108, 109, 143};
        addRange(62, 69);
        addRange(72, 97);
        addRange(112, 119);
        addRange(123, 139);
        addRange(144, 149);
        addRange(151, 199);
        return none;
    }
    // From here on the fighter is C or J, and both lack 62 to 69, 72 to 97 and 131 to 139.
    addRange(62, 69);
    addRange(72, 97);
    addRange(131, 139);
    if (fighter == C) {
        for (int s : {108, 109, 113, 114, 143, 144, 149}) none.insert(s);
        addRange(116, 119);
        addRange(121, 129);
        addRange(153, 199);
    } else {
        for (int s : {9, 20}) none.insert(s);
        addRange(102, 109);
        addRange(112, 129);
        addRange(144, 149);
        addRange(152, 199);
    }
    return none;
}

// Advances a generator state draws times with multiplier 214013 and increment 2531011, wrapping
// modulo 2^32 through uint32_t arithmetic. The test expects gameRand to step its state the same
// way.
uint32_t afterDraws(uint32_t state, int draws) {
    for (int i = 0; i < draws; ++i) state = state * 214013u + 2531011u;
    return state;
}

// D's idle poses pick a cell with a third number: 200 always, 202 from frame 22.
int drawsPerCall(FighterKind fighter, int state, int frame) {
    // Every call takes two numbers whatever the state, even for states with no row or outside
    // 0..202. D takes a third only in these idle cases.
    const bool picks = fighter == D && (state == 200 || (state == 202 && frame >= 22));
    return picks ? 3 : 2;
}

// Fixture for fighter sprites. Each side gets body slots 0, 1, 2, 3 and 10 at 1024 square and
// cut-in slot 15 at 512 by 640, with the right side 20 slots higher. Each slot holds the distinct
// fake texture 100 + slot, so slotOf can recover the slot from a quad.
class FighterDrawingTest : public RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        for (int side = 0; side < 2; ++side) {
            for (int slot : {0, 1, 2, 3, 10}) {
                fakeSlot(slot + 20 * side, 1024, 1024);
                renderer.textures[slot + 20 * side] = 100 + slot + 20 * side;
            }
            fakeSlot(15 + 20 * side, 512, 640);
            renderer.textures[15 + 20 * side] = 115 + 20 * side;
        }
        // A fixed seed makes shakes and picks repeat. Tests that compare against foreseen numbers
        // reseed for themselves.
        setGameRandomState(12345);
    }
    void TearDown() override {
        renderer.textures.fill(platform::kNoTexture);  // fakes, nothing to release
    }
    // fade reaches only the afterimage; the body call never sees it.
    void call(FighterKind fighter, int side, Layer layer, float z, int frame, int state,
              float fade = 0.0f) {
        if (layer == Body)
            renderer.drawFighterBody(fighter, side, kX, kY, z, frame, state);
        else
            renderer.drawFighterAfterimage(fighter, side, kX, kY, z, frame, state, fade);
    }
    // A fresh frame per call lets onlyQuad return the quad of this one call.
    const platform::RecordedQuad& draw(FighterKind fighter, int side, Layer layer, float z, int frame,
                                       int state, float fade = 0.0f) {
        startFrame();
        call(fighter, side, layer, z, frame, state, fade);
        return onlyQuad();
    }
    // The slot whose texture the quad was drawn with.
    int slotOf(const platform::RecordedQuad& q) const {
        // Searches every texture slot for the quad's texture and returns -1 when none holds it.
        // The distinct fakes from SetUp make the first hit the only one.
        for (int slot = 0; slot < kTextureSlotCount; ++slot)
            if (renderer.textures[slot] == q.state.texture) return slot;
        return -1;
    }
};

// One row of the table. When uv's left exceeds its right the cell is mirrored, and when its top
// exceeds its bottom it is flipped.
struct SpriteCase {
    const char* what;
    FighterKind fighter;
    int side;
    Layer layer;
    int state, frame;
    float z;
    int slot;
    Rect quad;  // offsets from (x, y + z)
    Rect uv;    // u at the left corners, v at the top, u at the right, v at the bottom; pixels
};

}  // namespace

// For every fighter, side, layer, state from -1 to 203 and a spread of frames, each call must take
// exactly the numbers drawsPerCall names. It must draw one quad only for states with a row, and
// leave depth writes on with no texture bound.
TEST_F(FighterDrawingTest, EveryCallTakesItsRandomValuesAndOnlyStatesWithARowDraw) {
    for (FighterKind fighter : {C, J, D}) {
        const std::set<int> none = statesWithoutRow(fighter);
        for (int side = 0; side < 2; ++side)
            for (Layer layer : {Body, Afterimage})
                for (int state = -1; state <= 203; ++state)
                    for (int frame : {-5, 3, 21, 22, 1000}) {
                        startFrame();
                        const uint32_t before = gameRandomState();
                        call(fighter, side, layer, 0.0f, frame, state, 0.5f);
                        EXPECT_EQ(gameRandomState(),
                                  afterDraws(before, drawsPerCall(fighter, state, frame)))
                            << "fighter " << fighter << " state " << state << " frame " << frame;
                        // -1 and 203 fall outside 0..202 and draw nothing, yet the check above
                        // still requires their two numbers.
                        const bool drawn = state >= 0 && state <= 202 && !none.count(state);
                        EXPECT_EQ(device.frameQuads().size(), drawn ? 1u : 0u)
                            << "fighter " << fighter << " side " << side << " state " << state;
                        // The device state is checked after every call, whether it drew or not.
                        EXPECT_TRUE(device.state().depthWrite);
                        EXPECT_EQ(device.state().texture, platform::kNoTexture);
                    }
    }
}

// J's body and afterimage at z -100 start from the same ground quad (-50, -102, 51, 24). The
// afterimage grows by 1.5 about the anchor to (-75, -153, 76.5, 36). The body grows about the
// quad's centre (0.5, -39): half-width 50.5 becomes 75.75 and half-height 63 becomes 94.5, so its
// edges land at -75.25, -133.5, 76.25 and 55.5.
TEST_F(FighterDrawingTest, QuadsAndCellsByStateFrameHeightAndSide) {
    // Right-side cells copied mirrored from a left cell run right to left and sit one pixel
    // further left: C 0's columns 0 to 99 become 98 to -1. C right 12 at z -40 is its ground quad
    // (-49, -74, 56, 22) grown by 1.2 about the anchor.
    const SpriteCase cases[] = {
        // Fighter C: the throw's sheet changes at frame 11, its quad does not.
        {"C 40 at 10", C, 0, Body, 40, 10, 0, 10, {-65, -84, 80, 25}, {441, 270, 588, 384}},
        {"C 40 at 11", C, 0, Body, 40, 11, 0, 1, {-65, -84, 80, 25}, {0, 140, 147, 254}},
        {"C 45 in the air", C, 0, Body, 45, 0, -40, 10, {-72, -120.6f, 93.6f, 28.2f}, {0, 385, 139, 510}},
        {"C 45 afterimage", C, 0, Afterimage, 45, 0, -40, 10, {-72, -120.6f, 93.6f, 28.2f}, {0, 385, 139, 510}},
        {"C 0 below its first range", C, 0, Body, 0, -3, 0, 0, {-52, -78, 46, 13}, {0, 0, 99, 92}},
        {"C 0 held on its last cell", C, 0, Body, 0, 10000, 0, 0, {-52, -78, 46, 13}, {792, 0, 891, 92}},
        {"C 51 negative frame, by mod 24", C, 0, Body, 51, -5, 0, 10, {-60, -68, 26, 19}, {98, 0, 185, 88}},
        {"C 51 again at 24", C, 0, Body, 51, 24, 0, 10, {-60, -68, 26, 19}, {98, 0, 185, 88}},
        {"C 202 at 37", C, 0, Body, 202, 37, 0, 1, {-50, -94, 61, 18}, {896, 725, 1008, 838}},
        {"C 145 at 5", C, 0, Body, 145, 5, 0, 2, {-30, -80, 38, 25}, {887, 145, 956, 251}},
        {"C 1 walk, flipped without shift", C, 0, Body, 1, 0, 0, 0, {-45, -74, 55, 15}, {101, 92, 0, 182}},
        // Fighter C, right side.
        {"C right 0", C, 1, Body, 0, 0, 0, 20, {-46, -78, 52, 13}, {98, 0, -1, 92}},
        {"C right 0 at 43", C, 1, Body, 0, 43, 0, 20, {-46, -78, 52, 13}, {792, 0, 692, 91}},
        {"C right 12", C, 1, Body, 12, 0, 0, 20, {-49, -74, 56, 22}, {987, 0, 881, 97}},
        {"C right 13", C, 1, Body, 13, 0, 0, 20, {-49, -74, 56, 22}, {882, 0, 988, 97}},
        {"C right 12 in the air", C, 1, Body, 12, 0, -40, 20, {-58.8f, -88.8f, 67.2f, 26.4f}, {987, 0, 881, 97}},
        {"C right 1 walk, kept", C, 1, Body, 1, 0, 0, 20, {-45, -74, 55, 15}, {100, 92, -1, 182}},
        {"C right 60 grows with z", C, 1, Body, 60, 0, -40, 21, {-38, -77, 85, 30}, {103, 635, -1, 723}},
        {"C right 56", C, 1, Body, 56, 0, 0, 30, {-42, -67, 62, 10}, {704, 0, 809, 78}},
        {"C right 21 at 9", C, 1, Body, 21, 9, 0, 20, {-57.5f, -66, 57.5f, 12}, {311, 406, 197, 485}},
        {"C right 120 at 7", C, 1, Body, 120, 7, 0, 30, {-82, -110.5f, 70, 33.5f}, {801, 275, 649, 420}},
        // Fighter J: body grows about the quad's centre, afterimage about the anchor.
        {"J 11 body high", J, 0, Body, 11, 0, -100, 0, {-75.25f, -133.5f, 76.25f, 55.5f}, {0, 480, 102, 607}},
        {"J 11 afterimage high", J, 0, Afterimage, 11, 0, -100, 0, {-75, -153, 76.5f, 36}, {0, 480, 102, 607}},
        {"J 140 body high", J, 0, Body, 140, 0, -100, 2, {-111.25f, -144, 136.25f, 60}, {310, 440, 476, 577}},
        {"J 140 afterimage high", J, 0, Afterimage, 140, 0, -100, 2, {-105, -165, 142.5f, 39}, {310, 440, 476, 577}},
        {"J 3 steps left", J, 0, Body, 3, 35, 0, 0, {-49, -85, 49, 45}, {0, 192, 99, 323}},
        {"J 100 holds from 9 to 50", J, 0, Body, 100, 50, 0, 2, {-99, -63, 59, 23}, {795, 120, 954, 207}},
        {"J 142 repeats", J, 0, Body, 142, 14, 0, 2, {-70, -110, 95, 26}, {0, 851, 166, 988}},
        {"J 58 upside down", J, 0, Body, 58, 0, 0, 10, {-49.5f, -46.5f, 42.5f, 55.5f}, {787, 291, 880, 189}},
        // Fighter J, right side.
        {"J right 15", J, 1, Body, 15, 2, 0, 20, {-52, -102, 49, 24}, {509, 480, 407, 607}},
        {"J right 14", J, 1, Body, 14, 2, 0, 20, {-52, -102, 49, 24}, {611, 480, 509, 607}},
        {"J right 13", J, 1, Body, 13, 2, 0, 20, {-52, -102, 49, 24}, {408, 480, 510, 607}},
        {"J right 12 afterimage high", J, 1, Afterimage, 12, 2, -100, 20, {-78, -153, 73.5f, 36}, {509, 480, 407, 607}},
        {"J right 58 upside down", J, 1, Body, 58, 0, 0, 30, {-42.5f, -46.5f, 49.5f, 55.5f}, {879, 291, 786, 189}},
        {"J right 40 at 11", J, 1, Body, 40, 11, 0, 21, {-65, -98, 51, 24}, {584, 0, 467, 123}},
        {"J right 26 at 9", J, 1, Body, 26, 9, 0, 20, {-46, -101, 46, 61}, {279, 704, 186, 867}},
        {"J right 25 at 9", J, 1, Body, 25, 9, 0, 20, {-46, -101, 46, 61}, {278, 704, 185, 867}},
        {"J right 50 keeps its quad", J, 1, Body, 50, 0, 0, 21, {-48, -72, 45, 26}, {93, 130, -1, 229}},
        {"J right 21 landing", J, 1, Body, 21, 1, 0, 20, {-52, -102, 49, 24}, {101, 480, -1, 607}},
        {"J right 4", J, 1, Body, 4, 0, 0, 20, {-60, -80, 57, 40}, {117, 352, -1, 473}},
        // Fighter D: quads are left, top, width, height; some sink a pixel a frame.
        {"D 0 held on its last cell", D, 0, Body, 0, 1000, 0, 0, {-51, -86, 51, 23}, {0, 110, 103, 220}},
        {"D 21 sinks at 2", D, 0, Body, 21, 2, 0, 0, {-58, -92, 45, 2}, {264, 613, 160, 708}},
        {"D 21 sinks at 10", D, 0, Body, 21, 10, 0, 0, {-58, -84, 45, 10}, {264, 613, 160, 708}},
        {"D 21 from 11", D, 0, Body, 21, 11, 0, 0, {-39, -80, 40, 36}, {160, 613, 80, 730}},
        {"D 51 at 16", D, 0, Body, 51, 16, 0, 10, {-60, -78, 43, 18}, {208, 0, 312, 97}},
        {"D 51 again at 24", D, 0, Body, 51, 24, 0, 10, {-60, -78, 43, 18}, {0, 0, 104, 97}},
        {"D 51 negative frame, by mod 24", D, 0, Body, 51, -9, 0, 10, {-60, -78, 43, 18}, {0, 0, 104, 97}},
        {"D 141 at 1", D, 0, Body, 141, 1, 0, 2, {-60, -120, 57, 41}, {852, 410, 970, 572}},
        {"D 141 at 4", D, 0, Body, 141, 4, 0, 2, {-60, -120, 57, 41}, {0, 572, 118, 734}},
        {"D 45 in the air", D, 0, Body, 45, 0, -40, 10, {-120, -168, 115.2f, 27.6f}, {0, 250, 197, 414}},
        {"D 45 afterimage in the air", D, 0, Afterimage, 45, 0, -40, 10, {-120, -168, 115.2f, 27.6f}, {0, 250, 197, 414}},
        {"D 58 upside down", D, 0, Body, 58, 0, 0, 10, {-49.5f, -46.5f, 42.5f, 55.5f}, {787, 291, 880, 189}},
        {"D 202 at 21", D, 0, Body, 202, 21, 0, 1, {-52, -115, 51, 25}, {624, 700, 728, 841}},
        {"D 40 from 23", D, 0, Body, 40, 23, 0, 0, {-86, -114, 142, 26}, {0, 880, 229, 1021}},
        // Fighter D, right side: the partner rows, mirrored, and the rows given apart.
        {"D right 0", D, 1, Body, 0, 0, 0, 20, {-51, -86, 51, 23}, {102, 0, -1, 110}},
        {"D right 1 draws 2 flipped", D, 1, Body, 1, 0, 0, 20, {-54, -90, 54, 17}, {213, 110, 104, 218}},
        {"D right 9 in the air", D, 1, Body, 9, 0, -100, 20, {-64.5f, -150, 60, 31.5f}, {918, 490, 834, 612}},
        {"D right 12 draws 11", D, 1, Body, 12, 2, 0, 20, {-39, -106, 40, 10}, {79, 613, -1, 730}},
        {"D right 13 landing", D, 1, Body, 13, 0, 0, 20, {-35, -80, 42, 18}, {833, 490, 755, 589}},
        {"D right 13 in the air", D, 1, Body, 13, 2, -100, 20, {-57, -159, 61.5f, 15}, {0, 613, 80, 730}},
        {"D right 21 from 11", D, 1, Body, 21, 11, 0, 20, {-40, -80, 39, 36}, {159, 613, 79, 730}},
        {"D right 22 sinks", D, 1, Body, 22, 4, 0, 20, {-45, -90, 58, 4}, {161, 613, 265, 708}},
        {"D right 56 releasing", D, 1, Body, 56, 8, 0, 30, {-48.5f, -46.5f, 52.5f, 28.5f}, {591, 0, 489, 76}},
        {"D right 57 holding", D, 1, Body, 57, 0, 0, 30, {-49.5f, -46.5f, 42.5f, 55.5f}, {879, 190, 786, 292}},
        {"D right 58 releasing", D, 1, Body, 58, 8, 0, 30, {-49.5f, -46.5f, 51.5f, 28.5f}, {591, 0, 489, 76}},
        {"D right 39 at 18", D, 1, Body, 39, 18, 0, 21, {-114, -84, 70, 28}, {370, 165, 184, 278}},
        {"D right 39 at 20", D, 1, Body, 39, 20, 0, 21, {-114, -84, 70, 28}, {554, 165, 369, 278}},
        {"D right 140 at 25", D, 1, Body, 140, 25, 0, 22, {-57, -120, 60, 41}, {734, 410, 615, 572}},
        {"D right 201 before 5", D, 1, Body, 201, 4, 0, 20, {-42, -76, 35, 22}, {833, 490, 755, 589}},
        {"D right 201 from 5", D, 1, Body, 201, 5, 0, 20, {-65, -54.5f, 51, 26.5f}, {346, 880, 229, 962}},
        {"D right 201 afterimage", D, 1, Afterimage, 201, 5, 0, 20, {-65, -54.5f, 51, 26.5f}, {346, 880, 229, 962}},
    };
    // D 21's sinking rows move a pixel down a frame: top -94 + frame and bottom at frame, so -92
    // and 2 at frame 2, and -84 and 10 at frame 10.
    for (const SpriteCase& c : cases) {
        const auto& q = draw(c.fighter, c.side, c.layer, c.z, c.frame, c.state);
        const Rect r = quadRect(q);
        // Quads hang from the raised anchor, so at z -40 the offsets are measured from y - 40.
        const float anchorY = kY + c.z;
        EXPECT_NEAR(r.left, kX + c.quad.left, 1e-3) << c.what;
        EXPECT_NEAR(r.top, anchorY + c.quad.top, 1e-3) << c.what;
        EXPECT_NEAR(r.right, kX + c.quad.right, 1e-3) << c.what;
        EXPECT_NEAR(r.bottom, anchorY + c.quad.bottom, 1e-3) << c.what;
        // Both left corners must carry uv.left, and the right edge is read from v1. The top comes
        // from v0 and the bottom from v3.
        EXPECT_FLOAT_EQ(q.v[0].u, c.uv.left / kSheet) << c.what;
        EXPECT_FLOAT_EQ(q.v[2].u, c.uv.left / kSheet) << c.what;
        EXPECT_FLOAT_EQ(q.v[1].u, c.uv.right / kSheet) << c.what;
        EXPECT_FLOAT_EQ(q.v[0].v, c.uv.top / kSheet) << c.what;
        EXPECT_FLOAT_EQ(q.v[3].v, c.uv.bottom / kSheet) << c.what;
        // The slot tells apart the sheets of one fighter, such as C's throw moving from slot 10 to
        // slot 1 at frame 11 with the same quad.
        EXPECT_EQ(slotOf(q), c.slot) << c.what;
    }
}

// On the ground, body and afterimage must share every corner, texture coordinate and texture for
// every state with a row, and differ only in colour and blend.
TEST_F(FighterDrawingTest, OnTheGroundBodyAndAfterimageShareQuadAndCellAndDifferInColourAndBlend) {
    for (FighterKind fighter : {C, J, D}) {
        const std::set<int> none = statesWithoutRow(fighter);
        for (int side = 0; side < 2; ++side)
            for (int state = 0; state <= 202; ++state) {
                if (none.count(state)) continue;
                for (int frame : {0, 9, 40}) {
                    // The same shake for both, so jittering rows compare too.
                    setGameRandomState(777);
                    const platform::RecordedQuad body = draw(fighter, side, Body, 0, frame, state);
                    setGameRandomState(777);
                    const platform::RecordedQuad ghost =
                        draw(fighter, side, Afterimage, 0, frame, state, 1.0f);
                    for (int i = 0; i < 4; ++i) {
                        EXPECT_EQ(body.v[i].x, ghost.v[i].x) << state;
                        EXPECT_EQ(body.v[i].y, ghost.v[i].y) << state;
                        EXPECT_EQ(body.v[i].u, ghost.v[i].u) << state;
                        EXPECT_EQ(body.v[i].v, ghost.v[i].v) << state;
                    }
                    EXPECT_EQ(body.state.texture, ghost.state.texture);
                    // The body alpha-blends over the court, while the afterimage adds with
                    // SrcAlpha and One.
                    EXPECT_EQ(body.state.dstBlend, BlendFactor::InvSrcAlpha);
                    EXPECT_EQ(ghost.state.srcBlend, BlendFactor::SrcAlpha);
                    EXPECT_EQ(ghost.state.dstBlend, BlendFactor::One);
                    // Blue, and invisible at the trail's oldest end.
                    EXPECT_EQ(ghost.v[0].diffuse, 0x006666FFu) << state;
                }
            }
    }
    const auto& newest = draw(C, 0, Afterimage, 0, 0, 0, 0.25f);
    // Fade 0.25 leaves alpha 1 - 0.25 = 0.75, and 0.75 × 255 = 191.25 packs to 191.
    EXPECT_EQ(alphaOf(newest.v[0].diffuse), 191);
}

TEST_F(FighterDrawingTest, RefusedSpecialsFadeFromRedOnTheBodyOnly) {
    struct Case {
        FighterKind fighter;
        int side;
        Layer layer;
        int state, frame;
        uint32_t diffuse;
    };
    const Case cases[] = {
        {C, 0, Body, 98, 0, 0xFFFF0000u},       {C, 0, Body, 98, 5, 0xFFFF8080u},
        {C, 1, Body, 98, 10, 0xFFFFFFFFu},      {C, 0, Body, 99, -100, 0xFFFF0000u},
        {C, 0, Body, 99, 1000, 0xFFFFFFFFu},    {J, 1, Body, 99, 0, 0xFFFF0000u},
        {C, 0, Afterimage, 98, 0, 0xFF6666FFu}, {J, 0, Afterimage, 98, 0, 0xFF6666FFu},
        {C, 0, Body, 40, 0, 0xFFFFFFFFu},
        {D, 0, Body, 98, 0, 0xFFFF0000u},       {D, 0, Body, 98, 5, 0xFFFF8080u},
        {D, 1, Body, 98, 10, 0xFFFFFFFFu},      {D, 1, Body, 99, 3, 0xFFFF4D4Du},
        {D, 0, Body, 99, 50, 0xFFFFFFFFu},      {D, 1, Afterimage, 99, 0, 0xFF6666FFu},
    };
    for (const Case& c : cases)
        EXPECT_EQ(draw(c.fighter, c.side, c.layer, 0, c.frame, c.state).v[0].diffuse, c.diffuse)
            << c.state << " at " << c.frame;
}

// A shaking row takes two numbers, each mod 10, and subtracts the first from x and the second from
// y. It moves 0 to 9 pixels left and up on either side, mirrored or not.
TEST_F(FighterDrawingTest, ShakingRowsMoveTowardsSmallerXAndYOnBothSides) {
    struct Case {
        FighterKind fighter;
        int side, state;
        Rect quad;
    };
    const Case cases[] = {
        {C, 0, 30, {-37, -64, 42, 22}}, {C, 1, 30, {-39, -64, 40, 22}},
        {C, 1, 98, {-39, -64, 40, 22}}, {J, 0, 33, {-48, -71, 42, 25}},
        {J, 1, 33, {-42, -71, 48, 25}}, {J, 1, 98, {-42, -61, 48, 35}},
        {D, 0, 30, {-42, -76, 35, 22}}, {D, 1, 30, {-42, -76, 35, 22}},
        {D, 1, 31, {-35, -76, 42, 22}}, {D, 1, 32, {-47, -80, 47, 18}},
        {D, 0, 99, {-100, -140, 96, 23}},
    };
    for (const Case& c : cases)
        for (uint32_t seed : {1u, 99u, 4242u}) {
            // Seeding, foreseeing jx then jy, and reseeding gives the renderer the same two
            // numbers the test subtracts.
            setGameRandomState(seed);
            const float jx = static_cast<float>(gameRand() % 10);
            const float jy = static_cast<float>(gameRand() % 10);
            setGameRandomState(seed);
            const Rect r = quadRect(draw(c.fighter, c.side, Body, 0, 20, c.state));
            EXPECT_FLOAT_EQ(r.left, kX + c.quad.left - jx) << c.state;
            EXPECT_FLOAT_EQ(r.right, kX + c.quad.right - jx) << c.state;
            EXPECT_FLOAT_EQ(r.top, kY + c.quad.top - jy) << c.state;
            EXPECT_FLOAT_EQ(r.bottom, kY + c.quad.bottom - jy) << c.state;
        }
}

TEST_F(FighterDrawingTest, CutInFadesAfterFrameFortyAndIsMirroredOnTheRight) {
    struct Fade {
        int frame;
        uint8_t alpha;
    };
    // Alpha holds at 255 through frame 40, negative frames included, then falls over ten frames to
    // 0 at 50, passing 230 at 41 and 25 at 49.
    for (const Fade& f : {Fade{-5, 255}, Fade{0, 255}, Fade{40, 255}, Fade{41, 230}, Fade{49, 25},
                          Fade{50, 0}}) {
        startFrame();
        renderer.drawFighterCutIn(J, 0, 130, 330, 0, f.frame, 0);
        // The colour stays white; only the top byte, the alpha, changes.
        EXPECT_EQ(onlyQuad().v[0].diffuse, (uint32_t{f.alpha} << 24) | 0xFFFFFFu) << f.frame;
    }

    struct Case {
        FighterKind fighter;
        int side;
        float z;
        Rect rect;
        float uLeft, uRight, vBottom;
    };
    // These rects are absolute screen edges, not offsets. J's runs 369 across and 581 down,
    // centred on (130, 330); C at z -20 rises by 20 at top and bottom. Right-side columns run from
    // 369 down to -1, the same mirrored one-pixel shift the bodies show.
    const Case cases[] = {
        {J, 0, 0, {-54.5f, 39.5f, 314.5f, 620.5f}, 0, 370, 582},
        {J, 1, 0, {-54.5f, 39.5f, 314.5f, 620.5f}, 369, -1, 582},
        {C, 0, 0, {-79, 30, 339, 608}, 0, 419, 579},
        {C, 1, -20, {-79, 10, 339, 588}, 418, -1, 579},
    };
    for (const Case& c : cases) {
        startFrame();
        renderer.drawFighterCutIn(c.fighter, c.side, 130, 330, c.z, 3, 0);
        const auto& q = onlyQuad();
        const Rect r = quadRect(q);
        EXPECT_FLOAT_EQ(r.left, c.rect.left);
        EXPECT_FLOAT_EQ(r.top, c.rect.top);
        EXPECT_FLOAT_EQ(r.right, c.rect.right);
        EXPECT_FLOAT_EQ(r.bottom, c.rect.bottom);
        EXPECT_FLOAT_EQ(q.v[0].u, c.uLeft / kCutInW);
        EXPECT_FLOAT_EQ(q.v[1].u, c.uRight / kCutInW);
        EXPECT_FLOAT_EQ(q.v[0].v, 0.0f);
        EXPECT_FLOAT_EQ(q.v[3].v, c.vBottom / kCutInH);
        // The right side's cut-in comes from slot 35, 20 above the left side's slot 15.
        EXPECT_EQ(slotOf(q), 15 + 20 * c.side);
        EXPECT_EQ(q.state.dstBlend, BlendFactor::InvSrcAlpha);
    }

    // A quarter turn clockwise about the centre: the top-left corner goes
    // to the top right.
    startFrame();
    renderer.drawFighterCutIn(J, 0, 130, 330, 0, 0, 90);
    // J's quad is centred on (130, 330), so its top-left offset (-184.5, -290.5) turns clockwise
    // to (290.5, -184.5).
    EXPECT_NEAR(onlyQuad().v[0].x, 130 + 290.5f, 1e-3);
    EXPECT_NEAR(onlyQuad().v[0].y, 330 - 184.5f, 1e-3);
}

TEST_F(FighterDrawingTest, FighterDStandsAndFloatsWhereItsSheetsPlaceIt) {
    // Standing at (320, 240).
    startFrame();
    renderer.drawFighterBody(D, 0, 320, 240, 0, 0, 0);
    const auto& standing = onlyQuad();
    const Rect r = quadRect(standing);
    // Standing at (320, 240), D's quad spans offsets -51 to 51 across and -86 to 23 down, and the
    // cell's bottom-right is (103, 110) on slot 0.
    EXPECT_FLOAT_EQ(r.left, 269);
    EXPECT_FLOAT_EQ(r.top, 154);
    EXPECT_FLOAT_EQ(r.right, 371);
    EXPECT_FLOAT_EQ(r.bottom, 263);
    EXPECT_FLOAT_EQ(standing.v[3].u, 103 / kSheet);
    EXPECT_FLOAT_EQ(standing.v[3].v, 110 / kSheet);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(standing.v[i].diffuse, 0xFFFFFFFFu);
    EXPECT_EQ(slotOf(standing), 0);

    // A hundred pixels up it is drawn half as large again.
    startFrame();
    renderer.drawFighterBody(D, 0, 320, 240, -100, 0, 9);
    const Rect high = quadRect(onlyQuad());
    // At z -100 the anchor is (320, 140). State 9's 83 by 121 quad grows by 1.5 to 124.5 by 181.5,
    // with its left 60 and its top 150 from the anchor.
    EXPECT_FLOAT_EQ(high.left, 260);
    EXPECT_FLOAT_EQ(high.top, -10);
    EXPECT_FLOAT_EQ(high.right - high.left, 124.5f);
    EXPECT_FLOAT_EQ(high.bottom - high.top, 181.5f);
}

TEST_F(FighterDrawingTest, FighterDsIdlePosesPickTheirCellWithTheThirdNumber) {
    struct Case {
        int side, state, frame;
        float uLeft[3];  // by the third number mod 3
        float vTop[3];
    };
    // Each right-side left sits one pixel before the next cell's start, mirroring the left cell:
    // with 78-pixel cells, 350 becomes 427. For 202, the third cell moves up to row 559.
    const Case cases[] = {
        {0, 200, 0, {350, 428, 506}, {880, 880, 880}},
        {1, 200, -7, {427, 505, 583}, {880, 880, 880}},
        {0, 202, 22, {728, 832, 920}, {700, 700, 559}},
        {1, 202, 500, {831, 935, 1023}, {700, 700, 559}},
    };
    for (const Case& c : cases) {
        std::set<int> seen;
        for (uint32_t seed = 1; seed <= 12; ++seed) {
            setGameRandomState(seed);
            // Two numbers are taken and discarded to match the two every call takes. The third,
            // mod 3, is the one D's idle poses use for their cell.
            gameRand();
            gameRand();
            const int pick = gameRand() % 3;
            seen.insert(pick);
            // Body and afterimage must make the same pick from the same seed.
            for (Layer layer : {Body, Afterimage}) {
                setGameRandomState(seed);
                const auto& q = draw(D, c.side, layer, 0, c.frame, c.state);
                EXPECT_FLOAT_EQ(q.v[0].u, c.uLeft[pick] / kSheet) << c.state << " pick " << pick;
                EXPECT_FLOAT_EQ(q.v[0].v, c.vTop[pick] / kSheet) << c.state << " pick " << pick;
            }
        }
        EXPECT_EQ(seen.size(), 3u);  // the seeds cover every cell
    }
}

TEST_F(FighterDrawingTest, FighterDsCutInStandsOffItsAnchorAndTurnsAboutIt) {
    struct Case {
        int side;
        Rect rect;
        float uLeft, uRight;
    };
    // The left copy spans 440 px left of the anchor and 245 right, the right copy the reverse.
    for (const Case& c : {Case{0, {130 - 440, 330 - 290, 130 + 245, 330 + 305}, 0, 686},
                          Case{1, {130 - 245, 330 - 290, 130 + 440, 330 + 305}, 685, -1}}) {
        startFrame();
        // With the anchor (130, 340) raised by z -10 to (130, 330), the left copy spans 440 left
        // and 245 right, and 290 up and 305 down.
        renderer.drawFighterCutIn(D, c.side, 130, 340, -10, 45, 0);
        const auto& q = onlyQuad();
        const Rect r = quadRect(q);
        EXPECT_FLOAT_EQ(r.left, c.rect.left);
        EXPECT_FLOAT_EQ(r.top, c.rect.top);
        EXPECT_FLOAT_EQ(r.right, c.rect.right);
        EXPECT_FLOAT_EQ(r.bottom, c.rect.bottom);
        EXPECT_FLOAT_EQ(q.v[0].u, c.uLeft / kCutInW);
        EXPECT_FLOAT_EQ(q.v[1].u, c.uRight / kCutInW);
        EXPECT_FLOAT_EQ(q.v[3].v, 596 / kCutInH);
        EXPECT_EQ(q.v[0].diffuse, 0x80FFFFFFu);  // half faded at frame 45
        EXPECT_EQ(slotOf(q), 15 + 20 * c.side);
    }

    // A quarter turn takes the top-left corner (-440, -290) to (290, -440).
    startFrame();
    renderer.drawFighterCutIn(D, 0, 130, 330, 0, 0, 90);
    // The corner lands where a turn about the anchor puts it, since D's quad is not centred there.
    EXPECT_NEAR(onlyQuad().v[0].x, 130 + 290, 1e-3);
    EXPECT_NEAR(onlyQuad().v[0].y, 330 - 440, 1e-3);
}
