#pragma once
// What the throws of every fighter read from the held keys at their release.
#include "fighters/machine/fighter_copy.h"

// -1 for a throw aimed up the court, +1 down, 0 level: up tested first.
int upOrDown(const FighterCopy& c);

// Where a lob comes down: just past the centre line, at the far goal line or
// between the two. Both copies test the left key first, so with both keys
// held the left side lobs short and the right side deep.
float lobTargetX(const FighterCopy& c);

// cos and sin of an angle in degrees, through the world's degree factor.
double cosDeg(const FighterCopy& c, double degrees);
double sinDeg(const FighterCopy& c, double degrees);
// A curve leaves at `heading` degrees, turning by `turn` a frame, at
// `speed`: the disc's curve phase, heading, turn rate, speed and velocity.
void launchCurve(FighterCopy& c, double heading, double turn, double speed);

