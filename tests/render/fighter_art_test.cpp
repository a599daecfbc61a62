// The fighters' shipped body sheets: every cell the sprite tables draw holds
// one figure, not two laid over or beside each other.
#include <algorithm>
#include <map>
#include <vector>

#include "render_fixture.h"
#include "shell/graphics_pack.h"
#include "shell/sprite_registry.h"
#include "world/fighter_kind.h"

using namespace render_test;

namespace {

const platform::Image& packImage(const std::string& packPath) {
    static std::map<std::string, platform::Image> images;
    auto found = images.find(packPath);
    if (found != images.end()) return found->second;
    return images[packPath] = shippedPackImage(packPath);
}

// The sizes, largest first, of the groups of touching opaque pixels inside
// a rectangle of the image.
std::vector<int> opaqueGroups(const platform::Image& image, const SpriteCell& cell) {
    const int left = cell.left, top = cell.top;
    const int right = std::min(cell.right, static_cast<int>(image.width));
    const int bottom = std::min(cell.bottom, static_cast<int>(image.height));
    const int w = right - left, h = bottom - top;
    std::vector<char> seen(static_cast<size_t>(std::max(w, 0) * std::max(h, 0)), 0);
    const auto opaque = [&](int x, int y) { return pixelAt(image, left + x, top + y)[3] > 128; };
    std::vector<int> groups;
    std::vector<std::pair<int, int>> stack;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (seen[static_cast<size_t>(y * w + x)] || !opaque(x, y)) continue;
            int size = 0;
            stack.push_back({x, y});
            seen[static_cast<size_t>(y * w + x)] = 1;
            while (!stack.empty()) {
                const auto [px, py] = stack.back();
                stack.pop_back();
                ++size;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = px + dx, ny = py + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                        char& mark = seen[static_cast<size_t>(ny * w + nx)];
                        if (mark || !opaque(nx, ny)) continue;
                        mark = 1;
                        stack.push_back({nx, ny});
                    }
            }
            groups.push_back(size);
        }
    std::sort(groups.rbegin(), groups.rend());
    return groups;
}

struct FighterCell {
    std::string pack;
    const SpriteCell* cell;
};

// Every body cell of each fighter's packs, both sides.
std::vector<FighterCell> fighterCells() {
    std::vector<FighterCell> cells;
    for (int kind = Fighter::J; kind <= Fighter::D; ++kind)
        for (int side = 0; side < 2; ++side)
            for (int i = 0; i < kFighterSlotsPerSide; ++i) {
                const std::string pack = kFighterPacks[kind - Fighter::J][side][i];
                for (const SpriteSheetCells* sheet : spriteRegistry().sheetsForPack(pack)) {
                    if (sheet->role != SpriteRole::Fighter) continue;
                    for (const SpriteCell& cell : sheet->cells)
                        if (cell.look.subject == CellSubject::FighterPose) cells.push_back({pack, &cell});
                }
            }
    return cells;
}

}  // namespace

TEST(FighterArtTest, EveryBodyCellHoldsOneFigure) {
    int checked = 0;
    for (const FighterCell& c : fighterCells()) {
        const std::vector<int> groups = opaqueGroups(packImage(c.pack), *c.cell);
        ASSERT_FALSE(groups.empty()) << c.pack << " cell " << c.cell->left << "," << c.cell->top;
        // A loose bit (a fleck of a neighbour's edge, a held disc drawn off
        // the hand) may lie beside the figure; a second body may not.
        const int second = groups.size() > 1 ? groups[1] : 0;
        EXPECT_LT(second, groups[0] / 10)
            << c.pack << " cell " << c.cell->left << "," << c.cell->top << " state " << c.cell->look.id
            << ": groups of " << groups[0] << " and " << second << " pixels";
        ++checked;
    }
    EXPECT_GT(checked, 300);
}

// The generator paints every listed cell, so two listed cells over mostly the
// same pixels (a mirrored copy cut one pixel off its cell, or another row's
// window on its picture) lay two figures one over the other: touching, they
// count as one group above, so the sheet's list is checked instead.
TEST(FighterArtTest, NoTwoPaintedCellsCoverMostlyTheSamePixels) {
    for (const SpriteSheetCells& sheet : spriteRegistry().sheets()) {
        if (sheet.role != SpriteRole::Fighter) continue;
        for (size_t i = 0; i < sheet.cells.size(); ++i)
            for (size_t j = i + 1; j < sheet.cells.size(); ++j) {
                const SpriteCell& a = sheet.cells[i];
                const SpriteCell& b = sheet.cells[j];
                const int w = std::min(a.right, b.right) - std::max(a.left, b.left);
                const int h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
                if (w <= 0 || h <= 0) continue;
                const int smaller =
                    std::min((a.right - a.left) * (a.bottom - a.top), (b.right - b.left) * (b.bottom - b.top));
                EXPECT_LT(5 * w * h, smaller) << "slot " << sheet.slot << " fighter " << sheet.fighterKind
                                              << ": cells " << a.left << "," << a.top << " and " << b.left << ","
                                              << b.top;
            }
    }
}
