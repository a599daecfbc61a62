// The six movement operations: one shared rule set, selected by the action
// state, with every difference between fighters and sides taken from the
// family table (movement_family.cpp) or, for the special states, from the
// fighter's own rules.
#include "fighters/control/movement_rules.h"

namespace {

constexpr int32_t kFighterJ = 1;
constexpr int32_t kFighterC = 2;
constexpr int32_t kFighterD = 3;

bool inRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// The common states 0-99; a state without a rule gets no motion.
void moveCommonState(MovementStep& s) {
    const int32_t state = s.p.actionState;
    const MovementFamily& f = s.family;
    if (state == 0) {
        s.boxClamp();
    } else if (inRange(state, 1, 8)) {
        moveWalk(s);
    } else if (inRange(state, 11, 19) || ((state == 9 || state == 20) && f.airStopStates)) {
        moveAirborne(s);
    } else if (inRange(state, 21, 28)) {
        moveDash(s);
    } else if (inRange(state, 30, 33)) {
        moveCrashed(s);
    } else if (inRange(state, 39, 43) || state == 70 || state == 50) {
        s.clamp(f.throwClamp);
    } else if (state == 45 || state == 46 || state == 71) {
        moveJumpThrow(s, f.jumpThrowLandingSound);
    } else if (state == 48 || inRange(state, 55, 58)) {
        moveHeldSlide(s);
    } else if (state == 49 || state == 52 || state == 53) {
        moveSlide(s);
    } else if (state == 51) {
        s.clamp(f.windUpClamp);
    } else if (state == 54) {
        moveAirCatch(s);
    } else if (state == 59) {
        moveDashCharge(s);
    } else if (state == 60) {
        moveKnockedDown(s);
    } else if (state == 61) {
        moveOnFloor(s);
    } else if (state == 99) {
        moveFall(s, f.fallDustAngle);
    }
}

bool moveSpecialState(MovementStep& s, int32_t fighterKind) {
    switch (fighterKind) {
    case kFighterJ: return moveSpecialJ(s);
    case kFighterC: return moveSpecialC(s);
    case kFighterD: return moveSpecialD(s);
    default: return false;
    }
}

// The gauge step ends every call: the gauge is kept in 0..100 and published
// as a fraction for the HUD.
void clampGauge(PlayerRecord& p) {
    if (p.powerGauge >= 100) p.powerGauge = 100;
    if (p.powerGauge < 0) p.powerGauge = 0;
    p.gaugeFraction = p.powerGauge / 100;
}

void moveFighter(MatchWorld& world, int32_t fighterKind, int32_t record, int32_t halfSide) {
    MovementStep s = makeMovementStep(world, fighterKind, record, halfSide);
    if (s.p.actionState >= 100) {
        moveSpecialState(s, fighterKind);
    } else {
        moveCommonState(s);
    }
    clampGauge(s.p);
}

}  // namespace

void MatchWorld::moveFighterJLeft(int32_t side) { moveFighter(*this, kFighterJ, side, 0); }
void MatchWorld::moveFighterJRight(int32_t side) { moveFighter(*this, kFighterJ, side, 1); }
void MatchWorld::moveFighterCLeft(int32_t side) { moveFighter(*this, kFighterC, side, 0); }
void MatchWorld::moveFighterCRight(int32_t side) { moveFighter(*this, kFighterC, side, 1); }
void MatchWorld::moveFighterDLeft(int32_t side) { moveFighter(*this, kFighterD, side, 0); }
void MatchWorld::moveFighterDRight(int32_t side) { moveFighter(*this, kFighterD, side, 1); }
