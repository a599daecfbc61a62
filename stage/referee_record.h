#pragma once
#include <cstdint>

#include "stage/referee_state.h"

struct RefereeRecord {
    float x = 0, y = 0;
    RefereeState state = Referee::Idle;
    int32_t counter = 0;  // frames in the current state
};

// The referee enters a state at its first frame.
inline void setReferee(RefereeRecord& r, RefereeState state) {
    r.state = state;
    r.counter = 0;
}
