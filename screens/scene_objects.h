#pragma once
// The streaks that cross the menu screens: how each screen's ticker adds
// them. The tickers decide when a tick adds one; the tick does the rest.
#include <cstdint>
#include <vector>

#include "effects/field_object.h"

// A streak's speed is (r mod speedModulus) + speedBase pixels a frame; a tick
// adds one when the screen's counter is a multiple of `every`.
struct StreakSpawnRule {
    int32_t every;
    int32_t speedModulus;
    int32_t speedBase;

    bool addsAt(int32_t counter) const { return counter % every == 0; }
};

// Select screens: the advanced counter, from 30 on.
constexpr StreakSpawnRule kSelectStreaks{.every = 10, .speedModulus = 40, .speedBase = 10};
// Pre-match: the counter before it is advanced.
constexpr StreakSpawnRule kPreMatchStreaks{.every = 4, .speedModulus = 40, .speedBase = 20};
// VS screens: the counter after the VS ticker advanced it.
constexpr StreakSpawnRule kVersusStreaks{.every = 2, .speedModulus = 60, .speedBase = 40};

// A streak beyond these limits has left the area around the screen; one
// exactly on a limit stays.
constexpr float kSceneObjectLowLimit = -500.0f;
constexpr float kSceneObjectHighLimit = 1000.0f;

// Moves entry `index` of the list by its velocity, then removes it once it has
// left the area around the screen. An index outside the list does nothing.
void moveSceneObject(std::vector<SceneObject>& streaks, int index);
// One tick of a menu screen's ticker: moves every entry once, then, when
// `addOne` holds, appends a new streak made from four random draws.
void tickSceneObjects(std::vector<SceneObject>& streaks, bool addOne, const StreakSpawnRule& rule);
