// The six movement operations: one shared rule set, selected by the action
// state, with every difference between fighters and sides taken from the
// family table (movement_family.cpp) or, for the special states, from the
// fighter's own rules.
#include "fighters/control/movement_rules.h"

namespace {

bool inRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// The common states 0-99; a state without a rule gets no motion.
void moveCommonState(MovementStep& s) {
    const int32_t state = s.p.actionState;
    const MovementFamily& f = s.family;
    if (state == Action::Stand) {
        s.boxClamp();
    } else if (isWalk(state)) {
        moveWalk(s);
    } else if (isJump(state) || ((state == Action::Fall || state == Action::FallAfterDownJump) && f.airStopStates)) {
        moveAirborne(s);
    } else if (isDash(state)) {
        moveDash(s);
    } else if (inRange(state, Action::CrashGoalLine, Action::CrashBottomWall)) {
        moveCrashed(s);
    } else if (inRange(state, Action::Lob, Action::CurveDown) || state == Action::ReverseThrow ||
               state == Action::Deflect) {
        s.clamp(f.throwClamp);
    } else if (state == Action::JumpThrow || state == Action::JumpLob || state == Action::AirReverseThrow) {
        moveJumpThrow(s, f.jumpThrowLandingSound);
    } else if (state == Action::HeavyDashSlide || isDashSlide(state)) {
        moveHeldSlide(s);
    } else if (state == Action::HeavySlide || state == Action::CatchSlide || state == Action::DeflectRecoil) {
        moveSlide(s);
    } else if (state == Action::ReadyToThrow) {
        s.clamp(f.windUpClamp);
    } else if (state == Action::AirHold) {
        moveAirCatch(s);
    } else if (state == Action::DashCharge) {
        moveDashCharge(s);
    } else if (state == Action::KnockedDown) {
        moveKnockedDown(s);
    } else if (state == Action::Lying) {
        moveOnFloor(s);
    } else if (state == Action::RefusedAirSpecial) {
        moveFall(s, f.fallDustAngle);
    }
}

bool moveSpecialState(MovementStep& s, int32_t fighterKind) {
    switch (fighterKind) {
    case Fighter::J: return moveSpecialJ(s);
    case Fighter::C: return moveSpecialC(s);
    case Fighter::D: return moveSpecialD(s);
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
    if (s.p.actionState >= Action::FirstSpecial) {
        moveSpecialState(s, fighterKind);
    } else {
        moveCommonState(s);
    }
    clampGauge(s.p);
}

}  // namespace

void MatchWorld::moveFighterJLeft(int32_t side) { moveFighter(*this, Fighter::J, side, 0); }
void MatchWorld::moveFighterJRight(int32_t side) { moveFighter(*this, Fighter::J, side, 1); }
void MatchWorld::moveFighterCLeft(int32_t side) { moveFighter(*this, Fighter::C, side, 0); }
void MatchWorld::moveFighterCRight(int32_t side) { moveFighter(*this, Fighter::C, side, 1); }
void MatchWorld::moveFighterDLeft(int32_t side) { moveFighter(*this, Fighter::D, side, 0); }
void MatchWorld::moveFighterDRight(int32_t side) { moveFighter(*this, Fighter::D, side, 1); }
