#pragma once
// Where a special throw crashes, and how it sprays rubble there; which side
// wall a flight met.
#include "effects/rubble_maker.h"

enum class DiscCrashPlace { TopWall, BottomWall, Barrier, Court };

enum class DiscWall { None, Top, Bottom };

// How many rubble chunks a special throw sprays about the disc, and how.
struct DiscRubbleSpray {
    int count;
    RubbleRecipe chunk;
};

// How a straight flight's wall bounce shows: the flash beside the disc, or
// (fighter W's hovering drive) a second sound, the flash at the disc along
// its flight angle and a smear after it.
enum class WallBounceLook { Beside, AlongFlight };
