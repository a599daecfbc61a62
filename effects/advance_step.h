#pragma once
// One step along a heading: the move of every effect, particle and confetti
// that flies by its angle. The heading turns into radians with the world's
// degree factor (not the exact one), so paths match the game's.
#include <cmath>

inline void advanceAlong(float& x, float& y, float angleDegrees, float degreeFactor, float distance) {
    const float radians = angleDegrees * degreeFactor;
    x += static_cast<float>(std::cos(static_cast<double>(radians)) * distance);
    y += static_cast<float>(std::sin(static_cast<double>(radians)) * distance);
}
