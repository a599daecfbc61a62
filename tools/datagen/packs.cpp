// Writes every graphics pack the game loads: a PNG of a size that holds every
// registered cell, each cell drawn as what its description says it shows (a
// numbered placeholder when nobody described it), shifted by the pack
// constant.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/image.h"
#include "shell/graphics_pack.h"
#include "shell/sprite_registry.h"
#include "tools/datagen/datagen.h"
#include "tools/datagen/cell_painters.h"
#include "tools/datagen/draw_kit.h"
#include "tools/datagen/placeholder_art.h"
#include "world/fighter_kind.h"

namespace {

constexpr int kUnregisteredSize = 256;  // a pack no drawing module has cells for yet

struct PackIdentity {
    int slot = -1;
    FighterKind fighterKind = Fighter::None;
    int side = 0;
};

PackIdentity identify(const std::string& path) {
    PackIdentity id;
    for (const PackSlot& pack : kSystemPacks)
        if (path == pack.path) id.slot = pack.slot;
    for (const auto& stage : kStagePacks)
        for (const PackSlot& pack : stage)
            if (path == pack.path) id.slot = pack.slot;
    for (FighterKind kind = Fighter::D; kind >= Fighter::J; --kind)  // J last, so J's shared sheet counts as J's
        for (int side = 0; side < 2; ++side)
            for (int i = 0; i < kFighterSlotsPerSide; ++i)
                if (path == kFighterPacks[kind - Fighter::J][side][i])
                    id = {kFighterSlots[i] + side * kRightSlotOffset, kind, side};
    return id;
}

SpriteRole roleOfSlot(int slot) {
    if (slot < 40) return slot % 20 == 15 ? SpriteRole::CutIn : SpriteRole::Fighter;
    if (slot == kShadowSlot) return SpriteRole::Shadow;
    if (slot == kDiscSlot) return SpriteRole::Disc;
    if (slot < 60) return SpriteRole::Referee;
    if (slot < 70) return SpriteRole::System;
    if (slot < 80) return SpriteRole::Stage;
    if (slot < 90) return SpriteRole::Audience;
    return SpriteRole::Effect;
}

Rgb lighten(Rgb c) {
    return {static_cast<uint8_t>((c.r * 3 + 255 * 2) / 5), static_cast<uint8_t>((c.g * 3 + 255 * 2) / 5),
            static_cast<uint8_t>((c.b * 3 + 255 * 2) / 5)};
}

// A colour per role; fighters by kind, the right side lighter.
Rgb placeholderColour(SpriteRole role, int fighterKind, int side) {
    Rgb c{200, 200, 200};
    switch (role) {
        case SpriteRole::Fighter:
        case SpriteRole::CutIn: {
            static constexpr Rgb kFighterColours[] = {
                {160, 160, 160}, {40, 90, 220},  {230, 120, 30}, {150, 60, 200}, {200, 40, 40},
                {40, 170, 170},  {120, 80, 40},  {230, 210, 60}, {220, 80, 160}, {90, 90, 90}};
            c = kFighterColours[(fighterKind >= Fighter::None && fighterKind <= Fighter::B2) ? fighterKind : 0];
            if (role == SpriteRole::CutIn) c = {static_cast<uint8_t>(c.r * 3 / 4),
                                                static_cast<uint8_t>(c.g * 3 / 4),
                                                static_cast<uint8_t>(c.b * 3 / 4)};
            break;
        }
        case SpriteRole::Disc: c = {225, 225, 235}; break;
        case SpriteRole::CatchMarker: c = {250, 240, 210}; break;
        case SpriteRole::Shadow: c = {255, 255, 255}; break;
        case SpriteRole::Referee: c = {240, 120, 170}; break;
        case SpriteRole::System: c = {40, 150, 170}; break;
        case SpriteRole::Stage: c = {150, 110, 70}; break;
        case SpriteRole::Audience: c = {110, 120, 160}; break;
        case SpriteRole::Effect: c = {255, 200, 90}; break;
    }
    return side == 1 ? lighten(c) : c;
}

// The stage's big layers are drawn over the court; filled placeholders would
// hide the match behind them, so those are painted as rims only.
bool hollowStageCell(SpriteRole role, const SpriteCell& cell) {
    return role == SpriteRole::Stage && (cell.right - cell.left > 320 || cell.bottom - cell.top > 240);
}

std::vector<uint8_t> paintPack(const std::string& path, int& width, int& height) {
    const std::vector<const SpriteSheetCells*> sheets = spriteRegistry().sheetsForPack(path);
    width = 1, height = 1;
    for (const SpriteSheetCells* sheet : sheets)
        for (const SpriteCell& cell : sheet->cells) {
            width = std::max(width, cell.right);
            height = std::max(height, cell.bottom);
        }
    // A pinned size wins: the drawing divides by it whatever the cells reach.
    const bool pinned = spriteRegistry().fixedPackSize(path, width, height);
    const PackIdentity id = identify(path);
    if (sheets.empty()) {
        // Nothing draws from it yet: one placeholder over the whole image.
        if (!pinned) width = height = kUnregisteredSize;
        DrawKit kit(width, height);
        paintPlaceholder(kit, 0, 0, width, height, placeholderColour(roleOfSlot(id.slot), id.fighterKind, id.side),
                         id.slot);
        return kit.toRgba();
    }
    // A fighter's pack belongs to one fighter and side, whatever the sheet
    // says: sheets registered for a slot serve every fighter loaded there.
    DrawKit kit(width, height);
    for (const SpriteSheetCells* sheet : sheets) {
        const int kind = id.fighterKind != Fighter::None ? id.fighterKind : sheet->fighterKind;
        const int side = id.fighterKind != Fighter::None ? id.side : sheet->side;
        for (const SpriteCell& cell : sheet->cells) {
            bool painted = false;
            {
                DrawKit::CellScope scope(kit, cell.left, cell.top, cell.right, cell.bottom);
                painted = paintDescribedCell(kit, {*sheet, cell, kind, side, path});
            }
            if (!painted)
                paintPlaceholder(kit, cell.left, cell.top, cell.right, cell.bottom,
                                 placeholderColour(sheet->role, kind, side), cell.label,
                                 hollowStageCell(sheet->role, cell));
        }
    }
    return kit.toRgba();
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && ok;
}

}  // namespace

bool writeGraphicsPacks(const std::string& dir) {
    for (const std::string& path : allPackPaths()) {
        int width = 0, height = 0;
        const std::vector<uint8_t> rgba = paintPack(path, width, height);
        std::vector<uint8_t> png;
        if (!platform::encodePng(rgba.data(), width, height, png)) return false;
        shiftPackBytes(png.data(), png.data(), png.size());
        const std::string name = std::filesystem::path(path).filename().string();
        if (!writeFile((std::filesystem::path(dir) / name).string(), png)) return false;
    }
    return true;
}
