#pragma once
#include <cstdint>

// 0 idle, 1/2 turned right/left, 3 toss right, 4 toss left, 5 right side
// scored, 6 left side scored, 7/8 set end (right/left won), 9 match over.
using RefereeState = int32_t;

struct RefereeRecord {
    float x = 0, y = 0;
    RefereeState state = 0;
    int32_t counter = 0;  // frames in the current state
};
