#pragma once
// The staff roll: credit lines and pictures that a fixed timeline adds at
// given frame counts and that scroll up the screen until they pass its top.
// No screen runs it; a screen that did would, once a frame, spawn with its own
// frame count, update, then draw every item in list order. The list is the
// world's `staffRollItems`, which no reset clears.
#include <cstdint>
#include <vector>

#include "world/staff_roll_item.h"

// Appends {kind, x, y} aged 0.
void addStaffRollItem(std::vector<StaffRollItem>& items, StaffRollKind kind, float x, float y);
// Appends the timeline's item for this frame count, if it has one.
void spawnStaffRollItems(std::vector<StaffRollItem>& items, int32_t frame);
// Ages and moves every item once, removing those whose time is over; an item
// behind a removed one is still handled in the same pass.
void updateStaffRoll(std::vector<StaffRollItem>& items);
