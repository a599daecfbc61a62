#pragma once
// A fighter's bust, the picture more than one family draws: the cut-ins, the
// select screen's portraits and icons, and the key art.
#include <cstdint>

#include "tools/datagen/draw_kit.h"
#include "world/fighter_kind.h"

// The face a bust wears: set and ready (portraits), mid-shout (cut-ins) or
// grinning (the ending).
enum class BustMood : uint8_t { Determined, Shouting, Smiling };

// Where a bust stands: its head's centre and radius (the head is about two
// radii wide), the row its body runs down to, and which way it looks.
struct BustPlacement {
    double headX, headY, headR;
    double bottom;
    bool facesLeft = false;
    double shoulders = 1.0;  // the shoulders' breadth against the fighter's own build
};

// The fighter's head and shoulders in its colours; side 1 the lighter
// palette; `silhouette` draws it as a dark locked shape.
void drawBust(DrawKit& kit, FighterKind kind, int side, const BustPlacement& place, BustMood mood,
              bool silhouette = false);
// The same bust, facing right, filling the box (x, y, w, h): the icons.
void drawFighterBust(DrawKit& kit, FighterKind kind, int side, double x, double y, double w, double h,
                     bool silhouette = false);
