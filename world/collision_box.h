#pragma once
#include <cstdint>

// A rectangle in court pixels. Boxes are compared with boxesOverlap(), which
// also takes the two objects' heights into account.
struct CollisionBox {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

// True when the two boxes overlap (strict on every edge, so boxes that only
// touch do not) and their heights differ by no more than the tolerance.
bool boxesOverlap(CollisionBox a, float za, CollisionBox b, float zb, float tolerance);
