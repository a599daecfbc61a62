#pragma once
// One call of a CPU control (or of its aim) as the rules see it: the world,
// the fighter's profile, the CPU's and the opponent's records, the disc and
// the lookahead, and the shared mechanisms every rule is written with: the
// three gate forms, the recurring tests, the direction tables and the move
// tails.
#include <cstdint>

#include "cpu/cpu_profile.h"
#include "world/match_world.h"

// Which kind of move a direction starts.
enum class MoveKind { Walk, Jump, Dash };

// The sector table's variants.
enum class SectorRule {
    Plain,
    BackWallCorrection,  // dashes: 45 and 315 turn straight down or up near the own goal line
    NoStraightBack,      // the intercepting walk: never straight toward the own goal line
};

// The eight directions 0, 45, ... 315 by sector index 0..7, or -1 for a
// heading below 0 or at 360 and above.
int32_t headingSector(float heading);
ActionState directionState(int32_t sector, MoveKind kind);

class CpuTurn {
public:
    CpuTurn(MatchWorld& world, const CpuProfile& profile, int32_t side, int32_t threshold);

    MatchWorld& w;
    const CpuProfile& f;
    const int32_t side;
    PlayerRecord& me;
    PlayerRecord& opp;
    CpuState& cpu;
    DiscState& disc;
    DiscPrediction& pr;
    const CourtBounds& court;
    const int32_t L;
    // The reaction time in frames, the same for the whole call.
    const int32_t threshold;

    // ---- gates (each draws only when reached) ----
    bool oneIn(int32_t levelTimes, int32_t k) const;
    bool twoIn(int32_t levelTimes, int32_t k) const;
    bool percent(int32_t a, int32_t b) const;
    bool pass(const Gate& g) const;

    // ---- recurring tests ----
    bool timerReached() const { return disc.timer >= threshold; }
    bool atThrowHeight() const { return disc.z == -10.0f; }
    bool notLandsShort() const;
    bool coming() const { return disc.vx > 0.0f; }
    bool notRising() const { return disc.vz <= 0.0f; }
    // The predicted point inside a box around the CPU, bounds included.
    bool inReach(const ReachBox& b) const;
    bool inBox(float left, float right, float up, float down) const;

    // ---- lookaheads ----
    void predict(int32_t frames) { w.predictDiscPosition(frames); }
    void predictLanding() { w.predictDiscLanding(); }
    float angleTo(float x, float y) { return w.computeAngle(me.x, me.y, x, y); }
    float distanceTo(float x, float y) { return w.computeDistance(me.x, me.y, x, y); }

    // ---- directions ----
    // Snaps CpuState::heading to its sector and sets the sector's state. A
    // heading in no sector keeps the state (with fallback: stands still).
    void moveInHeading(MoveKind kind, SectorRule rule, bool fallback);
    void moveToward(float x, float y, MoveKind kind, SectorRule rule, bool fallback);
    // A move at one of the eight angles (degrees), heading included.
    void startDirection(float angle, MoveKind kind);

    // ---- move tails: true when the move started and the call ends ----
    bool jumpTail();
    bool dashTail();
    void walkTail();
    // The aim's move start: walk, jump or dash, whichever the state is.
    bool startMove();

    void stand() { me.actionState = Action::Stand; }
    void standStill();
    void enter(ActionState state);  // stateFrames := 0 and the state

    // The platform's sleep, or the test's counter.
    void pause(int32_t milliseconds);

private:
    float cosHeading() const;
    float sinHeading() const;
};

// The aim of the fighter of this profile: true when it decided the frame.
bool runCpuAim(MatchWorld& world, const CpuAimProfile& aim, int32_t side, int32_t& threshold);

// Each fighter's aim: its reactions to the opponent's special throws. True
// when it decided the CPU fighter's action for this frame; the threshold is
// the control's reaction time, only read.
bool cpuAimJ(MatchWorld& world, int32_t side, int32_t& threshold);
bool cpuAimD(MatchWorld& world, int32_t side, int32_t& threshold);
bool cpuAimC(MatchWorld& world, int32_t side, int32_t& threshold);

// The bands; the dispatch calls them after the prologue.
void cpuFreeBand(CpuTurn& t);
void cpuAirHoldBand(CpuTurn& t);
void cpuGroundHoldBand(CpuTurn& t);
void cpuJumpBand(CpuTurn& t);
void cpuGoalLineBand(CpuTurn& t);
void cpuDashBand(CpuTurn& t);
void cpuSpecialStateBand(CpuTurn& t, CommandContext context);

// The reverse-throw step of both holding bands: true when it applied.
bool cpuReverseThrow(CpuTurn& t, bool air);
// The hesitation of the free band, once its conditions held: the pause and a
// dash chosen by the CPU's place on the court.
void cpuHesitate(CpuTurn& t);
