#pragma once
// The ways fighter C catches the disc. Each catching state names one variant;
// the variants share one sequence of catch parts and differ only in the
// values of this table.
#include "fighters/c/fighter_c_copy.h"

enum class CatchBurst { Ground, Air, None };

// What becomes of the fighter after the catch.
enum class CatchOutcome {
    Slide, // 49 on a heavy catch, else 52; pushed back by knock x push / n a frame
    AirHold, // 54, taking part of the knock-back into its flight
    DashSlide, // 48 on a heavy catch, else the dash's own slide 55-58
};

struct CatchVariant {
    float tolerance;      // height tolerance of the box test
    float gaugeFactor;    // (|vx| + |vy|) x this goes to the gauge; 0: no gain, velocity left as it is
    CatchBurst burst;
    int dotSpeedMod;      // the burst's dot speed is rand() % this
    bool dotFullCircle;   // dot angle rand() % 360 instead of rand() % 180 - 90
    int32_t heldPhase;    // 6 held on the ground, 50 held in the air
    bool discToHand;      // disc height set to -10
    bool emptyDiscBox;
    int32_t hitStop;
    CatchOutcome outcome;
    float push;           // Slide: the knock-back's multiplier in the slide velocity
};

extern const CatchVariant kStandCatch;
extern const CatchVariant kWalkCatch;
extern const CatchVariant kAirCatch;
extern const CatchVariant kDashCatch;
extern const CatchVariant kCrashCatch;

// The catch test: unless the disc is dangerous, the fighter's catch box (set
// by the caller) is tested against the disc and the catch made on overlap.
// Returns whether the disc was caught.
bool tryCatch(FighterCCopy& c, const CatchVariant& v);

// n = trunc(count x 0.32) with the float constant taken into double, so that a
// count of 25 gives 7.
int32_t catchPushFrames(int32_t count);
// trunc(|kx|) + trunc(|ky|) + trunc(|kz|), each truncated toward zero first.
int32_t knockSum(float kx, float ky, float kz);
