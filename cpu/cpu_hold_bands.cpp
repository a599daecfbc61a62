// The holding bands: the CPU holds the disc in the air or on the ground and
// chooses its throw, lob, reverse throw or special.
#include <cmath>

#include "cpu/cpu_turn.h"
#include "shell/game_random.h"

namespace {

// A lob from afar lands at the far goal line, drifting up, level or down
// the court (by plan % 3).
constexpr CpuPlan kFarLobPlans[3] = {PlanLobGrid::UpFar, PlanLobGrid::LevelFar, PlanLobGrid::DownFar};
// A throw near the top wall goes straight, forward and down, or down.
constexpr CpuPlan kTopWallThrowPlans[3] = {PlanPlainThrow::Straight, PlanPlainThrow::ForwardDown,
                                           PlanPlainThrow::Down};

void emptyDiscTrail(CpuTurn& t)
{
    t.w.discTrail.length = 0;
    t.w.discTrail.step = 1;
}

// The first row whose conditions hold starts its special: true then.
bool holdSpecial(CpuTurn& t, std::span<const HoldSpecial> rows)
{
    PlayerRecord& me = t.me;
    for (const HoldSpecial& r : rows) {
        if (!(me.powerGauge >= r.gaugeNeeded && t.pr.x >= r.minPredictionX && t.pass(r.gate))) continue;
        me.powerGauge -= r.cost;
        t.enter(r.state);
        if (r.stopMoving) me.vx = me.vy = me.vz = 0.0f;
        if (r.kickUp) me.vz = 7.0f;
        if (r.planChoices > 0) t.cpu.plan = gameRand() % r.planChoices;
        if (r.factor == SpecialFactor::One) me.timingFactor = 1.0f;
        // Fighter J's hold special reads it as an extra spread angle.
        if (r.factor == SpecialFactor::RandomSpread) me.timingFactor = static_cast<float>(gameRand() % 20);
        return true;
    }
    return false;
}

// The lob from afar: true when it applies.
bool farLob(CpuTurn& t, float minX, ActionState lob)
{
    if (!(t.opp.x > 200.0f && t.me.x >= minX && t.cpu.plan >= 2 * t.L + 20)) return false;
    t.me.actionState = lob;
    t.cpu.plan = kFarLobPlans[t.cpu.plan % 3];
    return true;
}

// The air throw: lobs from afar or at an opponent at its goal line, a close
// lob, or the jump throw up, down or by chance.
void airThrowChoice(CpuTurn& t)
{
    PlayerRecord& me = t.me;
    const PlayerRecord& opp = t.opp;
    CpuState& cpu = t.cpu;
    cpu.plan = gameRand() % 100;
    if (farLob(t, 480.0f, Action::JumpLob)) return;
    if (opp.x < 100.0f && cpu.plan % 3 == 0) {
        me.actionState = Action::JumpLob;
        cpu.plan = PlanLobGrid::UpShort;
        return;
    }
    if (me.timingFactor == 1.0f) me.powerGauge += 5.0f;
    if (me.x - opp.x < 160.0f && me.y - 40.0f < opp.y && opp.y < me.y + 40.0f && t.oneIn(1, 2)) {
        me.actionState = Action::JumpLob;
        cpu.plan = gameRand() % 9;  // anywhere on the lob grid
        return;
    }
    me.actionState = Action::JumpThrow;
    if (cpu.plan <= 60)
        cpu.plan = me.y <= opp.y ? PlanUpDown::Up : PlanUpDown::Down;
    else
        cpu.plan = gameRand() % 3;  // level, up or down
}

// The ground throw by the fighters' offsets (dx and dy in the lookahead).
void groundThrowChoice(CpuTurn& t)
{
    PlayerRecord& me = t.me;
    CpuState& cpu = t.cpu;
    const CourtBounds& court = t.court;
    const float dx = t.pr.x;
    const float dy = t.pr.y;
    int32_t& plan = cpu.plan;
    const bool odd = plan % 2 != 0;
    if (plan > 50) {
        me.actionState = Action::Throw;
        if (me.timingFactor == 1.0f) me.powerGauge += 5.0f;
        if (std::abs(dy) >= 80.0f && plan % 4 == 0) {
            plan = PlanPlainThrow::Straight;
        } else if (std::abs(dx) <= 200.0f && plan >= 2 * t.L + 20) {
            me.actionState = Action::HighLob;
            if (dy >= 70.0f)
                plan = odd ? PlanUpDown::Up : PlanUpDown::Level;
            else if (dy <= -70.0f)
                plan = odd ? PlanUpDown::Down : PlanUpDown::Level;
            else
                plan = plan % 3;  // level, up or down
        } else if (court.top + 80.0f > me.y) {
            plan = kTopWallThrowPlans[plan % 3];
        } else if (court.bottom - 80.0f < me.y) {
            plan = plan % 3;  // straight, up, or forward and up
        } else if (dx < 200.0f) {
            plan = odd ? PlanPlainThrow::Down : PlanPlainThrow::Up;
        } else {
            plan = plan % 5;  // any plain throw
        }
        return;
    }
    if (court.top + 100.0f >= me.y && !odd) {
        me.actionState = Action::HighLob;
        plan = plan % 10 < 7 ? PlanUpDown::Up : PlanUpDown::Level;
    } else if (court.bottom - 100.0f <= me.y && !odd) {
        me.actionState = Action::HighLob;
        plan = plan % 10 < 7 ? PlanUpDown::Down : PlanUpDown::Level;
    } else if (dy > 0.0f) {
        me.actionState = plan % 10 < 6 ? Action::CurveUp : Action::CurveDown;
    } else {
        me.actionState = plan % 10 < 6 ? Action::CurveDown : Action::CurveUp;
    }
}

}  // namespace

bool cpuReverseThrow(CpuTurn& t, bool air)
{
    PlayerRecord& me = t.me;
    if (!(me.caughtDiscPhase >= Disc::FirstSpecialThrow && me.timingFactor <= t.f.reverseLimit)) return false;
    me.actionState = air ? Action::AirReverseThrow : Action::ReverseThrow;
    if (air)
        t.w.checkAirReversible(t.side);
    else
        t.w.checkGroundReversible(t.side);
    // A special that cannot be sent back here is thrown plainly.
    if (t.disc.phase == Disc::Waiting) me.actionState = air ? Action::JumpThrow : Action::Throw;
    return true;
}

void cpuAirHoldBand(CpuTurn& t)
{
    PlayerRecord& me = t.me;
    if (!t.twoIn(1, 4)) return;
    if (gameRand() % 100 >= 95 && t.cpu.plan != CpuPlans::KeepHolding) t.cpu.plan = CpuPlans::KeepHolding;
    if (t.cpu.plan == CpuPlans::KeepHolding) return;
    emptyDiscTrail(t);
    me.stateFrames = 0;
    if (!cpuReverseThrow(t, true)) {
        if (holdSpecial(t, t.f.airHoldSpecials)) return;
        airThrowChoice(t);
    }
    // Every throw from the air hold recoils from the caught disc.
    const DiscState& d = t.disc;
    if (d.knockX != 0.0f) me.vx -= t.f.recoilX * d.knockX;
    if (d.knockY != 0.0f) me.vy += t.f.recoilY * d.knockY;
    if (d.knockZ != 0.0f) me.vz += t.f.recoilZ;
}

void cpuGroundHoldBand(CpuTurn& t)
{
    PlayerRecord& me = t.me;
    if (!t.oneIn(1, 4)) return;
    t.cpu.plan = gameRand() % 100;
    t.pr.y = t.opp.y - me.y;
    t.pr.x = me.x - t.opp.x;
    emptyDiscTrail(t);
    me.stateFrames = 0;
    // J and D look at the lob first; C tests the reverse throw and its
    // specials before it.
    if (t.f.lobBeforeReverse && farLob(t, 450.0f, Action::Lob)) return;
    if (cpuReverseThrow(t, false)) return;
    if (holdSpecial(t, t.f.groundHoldSpecials)) return;
    if (!t.f.lobBeforeReverse && farLob(t, 450.0f, Action::Lob)) return;
    groundThrowChoice(t);
}
