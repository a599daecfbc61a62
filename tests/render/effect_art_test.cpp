// The generator's effect, field-object, gauge and system-effect pictures:
// every cell of those sheets says what it shows and is painted as that;
// pictures drawn additively stand on black; the gauge digits differ.
#include <cstdlib>
#include <algorithm>
#include <map>
#include <set>

#include "effects/effect_kind.h"
#include "render_fixture.h"
#include "screens/gauge_cells.h"
#include "shell/sprite_registry.h"

using namespace render_test;

namespace {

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
                EXPECT_EQ((cell.look.words == nullptr || *cell.look.words == '\0'), wordless.count(cell.look.id) == 1) << "system effect " << cell.look.id;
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
