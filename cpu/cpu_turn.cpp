// The mechanisms every CPU rule is written with: gates, recurring tests,
// the direction tables and the move tails.
#include "cpu/cpu_turn.h"

#include <cmath>

#include "shell/game_random.h"

namespace {

// Sector 0 spans the 22.5 degrees either side of 0 and each later sector spans 45 degrees, so
// sector k centres on 45 k.
constexpr float kSectorWidth = 45.0f;
constexpr float kFirstSectorEnd = 22.5f;
constexpr float kFullTurn = 360.0f;

// Per direction 0, 45, ... 315: its walk, directional jump and dash.
struct DirectionRow {
    ActionState walk, jump, dash;
};
// Rows are indexed by the sector from headingSector. 90 degrees is down, so the rows turn
// clockwise on the screen.
constexpr DirectionRow kDirections[8] = {
    {Action::WalkRight, Action::JumpRight, Action::DashRight},             // 0
    {Action::WalkDownRight, Action::JumpDownRight, Action::DashDownRight}, // 45
    {Action::WalkDown, Action::JumpDown, Action::DashDown},                // 90
    {Action::WalkDownLeft, Action::JumpDownLeft, Action::DashDownLeft},    // 135
    {Action::WalkLeft, Action::JumpLeft, Action::DashLeft},                // 180
    {Action::WalkUpLeft, Action::JumpUpLeft, Action::DashUpLeft},          // 225
    {Action::WalkUp, Action::JumpUp, Action::DashUp},                      // 270
    {Action::WalkUpRight, Action::JumpUpRight, Action::DashUpRight},       // 315
};

// The sector indexes the two snap rules rewrite; each equals its angle divided by 45.
constexpr int32_t kSectorRight = 0, kSectorDownRight = 1, kSectorDown = 2, kSectorUp = 6, kSectorUpRight = 7;
// The back-wall rule applies once me.x is within this distance of court.right.
constexpr float kBackWallMargin = 100.0f;

}  // namespace

int32_t headingSector(float h)
{
    // Headings outside [0, 360) have no sector, so callers must test for -1 before indexing the
    // table.
    if (h < 0.0f || h >= kFullTurn) return -1;
    if (h < kFirstSectorEnd) return 0;
    // Finds the first upper bound above h: heading 100 fails 67.5, meets 112.5 and gives sector 2.
    for (int32_t k = 1; k < 8; ++k)
        if (h < kFirstSectorEnd + kSectorWidth * static_cast<float>(k)) return k;
    return 0;  // 337.5 up to 360
}

ActionState directionState(int32_t sector, MoveKind kind)
{
    const DirectionRow& r = kDirections[sector];
    switch (kind) {
    case MoveKind::Walk: return r.walk;
    case MoveKind::Jump: return r.jump;
    case MoveKind::Dash: return r.dash;
    }
    return r.walk;
}

// me is the record of the given side and opp is always the left side's record. All references
// alias the world's fields, so writes through them change the world directly.
CpuTurn::CpuTurn(MatchWorld& world, const CpuProfile& profile, int32_t sd, int32_t reaction)
    : w(world), f(profile), side(sd), me(world.players[sd]), opp(world.players[kLeftSide]), cpu(world.cpu),
      disc(world.disc), pr(world.prediction), court(world.court), L(world.cpu.level), threshold(reaction)
{
}

// True on one residue of levelTimes * L + k. With levelTimes 3, L 2 and k 4 the draw is taken mod
// 10 and only 0 passes, so higher levels pass less often.
bool CpuTurn::oneIn(int32_t levelTimes, int32_t k) const { return gameRand() % (levelTimes * L + k) == 0; }

// Passes on residues 0 and 1, twice as often as oneIn with the same arguments.
bool CpuTurn::twoIn(int32_t levelTimes, int32_t k) const { return gameRand() % (levelTimes * L + k) <= 1; }

// Passes when the draw mod 100 reaches L * a + b, so higher levels pass less. With L 2, a 7 and b
// 10 the draw needs 24 or more, which is 76 values of 100.
bool CpuTurn::percent(int32_t a, int32_t b) const { return gameRand() % 100 >= L * a + b; }

bool CpuTurn::pass(const Gate& g) const
{
    switch (g.form) {
    case GateForm::OneIn: return oneIn(g.levelTimes, g.k);
    case GateForm::TwoIn: return twoIn(g.levelTimes, g.k);
    case GateForm::Percent: return percent(g.levelTimes, g.k);
    }
    // A form outside the three fails without drawing.
    return false;
}

bool CpuTurn::notLandsShort() const { return disc.events[DiscEvent::NoGravity] == 0; }

bool CpuTurn::inBox(float left, float right, float up, float down) const
{
    // The box is offset around the CPU's own position, not centred. With me.x 300, left 50 and
    // right 80, pr.x must lie in [250, 380].
    return me.x - left <= pr.x && pr.x <= me.x + right && me.y - up <= pr.y && pr.y <= me.y + down;
}

bool CpuTurn::inReach(const ReachBox& b) const { return inBox(b.left, b.right, b.up, b.down); }

void CpuTurn::moveInHeading(MoveKind kind, SectorRule rule, bool fallback)
{
    int32_t sector = headingSector(cpu.heading);
    if (sector < 0) {
        if (fallback) standStill();
        return;
    }
    if (rule == SectorRule::NoStraightBack) {
        // [0, 67.5) walks down-right and [292.5, 360) up-right.
        if (sector == kSectorRight) sector = cpu.heading < kFirstSectorEnd ? kSectorDownRight : kSectorUpRight;
    }
    if (rule == SectorRule::BackWallCorrection && court.right - kBackWallMargin <= me.x) {
        // Near the own goal line a diagonal dash back would crash: go straight.
        if (sector == kSectorDownRight) sector = kSectorDown;
        if (sector == kSectorUpRight) sector = kSectorUp;
    }
    me.actionState = directionState(sector, kind);
    // The heading is snapped after the state is set, so heading 100 becomes 90. The move tails
    // then push exactly along the sector's direction.
    cpu.heading = kSectorWidth * static_cast<float>(sector);
}

void CpuTurn::moveToward(float x, float y, MoveKind kind, SectorRule rule, bool fallback)
{
    // The heading must be set first, because moveInHeading reads it.
    cpu.heading = angleTo(x, y);
    moveInHeading(kind, rule, fallback);
}

void CpuTurn::startDirection(float angle, MoveKind kind)
{
    cpu.heading = angle;
    me.actionState = directionState(headingSector(angle), kind);
}

float CpuTurn::cosHeading() const { return std::cos(cpu.heading * w.degreeFactor); }
float CpuTurn::sinHeading() const { return std::sin(cpu.heading * w.degreeFactor); }

bool CpuTurn::jumpTail()
{
    const CpuMoveSet& m = f.aim.moves;
    // The straight jump is tested before the directional ones: it rises with jumpRise and keeps no
    // ground speed, while the others hop along the heading.
    if (me.actionState == Action::JumpStraight) {
        me.stateFrames = 0;
        me.vz = m.jumpRise;
        me.vx = me.vy = 0.0f;
        return true;
    }
    if (isJump(me.actionState)) {
        me.stateFrames = 0;
        me.vz = m.hopRise;
        me.vx = cosHeading() * m.hopSpeed;
        me.vy = sinHeading() * m.hopSpeed;
        return true;
    }
    return false;
}

bool CpuTurn::dashTail()
{
    if (!isDash(me.actionState)) return false;
    me.stateFrames = 0;
    me.vx = cosHeading() * f.aim.moves.dashSpeed;
    me.vy = sinHeading() * f.aim.moves.dashSpeed;
    return true;
}

void CpuTurn::walkTail()
{
    // Unlike the jump and dash tails, walking leaves stateFrames running.
    if (!isWalk(me.actionState)) return;
    me.vx = cosHeading() * f.aim.moves.walkSpeed;
    me.vy = sinHeading() * f.aim.moves.walkSpeed;
}

bool CpuTurn::startMove()
{
    if (isWalk(me.actionState)) {
        walkTail();
        return true;
    }
    // Jump is tried before dash. The result is false when the state is neither, and the velocities
    // are then left untouched.
    return jumpTail() || dashTail();
}

void CpuTurn::standStill()
{
    me.actionState = Action::Stand;
    // Also clears vz, which stand() leaves as it is.
    me.vx = me.vy = me.vz = 0.0f;
}

void CpuTurn::enter(ActionState state)
{
    me.stateFrames = 0;
    me.actionState = state;
}

void CpuTurn::pause(int32_t milliseconds)
{
    w.pauseThread(milliseconds);
}
