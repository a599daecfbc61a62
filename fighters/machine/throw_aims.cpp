#include "fighters/machine/throw_aims.h"

#include <cmath>

int upOrDown(const FighterCopy& c)
{
    const HeldKeys keys = c.held();
    if (keys.up) return -1;
    if (keys.down) return 1;
    return 0;
}

float lobTargetX(const FighterCopy& c)
{
    const CourtBounds& court = c.world.court;
    const HeldKeys keys = c.held();
    if (c.isLeft()) {
        if (keys.left) return court.rightHalfMinX + 30.0f;
        if (keys.right) return court.right;
        return static_cast<float>((static_cast<double>(court.right) - court.rightHalfMinX) * 0.5 + court.rightHalfMinX);
    }
    if (keys.left) return court.left;
    if (keys.right) return court.leftHalfMaxX - 30.0f;
    return static_cast<float>((static_cast<double>(court.leftHalfMaxX) - court.left) * 0.5 + court.left);
}

double cosDeg(const FighterCopy& c, double degrees) { return std::cos(degrees * c.world.degreeFactor); }
double sinDeg(const FighterCopy& c, double degrees) { return std::sin(degrees * c.world.degreeFactor); }
