#pragma once
// Where the select, pre-match and VS screens put each fighter's pictures, by
// fighter kind (Fighter::J to Fighter::B2), and which cells of the sheets
// those pictures are. Lookups return nullptr for a kind outside the tables.
#include <cstdint>

#include "screens/menu_sprite.h"
#include "world/fighter_kind.h"

// The fighters that have portraits: Fighter::J to Fighter::D.

// The centre of a fighter's icon on the select pictures, where its cursor turns.
struct SelectIconPosition {
    float x, y;
};
const SelectIconPosition* selectIconPosition(int32_t kind);

// A fighter's name strip on "SYSTEM_01": half width w and height h of the
// quad, the source rows (every name ends at one right-hand column), and the
// x at which the select screens anchor the left and the right name.
struct FighterNameRow {
    float halfWidth, height;
    float sourceLeft, sourceTop, sourceBottom;
    float leftNameX, rightNameX;
};
constexpr float kNameSourceRight = 2032.0f;
const FighterNameRow* fighterNameRow(int32_t kind);

// The name the screens show for a fighter, and the tag on its badge; nullptr
// outside the kinds.
const char* fighterShownName(int32_t kind);
const char* fighterBadgeTag(int32_t kind);

// A large portrait on "kyaraselect": the quad's reach left and right of its
// centre x, its rows, and the source cell, for one fighter and side.
struct PortraitRow {
    float reachLeft, reachRight, top, bottom;
    TextureCell source;
};
// Portraits exist for J, C and D only.
const PortraitRow* portraitRow(int32_t kind, int32_t side);

// Where each screen centres a fighter's portrait, by side, for J, C and D.
enum class PortraitScreen : uint8_t { Select, Versus };
// False for a kind without a portrait.
bool portraitX(PortraitScreen screen, int32_t side, int32_t kind, float& x);
