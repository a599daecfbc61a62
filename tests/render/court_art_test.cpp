// The courts' shipped art: every cell of the stage sheets, the audience and
// the scoreboard digits is described and drawn (no numbered placeholder),
// each digit set holds ten different digits, and the drawn goal zones and
// court lines are where the scoring rule and the court limits put them.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>

#include "render_fixture.h"
#include "shell/sprite_registry.h"
#include "stage/goal_points.h"
#include "stage/stage_sprites.h"
#include "world/match_world.h"

using namespace render_test;

namespace {

class CourtArtTest : public ::testing::Test {
protected:
    // The pack's image as the game decodes it (key pixels cleared to 0).
    static const platform::Image& image(const std::string& packPath) {
        static std::map<std::string, platform::Image> images;
        auto found = images.find(packPath);
        if (found != images.end()) return found->second;
        return images[packPath] = shippedPackImage(packPath);
    }
    static const uint8_t* pixel(const platform::Image& im, int x, int y) { return pixelAt(im, x, y); }
};


struct Rgb3 {
    uint8_t r, g, b;
};

// The colour a numbered placeholder is filled with, by the sheet's role.
Rgb3 placeholderFill(SpriteRole role) {
    switch (role) {
        case SpriteRole::Stage: return {150, 110, 70};
        case SpriteRole::Audience: return {110, 120, 160};
        default: return {40, 150, 170};
    }
}

bool courtFamily(const CellLook& look) {
    switch (look.subject) {
        case CellSubject::CourtLayer:
        case CellSubject::ForegroundPiece:
        case CellSubject::AudienceFigure:
        case CellSubject::Digit:
        case CellSubject::SetLamp: return true;
        default: return false;
    }
}

const char* const kCourtPacks[] = {"vorn_data/STAGE_1_0.ghp", "vorn_data/STAGE_5_0.ghp", "vorn_data/Kankyaku_00.ghp",
                                   "vorn_data/SYSTEM_00.ghp"};

CourtBounds courtOf(int stage) {
    auto world = std::make_unique<MatchWorld>();
    world->setupStage(stage);
    return world->court;
}

}  // namespace

TEST_F(CourtArtTest, EveryStageAudienceAndDigitCellIsDescribedAndPaintedWithoutAPlaceholder) {
    int digitCells = 0;
    for (const char* pack : kCourtPacks) {
        const platform::Image& im = image(pack);
        for (const SpriteSheetCells* sheet : spriteRegistry().sheetsForPack(pack)) {
            // The stage module's own sheets (other modules draw field
            // objects from the stage sheets too).
            const bool ours = (sheet->role == SpriteRole::Stage || sheet->role == SpriteRole::Audience) &&
                              std::any_of(sheet->cells.begin(), sheet->cells.end(),
                                          [](const SpriteCell& c) { return courtFamily(c.look); });
            for (const SpriteCell& cell : sheet->cells) {
                if (!ours && cell.look.subject != CellSubject::Digit) continue;
                digitCells += cell.look.subject == CellSubject::Digit;
                EXPECT_TRUE(courtFamily(cell.look)) << pack << " cell of " << cell.label;
                // Painted inside its rectangle, and not as a placeholder (a
                // large share of the role's fill colour).
                const Rgb3 fill = placeholderFill(sheet->role);
                int painted = 0, placeholder = 0;
                for (int y = cell.top; y < cell.bottom; ++y)
                    for (int x = cell.left; x < cell.right; ++x) {
                        const uint8_t* p = pixel(im, x, y);
                        painted += p[3] != 0;
                        placeholder += p[0] == fill.r && p[1] == fill.g && p[2] == fill.b;
                    }
                const int area = (cell.right - cell.left) * (cell.bottom - cell.top);
                EXPECT_GT(painted, 0) << pack << " cell of " << cell.label;
                EXPECT_LT(placeholder * 50, area) << pack << " cell of " << cell.label;
                // Added onto the picture: the surround is black, not the key.
                if (cell.look.additive) {
                    const uint8_t* corner = pixel(im, cell.left, cell.top);
                    EXPECT_EQ(corner[3], 255) << pack;
                    EXPECT_EQ(corner[0] + corner[1] + corner[2], 0) << pack;
                }
            }
        }
    }
    EXPECT_EQ(digitCells, 30);  // three digit sets
}

TEST_F(CourtArtTest, TheTenDigitsOfEachSetAreTenDifferentPictures) {
    std::map<int, std::vector<std::vector<uint8_t>>> sets;
    for (const char* pack : kCourtPacks)
        for (const SpriteSheetCells* sheet : spriteRegistry().sheetsForPack(pack))
            for (const SpriteCell& cell : sheet->cells) {
                if (cell.look.subject != CellSubject::Digit) continue;
                std::vector<uint8_t> picture;
                for (int y = cell.top; y < cell.bottom; ++y)
                    for (int x = cell.left; x < cell.right; ++x) {
                        const uint8_t* p = pixel(image(pack), x, y);
                        picture.insert(picture.end(), p, p + 4);
                    }
                auto& set = sets[cell.look.variant];
                ASSERT_EQ(cell.look.id, static_cast<int>(set.size())) << "digits in order";
                set.push_back(std::move(picture));
            }
    ASSERT_EQ(sets.size(), 3u);
    for (const auto& [set, digits] : sets) {
        ASSERT_EQ(digits.size(), 10u);
        for (int a = 0; a < 10; ++a)
            for (int b = a + 1; b < 10; ++b) EXPECT_NE(digits[a], digits[b]) << "set " << set << ": " << a << ", " << b;
    }
}

// The backdrop holds the court's floor: a screen point with the camera level
// lies at (x - x0, y - y0) of the backdrop's cell.
TEST_F(CourtArtTest, TheDrawnGoalZonesAndLinesAreTheScoringOnes) {
    const char* const packs[kStageTypeCount] = {"vorn_data/STAGE_1_0.ghp", "vorn_data/STAGE_5_0.ghp"};
    for (int stage = 0; stage < kStageTypeCount; ++stage) {
        const CourtBounds c = courtOf(stage);
        const StageLayer& backdrop = stageLayer(stage, 0);
        const LayerQuad at = placeStageLayer(backdrop, {0, 0, 0, c.centreX, c.barrier, 1});
        const platform::Image& im = image(packs[stage]);
        const auto backdropAt = [&](float x, float y) {
            return pixel(im, backdrop.uFirst + static_cast<int>(x - at.left), backdrop.vTop + static_cast<int>(y - at.top));
        };
        // Five-point zones are warm (more red than green), three-point ones
        // cool, along the whole of both goal lines, just outside each.
        int fives = 0, threes = 0;
        for (float y = c.top + 2; y < c.bottom - 2; y += 1) {
            const int32_t points = goalEndPoints(stage, c, y);
            if (goalEndPoints(stage, c, y - 3) != points || goalEndPoints(stage, c, y + 3) != points) continue;
            for (const float x : {c.left - 12, c.right + 12}) {
                const uint8_t* p = backdropAt(x, y);
                EXPECT_EQ(p[0] > p[1], points == 5) << "stage " << stage << " at " << x << ", " << y;
            }
            (points == 5 ? fives : threes) += 1;
        }
        EXPECT_GT(fives, 50) << stage;
        EXPECT_GT(threes, 50) << stage;
        // The court's edges and the halves' limits are lines, brighter than
        // the floor a few pixels inside them.
        const auto brightness = [](const uint8_t* p) { return p[0] + p[1] + p[2]; };
        const float midY = (c.top + c.bottom) / 2, x = c.left + 100;
        EXPECT_GT(brightness(backdropAt(x, c.top)), brightness(backdropAt(x, c.top + 6))) << stage;
        EXPECT_GT(brightness(backdropAt(x, c.bottom - 1)), brightness(backdropAt(x, c.bottom - 7))) << stage;
        EXPECT_GT(brightness(backdropAt(c.leftHalfMaxX, midY - 60)), brightness(backdropAt(c.leftHalfMaxX - 6, midY - 60))) << stage;
        EXPECT_GT(brightness(backdropAt(c.rightHalfMinX, midY - 60)), brightness(backdropAt(c.rightHalfMinX + 6, midY - 60)))
            << stage;
    }
}
