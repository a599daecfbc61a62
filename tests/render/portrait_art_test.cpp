// The fighters' pictures on the menus and in a super: the select and VS
// screens draw the right portraits as they lie on the sheet, so each is
// painted looking left, at its opponent; a super's cut-in, played frame by
// frame, leaves the portrait's face readable.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "effects/effect_draw_rows.h"
#include "effects/effect_kind.h"
#include "effects/effect_sprites.h"
#include "fighters/control/movement_family.h"
#include "fighters/j/fighter_j_states.h"
#include "render_fixture.h"
#include "screens/select_screen_tables.h"
#include "shell/sprite_registry.h"
#include "tools/datagen/figure_art.h"
#include "world/action_state.h"
#include "world/match_world.h"

using namespace render_test;

namespace {

// How many painted pixels of one cell fall on unpainted ones of the other
// (and back), with the second cell read mirrored or as it lies.
long silhouetteMismatch(const platform::Image& image, const TextureCell& a, const TextureCell& b, bool mirrored) {
    const int w = static_cast<int>(a.right - a.left), h = static_cast<int>(a.bottom - a.top);
    long mismatched = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int bx = mirrored ? w - 1 - x : x;
            const bool inA = pixelAt(image, static_cast<int>(a.left) + x, static_cast<int>(a.top) + y)[3] > 0;
            const bool inB = pixelAt(image, static_cast<int>(b.left) + bx, static_cast<int>(b.top) + y)[3] > 0;
            mismatched += inA != inB;
        }
    return mismatched;
}

// The cells of one effect picture, with the pack they lie in.
template <class Visit>
void forEachCellOf(int sprite, Visit visit) {
    for (const SpriteSheetCells& sheet : spriteRegistry().sheets())
        for (const SpriteCell& cell : sheet.cells)
            if (cell.look.subject == CellSubject::EffectPicture && cell.look.id == sprite) visit(sheet.pack, cell);
}

}  // namespace

TEST(PortraitArtTest, EachRightPortraitLooksTheOtherWayFromItsLeftOne) {
    const platform::Image image = shippedPackImage("vorn_data/kyaraselect.ghp");
    for (const int kind : {Fighter::J, Fighter::C, Fighter::D}) {
        const PortraitRow* left = portraitRow(kind, 0);
        const PortraitRow* right = portraitRow(kind, 1);
        ASSERT_TRUE(left && right) << kind;
        const long plain = silhouetteMismatch(image, left->source, right->source, false);
        const long mirrored = silhouetteMismatch(image, left->source, right->source, true);
        // Mirrored, the right portrait lies (nearly) over the left one.
        EXPECT_LT(mirrored * 2, plain) << "fighter kind " << kind << ": mirrored " << mirrored << ", plain " << plain;
    }
}

TEST(PortraitArtTest, TheCutInsBurstIsEmptyInTheMiddleAndItsFlashIsAVeil) {
    int bursts = 0;
    forEachCellOf(EffectCutInBurst, [&](const std::string& pack, const SpriteCell& cell) {
        const platform::Image image = shippedPackImage(pack);
        const double cx = (cell.left + cell.right) / 2.0, cy = (cell.top + cell.bottom) / 2.0;
        const double r = std::min(cell.right - cell.left, cell.bottom - cell.top) / 2.0 * 0.4;
        // Added over the fighter: black adds nothing.
        for (int y = static_cast<int>(cy - r); y < cy + r; ++y)
            for (int x = static_cast<int>(cx - r); x < cx + r; ++x) {
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) > r * r) continue;
                const uint8_t* p = pixelAt(image, x, y);
                ASSERT_LT(std::max({p[0], p[1], p[2]}), 16) << pack << " cell at " << cell.left << "," << cell.top;
            }
        ++bursts;
    });
    EXPECT_GT(bursts, 0);
    int flashes = 0;
    forEachCellOf(SpriteScreenFlash, [&](const std::string& pack, const SpriteCell& cell) {
        // Stretched over the screen at full strength when the flash starts.
        const uint8_t alpha = pixelAt(shippedPackImage(pack), static_cast<int>(cell.left), static_cast<int>(cell.top))[3];
        EXPECT_GT(alpha, 0);
        EXPECT_LE(alpha, 140);
        ++flashes;
    });
    EXPECT_EQ(flashes, 1);
}

namespace {

// The texels a recorded quad shows on the screen, as the device samples them
// (nearest, the columns repeating).
class QuadTexels {
public:
    QuadTexels(const platform::GfxDevice& device, const platform::RecordedQuad& q)
        : quad(q), texture(device.texture(q.state.texture)) {
        // Corner 1 lies along the quad's top edge from corner 0, corner 2 down its left edge.
        const platform::SpriteVertex* v = q.v;
        ax = v[1].x - v[0].x, ay = v[1].y - v[0].y, bx = v[2].x - v[0].x, by = v[2].y - v[0].y;
        det = ax * by - ay * bx;
    }
    // The texel at a screen point; null off the quad.
    const uint8_t* at(double x, double y) const {
        if (det == 0 || !texture || texture->rgba.empty()) return nullptr;
        const platform::SpriteVertex* v = quad.v;
        const double dx = x - v[0].x, dy = y - v[0].y;
        const double s = (dx * by - dy * bx) / det, t = (ax * dy - ay * dx) / det;
        if (s < 0 || s >= 1 || t < 0 || t >= 1) return nullptr;
        const double u = v[0].u + s * (v[1].u - v[0].u) + t * (v[2].u - v[0].u);
        const double w = v[0].v + s * (v[1].v - v[0].v) + t * (v[2].v - v[0].v);
        const int width = texture->width;
        const int column = (static_cast<int>(std::floor(u * width)) % width + width) % width;
        const int row = static_cast<int>(std::floor(w * texture->height));
        if (row < 0 || row >= texture->height) return nullptr;
        return &texture->rgba[(static_cast<size_t>(row) * texture->width + column) * 4];
    }

    const platform::RecordedQuad& quad;

private:
    const platform::GfxDevice::TextureData* texture;
    double ax, ay, bx, by, det;
};

// The light an added quad puts on the screen through a texel: its brightest
// channel, 0..255.
double lightAdded(const platform::RecordedQuad& q, const uint8_t* texel) {
    const uint32_t tint = q.v[0].diffuse;
    const double alpha = texel[3] / 255.0 * alphaOf(tint) / 255.0;
    const uint8_t channels[3] = {redOf(tint), greenOf(tint), blueOf(tint)};
    double brightest = 0;
    for (int c = 0; c < 3; ++c) {
        const double colour = texel[c] / 255.0 * channels[c] / 255.0;
        const bool byColour = q.state.srcBlend == platform::BlendFactor::SrcColor;
        brightest = std::max(brightest, byColour ? colour * colour : colour * alpha);
    }
    return brightest * 255;
}

// The screen rectangle a quad covers.
Rect boundsOf(const platform::RecordedQuad& q) {
    Rect r{q.v[0].x, q.v[0].y, q.v[0].x, q.v[0].y};
    for (const platform::SpriteVertex& v : q.v)
        r = {std::min(r.left, v.x), std::min(r.top, v.y), std::max(r.right, v.x), std::max(r.bottom, v.y)};
    return r;
}

bool sameQuad(const platform::RecordedQuad& a, const platform::RecordedQuad& b) {
    return a.state.texture == b.state.texture && a.state.srcBlend == b.state.srcBlend &&
           a.state.dstBlend == b.state.dstBlend && std::memcmp(a.v, b.v, sizeof a.v) == 0;
}

// The box of the portrait's face on the screen in one frame.
struct FaceBox {
    double x, y, half;

    // How many of its pixels on the screen the quads cover: those where
    // `covers` (quad, texel), added up over the quads on the pixel, passes
    // the threshold.
    template <class Covers>
    int covered(const std::vector<platform::RecordedQuad>& quads, const platform::GfxDevice& device, Covers covers,
                double threshold) const {
        const int left = std::max(0, static_cast<int>(std::floor(x - half)));
        const int top = std::max(0, static_cast<int>(std::floor(y - half)));
        const int right = std::min(platform::kLogicalWidth, static_cast<int>(std::ceil(x + half)));
        const int bottom = std::min(platform::kLogicalHeight, static_cast<int>(std::ceil(y + half)));
        if (left >= right || top >= bottom) return 0;
        std::vector<double> amount(static_cast<size_t>((right - left) * (bottom - top)));
        for (size_t i = 0; i < quads.size();) {
            // A quad drawn again on itself at once is read once and counted as often.
            size_t times = 1;
            while (i + times < quads.size() && sameQuad(quads[i], quads[i + times])) ++times;
            const platform::RecordedQuad& q = quads[i];
            const Rect r = boundsOf(q);
            const QuadTexels texels(device, q);
            const int fromX = std::max(left, static_cast<int>(std::floor(r.left)));
            const int fromY = std::max(top, static_cast<int>(std::floor(r.top)));
            for (int py = fromY; py < std::min<double>(bottom, r.bottom); ++py)
                for (int px = fromX; px < std::min<double>(right, r.right); ++px)
                    if (const uint8_t* texel = texels.at(px + 0.5, py + 0.5))
                        amount[static_cast<size_t>((py - top) * (right - left) + px - left)] +=
                            covers(q, texel) * static_cast<double>(times);
            i += times;
        }
        return static_cast<int>(std::count_if(amount.begin(), amount.end(), [&](double a) { return a > threshold; }));
    }
};

// Where a fighter fires its super most: near the centre line, as close to it
// as it may stand or a little further back, by the top wall, in the middle
// of the court or by the bottom wall, on the ground or at the height of a
// jump.
enum class CourtRow { High, Middle, Low };
struct FiringSpot {
    float backFromTheHalfLine;
    CourtRow row;
    float z;
    ActionState super;  // every fighter's supers share J's state numbers
};
std::vector<FiringSpot> firingSpots() {
    struct Height {
        float z;
        ActionState super;
    };
    std::vector<FiringSpot> spots;
    for (const float back : {0.0f, 40.0f})
        for (const CourtRow row : {CourtRow::High, CourtRow::Middle, CourtRow::Low})
            for (const Height height : {Height{0, ActionJ::GroundSuper}, Height{-60, ActionJ::AirSuper},
                                        Height{-100, ActionJ::AirSuper}})
                spots.push_back({back, row, height.z, height.super});
    return spots;
}

// The cut-in plays this long; the portrait rests, its face where the player
// reads it, between these timers. It comes in from x -120 or 760 at height
// 330.
constexpr int32_t kCutInFrames = 50, kRestFrom = 5, kRestTo = 40;
constexpr float kStartX[kSideCount] = {-120, 760}, kStartY = 330;
// The fighter stands still through the hit-stop its super starts with (30
// frames at the least), then plays on.
constexpr int32_t kFrozenFrames = 30;
// Added light up to this leaves the face as painted.
constexpr double kUnlit = 24;
constexpr int32_t kNever = -1;

// What a cut-in put on its portrait's face: the first timer at which each
// thing happened, or kNever.
struct FaceSeen {
    int32_t lit = kNever;        // a burst lit it
    int32_t covered = kNever;    // the fighter drawn over the portrait stood on it
    int32_t unpainted = kNever;  // the portrait has no head there
};

// The shipped packs loaded as the game loads them, from the demo data.
class CutInPlayTest : public RendererTest {
protected:
    std::optional<ScratchFolder> folder;
    std::filesystem::path startFolder;

    void SetUp() override {
        RendererTest::SetUp();
        folder.emplace(scratchDir("cut_in"));
        std::filesystem::create_directory_symlink(demoDataFolder(), folder->path() / "vorn_data");
        startFolder = std::filesystem::current_path();
        std::filesystem::current_path(folder->path());
        renderer.loadSystemPacks();
    }
    void TearDown() override { std::filesystem::current_path(startFolder); }

    // The quads of the top layer's rows that the super's bursts lie in, each
    // live slot as often as the layer draws it. The two rings that sweep the
    // whole screen, in from its edges (kind 23) and out to them (kind 21),
    // and the sparks fly over every point near the fighter on the script's
    // own course, wherever a face stands: they are left out.
    std::vector<platform::RecordedQuad> burstQuads(const MatchWorld& world) {
        using namespace effect_draw_rows;
        startFrame();
        for (const auto rows : {std::span<const EffectDrawRow>(kTopSlices), std::span<const EffectDrawRow>(kTopRest)})
            for (const EffectDrawRow& row : rows) {
                // The script fires none of the small kinds.
                if (row.pool != DrawPool::Effect || row.poolKind < kSmallEffectKindCount) continue;
                if (row.poolKind == EffectShrinkingFlash || row.poolKind == EffectFlashRing) continue;
                for (int32_t slot = row.slots.first; slot <= row.slots.last; ++slot) {
                    const EffectSlot& e = world.effectPools.pool(row.poolKind)[slot];
                    if (!e.active) continue;
                    for (int n = 0; n < row.draws; ++n)
                        renderer.drawEffectSprite(row.sprite,
                                                  {e.x, e.y, e.z, e.timer, e.angle, e.red, e.green, e.blue, 0});
                }
            }
        return device.frameQuads();
    }

    // Plays the cut-in of a super fired from the spot, frame by frame, over a
    // match held in hit-stop.
    FaceSeen playCutIn(FighterKind kind, StageType stage, Side side, const FiringSpot& spot) {
        const CutInFace face = cutInFace();
        auto world = std::make_unique<MatchWorld>();
        world->setupStage(stage);
        const CourtBounds& court = world->court;
        const float margin = movementFamily(kind, side).margin;
        PlayerRecord& fighter = world->players[side];
        fighter.fighterKind = kind;
        fighter.x = side == 0 ? court.leftHalfMaxX - margin - spot.backFromTheHalfLine
                              : court.rightHalfMinX + margin + spot.backFromTheHalfLine;
        fighter.y = spot.row == CourtRow::High     ? court.top + margin
                    : spot.row == CourtRow::Middle ? (court.top + court.bottom) / 2
                                                   : court.bottom - margin;
        fighter.z = spot.z;
        world->timers.hitStopFrames = kCutInFrames;
        CutInSlot& cutIn = world->cutIns[side];
        cutIn = CutInSlot{.active = 1, .x = kStartX[side], .y = kStartY};
        FaceSeen seen;
        const auto firstAt = [&](int32_t& at, bool happened) {
            if (happened && at == kNever) at = cutIn.timer;
        };
        for (int32_t frame = 0; frame < kCutInFrames && cutIn.active; ++frame) {
            if (frame > 0) world->update(false);
            const FaceBox box{cutIn.x + (side == 0 ? face.right : -face.right), cutIn.y + cutIn.z - face.up,
                              face.radius};
            const auto light = [](const platform::RecordedQuad& q, const uint8_t* texel) {
                return q.state.dstBlend == platform::BlendFactor::One ? lightAdded(q, texel) : 255.0;
            };
            const int lit = box.covered(burstQuads(*world), device, light, kUnlit);
            firstAt(seen.lit, lit > 0);
            if (cutIn.timer < kRestFrom || cutIn.timer > kRestTo) continue;
            startFrame();
            renderer.drawFighterCutIn(kind, side, cutIn.x, cutIn.y, cutIn.z, cutIn.timer, cutIn.angle);
            const uint8_t* head = QuadTexels(device, device.frameQuads().at(0)).at(box.x, box.y);
            firstAt(seen.unpainted, !head || head[3] < 255);
            startFrame();
            renderer.drawFighterBody(kind, side, fighter.x, fighter.y, fighter.z,
                                     1 + std::max(0, cutIn.timer - kFrozenFrames), spot.super);
            const auto painted = [](const platform::RecordedQuad&, const uint8_t* texel) {
                return static_cast<double>(texel[3]);
            };
            const int covered = box.covered(device.frameQuads(), device, painted, 0);
            firstAt(seen.covered, covered > 0);
        }
        return seen;
    }
};

}  // namespace

// A super's cut-in as it plays, frame by frame, for each fighter on either
// side of either court, fired from where supers are fired most: the face of
// the portrait stays clear of every spoke, swirl and ringed burst the script
// fires about the fighter, and of the fighter drawn again over the portrait
// while it rests. Each portrait paints its head where the face box says.
TEST_F(CutInPlayTest, TheFaceStaysClearOfTheBurstsAndOfTheFighterFiringNearTheCentreLine) {
    for (const FighterKind kind : {Fighter::J, Fighter::C, Fighter::D}) {
        renderer.loadFighterPacksLeft(kind);
        renderer.loadFighterPacksRight(kind);
        for (const StageType stage : {0, 1})
            for (Side side = 0; side < kSideCount; ++side)
                for (const FiringSpot& spot : firingSpots()) {
                    const FaceSeen seen = playCutIn(kind, stage, side, spot);
                    const auto where = [&] {
                        return testing::Message() << "fighter " << kind << " court " << stage << " side " << side
                                                  << " " << spot.backFromTheHalfLine << " back from the half line, row "
                                                  << static_cast<int>(spot.row) << ", height " << spot.z;
                    };
                    EXPECT_EQ(seen.lit, kNever) << where();
                    EXPECT_EQ(seen.covered, kNever) << where();
                    EXPECT_EQ(seen.unpainted, kNever) << where();
                }
        renderer.releaseFighterPacksLeft(kind);
        renderer.releaseFighterPacksRight(kind);
    }
}
