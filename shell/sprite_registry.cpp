/*
 * Builds the sprite-cell registry once by running each drawing module's add function over one
 * SpriteRegistry. It then answers which sheets belong to a pack and which image size a pack was
 * pinned to. Sheets and pinned sizes sit in two vectors that add and fixPackSize fill and the
 * other methods only read.
 */
#include "shell/sprite_registry.h"

#include <algorithm>

#include "shell/graphics_pack.h"

namespace {

using AddCells = void (*)(SpriteRegistry&);

// The drawing modules that contribute cells.
constexpr AddCells kDrawingModules[] = {
    addRendererCoreSpriteCells,
    addDiscSpriteCells,
    addRefereeSpriteCells,
    addMenuScreenSpriteCells,
    addFighterSpriteCells,
    addStageSpriteCells,
    addScreenSpriteCells,
    addEffectSpriteCells,
    addFieldObjectSpriteCells,
};

}  // namespace

std::vector<const SpriteSheetCells*> SpriteRegistry::sheetsForPack(
    const std::string& packPath) const {
    std::vector<const SpriteSheetCells*> found;
    for (const SpriteSheetCells& sheet : sheets_) {
        bool matches = sheet.pack == packPath;
        // A sheet with no pack named matches any path that packPathsForSlot lists for its slot and
        // fighter kind, instead of the direct comparison.
        if (sheet.pack.empty()) {
            const std::vector<std::string> paths = packPathsForSlot(sheet.slot, sheet.fighterKind);
            matches = std::find(paths.begin(), paths.end(), packPath) != paths.end();
        }
        if (matches) found.push_back(&sheet);
    }
    // The stable partition keeps each group in the order it was added: sheets A (painted last), B
    // and C come out as B, C, A.
    std::stable_partition(found.begin(), found.end(),
                          [](const SpriteSheetCells* sheet) { return !sheet->paintedLast; });
    return found;
}

void SpriteRegistry::fixPackSize(const std::string& packPath, int width, int height) {
    for (PackSize& size : packSizes_)
        if (size.pack == packPath) {
            size.width = width;
            size.height = height;
            return;
        }
    // No size was pinned for this pack yet, so it is appended.
    packSizes_.push_back({packPath, width, height});
}

bool SpriteRegistry::fixedPackSize(const std::string& packPath, int& width, int& height) const {
    for (const PackSize& size : packSizes_)
        if (size.pack == packPath) {
            width = size.width;
            height = size.height;
            return true;
        }
    return false;
}

const SpriteRegistry& spriteRegistry() {
    // Built on the first call; static local initialisation runs every module once, even when first
    // callers race.
    static const SpriteRegistry registry = [] {
        SpriteRegistry built;
        for (AddCells add : kDrawingModules) add(built);
        return built;
    }();
    return registry;
}
