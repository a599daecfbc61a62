#pragma once
// The speed over the court of a disc sent back by a move that scales the
// speed the disc arrived with. A disc that arrives with (almost) none, one
// falling straight down after a deflect, would be sent back just as still
// and hang in the air for good: it is taken to arrive at fighter J's
// straight throw speed instead, and the move aims it straight at the
// opponent's side (each caller says how its directions read).

#include "disc/disc_state.h"

// The speed a still disc is taken to arrive with: fighter J's straight throw.
inline constexpr float kStillDiscArrivalSpeed = 20.0f;

struct ReturnedSpeed {
    float speed;
    bool fromStill;  // the disc arrived still: the caller aims it at the opponent
};

// `arrival` is the disc's speed over the court as it meets the move,
// `factor` what the move multiplies it by.
constexpr ReturnedSpeed returnedSpeed(float arrival, float factor)
{
    if (arrival < kStillDiscSpeed) return {factor * kStillDiscArrivalSpeed, true};
    return {factor * arrival, false};
}
