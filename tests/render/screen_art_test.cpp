// The stage and bout pictures as the screens draw them: the stage's name band
// lies on its card, the stage list's pulse adds nothing over the card, and
// the bout board, which spins in many times its size, is whole-texel blocks.
#include <functional>
#include <map>
#include <set>

#include "render_fixture.h"
#include "screens/menu_sprite.h"
#include "shell/graphics_pack.h"

using namespace render_test;
using platform::RecordedQuad;

namespace {

class ScreenArtTest : public RendererTest {
protected:
    static constexpr int kSlots[] = {kSystemSlot00, kSystemSlot01, kSystemSlot02};

    void SetUp() override {
        RendererTest::SetUp();
        for (const int slot : kSlots) {
            const platform::Image& image = sheet(slot);
            fakeSlot(slot, static_cast<uint32_t>(image.width), static_cast<uint32_t>(image.height));
            renderer.textures[slot] = slot;  // a quad names its sheet by its texture
        }
    }
    void TearDown() override {
        for (const int slot : kSlots) renderer.textures[slot] = platform::kNoTexture;
    }

    // The one quad a call draws.
    RecordedQuad only(const std::function<void()>& call) {
        startFrame();
        call();
        EXPECT_EQ(device.frameQuads().size(), 1u);
        return device.frameQuads().back();
    }
    static const platform::Image& sheet(int slot) {
        static std::map<int, platform::Image> sheets;
        auto found = sheets.find(slot);
        if (found == sheets.end()) found = sheets.emplace(slot, shippedPackImage(packPathsForSlot(slot).front())).first;
        return found->second;
    }
    // Each texel of an unrotated quad's cell with the screen point its middle lands on.
    void forEachTexel(const RecordedQuad& q, const std::function<void(const uint8_t*, float, float)>& visit) {
        const platform::Image& image = sheet(static_cast<int>(q.state.texture));
        const float u0 = q.v[0].u * image.width, u1 = q.v[3].u * image.width;
        const float v0 = q.v[0].v * image.height, v1 = q.v[3].v * image.height;
        const Rect r = quadRect(q);
        for (int y = static_cast<int>(v0); y < static_cast<int>(v1); ++y)
            for (int x = static_cast<int>(u0); x < static_cast<int>(u1); ++x)
                visit(pixelAt(image, x, y), r.left + (x + 0.5f - u0) * (r.right - r.left) / (u1 - u0),
                      r.top + (y + 0.5f - v0) * (r.bottom - r.top) / (v1 - v0));
    }
};

bool inside(const Rect& r, float x, float y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

}  // namespace

TEST_F(ScreenArtTest, TheStageNameBandLiesOnTheLargeCard) {
    constexpr int kLarge = 0;
    for (const int stage : {0, 1, 2}) {
        const Rect card = quadRect(only([&] { renderer.drawStageChoice(320, 250, 0, stage, kLarge); }));
        int onCard = 0, offCard = 0;
        forEachTexel(only([&] { renderer.drawStagePreview(stage, 0); }), [&](const uint8_t* p, float x, float) {
            if (p[3] == 0) return;
            (x >= card.left && x < card.right ? onCard : offCard)++;
        });
        EXPECT_GT(onCard, 1000) << "stage " << stage;
        EXPECT_EQ(offCard, 0) << "stage " << stage;
    }
}

// The pulse is added over the screen while the stage is still to be chosen;
// it grows about the card's middle over its 21 frames.
TEST_F(ScreenArtTest, TheStageListPulseAddsNothingOverTheCard) {
    const Rect card = quadRect(only([&] { renderer.drawStageChoice(320, 250, 0, 0, 0); }));
    for (const int counter : {0, 10, 20}) {
        int lit = 0, litOnCard = 0;
        forEachTexel(only([&] { renderer.drawStageChoiceGlow(counter); }), [&](const uint8_t* p, float x, float y) {
            if (p[3] == 0 || (p[0] | p[1] | p[2]) == 0) return;
            ++lit;
            litOnCard += inside(card, x, y);
        });
        EXPECT_GT(lit, 200) << counter;
        EXPECT_EQ(litOnCard, 0) << counter;
    }
}

// Drawn up to twenty times its height while it spins in, a texel shows as a
// block: antialiased edges would turn into stair-stepped fringes of blended
// colours, so the board keeps to a few flat inks with whole-texel edges.
TEST_F(ScreenArtTest, TheBoutBoardIsDrawnInAFewFlatInks) {
    for (const int row : {0, 1, 2}) {
        std::set<uint32_t> inks;
        forEachTexel(only([&] { renderer.drawPreMatchPanel(320, 183, row, 40); }), [&](const uint8_t* p, float, float) {
            inks.insert(static_cast<uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]);
        });
        EXPECT_GE(inks.size(), 4u) << "row " << row;
        EXPECT_LE(inks.size(), 12u) << "row " << row;
    }
}
