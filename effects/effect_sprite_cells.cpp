// The effect pictures' cells for the demo art, straight from the sprite
// rows. The six effect atlases are fixed at 1024 x 1024, which every cell of
// the rows fits; a half-pixel origin takes the whole pixels it touches.
#include <cmath>
#include <string>
#include <vector>

#include "effects/effect_sprites.h"
#include "shell/graphics_pack.h"
#include "shell/sprite_registry.h"

namespace {

constexpr int kFirstAtlasSlot = 90;
constexpr int kAtlasCount = 6;
constexpr int kAtlasSize = 1024;
constexpr int kFlipbookFrames = 32;  // timers 0..63 of the longest-lived flipbook

std::string atlasPack(int slot) { return "vorn_data/EFFECT_0" + std::to_string(slot - kFirstAtlasSlot) + ".ghp"; }

SpriteCell cellAt(float u, float v, float w, float h, int label) {
    return {static_cast<int>(std::floor(u)), static_cast<int>(std::floor(v)), static_cast<int>(std::ceil(u + w)),
            static_cast<int>(std::ceil(v + h)), label};
}

// The cells a row can show, in the order its rule steps through them.
void addRowRects(const EffectSprite& row, int label, std::vector<SpriteCell>& cells) {
    const float w = row.cellWidth, h = row.cellHeight;
    switch (row.cells) {
    case CellRule::Flipbook:
        for (int f = 0; f < kFlipbookFrames; ++f)
            cells.push_back(cellAt(w * static_cast<float>(f % 6), h * static_cast<float>(f / 6), w, h, label));
        return;
    case CellRule::ByCounter:
        for (int c = 0; c < row.modulo / 3; ++c)
            cells.push_back(cellAt(w * static_cast<float>(c), row.origins[0].v, w, h, label));
        return;
    case CellRule::ByTimerParity:
        for (int i = 0; i < 2; ++i) cells.push_back(cellAt(row.origins[i].u, row.origins[i].v, w, h, label));
        return;
    case CellRule::ByTimer:
    case CellRule::ByTimerModulo:
    case CellRule::ByRandom: break;
    }
    int count = row.cellCount;
    if (row.hook == SpriteHook::AngleSelects) {  // the odd cell is a pixel narrower
        cells.push_back(cellAt(row.origins[0].u, row.origins[0].v, w, h, label));
        cells.push_back(cellAt(row.origins[1].u, row.origins[1].v, w - 1, h, label));
        return;
    }
    if (row.hook == SpriteHook::Curtain) count = 4;
    for (int i = 0; i < count; ++i) cells.push_back(cellAt(row.origins[i].u, row.origins[i].v, w, h, label));
}

// Each cell says which picture it is and which of the row's cells; the disc
// smear's cells are pictures of the disc on the disc's own sheet.
void addRowCells(const EffectSprite& row, int sprite, std::vector<SpriteCell>& cells) {
    const size_t first = cells.size();
    addRowRects(row, sprite, cells);
    const int frames = static_cast<int>(cells.size() - first);
    const CellSubject subject = sprite == EffectDiscSmear ? CellSubject::DiscSmear : CellSubject::EffectPicture;
    for (int i = 0; i < frames; ++i) {
        CellLook look = CellLook::of(subject, sprite).frameOf(i, frames);
        if (blackLeavesPictureAlone(row.blend)) look.drawnAdditively();
        cells[first + static_cast<size_t>(i)].look = look;
    }
}

}  // namespace

void addEffectSpriteCells(SpriteRegistry& registry) {
    std::vector<SpriteCell> bySlot[kTextureSlotCount];
    for (int sprite = 0; sprite < kEffectSpriteCount; ++sprite) {
        const EffectSprite* row = effectSprite(sprite);
        if (!row) continue;
        // Kinds drawn with a partner's row give the partner's row back: skip the repeat.
        if (sprite == EffectFlareInFront || sprite == EffectFlashRingInFront || sprite == EffectBombBlast) continue;
        addRowCells(*row, sprite, bySlot[row->slot]);
    }
    for (int slot = kFirstAtlasSlot; slot < kFirstAtlasSlot + kAtlasCount; ++slot) {
        registry.add({slot, atlasPack(slot), SpriteRole::Effect, 0, 0, std::move(bySlot[slot])});
        registry.fixPackSize(atlasPack(slot), kAtlasSize, kAtlasSize);
    }
    // The disc smear's cells on the disc sheet.
    constexpr int kDiscSheetSlot = 41;
    registry.add({kDiscSheetSlot, "", SpriteRole::Disc, 0, 0, std::move(bySlot[kDiscSheetSlot])});
}
