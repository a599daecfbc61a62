// Fighters C's, J's and D's cells for the demo art, taken from the resolved
// sprite tables, and the image sizes their texture coordinates assume.
#include <algorithm>
#include <map>

#include "fighters/drawing/fighter_cut_in.h"
#include "fighters/drawing/fighter_sprite_table.h"
#include "shell/graphics_pack.h"
#include "shell/sprite_registry.h"

namespace {

// Every cell of a side is divided by the size of its first sheet, so all of
// a fighter's sheets of one side share it. The sheet holds every cell and
// leaves the last column, which a mirrored cell at u 0 samples as u -1
// (the texture repeats), empty; a portrait's right-side copy samples column
// -1 likewise.
struct FighterPackSizes {
    int sheetWidth, sheetHeight;
    int cutInWidth, cutInHeight;
};

// C's and J's cells end before column 1023. One of D's cells reaches column
// 1023, so its sheets are a little wider than the 1024 its cells assume.
constexpr FighterPackSizes kSizesCJ{1024, 1024, 512, 640};
constexpr FighterPackSizes kSizesD{1032, 1024, 688, 640};

constexpr int kFighterKindJ = 1, kFighterKindC = 2, kFighterKindD = 3;

// The last state that draws the same row as the row's first.
int lastStateOf(const FighterSprites& sprites, const SpriteRow& row) {
    int last = row.firstState;
    for (int state = row.firstState; state < kSpriteStateCount; ++state)
        if (sprites.row(state) == &row) last = state;
    return last;
}

void addFighter(SpriteRegistry& registry, SpriteFighter fighter, int kind,
                const CutInPicture& cutIn, const FighterPackSizes& sizes) {
    // The right side's packs hold the same cells at the same places.
    std::map<int, std::vector<SpriteCell>> bySlot;
    const FighterSprites& sprites = fighterSprites(fighter, 0);
    for (const SpriteRow& row : sprites.rows())
        for (const std::vector<SpriteStep>* steps : {&row.steps, &row.randomSteps})
            for (size_t i = 0; i < steps->size(); ++i) {
                const SpriteStep& step = (*steps)[i];
                std::vector<SpriteCell>& cells = bySlot[step.slot];
                // The cell shows the row's states at this point of its run.
                const CellLook look = CellLook::of(CellSubject::FighterPose, row.firstState)
                                          .upTo(lastStateOf(sprites, row))
                                          .frameOf(static_cast<int>(i), static_cast<int>(steps->size()));
                const SpriteCell cell{step.u0, step.v0, step.u1, step.v1, row.firstState, look};
                const bool known = std::any_of(cells.begin(), cells.end(), [&](const SpriteCell& c) {
                    return c.left == cell.left && c.top == cell.top && c.right == cell.right &&
                           c.bottom == cell.bottom;
                });
                if (!known) cells.push_back(cell);
            }
    for (int side = 0; side < 2; ++side) {
        const int offset = side * kRightSlotOffset;
        for (const auto& [slot, cells] : bySlot)
            registry.add({slot + offset, "", SpriteRole::Fighter, kind, side, cells});
        registry.add({kCutInSlot + offset, "", SpriteRole::CutIn, kind, side,
                      {{0, 0, cutIn.width, cutIn.height, 0, CellLook::of(CellSubject::CutInPortrait)}}});
        for (int i = 0; i < kFighterSlotsPerSide; ++i) {
            const char* pack = kFighterPacks[kind - 1][side][i];
            // A sheet the fighter never draws may be another fighter's.
            if (kFighterSlots[i] == kCutInSlot)
                registry.fixPackSize(pack, sizes.cutInWidth, sizes.cutInHeight);
            else if (bySlot.count(kFighterSlots[i]) != 0)
                registry.fixPackSize(pack, sizes.sheetWidth, sizes.sheetHeight);
        }
    }
}

}  // namespace

void addFighterSpriteCells(SpriteRegistry& registry) {
    addFighter(registry, SpriteFighter::C, kFighterKindC, cutInPictureC(), kSizesCJ);
    addFighter(registry, SpriteFighter::J, kFighterKindJ, cutInPictureJ(), kSizesCJ);
    addFighter(registry, SpriteFighter::D, kFighterKindD, cutInPictureD(), kSizesD);
}
