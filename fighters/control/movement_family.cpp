#include "fighters/control/movement_family.h"

namespace {
constexpr CourtClamp Box = CourtClamp::Box;
constexpr CourtClamp Centre = CourtClamp::Centre;
constexpr EdgeTest Strict = EdgeTest::Strict;
constexpr EdgeTest Incl = EdgeTest::Inclusive;
}  // namespace

// Right-side rows carry their puff offsets already mirrored. The few places
// where a right side is not the plain mirror of its left side (fighter C's
// strict box tests, the right sides of J and D testing the floor's x edges
// strictly, J's right side clamping its throws by the centre, fighter C's
// right-side fall dust at angle 0) are kept as they are.
const MovementFamily kMovementFamilies[3][2] = {
    {
        // J left
        {30.0f, 0.9f, false, false, false, false, true, Box, Box, Incl, Incl, Incl, false, 10.0f,
         {{40, -13}, {-40, 16}}, {{40, -13}, {-40, 16}}},
        // J right
        {30.0f, 0.9f, false, false, false, false, true, Centre, Centre, Incl, Strict, Incl, true, 10.0f,
         {{-40, -13}, {40, 16}}, {{-40, -13}, {40, 16}}},
    },
    {
        // C left
        {25.0f, 0.88f, true, true, false, true, false, Box, Box, Incl, Incl, Incl, false, 10.0f,
         {{14, 6}, {-10, -10}}, {{20, -10}, {-10, 10}}},
        // C right
        {25.0f, 0.88f, true, true, false, true, false, Box, Box, Strict, Strict, Strict, true, 0.0f,
         {{-14, 6}, {10, -10}}, {{-20, -10}, {10, 10}}},
    },
    {
        // D left
        {35.0f, 0.94f, true, false, true, true, false, Centre, Box, Incl, Incl, Incl, false, 10.0f,
         {{40, 13}, {-40, -10}}, {{40, -13}, {-40, 16}}},
        // D right
        {35.0f, 0.94f, true, false, true, true, false, Centre, Box, Incl, Strict, Incl, true, 10.0f,
         {{-40, 13}, {40, -10}}, {{-40, -13}, {40, 16}}},
    },
};

const MovementFamily& movementFamily(FighterKind fighterKind, int32_t side) {
    return kMovementFamilies[fighterKind - Fighter::J][side];
}
