#include <cmath>

#include "world/match_world.h"

bool boxesOverlap(CollisionBox a, float za, CollisionBox b, float zb, float tolerance) {
    const float d = std::fabs(za - zb);
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom && d <= tolerance;
}

// Degrees 0..360 from point 1 to point 2 (0 to the right, 90 down the
// screen). Divides by the 3.14 / 180 factor like every motion does, so the
// result is slightly off true degrees (straight down gives about 90.046).
float MatchWorld::computeAngle(float x1, float y1, float x2, float y2) {
    double raw = 0;
    if (!(x1 - x2 == 0 && y1 - y2 == 0)) raw = std::atan2(static_cast<double>(y2 - y1), static_cast<double>(x2 - x1));
    float angle = static_cast<float>(raw / degreeFactor);
    if (angle < 0) angle += 360.0f;
    return angle;
}

float MatchWorld::computeDistance(float x1, float y1, float x2, float y2) {
    const float dx = x1 - x2;
    const float dy = y1 - y2;
    return std::sqrt(dx * dx + dy * dy);
}
