// The bands of a CPU fighter on the move: in a jump, pushed past its own
// goal line while holding, in the first frames of a dash; and the
// hesitation of the free band.
#include <cmath>

#include "cpu/cpu_turn.h"
#include "effects/effect_kind.h"
#include "fighters/c/fighter_c_states.h"
#include "fighters/control/dot_burst.h"
#include "shell/game_random.h"
#include "world/action_state.h"
#include "world/sound_id.h"

namespace {

constexpr int32_t kHesitationMs = 200;
constexpr float kWallMargin = 100.0f;

// C's air aura stance at a disc within reach at about its own height.
void airAuraJump(CpuTurn& t)
{
    DiscPrediction& pr = t.pr;
    t.predict(6);
    pr.z = t.me.z - pr.z;  // the disc's height relative to the fighter
    if (pr.x >= t.court.centreX && t.notLandsShort() && t.timerReached() && t.oneIn(1, 10) &&
        t.inBox(95.0f, 50.0f, 95.0f, 95.0f) && std::fabs(pr.z) <= 40.0f)
        t.enter(ActionC::AirAuraStance);
}

}  // namespace

void cpuJumpBand(CpuTurn& t)
{
    if (t.f.jumpRule == JumpBandRule::AirAura) {
        airAuraJump(t);
        return;
    }
    PlayerRecord& me = t.me;
    for (const JumpSpecial& j : t.f.jumpSpecials) {
        if (!(t.cpu.plan == j.plan && me.stateFrames >= j.minFrames)) continue;
        t.cpu.plan = 0;
        me.powerGauge -= j.cost;
        t.enter(j.state);
        if (j.glide) {
            me.vz = 2.0f;
            me.vx = me.vx * 1.5f;
            me.vy = me.vy * 1.5f;
        }
        if (j.followPlanChoices > 0) t.cpu.plan = gameRand() % j.followPlanChoices;
        return;
    }
}

void cpuGoalLineBand(CpuTurn& t)
{
    if (!t.percent(4, 10)) return;
    MatchWorld& w = t.w;
    PlayerRecord& me = t.me;
    w.requestSound(Sound::Dash);
    w.shakeScreen(4, 6);
    me.x = t.court.right;
    t.enter(Action::DashCharge);
    me.vx = t.f.goalLineVx;
    me.vy = me.vz = 0.0f;
    me.heading = -0.5f;
    me.aimAngle = 0.0f;
    me.moveSpeed = 20.0f;
    w.timers.hitStopFrames += 6;
    spawnDotBurst(w, 50, me.x, me.y, 0.0f, 0.2f, 0.4f, 1.0f, 20, 8);
}

void cpuDashBand(CpuTurn& t)
{
    PlayerRecord& me = t.me;
    const CpuProfile& f = t.f;
    if (!(t.cpu.plan == CpuPlans::DashJump && me.stateFrames >= 3)) return;
    t.cpu.plan = 0;

    // Out of the dash into the jump its velocity points to.
    struct Out {
        ActionState state;
        float heading;
    };
    auto jumpOut = [&](ActionState state, float heading, bool rise) {
        me.stateFrames = 0;
        me.actionState = state;
        if (rise) me.vz = f.dashJumpVz;
        me.heading = heading;
    };
    if (me.vx < -1.0f) {
        const Out o = me.vy < -1.0f ? Out{Action::JumpUpLeft, 225.0f}
                      : me.vy > 1.0f ? Out{Action::JumpDownLeft, 135.0f}
                                     : Out{Action::JumpLeft, 180.0f};
        jumpOut(o.state, o.heading, true);
    } else if (me.vx > 1.0f) {
        const Out o = me.vy < -1.0f ? Out{Action::JumpUpRight, 315.0f}
                      : me.vy > 1.0f ? Out{Action::JumpDownRight, 45.0f}
                                     : Out{Action::JumpRight, 0.0f};
        jumpOut(o.state, o.heading, true);
    } else if (me.vy < -1.0f) {
        jumpOut(Action::JumpUp, 270.0f, false);
    } else if (me.vy > 1.0f) {
        jumpOut(Action::JumpDown, 90.0f, false);
    }
    // A dash that barely moves keeps its state but is steered all the same.

    // Steer toward the disc within the cone around the heading.
    float e1 = me.heading + f.dashCone;
    float e2 = me.heading - f.dashCone;
    t.predict(6);
    const float a = t.w.computeAngle(me.x, me.y, t.pr.x, t.pr.y);
    me.aimAngle = a;
    bool inCone;
    if (e1 > 360.0f || e2 < 0.0f) {
        // The cone crosses 0.
        if (e1 > 360.0f) e1 -= 360.0f;
        if (e2 < 0.0f) e2 += 360.0f;
        inCone = (e2 <= a && a < 360.0f) || (0.0f <= a && a <= e1);
    } else {
        inCone = e2 <= a && a < e1;
    }
    const float df = t.w.degreeFactor;
    if (inCone) {
        me.heading = a;
    } else {
        // The nearer edge, by the distance between unit vectors.
        const float ax = std::cos(a * df), ay = std::sin(a * df);
        const float d1 = t.w.computeDistance(std::cos(e1 * df), std::sin(e1 * df), ax, ay);
        const float d2 = t.w.computeDistance(std::cos(e2 * df), std::sin(e2 * df), ax, ay);
        me.heading = d1 < d2 ? e1 : e2;
    }
    me.vx = std::cos(me.heading * df) * f.dashJumpSpeed;
    me.vy = std::sin(me.heading * df) * f.dashJumpSpeed;
    me.vz = f.dashJumpVz;
    // The effect goes into the left player's band for the CPU side as well.
    t.w.spawnLeftEffect(EffectImpactRing, 0, 20.0f, me.x, me.y, me.z, 0, 1.0f, 0.8f, 0.6f);
    t.w.clearButtonHistory(t.side);
}

void cpuHesitate(CpuTurn& t)
{
    PlayerRecord& me = t.me;
    const CourtBounds& court = t.court;
    me.stateFrames = 0;
    t.pause(kHesitationMs);
    const bool nearCentre = court.centreX + kWallMargin >= me.x;
    if (court.top + kWallMargin >= me.y) {
        const int32_t r = gameRand() % 3;
        if (r == 0) {
            t.cpu.heading = 45.0f;
            t.moveInHeading(MoveKind::Dash, SectorRule::BackWallCorrection, false);
        } else {
            t.startDirection(r == 1 && !nearCentre ? 135.0f : 90.0f, MoveKind::Dash);
        }
    } else if (court.bottom - kWallMargin <= me.y) {
        const int32_t r = gameRand() % 3;
        if (r == 0) {
            t.cpu.heading = 315.0f;
            t.moveInHeading(MoveKind::Dash, SectorRule::BackWallCorrection, false);
        } else {
            t.startDirection(r == 1 && !nearCentre ? 225.0f : 270.0f, MoveKind::Dash);
        }
    } else {
        // Plans 1..6 are the dashes 23..28.
        constexpr float kPlanHeadings[6] = {270.0f, 90.0f, 225.0f, 315.0f, 135.0f, 45.0f};
        t.cpu.plan = gameRand() % 6 + 1;
        me.actionState = t.cpu.plan + Action::DashUp - 1;
        t.cpu.heading = kPlanHeadings[t.cpu.plan - 1];
    }
}
