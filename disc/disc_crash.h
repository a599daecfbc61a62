#pragma once
// Where a special throw crashes, and how it sprays rubble there.
#include "effects/rubble_maker.h"

enum class DiscCrashPlace { TopWall, BottomWall, Barrier, Court };

// How many rubble chunks a special throw sprays about the disc, and how.
struct DiscRubbleSpray {
    int count;
    RubbleRecipe chunk;
};
