// The aim's reactions to the fighters the human cannot choose in this build
// (T, H, B, W, A, B2): ready for the special throws they answer.
#include "cpu/cpu_aim.h"
#include "shell/game_random.h"

namespace {

// Fighter B's super: the CPU answers it with a dash chosen by its position.
constexpr ActionState kOpponentBSuper = 150;
// Index into the CPU's flags array read by aimAtW.
constexpr int32_t kWallStandsFlag = 6;  // a shrinking wall stands in the CPU's half
// Passed to t.pause by the corkscrew walk in aimAtB.
constexpr int32_t kSleepMs = 100;
// Distance from the walls and centre line that marks the edge cells of dashByPosition and the rows
// of aimAtB2.
constexpr float kMargin = 100.0f;

void dashAt(AimCall& a, float angle) { a.t.startDirection(angle, MoveKind::Dash); }

void dashToward(AimCall& a, float x, float y) { a.t.moveToward(x, y, MoveKind::Dash, SectorRule::Plain, false); }

void jumpToward(AimCall& a, float x, float y) { a.t.moveToward(x, y, MoveKind::Jump, SectorRule::Plain, false); }

// Some reactions below compare with > instead and so wait one frame longer.
bool reached(const CpuTurn& t) { return t.disc.timer >= t.threshold; }

// Sets the disc's NoGravity event flag.
void landsShort(CpuTurn& t) { t.disc.events[DiscEvent::NoGravity] = 1; }

}  // namespace

void dashByPosition(AimCall& a)
{
    CpuTurn& t = a.t;
    const CourtBounds& c = t.court;
    const float x = t.me.x, y = t.me.y;
    // Row 0 is within 100 units of the top and row 2 within 100 of the bottom; columns measure
    // from the centre line and the right wall, so y = top + 50 and x = right - 20 select cell
    // [0][2].
    const int row = y <= c.top + kMargin ? 0 : y >= c.bottom - kMargin ? 2 : 1;
    const int col = x <= c.centreX + kMargin ? 0 : x >= c.right - kMargin ? 2 : 1;
    // Directions in the order of the draw; 3 or 5 of them. In the bottom
    // centre cell the third is 360, a dash to the right.
    struct Cell {
        int32_t count;
        float angles[5];
    };
    static constexpr Cell kCells[3][3] = {
        {{3, {0, 45, 90}}, {5, {0, 45, 90, 135, 180}}, {3, {90, 135, 180}}},
        {{5, {0, 45, 90, 270, 315}}, {0, {}}, {5, {90, 135, 180, 225, 270}}},
        {{3, {270, 315, 360}}, {5, {180, 225, 270, 315, 0}}, {3, {180, 225, 270}}},
    };
    const Cell& cell = kCells[row][col];
    // The middle cell lists no angles, so the heading is any whole degree, routed through the
    // sectors.
    if (cell.count == 0) {
        // The free middle: any heading, by the sectors.
        t.cpu.heading = static_cast<float>(gameRand() % 360);
        t.moveInHeading(MoveKind::Dash, SectorRule::Plain, false);
        return;
    }
    const float angle = cell.angles[gameRand() % cell.count];
    t.cpu.heading = angle;
    // The angle 360 would fall outside headingSector, so it is mapped to sector 0 first; the dash
    // is set as an action state directly, not started through startDirection.
    t.me.actionState = directionState(angle >= 360.0f ? 0 : headingSector(angle), MoveKind::Dash);
}

AimStep aimAtT(AimCall& a)
{
    CpuTurn& t = a.t;
    PlayerRecord& me = t.me;
    const DiscState& d = t.disc;
    if (d.phase == Disc::TCharge && reached(t)) {
        // The CPU re-checks its line every 2L + 10 state frames (every 20 at L = 5); outside the
        // band of 3L + 40 it walks straight up or down toward the disc's y.
        if (me.stateFrames % (2 * t.L + 10) == 0) {
            const float band = static_cast<float>(3 * t.L + 40);
            if (me.y > d.y + band || me.y < d.y - band) {
                a.started = true;
                me.stateFrames = 0;
                t.startDirection(me.y <= d.y ? 90.0f : 270.0f, MoveKind::Walk);
            } else if (me.actionState != Action::Stand) {
                me.stateFrames = 0;
                me.actionState = Action::Stand;
                me.vx = me.vy = 0.0f;
                return AimStep::True;
            }
        } else {
            // Between checks a standing CPU ends the aim, while a walking one lets startMove
            // continue its heading.
            if (me.actionState == Action::Stand) return AimStep::True;
            a.started = true;  // the walk goes on in its heading
        }
    }
    if (d.phase == Disc::TShot) {
        t.predict(4);
        // The TShot jump has a chance of 3 in (2L + 10); it goes straight up when the predicted
        // point is in catch reach.
        if (gameRand() % (2 * t.L + 10) < 3) {
            a.started = true;
            me.stateFrames = 0;
            if (t.inReach(a.aim.catchReach))
                me.actionState = Action::JumpStraight;
            else
                jumpToward(a, t.pr.x, t.pr.y);
        }
    }
    return AimStep::Next;
}

AimStep aimAtH(AimCall& a)
{
    CpuTurn& t = a.t;
    const DiscState& d = t.disc;
    const float centre = t.court.centreX;
    // The skipping disc is answered only while falling or level, right of centre, with a (L +
    // 3)-in-100 draw.
    if (d.phase == Disc::HSkipping && d.vz <= 0.0f && gameRand() % 100 <= t.L + 2 && d.x >= centre) {
        a.started = true;
        t.me.stateFrames = 0;
        dashToward(a, d.x, d.y);
    }
    if (d.phase == Disc::HZigZag && gameRand() % 100 <= 2 * t.L + 20 && d.x >= centre) {
        a.started = true;
        t.me.stateFrames = 0;
        t.cpu.heading = t.angleTo(d.x, d.y);
        const int32_t r = gameRand() % 2;
        // r - 1 is -1 or 0, so the dash heading turns 45 degrees down or stays on the disc.
        t.cpu.heading += static_cast<float>((r - 1) * 45);
        t.moveInHeading(MoveKind::Dash, SectorRule::Plain, false);
    }
    return AimStep::Next;
}

AimStep aimAtB(AimCall& a)
{
    CpuTurn& t = a.t;
    const DiscState& d = t.disc;
    if (d.phase == Disc::BCorkscrew) {
        t.predict(10);
        // Right of centre, a draw of at least 7L + 30 pauses and then walks at the disc; left of
        // it, the CPU shadows the corkscrew along its own half.
        if (t.pr.x > t.court.centreX) {
            if (gameRand() % 100 >= 7 * t.L + 30) {
                t.pause(kSleepMs);
                a.started = true;
                t.moveToward(d.x, d.y, MoveKind::Walk, SectorRule::Plain, false);
            }
        } else {
            a.started = true;
            t.cpu.heading = t.angleTo(d.x, d.y);
            const float h = t.cpu.heading;
            // A heading within 10 degrees of 180 stands; others snap to 90, 135, 225 or 270, so
            // 200 becomes 225.
            if (h >= 170.0f && h < 190.0f) {
                t.stand();
                return AimStep::True;
            }
            const float walk = h < 112.5f ? 90.0f : h < 170.0f ? 135.0f : h < 247.5f ? 225.0f : 270.0f;
            t.startDirection(walk, MoveKind::Walk);
        }
    }
    if (t.opp.actionState == kOpponentBSuper) {
        a.started = true;
        dashByPosition(a);
    }
    return AimStep::Next;
}

AimStep aimAtW(AimCall& a)
{
    CpuTurn& t = a.t;
    const DiscState& d = t.disc;
    if (d.phase == Disc::WZigzagDash) {
        // Either a (4L + 50)-in-100 draw or the disc left of the left half's edge sets the disc's
        // NoGravity event instead of chasing it.
        if (gameRand() % 100 < 4 * t.L + 50 || d.x < t.court.leftHalfMaxX) {
            landsShort(t);
        } else {
            a.started = true;
            t.moveToward(d.x, d.y, MoveKind::Dash, SectorRule::BackWallCorrection, false);
        }
    }
    if (t.me.flags[kWallStandsFlag]) {
        t.predictLanding();
        t.cpu.distance = t.distanceTo(t.pr.x, t.pr.y);
        // The dash fires with chance 1 in (L + 1) when the landing point is at least 100 units
        // away, right of centre and the reaction time has passed.
        if (t.cpu.distance >= 100.0f && t.pr.x >= t.court.centreX && reached(t) && gameRand() % (t.L + 1) == 0) {
            a.started = true;
            t.cpu.heading = t.angleTo(t.pr.x, t.pr.y);
            const float h = t.cpu.heading;
            // The heading's quadrant picks a diagonal: 100 degrees gives 135.
            dashAt(a, h < 90.0f ? 45.0f : h < 180.0f ? 135.0f : h < 270.0f ? 225.0f : 315.0f);
        }
    }
    return AimStep::Next;
}

AimStep aimAtA(AimCall& a)
{
    CpuTurn& t = a.t;
    const DiscState& d = t.disc;
    // The three A phases are tested one after another, each with its own draw.
    if (d.phase == Disc::AVanishing) {
        if (gameRand() % (t.L + 10) == 0) {
            a.started = true;
            dashByPosition(a);
        } else {
            landsShort(t);
        }
    }
    if (d.phase == Disc::RepellingDrift && gameRand() % (2 * t.L + 15) == 0 && d.timer > t.threshold) {
        a.started = true;
        dashToward(a, d.x, d.y);
    }
    if (d.phase == Disc::AHoveringCircle && gameRand() % (t.L + 10) == 0 && d.timer > t.threshold &&
        d.x >= t.court.centreX) {
        a.started = true;
        jumpToward(a, d.x, d.y);
    }
    return AimStep::Next;
}

AimStep aimAtB2(AimCall& a)
{
    CpuTurn& t = a.t;
    const DiscState& d = t.disc;
    const DiscPrediction& pr = t.pr;
    const float centre = t.court.centreX;
    if (d.phase == Disc::B2Dive) {
        t.predict(6);
        const ReachBox& r = a.aim.catchReach;
        // The jump needs the predicted point high enough, right of centre, a (L + 6)-in-100 draw
        // and the catch reach widened by 50 on every side.
        if (pr.z > -100.0f && pr.x >= centre && reached(t) && gameRand() % 100 <= t.L + 5 &&
            t.inBox(r.left + 50.0f, r.right + 50.0f, r.up + 50.0f, r.down + 50.0f)) {
            a.started = true;
            jumpToward(a, pr.x, pr.y);
        } else if (gameRand() % 150 <= 2 * t.L + 10 && pr.z >= -30.0f && d.timer > t.threshold) {
            a.started = true;
            dashToward(a, d.x, d.y);
        }
    }
    if (d.phase == Disc::B2Invisible) {
        t.predict(6);
        if (pr.x >= centre) {
            a.started = true;
            // Right of centre, a draw above 3L + 40 dashes to the predicted point; otherwise the
            // CPU's row picks one of three fixed headings.
            if (gameRand() % 100 > 3 * t.L + 40) {
                dashToward(a, pr.x, pr.y);
            } else {
                const CourtBounds& c = t.court;
                const int32_t r = gameRand() % 3;
                static constexpr float kTop[3] = {45, 90, 135}, kBottom[3] = {225, 270, 315}, kMiddle[3] = {90, 270, 180};
                const float* row = t.me.y <= c.top + kMargin ? kTop : t.me.y >= c.bottom - kMargin ? kBottom : kMiddle;
                dashAt(a, row[r]);
            }
        }
    }
    return AimStep::Next;
}
