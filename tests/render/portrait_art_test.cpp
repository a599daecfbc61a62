// The fighters' pictures on the menus and in a super: the select and VS
// screens draw the right portraits as they lie on the sheet, so each is
// painted looking left, at its opponent; the pictures drawn with a cut-in
// leave the fighter's face readable.
#include <string>

#include "effects/effect_kind.h"
#include "effects/effect_sprites.h"
#include "render_fixture.h"
#include "screens/select_screen_tables.h"
#include "shell/sprite_registry.h"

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
    for (const int kind : {kPortraitKindJ, kPortraitKindC, kPortraitKindD}) {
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
