#pragma once
#include <cstdint>

#include "world/collision_box.h"

// 0 or 1; the stage choice screen also stores 2 for "random" before it rolls.
using StageType = int32_t;

// The court of the current stage.
struct CourtBounds {
    StageType stage = 0;
    float top = 0;           // top wall
    float left = 0;          // left goal line
    float right = 0;         // right goal line
    float bottom = 0;        // bottom wall
    float leftHalfMaxX = 0;  // centreX - 20
    float rightHalfMinX = 0; // centreX + 20
    float centreX = 0;
    CollisionBox barrier;    // the centre barrier
};

// One shaking stage layer: started by setting framesLeft; the stage logic
// draws a new offset each frame while framesLeft >= 0.
struct StageShake {
    int32_t framesLeft = 0;
    float offset = 0;
};

// Which layer each of the five stage shakes moves.
struct StageShakeIndex {
    enum : int { Barrier = 0, TopWall = 1, BottomWall = 2, RightGoal = 3, LeftGoal = 4 };
};
constexpr int kStageShakeCount = 5;
