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
