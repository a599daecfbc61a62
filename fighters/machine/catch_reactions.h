#pragma once
// The catch test and the catch reactions every fighter machine shares. Each
// catching state names one CatchVariant of its fighter's description; the
// variants share one sequence of catch parts and differ only in their values.
#include "fighters/machine/fighter_copy.h"
#include "fighters/machine/fighter_description.h"

// The catch test: unless the disc is dangerous, the fighter's catch box (set
// by the caller) is tested against the disc and the catch made on overlap.
// Returns whether the disc was caught.
bool tryCatch(FighterCopy& c, const CatchVariant& v);

// The variant's burst of sparks, dots and streaks at the catching hand.
void catchBurst(FighterCopy& c, const CatchVariant& v);

// n = trunc(count x factor) with the float factor taken into double, so that
// with 0.32 a count of 25 gives 7.
int32_t catchPushFrames(int32_t count, float factor);
// trunc(|kx|) + trunc(|ky|) + trunc(|kz|), each truncated toward zero first.
int32_t knockSum(float kx, float ky, float kz);
