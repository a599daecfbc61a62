#pragma once
#include <cstdint>

#include "fighters/control/commands.h"
#include "world/action_state.h"
#include "world/collision_box.h"
#include "world/fighter_kind.h"

// Side index: 0 is the left player, 1 the right player.
using Side = int32_t;
constexpr Side kLeftSide = 0;
constexpr Side kRightSide = 1;
constexpr int kSideCount = 2;

constexpr int kPlayerFlagCount = 10;

// One side's fighter.
struct PlayerRecord {
    FighterKind fighterKind = 0;  // set when the sides are chosen; no reset touches it
    float x = 0, y = 0, z = 0;    // y is also the draw-order key; z < 0 is in the air
    float vx = 0, vy = 0, vz = 0; // z -= vz each airborne frame
    CollisionBox hitBox;          // where the disc hits the fighter
    CollisionBox catchBox;        // where the fighter can catch the disc
    CollisionBox outerBox;        // body extent for the court clamp
    float powerGauge = 0;         // 0..100
    float gaugeFraction = 0;      // powerGauge / 100, for the HUD
    ActionState actionState = 0;
    float heading = 0;   // degrees of the current move or throw; knock-back x in Action::KnockedDown
    float aimAngle = 0;  // degrees toward a target; knock-back y in Action::KnockedDown
    float moveSpeed = 0; // speed of the current move; vertical knock-back in Action::KnockedDown
    uint8_t flags[kPlayerFlagCount] = {};
    int32_t stateFrames = 0;
    float timingFactor = 0;        // pace of the current throw or catch (1.0 normal)
    uint8_t buttonLatch[3] = {};   // A, B, C held since their press
    SpecialCommand specialCommands[kSpecialCommandSlots];
    InputHistory inputHistory;
    int32_t caughtDiscPhase = 0;   // disc phase of the disc the fighter caught
};
