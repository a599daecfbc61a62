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
constexpr int kFieldObjectKindCount = FieldObjects::SinkingMark + 1;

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

// What a field object gives a disc that it knocks out of a fighter's hands.
struct DiscDrop {
    float vx = 0, vy = 0, vz = 0;
    float knockX = 0, knockY = 0, knockZ = 0;
};

// Dots that rise from random points of a rectangle: the pad's and the wall's
// sparkle. Each dot draws its rise, then its y offset, then its x offset.
struct RisingDots {
    int32_t count = 0;
    int32_t spanX = 0, spanY = 0;  // offsets are rand % span - half
    float halfX = 0, halfY = 0;
    int32_t riseBase = 0;          // vertical speed -(riseBase + rand % 5)
    float red = 0, green = 0, blue = 0;
};

// The streaks that cross the menu screens share the field-object layout
// (kind 0 or 1, x, y, vx, vy).
using SceneObject = FieldObject;

static_assert(sizeof(FieldObject) == 52);
