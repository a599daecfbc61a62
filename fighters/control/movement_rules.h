#pragma once
// Shared pieces of the fighter movement: the view of one movement call (which
// record, which half of the court, which row of the family table) and the
// clamp, dust and effect primitives every rule is built from. Internal to the
// movement files.
#include <cstdint>

#include "fighters/control/movement_family.h"
#include "world/match_world.h"

// Gravity of every fighter, per frame.
constexpr double kFighterGravity = 0.7;

// One movement call: the record it moves and the half of the court it keeps
// the fighter in. The right operations act on the right half, mirror every x
// step (dir = -1) and spawn into the right effect band.
struct MovementStep {
    MatchWorld& world;
    PlayerRecord& p;
    const MovementFamily& family;
    int32_t record;    // index of the PlayerRecord moved
    int32_t halfSide;  // 0 for the left operations, 1 for the right ones
    float margin;
    float lowX, highX, top, bottom;
    float dir;  // +1 on the left side, -1 on the right side

    bool rightSide() const { return halfSide == 1; }
    PlayerRecord& opponent() const { return world.players[1 - record]; }

    // Clamp primitives. Both set the offending coordinate to the limit plus or
    // minus the margin and leave the velocity alone; the tests stand on their
    // own, low-x, high-x, top, bottom in that order.
    void boxClampX(EdgeTest test = EdgeTest::Strict);
    void boxClampY(EdgeTest test = EdgeTest::Strict);
    void boxClamp(EdgeTest test = EdgeTest::Strict);
    void centreClampX();
    void centreClampY();
    void centreClamp();
    void clamp(CourtClamp kind);

    // One effect into this side's band.
    void spawnEffect(int32_t kind, float angle, float x, float y, float z, float red, float green, float blue);
    // Landing dust at the fighter (kind 15, colour 1.0, 0.8, 0.6).
    void dust(float angle = 10.0f);
    void sound(int32_t id);
    // Sets a stage shake entry's frames.
    void shakeStage(int entry);
    void shakeScreen(int32_t amplitude, int32_t frames);

    // The disc follows the fighter.
    void discToFighter();
};

MovementStep makeMovementStep(MatchWorld& world, int32_t fighterKind, int32_t record, int32_t halfSide);

// Gravity, then the height step; true when the fighter is on the ground.
bool fallOneFrame(PlayerRecord& p);

// Rules shared across fighters (defined in the movement_*.cpp files).
void moveWalk(MovementStep& s);
void moveAirborne(MovementStep& s);
void moveDash(MovementStep& s);
void moveCrashed(MovementStep& s);
void moveJumpThrow(MovementStep& s, bool landingSound);
void moveFall(MovementStep& s, float dustAngle);
void moveHeldSlide(MovementStep& s);
void moveSlide(MovementStep& s);
void moveAirCatch(MovementStep& s);
void moveDashCharge(MovementStep& s);
void moveKnockedDown(MovementStep& s);
void moveOnFloor(MovementStep& s);

// Special states 100-152 of each fighter; false when the state has no rule.
bool moveSpecialC(MovementStep& s);
bool moveSpecialJ(MovementStep& s);
bool moveSpecialD(MovementStep& s);
