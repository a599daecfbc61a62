#pragma once
// The referee's state number.
#include <cstdint>

using RefereeState = int32_t;

struct Referee {
    enum : RefereeState {
        Idle = 0,
        FacingRight = 1,
        FacingLeft = 2,
        ServeRight = 3,      // tosses the disc to the right side
        ServeLeft = 4,
        RightScored = 5,
        LeftScored = 6,
        RightWonSet = 7,
        LeftWonSet = 8,
        MatchOver = 9,
    };
};

// A serve: the disc leaves her hand on the update that brings the counter to
// kRefereeTossCounter, and she is idle again when it reaches kRefereeTossEnd.
constexpr int32_t kRefereeTossCounter = 28;
constexpr int32_t kRefereeTossEnd = 64;
