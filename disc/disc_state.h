#pragma once
#include <cstdint>

#include "disc/disc_phase.h"
#include "world/collision_box.h"

// Index of a per-frame disc flag in DiscState::events. The disc logic clears
// all ten at the start of its frame and sets some again.
struct DiscEvent {
    enum : int {
        PassThrough = 0,    // a hit fighter takes the hit but the disc keeps its course
        HideShadow = 1,     // the match draw skips the disc's shadow
        NoCatch = 2,        // the fighters skip their catch tests
        NoDeflect = 3,      // the fighters skip their deflect tests
        NoCameraFollow = 4, // the camera does not follow a high disc
        HeavyCatch = 5,     // a catch this frame is the heavy one (Action::HeavySlide)
        // 6, 7 and 8 are never set or read.
        NoGravity = 9,      // gravity and vz are zeroed before the disc moves;
                            // also "the disc lands short" for the CPU
    };
};
constexpr int kDiscEventCount = 10;

// Slower than this over the court, in pixels a frame, a disc counts as still:
// a move that sends it on at a multiple of its own speed would leave it where
// it is, so such moves give it a speed of their own.
inline constexpr float kStillDiscSpeed = 0.5f;

// The one disc of the match.
struct DiscState {
    float x = 0, y = 0, z = 0;  // drawn at y + z
    float specialParam = 0;     // working value of some special-throw scripts
    float gravity = 0;          // taken from vz each airborne frame
    float vx = 0, vy = 0, vz = 0; // z -= vz, so a positive vz rises
    CollisionBox hitBox;        // zero while the disc cannot touch a fighter
    DiscPhase phase = 0;
    float knockX = 0, knockY = 0, knockZ = 0; // push given to whoever it hits
    int32_t timer = 0;          // frames in the current phase
    uint8_t catchable = 0;      // shows the catch marker
    float heading = 0;          // degrees, direction of a curved flight
    float turnRate = 0;         // degrees per frame of a curve
    float speed = 0;            // velocity length of a curved flight
    float knockSpeed = 0;       // knock vector length of a curved flight
    uint8_t events[kDiscEventCount] = {};
};

// Result of the disc lookahead.
struct DiscPrediction {
    float x = 0, y = 0, z = 0;
    float framesToLand = 0;
};

// The landing lookahead gives up after this many frames, far beyond any real
// throw, and takes such a disc to land where it is.
constexpr int32_t kLandingLookaheadCap = 10000;

// A decoy disc of some special throws: no hit box, never scores.
struct ExtraDisc {
    uint8_t active = 0;
    float x = 0, y = 0, z = 0;
    float vx = 0, vy = 0, vz = 0; // z -= vz
    float gravity = 0;
    float alpha = 0;              // the draw's opacity 0..1
    int32_t phase = 0;            // 0 idle, 1 straight decoy, 510-523 split throw
    int32_t timer = 0;
    uint8_t catchable = 0;        // only shows the catch marker
};
constexpr int kExtraDiscCount = 4;

static_assert(sizeof(ExtraDisc) == 48);
