/*
 * Turns the keys held at a throw's release into its aim: a vertical sign, the lob's landing x on
 * the far half, and the starting state of a curving disc.
 */
#include "fighters/machine/throw_aims.h"

#include <cmath>

int upOrDown(const FighterCopy& c)
{
    if (c.upHeld()) return -1;
    if (c.downHeld()) return 1;
    return 0;
}

float lobTargetX(const FighterCopy& c)
{
    const CourtBounds& court = c.world.court;
    if (c.isLeft()) {
        if (c.leftHeld()) return court.rightHalfMinX + 30.0f;
        if (c.rightHeld()) return court.right;
        // With neither key held the lob lands midway, e.g. rightHalfMinX 340 and right 600 give
        // (600 - 340) * 0.5 + 340 = 470.
        return static_cast<float>((static_cast<double>(court.right) - court.rightHalfMinX) * 0.5 + court.rightHalfMinX);
    }
    if (c.leftHeld()) return court.left;
    if (c.rightHeld()) return court.leftHalfMaxX - 30.0f;
    return static_cast<float>((static_cast<double>(court.leftHalfMaxX) - court.left) * 0.5 + court.left);
}

double cosDeg(const FighterCopy& c, double degrees) { return std::cos(degrees * c.world.degreeFactor); }
double sinDeg(const FighterCopy& c, double degrees) { return std::sin(degrees * c.world.degreeFactor); }

void launchCurve(FighterCopy& c, double heading, double turn, double speed)
{
    DiscState& d = c.disc;
    d.phase = Disc::CurveGrowing;
    d.heading = static_cast<float>(heading);
    d.turnRate = static_cast<float>(turn);
    d.speed = static_cast<float>(speed);
    // The velocity is the speed split along the heading, e.g. heading 0 at speed 8 gives vx 8 and
    // vy 0.
    d.vx = static_cast<float>(cosDeg(c, heading) * speed);
    d.vy = static_cast<float>(sinDeg(c, heading) * speed);
}
