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

// The CPU copies' aim codes as the right-side copy's held keys (left is
// toward the opponent there), the same for every fighter.
// The lobs: 3 x row + column, rows up, none, down, columns left, none, right.
inline constexpr HeldKeys kLobAims[] = {
    {.up = true, .left = true}, {.up = true}, {.up = true, .right = true},
    {.left = true}, {}, {.right = true},
    {.down = true, .left = true}, {.down = true}, {.down = true, .right = true},
};
// The throw: 1 up, 2 left and up, 3 left and down, 4 down.
inline constexpr HeldKeys kThrowAims[] = {
    {}, {.up = true}, {.up = true, .left = true}, {.down = true, .left = true}, {.down = true},
};
// The throws aimed only up or down: 1 up, 2 down.
inline constexpr HeldKeys kUpDownAims[] = {{}, {.up = true}, {.down = true}};
