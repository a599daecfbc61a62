#pragma once
// Where a special throw crashes, and how it sprays rubble there.
#include "disc/side_wall.h"
#include "effects/rubble_maker.h"

enum class DiscCrashPlace { TopWall, BottomWall, Barrier, Court };

// How many rubble chunks a special throw sprays about the disc, and how.
struct DiscRubbleSpray {
    int count;
    RubbleRecipe chunk;
};

// How a straight flight's wall bounce shows: the flash beside the disc, or
// (fighter W's hovering drive) a second sound, the flash at the disc along
// its flight angle and a smear after it.
enum class WallBounceLook { Beside, AlongFlight };
