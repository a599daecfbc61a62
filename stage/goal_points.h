#pragma once
// What a goal is worth: 3 or 5 points by where along the goal line the disc
// crosses it. The match flow scores with it; the court's picture colours its
// goal zones by it, so the drawn zones are the scoring ones.
#include <cstdint>

#include "stage/court.h"

int32_t goalEndPoints(StageType type, const CourtBounds& court, float y);
