#pragma once
#include <cstdint>

#include "world/collision_box.h"

// 0 MovingBarrier, 1 FallingBlock, 2 CourtPost, 3 SpeedPad, 4 RollingBomb,
// 5 ShrinkingWall, 6 SweepBeam, 7 SinkingMark.
using FieldObjectKind = int32_t;
struct FieldObjects {
    enum : FieldObjectKind {
        MovingBarrier = 0,
        FallingBlock = 1,
        CourtPost = 2,
        SpeedPad = 3,
        RollingBomb = 4,
        ShrinkingWall = 5,
        SweepBeam = 6,
        SinkingMark = 7,
    };
};

// An object that the stage setup or a special throw places on the court.
// Copied by value into the world's growing list.
struct FieldObject {
    FieldObjectKind kind = 0;
    int32_t phase = 0;
    int32_t counter = 0;
    float x = 0, y = 0, z = 0;
    float vx = 0, vy = 0, vz = 0;
    CollisionBox box;
};

// The streaks that cross the menu screens share the field-object layout
// (kind 0 or 1, x, y, vx, vy).
using SceneObject = FieldObject;

static_assert(sizeof(FieldObject) == 52);
