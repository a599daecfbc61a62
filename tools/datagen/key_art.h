#pragma once
// The game's key art: the three fighters and a disc in flight round the
// game's name (title), the name with its disc (logo), and the three with the
// cup (ending). Each fills the box it is given, in the kit's current cell.
#include "tools/datagen/draw_kit.h"

namespace screen_art {

// The game's name in gold with a dark rim and a drop shadow.
// A court floor seen from the stands: a trapezoid from `top` to the foot of
// the picture, its far edge inset and its near edge overhanging by fractions
// of the width, with the centre and side lines.
struct CourtFloor {
    double top, farEdge, nearOverhang;
    Rgb floor, lines;
    double lineWidth;
};
void courtFloor(DrawKit& kit, double w, double h, const CourtFloor& floor);

// A court at night seen from the stands: the sky, the stands' lights, the
// crowd's dark band and the floor from `floorTop` down.
void nightCourt(DrawKit& kit, double w, double h, double floorTop);

void gameName(DrawKit& kit, const char* words, double x, double y, double w, double h, double size);
// A disc flying towards `heading` (degrees, 0 right, positive down the
// screen), seen from a little above, with a fading streak behind it.
void flyingDisc(DrawKit& kit, double x, double y, double radius, double heading, double trail);
// The title's picture above its menu: night court, the three fighters, the
// name and a disc sweeping round it; the menu's box comes after.
void titleKeyArt(DrawKit& kit, const char* name, double w, double h);
// The logo's strip: the name riding a disc's orbit.
void logoKeyArt(DrawKit& kit, const char* name, double w, double h);
// The ending: the three fighters round the cup on its podium, confetti
// falling; the words stay off the right edge.
void endingKeyArt(DrawKit& kit, const char* heading, double w, double h);

}  // namespace screen_art
