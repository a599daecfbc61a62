#pragma once
// The sprite-cell registry: every drawing module adds the cells it draws from
// each pack, straight from its own sprite tables. The demo data generator
// paints exactly these cells, so the art always fits the drawing code.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/cell_look.h"
#include "world/fighter_kind.h"

// What a sheet shows; the generator picks its placeholder colour by role,
// fighter and side.
enum class SpriteRole : uint8_t {
    Fighter, CutIn, Disc, CatchMarker, Shadow, Referee, System, Stage, Audience, Effect,
};

// A cell in pixels of the pack's image (left..right, top..bottom), the
// number painted on its placeholder (a state or cell number) and what it
// shows.
struct SpriteCell {
    int left, top, right, bottom;
    int label;
    CellLook look{};
};

struct SpriteSheetCells {
    int slot;
    // The pack's path as the loaders name it; empty means every pack that can
    // fill the slot (of fighterKind only, when that is not Fighter::None).
    std::string pack;
    SpriteRole role;
    int fighterKind = Fighter::None;  // a FighterKind
    int side = 0;         // 0 left, 1 right
    std::vector<SpriteCell> cells;
    // Painted after the pack's other sheets: a picture that covers cells no
    // screen draws stays whole.
    bool paintedLast = false;
};

class SpriteRegistry {
public:
    void add(SpriteSheetCells sheet) { sheets_.push_back(std::move(sheet)); }
    const std::vector<SpriteSheetCells>& sheets() const { return sheets_; }
    // The sheets whose cells lie in this pack, in painting order: as added,
    // those painted last at the end.
    std::vector<const SpriteSheetCells*> sheetsForPack(const std::string& packPath) const;

    // Pins a pack's image size, for drawing code that divides its pixels by
    // another pack's size; the last size given for a pack holds.
    void fixPackSize(const std::string& packPath, int width, int height);
    // True, with the size, when one was pinned for the pack.
    bool fixedPackSize(const std::string& packPath, int& width, int& height) const;

private:
    struct PackSize {
        std::string pack;
        int width, height;
    };
    std::vector<SpriteSheetCells> sheets_;
    std::vector<PackSize> packSizes_;
};

// Every drawing module's cells, collected once.
const SpriteRegistry& spriteRegistry();

// Each drawing module's contribution; a new drawing module adds its function
// here and to the list in sprite_registry.cpp.
void addRendererCoreSpriteCells(SpriteRegistry& registry);
void addDiscSpriteCells(SpriteRegistry& registry);
void addRefereeSpriteCells(SpriteRegistry& registry);
void addMenuScreenSpriteCells(SpriteRegistry& registry);
void addFighterSpriteCells(SpriteRegistry& registry);
void addStageSpriteCells(SpriteRegistry& registry);
void addScreenSpriteCells(SpriteRegistry& registry);
void addEffectSpriteCells(SpriteRegistry& registry);
void addFieldObjectSpriteCells(SpriteRegistry& registry);
