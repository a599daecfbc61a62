#pragma once
// The fighters that have drawing, one row each: the art of their sprite
// tables, their cut-in portrait and the image sizes their texture
// coordinates assume. A kind without a row draws nothing.
#include <span>

#include "fighters/drawing/fighter_cut_in.h"
#include "fighters/drawing/fighter_sprite_table.h"
#include "world/fighter_kind.h"

// Every cell of a side is divided by the size of its first sheet, so all of
// a fighter's sheets of one side share it.
struct FighterPackSizes {
    int sheetWidth, sheetHeight;
    int cutInWidth, cutInHeight;
};

struct FighterDrawing {
    FighterKind kind;
    const FighterSpriteArt& (*art)();
    CutInPicture cutIn;
    FighterPackSizes sizes;
};

std::span<const FighterDrawing> fighterDrawings();
// The row of a kind, or null for a kind without drawing.
const FighterDrawing* fighterDrawing(FighterKind kind);
