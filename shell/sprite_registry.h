#pragma once
// The sprite-cell registry: every drawing module adds the cells it draws from
// each pack, straight from its own sprite tables. The demo data generator
// paints exactly these cells, so the art always fits the drawing code.
#include <cstdint>
#include <string>
#include <vector>

// What a sheet shows; the generator picks its placeholder colour by role,
// fighter and side.
enum class SpriteRole : uint8_t {
    Fighter, CutIn, Disc, CatchMarker, Shadow, Referee, System, Stage, Audience, Effect,
};

// A cell in pixels of the pack's image (left..right, top..bottom) and the
// number painted on its placeholder (a state or cell number).
struct SpriteCell {
    int left, top, right, bottom;
    int label;
};

struct SpriteSheetCells {
    int slot;
    // The pack's path as the loaders name it; empty means every pack that can
    // fill the slot (of fighterKind only, when that is not 0).
    std::string pack;
    SpriteRole role;
    int fighterKind = 0;  // 0 none, 1..9 FighterKind
    int side = 0;         // 0 left, 1 right
    std::vector<SpriteCell> cells;
};

class SpriteRegistry {
public:
    void add(SpriteSheetCells sheet) { sheets_.push_back(std::move(sheet)); }
    const std::vector<SpriteSheetCells>& sheets() const { return sheets_; }
    // Some packs must have a given image size whatever their cells reach,
    // because the drawing code's coordinates assume it.
    void fixPackSize(const std::string& packPath, int width, int height);
    // False when the pack takes the size its cells need.
    bool fixedPackSize(const std::string& packPath, int& width, int& height) const;
    // The sheets whose cells lie in this pack.
    std::vector<const SpriteSheetCells*> sheetsForPack(const std::string& packPath) const;

private:
    std::vector<SpriteSheetCells> sheets_;
    struct FixedSize {
        std::string pack;
        int width, height;
    };
    std::vector<FixedSize> fixedSizes_;
};

// Every drawing module's cells, collected once.
const SpriteRegistry& spriteRegistry();

// Each drawing module's contribution; a new drawing module adds its function
// here and to the list in sprite_registry.cpp.
void addRendererCoreSpriteCells(SpriteRegistry& registry);
void addDiscSpriteCells(SpriteRegistry& registry);
void addRefereeSpriteCells(SpriteRegistry& registry);
void addStageSpriteCells(SpriteRegistry& registry);
void addScreenSpriteCells(SpriteRegistry& registry);
