// The CPU aim: one algorithm for the three CPU fighters, with each fighter's
// speeds and reach boxes; the reactions are chosen by the opponent's fighter.
#include "cpu/cpu_aim.h"

#include <cmath>

#include "disc/disc_phase.h"
#include "fighters/c/fighter_c_states.h"
#include "shell/game_random.h"
#include "world/action_state.h"

namespace {

// The aim's view of a call: a profile whose only values the aim reads are
// its move set and reach boxes.
CpuProfile aimOnlyProfile(const CpuAimProfile& aim)
{
    // Value-initialisation leaves every field other than the aim at its default, so nothing in the
    // profile but the move set and reach boxes carries data.
    CpuProfile p{};
    p.aim = aim;
    return p;
}


// The seven-sector walk of the split-disc reaction: never straight right.
void walkToTarget(AimCall& a)
{
    a.t.moveInHeading(MoveKind::Walk, SectorRule::NoStraightBack, false);
}

}  // namespace

AimStep aimAtJ(AimCall& a)
{
    CpuTurn& t = a.t;
    DiscState& d = t.disc;
    const ExtraDisc* extra = t.w.extraDiscs;
    // Any active first extra disc means the split-disc throw is in the air; that case is handled
    // before, and instead of, the flaming-smash check.
    if (extra[0].active) {
        // Split discs: wait for the real one to come, then go for it or a decoy.
        if (d.timer <= t.threshold || d.vx < 0.0f || d.x < t.court.centreX) {
            t.stand();
            return AimStep::True;
        }
        a.started = true;
        t.me.stateFrames = 0;
        // The chance of chasing the real disc's 10-frame point is 10 in (L + 15); at L = 5 that is
        // 10 in 20, otherwise one of the two extra discs is the target.
        if (gameRand() % (t.L + 15) < 10) {
            t.predict(10);
        } else {
            // Extra disc 1 is copied whether or not it flies.
            const ExtraDisc& e = extra[gameRand() % 2];
            t.pr.x = e.x;
            t.pr.y = e.y;
        }
        t.cpu.heading = t.angleTo(t.pr.x, t.pr.y);
        t.cpu.distance = t.distanceTo(t.pr.x, t.pr.y);
        // Within 100 units the CPU walks; farther away it dashes with the back-wall correction.
        if (t.cpu.distance <= 100.0f)
            walkToTarget(a);
        else
            t.moveInHeading(MoveKind::Dash, SectorRule::BackWallCorrection, false);
        // Next with started set makes runCpuAim finish through startMove.
        return AimStep::Next;
    }
    // The flaming smash cannot be caught: deflect it, or stand.
    if (d.phase != Disc::JFlaming) return AimStep::Next;
    t.predict(5);
    // The early deflect needs a 1-in-(L + 3) draw, the disc in deflect reach, exactly at throw
    // height -10 and moving right.
    if (gameRand() % (t.L + 3) == 0 && t.inReach(a.aim.deflectReach) && d.z == -10.0f && d.vx > 0.0f) {
        t.enter(Action::Deflect);
        return AimStep::True;
    }
    // Otherwise the draw decides between standing and a blind deflect; at L = 5 a draw above 40
    // stands, so 59 in 100 stand and 41 deflect. Both outcomes end the aim.
    if (gameRand() % 100 > 7 * t.L + 5)
        t.stand();
    else
        t.enter(Action::Deflect);
    return AimStep::True;
}

namespace {

// The evasion plan, a direction, by the sector away from the disc and the
// CPU's room.
int32_t evasionPlan(AimCall& a, int32_t sector)
{
    using D = PlanDirection;
    CpuTurn& t = a.t;
    const CourtBounds& c = t.court;
    const float x = t.me.x, y = t.me.y;
    // An 80-unit margin from each wall marks which edges the CPU is pressed against; the centre
    // line is the left edge of the CPU's room.
    const bool top = y <= c.top + 80.0f, bottom = y >= c.bottom - 80.0f;
    const bool centre = x <= c.centreX + 80.0f, back = x >= c.right - 80.0f;
    auto two = [](int32_t p0, int32_t p1) { return gameRand() % 2 == 0 ? p0 : p1; };
    auto four = [](int32_t p0, int32_t p1, int32_t p2, int32_t p3) {
        const int32_t plans[4] = {p0, p1, p2, p3};
        return plans[gameRand() % 4];
    };
    // For each sector the CPU moves in one fixed direction while it has room on that side, and
    // otherwise draws one of two or four directions that lead along or away from the blocking
    // edge. Sector 7 and any other value fall to the default case.
    switch (sector) {
    case 0:
        if (!back) return D::Right;
        return top ? two(D::Down, D::DownLeft) : bottom ? two(D::Up, D::UpLeft)
               : four(D::Up, D::UpLeft, D::DownLeft, D::Down);
    case 1:
        if (!back) return D::DownRight;
        return bottom ? two(D::Left, D::Up) : two(D::DownLeft, D::Down);
    case 2:
        if (!bottom) return D::Down;
        return centre ? two(D::UpRight, D::Right) : back ? two(D::Left, D::UpLeft)
               : four(D::Left, D::UpLeft, D::UpRight, D::Right);
    case 3:
        if (!centre) return D::DownLeft;
        return bottom ? two(D::Up, D::Right) : two(D::Down, D::DownRight);
    case 4:
        if (!centre) return D::Left;
        return top ? two(D::Down, D::DownRight) : bottom ? two(D::Up, D::UpRight)
               : four(D::Up, D::UpRight, D::DownRight, D::Down);
    case 5:
        if (!centre) return D::UpLeft;
        return top ? two(D::Down, D::Right) : two(D::Up, D::UpRight);
    case 6:
        if (!top) return D::Up;
        return centre ? two(D::Right, D::DownRight) : back ? two(D::Left, D::DownLeft)
               : four(D::Left, D::DownLeft, D::DownRight, D::Right);
    default:
        if (!back) return D::UpRight;
        return top ? two(D::Left, D::Down) : two(D::Up, D::UpLeft);
    }
}

}  // namespace

AimStep aimAtC(AimCall& a)
{
    CpuTurn& t = a.t;
    DiscState& d = t.disc;
    const float centre = t.court.centreX;
    const int32_t T = t.threshold;
    // While the opponent hovers in the air super, the CPU evades, and then still falls through to
    // the disc-phase checks below.
    if (t.opp.actionState == ActionC::AirSuperHover) {
        // Evade the disc the hovering air super steers.
        a.started = true;
        t.predict(5);
        // The angle runs from the predicted disc point to the CPU, so the sector is the one
        // pointing away from the disc.
        t.cpu.heading = t.w.computeAngle(t.pr.x, t.pr.y, t.me.x, t.me.y);
        const int32_t sector = headingSector(t.cpu.heading);
        // A negative sector leaves the plan already held in t.cpu.plan unchanged.
        if (sector >= 0) t.cpu.plan = evasionPlan(a, sector);
        // Plans are eight directions, 45 degrees apart from Right; a plan two steps past Right
        // gives 90 degrees.
        const float angle = static_cast<float>((t.cpu.plan - PlanDirection::Right) * 45);
        const bool dash = gameRand() % (7 * t.L + 10) == 0;
        // A plan outside Right..UpRight is not a direction, and no move is started for it.
        if (t.cpu.plan >= PlanDirection::Right && t.cpu.plan <= PlanDirection::UpRight)
            t.startDirection(angle, dash ? MoveKind::Dash : MoveKind::Walk);
    }
    if (d.phase == Disc::SteeredLeft) {
        if (d.x <= centre) {
            t.stand();
            return AimStep::True;
        }
        // After the reaction time, a (L + 3)-in-100 draw sends the CPU to dash at a point 100
        // units along the disc's path, turned 30 degrees either way or kept straight, one in three
        // each.
        if (d.timer >= T && gameRand() % 100 < t.L + 3) {
            a.started = true;
            float angle = t.w.computeAngle(d.x, d.y, d.x + d.vx, d.y + d.vy);
            const int32_t r = gameRand() % 3;
            if (r == 0) angle += 30.0f;
            if (r == 1) angle -= 30.0f;
            // degreeFactor scales degrees to the unit std::cos and std::sin take.
            const float df = t.w.degreeFactor;
            t.pr.x = d.x + 100.0f * std::cos(angle * df);
            t.pr.y = d.y + 100.0f * std::sin(angle * df);
            t.me.stateFrames = 0;
            t.moveToward(t.pr.x, t.pr.y, MoveKind::Dash, SectorRule::Plain, false);
        }
    }
    if (d.phase == Disc::SteeredTurned) {
        if (d.x <= centre) {
            t.stand();
            return AimStep::True;
        }
        const int32_t t0 = d.timer;
        // The dash window is T through T + L/2 + 3 frames; with T = 20 and L = 4 that is 20..25,
        // with a (5L + 20)-in-100 draw.
        if (T <= t0 && t0 <= T + t.L / 2 + 3 && gameRand() % 100 < 5 * t.L + 20) {
            a.started = true;
            t.cpu.heading = t.angleTo(d.x, d.y);
            const int32_t r = gameRand() % 3;
            if (r == 0) t.cpu.heading += 45.0f;
            if (r == 1) t.cpu.heading -= 45.0f;
            if (r == 2) {
                t.predict(8);
                t.cpu.heading = t.angleTo(t.pr.x, t.pr.y);
            }
            t.me.stateFrames = 0;
            t.moveInHeading(MoveKind::Dash, SectorRule::Plain, false);
        } else if (t0 <= T + t.L + 3) {
            t.stand();
            return AimStep::True;
        }
    }
    return AimStep::Next;
}

AimStep aimAtD(AimCall& a)
{
    CpuTurn& t = a.t;
    DiscState& d = t.disc;
    const CourtBounds& c = t.court;
    if (d.phase == Disc::DSlowingBolt) {
        t.predict(5);
        t.cpu.distance = t.distanceTo(d.x, d.y);
        const int32_t draw = gameRand() % 100;
        // The dash needs a draw of at least 8L + 10 (a (90 - 8L)-in-100 chance), the disc within
        // 10L + 100 units, the reaction time passed, and the predicted point right of centre.
        if (draw >= 8 * t.L + 10 && t.cpu.distance <= static_cast<float>(10 * t.L + 100) && d.timer >= t.threshold &&
            t.pr.x >= c.centreX) {
            a.started = true;
            t.cpu.heading = t.angleTo(d.x, d.y);
            t.me.stateFrames = 0;
            // Only the three sectors that face the centre line.
            const float h = t.cpu.heading;
            // Only headings from 112.5 up to 247.5 degrees dash; any other heading ends the whole
            // aim with false, even though started was set.
            if (h < 112.5f || h >= 247.5f) return AimStep::False;
            t.moveInHeading(MoveKind::Dash, SectorRule::Plain, false);
        }
    }
    if (d.phase == Disc::DMeteor) {
        t.predictLanding();
        // Within five frames of the meteor's landing and with the disc right of centre, the CPU
        // commits; otherwise it returns home.
        if (t.pr.framesToLand <= 5.0f && d.x >= c.centreX) {
            a.started = true;
            t.me.stateFrames = 0;
            if (gameRand() % 100 > 4 * t.L + 50) {
                t.cpu.heading = t.angleTo(t.pr.x, t.pr.y);
                // With overlapping boxes, given a depth of 1000, the deflect state is set directly
                // instead of dashing.
                if (boxesOverlap(t.me.hitBox, t.me.z, d.hitBox, d.z, 1000.0f)) {
                    t.me.actionState = Action::Deflect;
                    return AimStep::True;
                }
                t.moveInHeading(MoveKind::Dash, SectorRule::Plain, false);
            } else if (gameRand() % 9 == 0) {
                t.me.actionState = Action::Deflect;
                return AimStep::True;
            } else {
                // The fallback heading is any whole degree from 0 to 359.
                t.cpu.heading = static_cast<float>(gameRand() % 360);
                t.moveInHeading(MoveKind::Dash, SectorRule::Plain, false);
            }
        } else {
            // Home: the waiting window is measured from the right half's
            // start, the walk aims from the centre line.
            const float cy = c.top + (c.bottom - c.top) / 2.0f;
            // The home window's centre x is offset from rightHalfMinX, while the walk target is
            // offset from the centre line, so the two points can differ.
            const float hx = (c.right - c.centreX) / 2.0f + c.rightHalfMinX;
            if (hx - 30.0f < t.me.x && t.me.x < hx + 30.0f && cy - 30.0f < t.me.y && t.me.y < cy + 30.0f) {
                t.stand();
                return AimStep::True;
            }
            a.started = true;
            t.moveToward(c.centreX + (c.right - c.centreX) / 2.0f, cy, MoveKind::Walk, SectorRule::Plain, false);
        }
    }
    // A full-gauge opponent holding the disc in the air draws a straight jump with chance (2L + 1)
    // in 100; it runs after the phase checks and can follow their moves.
    if (t.opp.powerGauge >= 100.0f && t.opp.actionState == Action::AirHold && gameRand() % 100 <= 2 * t.L) {
        a.started = true;
        t.enter(Action::JumpStraight);
    }
    return AimStep::Next;
}

// threshold is handed by reference to CpuTurn, which holds the reaction time used by every
// reaction.
bool runCpuAim(MatchWorld& world, const CpuAimProfile& aim, int32_t side, int32_t& threshold)
{
    const CpuProfile profile = aimOnlyProfile(aim);
    CpuTurn t(world, profile, side, threshold);
    AimCall a{t, aim};
    AimStep step = AimStep::Next;
    // Reactions are chosen by the opponent's fighter; an unknown kind leaves the step at Next.
    switch (t.opp.fighterKind) {
    case Fighter::J: step = aimAtJ(a); break;
    case Fighter::C: step = aimAtC(a); break;
    case Fighter::D: step = aimAtD(a); break;
    case Fighter::T: step = aimAtT(a); break;
    case Fighter::H: step = aimAtH(a); break;
    case Fighter::B: step = aimAtB(a); break;
    case Fighter::W: step = aimAtW(a); break;
    case Fighter::A: step = aimAtA(a); break;
    case Fighter::B2: step = aimAtB2(a); break;
    default: break;
    }
    if (step == AimStep::True) return true;
    if (step == AimStep::False) return false;
    // Next returns false unless some reaction set started; startMove is then called only in that
    // case.
    return a.started && t.startMove();
}
