// The fighters' pictures on the menus and in a super: the select and VS
// screens draw the right portraits as they lie on the sheet, so each is
// painted looking left, at its opponent; the pictures drawn with a cut-in
// leave the fighter's face readable.
#include <algorithm>
#include <cmath>
#include <string>

#include "effects/effect_kind.h"
#include "effects/effect_sprites.h"
#include "fighters/c/fighter_c_states.h"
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

// The left portrait at rest (the right one is its mirror) and the places its
// fighter is drawn again over it most: the portrait's anchor, and its start
// mark below and behind it. The super's burst starts 40 pixels above them.
TEST_F(RendererTest, TheCutInFaceStaysClearOfTheFighterDrawnOverItAndOfItsFirstBurst) {
    const CutInFace face = cutInFace();
    constexpr float kAnchorY = 330, kRestAnchors[] = {130.0f, 147.5f};
    struct Spot {
        float x, y;
    };
    for (int slot : {0, 1, 2, 3, 10}) fakeSlot(slot, 1024, 1024);
    // How far from its anchor the pillars and the first swirls light anything.
    double reach = 0;
    const auto measure = [&](int sprite, int cells) {
        const EffectSprite* row = effectSprite(sprite);
        ASSERT_TRUE(row);
        const double sx = (row->right.base - row->left.base) / row->cellWidth;
        const double sy = (row->bottom.base - row->top.base) / row->cellHeight;
        forEachCellOf(sprite, [&](const std::string& pack, const SpriteCell& cell) {
            if (cell.look.frame >= cells) return;
            const platform::Image image = shippedPackImage(pack);
            for (int y = cell.top; y < cell.bottom; ++y)
                for (int x = cell.left; x < cell.right; ++x) {
                    const uint8_t* p = pixelAt(image, x, y);
                    if (std::max({p[0], p[1], p[2]}) <= 24) continue;
                    const double dx = (x - cell.left + 0.5) * sx + row->left.base;
                    const double dy = (y - cell.top + 0.5) * sy + row->top.base;
                    reach = std::max(reach, std::hypot(dx, dy));
                }
        });
    };
    measure(EffectCutInPillar, 3);
    measure(EffectCutInSweep, 4);  // the swirls' first eight frames
    // The ring shrinks in from the screen's edges: the cut-in starts it with
    // angle 20 and timer 20 counting down, so through the portrait's slide-in
    // (its first six frames) it still spans 14 x 20 pixels each way.
    double ringInside = 1;  // of the half cell
    forEachCellOf(EffectShrinkingFlash, [&](const std::string& pack, const SpriteCell& cell) {
        const platform::Image image = shippedPackImage(pack);
        const double half = (cell.right - cell.left) / 2.0;
        for (int y = cell.top; y < cell.bottom; ++y)
            for (int x = cell.left; x < cell.right; ++x)
                if (const uint8_t* p = pixelAt(image, x, y); std::max({p[0], p[1], p[2]}) > 24)
                    ringInside = std::min(ringInside, std::hypot(x + 0.5 - cell.left - half, y + 0.5 - cell.top - half) / half);
    });
    const double ringInsideEarly = ringInside * 14 * 20;
    for (const float anchorX : kRestAnchors) {
        const double faceX = anchorX + face.right, faceY = kAnchorY - face.up;
        const Rect box{static_cast<float>(faceX - face.radius), static_cast<float>(faceY - face.radius),
                       static_cast<float>(faceX + face.radius), static_cast<float>(faceY + face.radius)};
        for (const Spot spot : {Spot{97, 280}, Spot{anchorX, kAnchorY}}) {
            // The eyes lie within half a head of its centre.
            const double eyes = std::hypot(faceX - spot.x, faceY - (spot.y - 40));
            EXPECT_LT(reach, eyes - face.radius / 2) << "fighter at " << spot.x << "," << spot.y;
            EXPECT_GT(ringInsideEarly, eyes + face.radius / 2) << "fighter at " << spot.x << "," << spot.y;
            for (const FighterKind kind : {Fighter::J, Fighter::C})
                for (const int state : {ActionC::SuperThrow, ActionC::AirSuperLob})  // J's supers share the numbers
                    for (int frame = 0; frame < 12; ++frame) {
                        startFrame();
                        renderer.drawFighterBody(kind, 0, spot.x, spot.y, 0, frame, state);
                        for (const platform::RecordedQuad& q : device.frameQuads()) {
                            const Rect r = quadRect(q);
                            const bool overlaps = r.left < box.right && box.left < r.right && r.top < box.bottom &&
                                                  box.top < r.bottom;
                            EXPECT_FALSE(overlaps) << "fighter " << kind << " state " << state << " frame " << frame
                                                   << " at " << spot.x << "," << spot.y;
                        }
                    }
        }
    }
}

// A fighter that starts its super by the top or the bottom wall, on its start
// mark, on either court and either side: the face of its portrait at rest
// stays clear of the fighter drawn over it and of the spokes, swirls and
// bursts that turn about the point 40 pixels above its feet, all their
// frames.
TEST_F(RendererTest, TheCutInFaceStaysClearOfAFighterByEitherWallAndOfItsEffects) {
    const CutInFace face = cutInFace();
    for (int slot : {0, 1, 2, 3, 10, 20, 21, 22, 23, 30}) fakeSlot(slot, 1024, 1024);
    double reach = 0;  // how far from its anchor any of the three lights anything
    for (const int sprite : {EffectCutInPillar, EffectCutInSweep, EffectCutInBurst}) {
        const EffectSprite* row = effectSprite(sprite);
        ASSERT_TRUE(row);
        const double sx = (row->right.base - row->left.base) / row->cellWidth;
        const double sy = (row->bottom.base - row->top.base) / row->cellHeight;
        forEachCellOf(sprite, [&](const std::string& pack, const SpriteCell& cell) {
            const platform::Image image = shippedPackImage(pack);
            for (int y = cell.top; y < cell.bottom; ++y)
                for (int x = cell.left; x < cell.right; ++x) {
                    const uint8_t* p = pixelAt(image, x, y);
                    if (std::max({p[0], p[1], p[2]}) <= 24) continue;
                    reach = std::max(reach, std::hypot((x - cell.left + 0.5) * sx + row->left.base,
                                                       (y - cell.top + 0.5) * sy + row->top.base));
                }
        });
    }
    constexpr float kAnchorY = 330;
    constexpr float kRestAnchors[2][2] = {{130.0f, 147.5f}, {509.5f, 492.5f}};  // by side
    for (const StageType stage : {0, 1}) {
        MatchWorld world;
        world.setupStage(stage);
        for (Side side = 0; side < kSideCount; ++side) {
            const float startX = world.players[side].x;
            for (const float anchorX : kRestAnchors[side]) {
                const double faceX = anchorX + (side == 0 ? face.right : -face.right), faceY = kAnchorY - face.up;
                const Rect box{static_cast<float>(faceX - face.radius), static_cast<float>(faceY - face.radius),
                               static_cast<float>(faceX + face.radius), static_cast<float>(faceY + face.radius)};
                for (const float wallY : {world.court.top, world.court.bottom}) {
                    const double eyes = std::hypot(faceX - startX, faceY - (wallY - 40));
                    EXPECT_LT(reach, eyes - face.radius / 2) << "court " << stage << " side " << side << " at " << wallY;
                    for (const FighterKind kind : {Fighter::J, Fighter::C, Fighter::D})
                        for (const int state : {140, 150})  // the ground and the air supers of every fighter
                            for (int frame = 0; frame < 12; ++frame) {
                                startFrame();
                                renderer.drawFighterBody(kind, side, startX, wallY, 0, frame, state);
                                for (const platform::RecordedQuad& q : device.frameQuads()) {
                                    const Rect r = quadRect(q);
                                    EXPECT_FALSE(r.left < box.right && box.left < r.right && r.top < box.bottom &&
                                                 box.top < r.bottom)
                                        << "court " << stage << " side " << side << " fighter " << kind << " state "
                                        << state << " frame " << frame << " at " << startX << "," << wallY;
                                }
                            }
                }
            }
        }
    }
}
