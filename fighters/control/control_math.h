#pragma once
// Degree-based directions of the fighter control. Angles are turned into
// radians with the world's degree factor (3.14 / 180), never with pi.
#include <cmath>

inline float cosDegrees(float angle, float degreeFactor) { return std::cos(angle * degreeFactor); }
inline float sinDegrees(float angle, float degreeFactor) { return std::sin(angle * degreeFactor); }
