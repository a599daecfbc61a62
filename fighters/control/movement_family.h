#pragma once
// What differs between the six movement operations (fighters J, C and D, each
// on the left and on the right side). The rules themselves are shared; every
// difference between the operations is a field of this table, so a rule reads
// its variant from here instead of testing the fighter by name.
#include <cstdint>

#include "world/fighter_kind.h"

// How a rule keeps the fighter inside its half.
//  Box:    tests the edges of the outer box written at the start of the frame.
//  Centre: tests the current position plus or minus the margin.
enum class CourtClamp : uint8_t { Box, Centre };

// Whether the box tests of a rule fire when the edge lies exactly on the limit.
enum class EdgeTest : uint8_t { Strict, Inclusive };

// One dust puff of a slide, placed at this offset from the fighter.
struct SlidePuffOffset {
    int32_t dx;
    int32_t dy;
};

struct MovementFamily {
    float margin;        // half-size of the outer box: the clamps keep x and y this far inside
    float dashFriction;  // the dash's slow-down per frame

    bool airStopStates;          // Fall and FallAfterDownJump are airborne too (C, D)
    bool airNudge;               // the held directions nudge the fighter in the air (C)
    bool landingShake;           // a jump landing shakes the screen (D)
    bool jumpThrowLandingSound;  // Sound::Landing when a jump throw lands (C, D)
    bool airCatchLandingSound;   // Sound::Landing when an air catch lands (J)

    CourtClamp throwClamp;   // Lob, Throw, HighLob, the curves, ReverseThrow and Deflect
    CourtClamp windUpClamp;  // ReadyToThrow
    EdgeTest landingBoxTest; // JumpThrow, JumpLob, DeflectRecoil, AirHold, AirReverseThrow and the jump-throw specials
    EdgeTest floorBoxTestX;  // Lying, x edges
    EdgeTest floorBoxTestY;  // Lying, y edges

    // The right side tests the x edges and then, separately, the walls, so a
    // dash into a corner can crash twice in one frame; the left side stops at
    // the first edge that is out.
    bool splitCrashChains;

    float fallDustAngle;  // dust angle when RefusedAirSpecial lands

    SlidePuffOffset catchSlidePuffs[2];     // HeavySlide and CatchSlide
    SlidePuffOffset recoverySlidePuffs[2];  // DeflectRecoil
};

// The six rows: kMovementFamilies[kindRow][side], kindRow the kind less
// Fighter::J (J, C, D).
extern const MovementFamily kMovementFamilies[3][2];

// The row of fighter J, C or D; other kinds have no movement.
const MovementFamily& movementFamily(FighterKind fighterKind, int32_t side);
