// The free band: the CPU stands or walks on the ground. Its rules, tried in
// order, are fighter J's; fighters D and C replace or drop some of them, as
// their profiles say.
#include <cmath>

#include "cpu/cpu_turn.h"
#include "disc/disc_phase.h"
#include "fighters/c/fighter_c_states.h"
#include "fighters/d/fighter_d_states.h"
#include "fighters/j/fighter_j_states.h"
#include "world/action_state.h"

namespace {

constexpr float kThrowHeight = -10.0f;

// Discs the catching jumps and the dash-to-jump leave alone.
bool jumpProofPhase(DiscPhase p)
{
    return p == Disc::JumpThrowDown || p == Disc::Tossed || p == Disc::AHoveringCircle;
}

// Special throws the close-disc dashes leave alone.
bool dashProofPhase(DiscPhase p)
{
    return p == Disc::JLob || p == Disc::HSkipping || p == Disc::HZigZag ||
           p == Disc::B2DebrisLob;
}

void startSpecial(CpuTurn& t, ActionState state, float cost)
{
    t.me.powerGauge -= cost;
    t.enter(state);
    t.me.vx = t.me.vy = t.me.vz = 0.0f;
}

// The fighter's own ground special: true when it started (the call ends).
bool openingSpecial(CpuTurn& t)
{
    PlayerRecord& me = t.me;
    const DiscPrediction& pr = t.pr;
    const float centre = t.court.centreX;
    const float levelReach = centre + static_cast<float>(10 * t.L);
    switch (t.f.opening) {
    case FreeOpening::GroundSupers:
        if (me.powerGauge >= 100.0f && t.timerReached() && t.oneIn(2, 5) && (t.predict(10), true) &&
            t.inBox(60.0f, 20.0f, 40.0f, 40.0f) && t.atThrowHeight() && pr.x >= centre) {
            startSpecial(t, ActionJ::GroundSuper, 100.0f);
            return true;
        }
        if (me.powerGauge >= 40.0f && t.timerReached() && t.twoIn(1, 4) && (t.predict(10), true) &&
            t.inBox(100.0f, 0.0f, 50.0f, 50.0f) && t.atThrowHeight() && levelReach <= pr.x) {
            startSpecial(t, ActionJ::GroundReturn, 40.0f);
            return true;
        }
        return false;
    case FreeOpening::FarCatchSpecial:
        t.predict(15);
        if (me.powerGauge >= 40.0f && t.timerReached() && t.twoIn(1, 10) && t.notLandsShort() &&
            t.inBox(90.0f, 30.0f, 50.0f, 50.0f) && pr.z >= -50.0f && pr.z <= -10.0f && t.coming() &&
            t.notRising() && levelReach <= pr.x) {
            startSpecial(t, ActionD::Smash, 40.0f);
            return true;
        }
        return false;
    case FreeOpening::LowDiscSpecial:
        // No gauge test or cost: the stance itself pays, or fails.
        t.predict(6);
        if (pr.z > -30.0f && t.notRising() && pr.x >= centre && t.timerReached() && t.oneIn(1, 20) &&
            t.notLandsShort() && t.inBox(95.0f, 50.0f, 95.0f, 95.0f)) {
            t.enter(ActionC::AuraStance);
            return true;
        }
        return false;
    }
    return false;
}

// D's jump for its air special from a distance: the first jump special's plan and a directional
// jump that the next rules may still turn.
void airSpecialJump(CpuTurn& t)
{
    const DiscPrediction& pr = t.pr;
    t.cpu.distance = t.distanceTo(pr.x, pr.y);
    const float d = std::fabs(t.cpu.distance);
    if (100.0f < d && d < 160.0f && pr.z >= -80.0f && t.notRising() && pr.x >= t.court.centreX &&
        t.percent(7, 30) && t.timerReached() && pr.x >= t.me.x && t.notLandsShort() && t.me.powerGauge >= 25.0f &&
        t.coming()) {
        t.cpu.plan = CpuPlans::JumpSuper;
        t.moveToward(pr.x, pr.y, MoveKind::Jump, SectorRule::Plain, false);
    }
}

// Straight up when the point is in reach, else a directional jump to it.
void jumpAtPrediction(CpuTurn& t, bool straight)
{
    if (straight)
        t.me.actionState = Action::JumpStraight;
    else
        t.moveToward(t.pr.x, t.pr.y, MoveKind::Jump, SectorRule::Plain, false);
}

// The catching jumps and the side-step: true when one of them applied.
bool catchingJumps(CpuTurn& t)
{
    const CpuProfile& f = t.f;
    const DiscPrediction& pr = t.pr;
    const float centre = t.court.centreX;
    const ReachBox& box = f.catchJumpBox;
    t.predict(6);
    if (f.catchJumpLowZ < pr.z && pr.z < f.catchJumpHighZ && t.notRising() && pr.x >= centre && t.timerReached() &&
        t.twoIn(1, 10) && t.inReach(box)) {
        if (!jumpProofPhase(t.disc.phase)) jumpAtPrediction(t, t.inReach(f.aim.catchReach));
        return true;
    }
    if (f.highCatchingJump && -140.0f < pr.z && pr.z < -110.0f && pr.x >= centre && t.timerReached() &&
        t.inBox(80.0f, 0.0f, 90.0f, 77.0f)) {
        if (jumpProofPhase(t.disc.phase) || t.me.powerGauge < 30.0f) return true;
        // A special in the jump: the super at a full gauge, else the air special.
        if (t.oneIn(1, 3) && t.me.powerGauge >= 100.0f)
            t.cpu.plan = CpuPlans::JumpSuper;
        else if (t.twoIn(1, 8) && t.me.powerGauge >= 30.0f)
            t.cpu.plan = CpuPlans::JumpSpecial;
        if (t.cpu.plan == CpuPlans::JumpSuper || t.cpu.plan == CpuPlans::JumpSpecial) jumpAtPrediction(t, t.inBox(80.0f, 0.0f, 40.0f, 40.0f));
        return true;
    }
    // Side-step an opponent that caught the disc in the air close by.
    if (t.me.x - t.opp.x < 160.0f && t.opp.actionState == Action::AirHold && t.twoIn(2, 1)) {
        if (f.sideStepPlan && t.oneIn(1, 3) && t.me.powerGauge >= 30.0f) t.cpu.plan = CpuPlans::JumpSpecial;
        if (t.opp.y - 50.0f > t.me.y) {
            t.me.actionState = Action::JumpUp;
            t.cpu.heading = 270.0f;
        } else if (t.opp.y + 50.0f < t.me.y) {
            t.me.actionState = Action::JumpDown;
            t.cpu.heading = 90.0f;
        } else {
            t.me.actionState = Action::JumpStraight;
        }
        return true;
    }
    return false;
}

// Dash back to a disc flying past, or hesitate: the 7-frame point.
void dashBackOrHesitate(CpuTurn& t)
{
    const DiscPrediction& pr = t.pr;
    t.predict(7);
    t.cpu.distance = t.distanceTo(pr.x, pr.y);
    t.cpu.heading = t.angleTo(pr.x, pr.y);
    const float d = std::fabs(t.cpu.distance);
    if (d >= t.f.dashBackDistance && t.disc.z >= kThrowHeight && t.coming() && pr.x > t.court.rightHalfMinX &&
        t.timerReached()) {
        const float h = t.cpu.heading;
        if (h <= 110.0f || h >= 250.0f) {
            t.me.stateFrames = 0;
            t.moveToward(pr.x, pr.y, MoveKind::Dash, SectorRule::BackWallCorrection, true);
        }
        return;
    }
    if (d >= 140.0f && t.disc.z >= kThrowHeight && t.coming() && pr.x >= 600.0f && t.percent(10, 10))
        cpuHesitate(t);
}

void thirdDash(CpuTurn& t)
{
    const DiscPrediction& pr = t.pr;
    const float centre = t.court.centreX;
    if (t.f.thirdDash == ThirdDash::LandingPoint) {
        if (t.disc.z != kThrowHeight && t.disc.gravity != 0.0f && t.timerReached() && (t.predictLanding(), true) &&
            (t.cpu.distance = t.distanceTo(pr.x, pr.y), pr.x >= centre) && std::fabs(t.cpu.distance) >= 50.0f &&
            (t.cpu.heading = t.angleTo(pr.x, pr.y), !dashProofPhase(t.disc.phase)))
            t.moveInHeading(MoveKind::Dash, SectorRule::BackWallCorrection, false);
        return;
    }
    t.predict(4);
    if (t.f.thirdDash == ThirdDash::CloseDiscFreshDistance) t.cpu.distance = t.distanceTo(pr.x, pr.y);
    if (std::fabs(t.cpu.distance) >= 80.0f && t.disc.z != kThrowHeight && pr.z > -15.0f && pr.x >= centre &&
        t.timerReached() && !dashProofPhase(t.disc.phase))
        t.moveInHeading(MoveKind::Dash, SectorRule::BackWallCorrection, false);
}

// A dash that the dash band turns into a jump at the disc (plan 10).
void dashToJump(CpuTurn& t)
{
    const CpuProfile& f = t.f;
    const DiscPrediction& pr = t.pr;
    t.predict(4);
    t.cpu.distance = std::fabs(t.distanceTo(pr.x, pr.y));
    const float d = t.cpu.distance;
    if (d >= f.dashJumpMinDistance && d <= f.dashJumpMaxDistance && t.notRising() && pr.z <= -40.0f &&
        d * 0.1f - f.dashJumpSlack < pr.z && pr.x >= t.court.centreX && t.timerReached() && t.oneIn(1, 8) &&
        !jumpProofPhase(t.disc.phase)) {
        t.cpu.plan = CpuPlans::DashJump;
        t.moveInHeading(MoveKind::Dash, SectorRule::Plain, false);
    }
}

// Deflects: true when one started (the call ends).
bool deflects(CpuTurn& t)
{
    const ReachBox& reach = t.f.aim.deflectReach;
    t.predict(5);
    if (t.oneIn(1, 3) && t.timerReached() && t.inReach(reach) && t.atThrowHeight() && t.coming()) {
        t.enter(Action::Deflect);
        return true;
    }
    if (t.disc.gravity != 0.0f) t.predictLanding();
    if (t.disc.gravity != 0.0f && t.oneIn(1, 4) && t.timerReached() && t.pr.framesToLand <= 5.0f &&
        t.inReach(reach)) {
        t.enter(Action::Deflect);
        return true;
    }
    return false;
}

// Where to stand while the disc is elsewhere, by the stance.
void takePosition(CpuTurn& t)
{
    PlayerRecord& me = t.me;
    const PlayerRecord& opp = t.opp;
    const CourtBounds& court = t.court;
    const float L = static_cast<float>(t.L);
    if (t.cpu.pressForward) {
        constexpr float kStand = -10.0f;  // in no sector: the walk falls back to standing
        t.pr.x = me.x - opp.x;
        t.cpu.heading = t.angleTo(court.rightHalfMinX, opp.y);
        if (t.pr.x < 200.0f) {
            if (court.rightHalfMinX + 60.0f > me.x && opp.y - 40.0f < me.y && me.y < opp.y + 40.0f)
                t.cpu.heading = kStand;
        } else {
            const float m = court.rightHalfMinX + 2.0f * L + 50.0f;
            if (m < me.x && court.top + 90.0f > me.y && court.top + 90.0f > opp.y)
                t.cpu.heading = t.angleTo(court.rightHalfMinX, court.top + 90.0f);
            else if (m < me.x && court.bottom - 90.0f < me.y && court.bottom - 90.0f < opp.y)
                t.cpu.heading = t.angleTo(court.rightHalfMinX, court.bottom - 90.0f);
            else if (m > me.x && opp.y - 100.0f < me.y && me.y < opp.y + 100.0f)
                t.cpu.heading = court.top + 90.0f > me.y ? 90.0f : court.bottom - 90.0f < me.y ? 270.0f : kStand;
        }
        t.moveInHeading(MoveKind::Walk, SectorRule::Plain, true);
        return;
    }
    const float mid = court.top + (court.bottom - court.top) * 0.5f;
    const float band = 3.0f * L + 40.0f;
    if (court.right - (4.0f * L + t.f.hangBackDepth) < me.x && mid - band < me.y && me.y < mid + band)
        t.stand();
    else
        t.moveToward(court.right - t.f.hangBackTargetDepth, mid, MoveKind::Walk, SectorRule::Plain, true);
}

// Walk under a lob, intercept a coming disc, wait, or take position.
void walkRules(CpuTurn& t)
{
    PlayerRecord& me = t.me;
    const DiscPrediction& pr = t.pr;
    if (t.disc.gravity != 0.0f) t.predictLanding();
    if (t.disc.gravity != 0.0f && pr.x >= t.court.centreX && t.timerReached() && t.notLandsShort()) {
        const float r = t.f.lobStandHalf;
        if (pr.x - r < me.x && me.x < pr.x + r && pr.y - r < me.y && me.y < pr.y + r)
            t.stand();
        else
            t.moveToward(pr.x, pr.y, MoveKind::Walk, SectorRule::Plain, true);
    } else if (t.coming() && t.timerReached() && t.notLandsShort()) {
        t.predict(10);
        t.moveToward(pr.x, pr.y, MoveKind::Walk, SectorRule::NoStraightBack, false);
    } else if (t.coming() && t.notLandsShort()) {
        t.standStill();  // the reaction time has not passed yet
    } else {
        takePosition(t);
    }
    t.walkTail();
}

}  // namespace

void cpuFreeBand(CpuTurn& t)
{
    int32_t threshold = t.threshold;
    if (runCpuAim(t.w, t.f.aim, t.side, threshold)) return;
    if (openingSpecial(t)) return;
    // Reads the 15-frame point of the opening.
    if (t.f.airSpecialJump) airSpecialJump(t);
    catchingJumps(t);
    if (t.jumpTail()) return;
    dashBackOrHesitate(t);
    thirdDash(t);
    dashToJump(t);
    if (t.dashTail()) return;
    if (deflects(t)) return;
    walkRules(t);
}
