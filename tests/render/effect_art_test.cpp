// The generator's effect, field-object, gauge and system-effect pictures:
// every cell of those sheets says what it shows and is painted as that;
// pictures drawn additively stand on black; the light pictures are drawn in
// broad strokes; the gauge digits differ; the goal confetti is a few solid
// papers.
#include <cstdlib>
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "effects/effect_kind.h"
#include "effects/effect_sprites.h"
#include "render_fixture.h"
#include "screens/gauge_cells.h"
#include "shell/sprite_registry.h"
#include "tools/datagen/art_hud.h"

using namespace render_test;

namespace {

constexpr int kThinPercent = 3;

// The sheets these pictures own, collected apart from the other modules'.
SpriteRegistry effectAndHudSheets() {
    SpriteRegistry registry;
    addEffectSpriteCells(registry);
    addFieldObjectSpriteCells(registry);
    addScreenSpriteCells(registry);
    return registry;
}

struct Picture {
    platform::Image image;
    const uint8_t* at(int x, int y) const { return pixelAt(image, x, y); }
};

class EffectArtTest : public ::testing::Test {
protected:
    static Picture load(const std::string& pack) {
        return {shippedPackImage(pack)};
    }
    // Calls `check` with the goal confetti's one strip and its sheet's picture.
    template <typename Check>
    static void onTheConfettiStrip(Check check) {
        const SpriteRegistry registry = effectAndHudSheets();
        int strips = 0;
        for (const SpriteSheetCells& sheet : registry.sheets())
            for (const SpriteCell& cell : sheet.cells) {
                if (cell.look.subject != CellSubject::EffectPicture || cell.look.id != SpriteGoalConfetti) continue;
                ++strips;
                check(cell, load(sheet.pack));
            }
        EXPECT_EQ(strips, 1);
    }
};


}  // namespace

TEST(EffectArtCells, EveryEffectFieldObjectGaugeAndSystemCellSaysWhatItShows) {
    const SpriteRegistry registry = effectAndHudSheets();
    // Calls without words: the streak, the overlay and the marks on the court.
    const std::set<int> wordless = {SystemCrossingStreak, SystemMatchWonOverlay, SystemDeflectSpark, SystemDiscHitMark,
                                    SystemReverseThrowFlash};
    size_t cells = 0;
    for (const SpriteSheetCells& sheet : registry.sheets())
        for (const SpriteCell& cell : sheet.cells) {
            ++cells;
            EXPECT_NE(cell.look.subject, CellSubject::Unknown) << sheet.pack << " cell of " << cell.label;
            EXPECT_GE(cell.look.frame, 0);
            EXPECT_LT(cell.look.frame, cell.look.frames) << sheet.pack << " cell of " << cell.label;
            if (cell.look.subject == CellSubject::SystemEffect) {
                EXPECT_EQ(*systemPictureWords(cell.look.id, cell.look.frame) == '\0', wordless.count(cell.look.id) == 1) << "system effect " << cell.look.id;
            }
        }
    EXPECT_GT(cells, 500u);
}

TEST_F(EffectArtTest, EveryCellIsPaintedAndAdditiveOnesStandOnBlack) {
    const SpriteRegistry registry = effectAndHudSheets();
    // A corner that a picture drawn with transparency covers is that
    // picture's (the screen flash's one white pixel lies in a blast's corner).
    std::map<std::string, std::vector<const SpriteCell*>> alphaCells;
    for (const SpriteSheetCells& sheet : registry.sheets())
        for (const SpriteCell& cell : sheet.cells)
            if (!cell.look.additive) alphaCells[sheet.pack].push_back(&cell);
    const auto coveredByAlpha = [&](const std::string& pack, int x, int y) {
        for (const SpriteCell* c : alphaCells[pack])
            if (x >= c->left && x < c->right && y >= c->top && y < c->bottom) return true;
        return false;
    };
    std::map<std::string, Picture> packs;
    for (const SpriteSheetCells& sheet : registry.sheets()) {
        if (sheet.pack.empty()) continue;  // the disc smear: the disc's own pictures
        if (!packs.count(sheet.pack)) packs[sheet.pack] = load(sheet.pack);
        const Picture& p = packs[sheet.pack];
        for (const SpriteCell& cell : sheet.cells) {
            const std::string where = sheet.pack + " cell of " + std::to_string(cell.label) + " at " +
                                      std::to_string(cell.left) + "," + std::to_string(cell.top);
            int painted = 0, lit = 0;
            for (int y = cell.top; y < cell.bottom; ++y)
                for (int x = cell.left; x < cell.right; ++x) {
                    const uint8_t* px = p.at(x, y);
                    if (px[3] > 0) ++painted;
                    if (px[3] > 0 && (px[0] > 40 || px[1] > 40 || px[2] > 40)) ++lit;
                }
            EXPECT_GT(lit, 0) << where << ": nothing drawn";
            if (!cell.look.additive) continue;
            // Drawn additively: opaque all round (no transparent key, which
            // would come out as the key's colour), dark at the corners.
            EXPECT_EQ(painted, (cell.right - cell.left) * (cell.bottom - cell.top)) << where;
            for (const auto& [x, y] : {std::pair{cell.left, cell.top}, {cell.right - 1, cell.top},
                                       {cell.left, cell.bottom - 1}, {cell.right - 1, cell.bottom - 1}}) {
                if (coveredByAlpha(sheet.pack, x, y)) continue;
                const uint8_t* px = p.at(x, y);
                EXPECT_LT(std::max({px[0], px[1], px[2]}), 48) << where << " corner " << x << "," << y;
            }
        }
    }
}

// The game stretches most light pictures over more pixels than they have and
// samples them nearest, so a line one texel wide comes out as a staircase.
// At each brightness level, the lit texels that lie in no fully lit 2 x 2
// block are parts of such lines; a picture painted in broad soft strokes
// has almost none.
TEST_F(EffectArtTest, LightPicturesHaveNoLinesOneTexelWide) {
    const SpriteRegistry registry = effectAndHudSheets();
    // Solid things drawn about their own size, not light: the rubble. The
    // confetti's papers are solid pieces a few texels each way: their soft
    // rims are no lines.
    const auto isLight = [](const CellLook& look) {
        if (look.subject == CellSubject::SystemEffect)
            return look.id == SystemScorePopUp || look.id == SystemDeflectSpark || look.id == SystemDiscHitMark ||
                   look.id == SystemReverseThrowFlash;
        if (look.subject != CellSubject::EffectPicture) return false;
        return look.id != SpriteScreenFlash && look.id != SpriteDotParticle && look.id != SpriteGoalConfetti &&
               (look.id < SpriteRubbleChunk0 || look.id >= SpriteRubbleChunk0 + 6);
    };
    std::map<std::string, Picture> packs;
    for (const SpriteSheetCells& sheet : registry.sheets()) {
        if (sheet.pack.empty()) continue;
        for (const SpriteCell& cell : sheet.cells) {
            if (!isLight(cell.look)) continue;
            if (!packs.count(sheet.pack)) packs[sheet.pack] = load(sheet.pack);
            const Picture& p = packs[sheet.pack];
            const int w = cell.right - cell.left, h = cell.bottom - cell.top;
            std::vector<int> light(static_cast<size_t>(w * h));
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const uint8_t* px = p.at(cell.left + x, cell.top + y);
                    light[static_cast<size_t>(y * w + x)] = std::max({px[0], px[1], px[2]}) * px[3] / 255;
                }
            const auto lit = [&](int x, int y, int level) {
                return x >= 0 && y >= 0 && x < w && y < h && light[static_cast<size_t>(y * w + x)] >= level;
            };
            int litCount = 0, thin = 0;
            for (const int level : {64, 128, 192})
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        if (!lit(x, y, level)) continue;
                        ++litCount;
                        bool inBlock = false;
                        for (int dy = -1; dy <= 0 && !inBlock; ++dy)
                            for (int dx = -1; dx <= 0 && !inBlock; ++dx)
                                inBlock = lit(x + dx, y + dy, level) && lit(x + dx + 1, y + dy, level) &&
                                          lit(x + dx, y + dy + 1, level) && lit(x + dx + 1, y + dy + 1, level);
                        if (!inBlock) ++thin;
                    }
            EXPECT_LE(thin * 100, litCount * kThinPercent)
                << sheet.pack << " cell of " << cell.label << " at " << cell.left << "," << cell.top << ": " << thin
                << " of " << litCount << " lit texels in lines";
        }
    }
}

TEST_F(EffectArtTest, TheTenDigitsOfEachGaugeDigitSetAreTenDifferentPictures) {
    const Picture sheet = load("vorn_data/SYSTEM_00.ghp");
    for (GaugeCell set : {GaugeCell::LargeDigit, GaugeCell::SmallDigit}) {
        std::set<uint64_t> pictures;  // a hash of each digit's pixels
        for (const SpriteCell& cell : gaugeSpriteCells()) {
            if (cell.look.subject != CellSubject::GaugePart || cell.look.id != static_cast<int>(set)) continue;
            uint64_t hash = 14695981039346656037ull;
            for (int y = cell.top; y < cell.bottom; ++y)
                for (int x = cell.left; x < cell.right; ++x)
                    for (int c = 0; c < 4; ++c) hash = (hash ^ sheet.at(x, y)[c]) * 1099511628211ull;
            pictures.insert(hash);
        }
        EXPECT_EQ(pictures.size(), 10u) << static_cast<int>(set);
    }
}

TEST_F(EffectArtTest, TheGoalConfettiIsADozenSolidPapersSetApart) {
    onTheConfettiStrip([](const SpriteCell& cell, const Picture& picture) {
        // Along the strip's middle row: each run of lit texels is one paper.
        const int row = (cell.top + cell.bottom) / 2;
        std::vector<std::pair<int, int>> papers;
        for (int x = cell.left; x < cell.right; ++x) {
            const uint8_t* p = picture.at(x, row);
            if (std::max({p[0], p[1], p[2]}) <= 24) continue;
            if (papers.empty() || papers.back().second != x - 1) papers.push_back({x, x});
            else papers.back().second = x;
        }
        EXPECT_GE(papers.size(), 8u);
        EXPECT_LE(papers.size(), 16u);
        for (const auto& [first, last] : papers) {
            EXPECT_GE(last - first + 1, 10) << "paper at " << first;
            // One colour from end to end, but for its softened ends.
            const uint8_t* middle = picture.at((first + last) / 2, row);
            for (int x = first + 1; x < last; ++x)
                for (int c = 0; c < 3; ++c) EXPECT_NEAR(picture.at(x, row)[c], middle[c], 8) << "paper at " << first;
        }
    });
}

// The strip is blown up texel by texel, four times along and up to nine
// across: a texel blended at a paper's edge would show as a block of a
// darker tint, so each texel is either black (adds nothing) or one of the
// papers' few inks, and every paper keeps its hard edges.
TEST_F(EffectArtTest, TheGoalConfettiPapersAreWholeTexelsOfAFewInks) {
    onTheConfettiStrip([](const SpriteCell& cell, const Picture& picture) {
        std::set<uint32_t> inks;
        for (int y = cell.top; y < cell.bottom; ++y)
            for (int x = cell.left; x < cell.right; ++x) {
                const uint8_t* p = picture.at(x, y);
                if ((p[0] | p[1] | p[2]) == 0) continue;
                inks.insert(static_cast<uint32_t>(p[0]) << 16 | p[1] << 8 | p[2]);
            }
        EXPECT_GE(inks.size(), 4u);
        EXPECT_LE(inks.size(), 8u);
    });
}
