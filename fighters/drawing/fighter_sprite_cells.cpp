// The fighters' cells for the demo art, taken from the resolved sprite
// tables, and the image sizes their texture coordinates assume.
#include <algorithm>
#include <map>

#include "fighters/drawing/fighter_drawing_table.h"
#include "shell/graphics_pack.h"
#include "shell/sprite_registry.h"

namespace {

// The last state that draws the same row as the row's first.
int lastStateOf(const FighterSprites& sprites, const SpriteRow& row) {
    int last = row.firstState;
    for (int state = row.firstState; state < kSpriteStateCount; ++state)
        if (sprites.row(state) == &row) last = state;
    return last;
}

void addFighter(SpriteRegistry& registry, const FighterDrawing& fighter) {
    const FighterKind kind = fighter.kind;
    // The right side's packs hold the same cells at the same places.
    std::map<int, std::vector<SpriteCell>> bySlot;
    const FighterSprites& sprites = fighterSprites(kind, 0);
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
                // A rectangle that shares a listed cell's picture is listed
                // once: painting it again would lay a second figure over the
                // first.
                const bool known = std::any_of(cells.begin(), cells.end(), [&](const SpriteCell& c) {
                    return sharePicture({c.left, c.top, c.right, c.bottom}, step.rect());
                });
                if (!known) cells.push_back(cell);
            }
    for (int side = 0; side < 2; ++side) {
        const int offset = side * kRightSlotOffset;
        // The generator decides which way each figure faces on the sheet.
        for (const auto& [slot, cells] : bySlot)
            registry.add({slot + offset, "", SpriteRole::Fighter, kind, side, cells});
        registry.add({kCutInSlot + offset, "", SpriteRole::CutIn, kind, side,
                      {{0, 0, fighter.cutIn.width, fighter.cutIn.height, 0, CellLook::of(CellSubject::CutInPortrait)}}});
        for (int i = 0; i < kFighterSlotsPerSide; ++i) {
            const char* pack = kFighterPacks[kind - Fighter::J][side][i];
            // A sheet the fighter never draws may be another fighter's.
            if (kFighterSlots[i] == kCutInSlot)
                registry.fixPackSize(pack, fighter.sizes.cutInWidth, fighter.sizes.cutInHeight);
            else if (bySlot.count(kFighterSlots[i]) != 0)
                registry.fixPackSize(pack, fighter.sizes.sheetWidth, fighter.sizes.sheetHeight);
        }
    }
}

}  // namespace

void addFighterSpriteCells(SpriteRegistry& registry) {
    for (const FighterDrawing& fighter : fighterDrawings()) addFighter(registry, fighter);
}
