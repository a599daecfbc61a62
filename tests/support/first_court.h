#pragma once
// The court of the first stage as the tests lay it out: goal lines 17 and
// 623, walls 140 and 420, the halves ending 20 pixels either side of 320.
#include "stage/court.h"

inline void layOutFirstCourt(CourtBounds& c) {
    c.stage = 0;
    c.top = 140.0f;
    c.bottom = 420.0f;
    c.left = 17.0f;
    c.right = 623.0f;
    c.centreX = 320.0f;
    c.leftHalfMaxX = 300.0f;
    c.rightHalfMinX = 340.0f;
}
