#pragma once
#include <cstdint>

#include "stage/referee_state.h"

struct RefereeRecord {
    float x = 0, y = 0;
    RefereeState state = Referee::Idle;
    int32_t counter = 0;  // frames in the current state
};
