#pragma once
// What the random soak checks of the disc every frame: it stays between the
// walls and the goal lines and no lower than the landing mark, except where
// a step of the game carries it beyond for a moment. Each such step is one
// named rule below, with the reason the game takes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "disc/disc_phase.h"
#include "soak/fighter_watch.h"
#include "world/match_world.h"

namespace soak {

// The disc waits in the referee's hands below the court, at most here.
constexpr float kDiscWaitingMaxY = 500.0f;
constexpr float kDiscLandingMarkZ = 10.0f;
constexpr float kGoalEndLeftX = 0.0f, kGoalEndRightX = 640.0f;
// The referee's toss leaves from her hands, this far above her feet.
constexpr float kTossAboveReferee = 40.0f;
// Where the flights' clamp sets a disc back from the top wall.
constexpr float kTopClampOffset = 11.0f;
// The flights meet a side wall once they are this close to it: 10 pixels
// below the top wall, 16 above the bottom one.
constexpr float kTopWallLine = 10.0f, kBottomWallLine = 16.0f;
// A wall a disc bounces off shakes for this many frames from that frame on.
constexpr int32_t kWallShakeFrames = 10;
constexpr float kSlack = 0.01f;
// Fighter D's curve throws leave 50 pixels up or down the court from a
// fighter its margin holds 35 inside the wall: the farthest release beyond a
// wall of any throw.
constexpr float kCurveReleaseBeyondWall = 50.0f - 35.0f;

// Out of play: waiting with the referee, at a goal end after a goal, or out
// until the referee takes it back. The stage logic moves a scored disc one
// pixel back from the end (x 1 or 639), and the waits do not move it.
constexpr bool isOutOfPlay(DiscPhase phase)
{
    return phase == Disc::Waiting || phase == Disc::LeftScoredAtGoal || phase == Disc::RightScoredAtGoal ||
           phase == Disc::OutOfPlay;
}

// The flights that keep the disc in with one clamp a frame: only the first
// of the left goal line, the top wall, the right goal line and the bottom
// wall that it is past is applied, so a disc pressed into a corner is set
// back from one line and stays past the other for that frame (the lobs, the
// throws down from a jump, the grounded disc and fighter J's dive).
constexpr bool clampsOneLineAFrame(DiscPhase phase)
{
    return phase == Disc::Lob || phase == Disc::HighLob || phase == Disc::JumpThrowDown ||
           phase == Disc::JumpThrowBounce || phase == Disc::Grounded || phase == Disc::LandedInRightHalf ||
           phase == Disc::LandedInLeftHalf || phase == Disc::JDiveLeft || phase == Disc::JDiveRight;
}

// The curves, which leave a wall they meet as a straight flight, and the
// hands a curve is thrown from.
constexpr bool isCurve(DiscPhase phase)
{
    return phase == Disc::CurveGrowing || phase == Disc::CurveShrinking || phase == Disc::B2Run;
}
constexpr bool isHeld(DiscPhase phase) { return phase == Disc::Held || phase == Disc::AirHeld; }

constexpr bool isSuperShot(DiscPhase phase)
{
    return phase == Disc::AirSuperShotLeft || phase == Disc::AirSuperShotRight;
}

struct DiscWatch {
    bool seen = false;
    float x = 0, y = 0, z = 0;
    DiscPhase phase = 0;
    bool beyondAllowed = false;  // the last frame's position was past a line by a rule below
    // Where the last frame left each fighter: where its step of this frame starts.
    float fighterX[2] = {}, fighterY[2] = {};

    void reset() { *this = DiscWatch{}; }
};

// How far a disc is past each line of the court (positive: past it).
struct Beyond {
    float leftGoal, rightGoal, top, bottom, belowCourt;
    float most() const { return std::max({leftGoal, rightGoal, top, bottom, belowCourt}); }
};

inline Beyond beyond(const DiscState& d, const CourtBounds& c)
{
    return {c.left - d.x, d.x - c.right, c.top - d.y, d.y - c.bottom, d.z - kDiscLandingMarkZ};
}

// Whether a disc in play that is past a line got there by a step of the
// game; `was` is the last frame's disc.
inline bool beyondExplained(const MatchWorld& world, const DiscWatch& was, const Beyond& b)
{
    const DiscState& d = world.disc;
    const CourtBounds& c = world.court;
    const float stepX = std::fabs(d.x - was.x), stepY = std::fabs(d.y - was.y);
    const float stepZ = std::fabs(d.z - was.z);

    // A disc that has not moved since the last frame keeps its excuse.
    if (was.seen && was.beyondAllowed && stepX == 0.0f && stepY == 0.0f && stepZ == 0.0f) return true;

    // A held disc rides on its holder, whom the fighter checks watch: at its
    // place, or still where its step of this frame started (the holder's
    // state places the disc before the movement moves the fighter; a
    // standing catch slide carries the disc through the whole step, the
    // velocity times the count before this frame's, before the clamp holds
    // the fighter in its half). Measured from where the slide's step of this
    // frame started, the disc is never farther than that step: a fighter
    // sliding along a limit is set back by the clamp every other frame, the
    // disc is not, so from the clamped place it may lie up to two steps off.
    if (d.phase == Disc::Held || d.phase == Disc::AirHeld) {
        for (int side = 0; side < 2; ++side) {
            const PlayerRecord& p = world.players[side];
            const bool countedSlide = p.actionState == Action::HeavySlide || p.actionState == Action::CatchSlide;
            const float steps = countedSlide ? static_cast<float>(p.stateFrames + 1) : 1.0f;
            const float reach = countedSlide ? courtMargin(p.fighterKind) : 0.0f;
            if (std::fabs(d.x - p.x) <= std::fabs(p.vx) * steps + reach + kSlack &&
                std::fabs(d.y - p.y) <= std::fabs(p.vy) * steps + reach + kSlack)
                return true;
            if (countedSlide && was.seen && std::fabs(d.x - was.fighterX[side]) <= std::fabs(p.vx) * steps + kSlack &&
                std::fabs(d.y - was.fighterY[side]) <= std::fabs(p.vy) * steps + kSlack)
                return true;
        }
    }

    // The referee's toss starts from her hands, below the bottom wall, and
    // stays there until its first flight step (a start delay can hold it).
    if (d.phase == Disc::Tossed && d.timer == 0 && d.y == world.referee.y - kTossAboveReferee &&
        b.leftGoal <= 0.0f && b.rightGoal <= 0.0f)
        return true;

    // When the clock runs out the match flow lays a dead disc down where it
    // is: one in the referee's hands (or just handed back to her) lies below
    // the court, grounded, until its flight's clamp moves it in.
    if (d.phase == Disc::Grounded && d.x == c.centreX && d.y == world.referee.y) return true;

    // A goal end takes the disc before the walls and the landing are looked
    // at: parked at x 0 or 640 it keeps the y and the height of the step that
    // took it there (a lob parked in the frame it comes down is below the
    // court by less than its fall in that frame).
    if (d.x == kGoalEndLeftX || d.x == kGoalEndRightX) {
        if (was.beyondAllowed) return true;
        return b.top < stepY && b.bottom < stepY && b.belowCourt < stepZ;
    }

    // One clamp a frame: past a line only while the disc sits on a line
    // tested before it (the frame a lob lands still moved by the lob).
    if (clampsOneLineAFrame(d.phase) || clampsOneLineAFrame(was.phase)) {
        const bool onLeft = d.x == c.left + 1.0f, onTop = d.y == c.top + kTopClampOffset;
        const bool onRight = d.x == c.right - 1.0f;
        const bool ok = b.belowCourt <= 0.0f && b.leftGoal <= 0.0f && (b.top <= 0.0f || onLeft) &&
                        (b.rightGoal <= 0.0f || onLeft || onTop) && (b.bottom <= 0.0f || onLeft || onRight);
        if (ok) return true;
    }

    // A curve that meets a wall turns into a straight flight without being
    // set back (its bounce only turns the y speed round and shakes the
    // wall): in that frame it is past the wall by less than the step it came
    // in with, less the wall line it was still short of. A curve thrown in
    // that frame took its first step from the release point, which may lie
    // beyond the wall. The straight flight's own bounce at its next step puts
    // it back inside the wall line; a disc that keeps the frame's place (a
    // start delay, hit-stop) keeps the excuse by the first rule.
    if (d.phase == Disc::Straight && (isCurve(was.phase) || isHeld(was.phase)) && b.leftGoal <= 0.0f &&
        b.rightGoal <= 0.0f && b.belowCourt <= 0.0f) {
        const bool topWall = b.top > 0.0f;
        const float past = topWall ? b.top : b.bottom;
        const StageShake& shake = world.stageShakes[topWall ? StageShakeIndex::TopWall : StageShakeIndex::BottomWall];
        const float step = std::fabs(d.vy);
        const float reach = isCurve(was.phase) ? step - (topWall ? kTopWallLine : kBottomWallLine)
                                               : step + kCurveReleaseBeyondWall;
        if (shake.framesLeft == kWallShakeFrames && past <= reach + kSlack) return true;
    }

    // Fighter C's super shot tests the walls and goal lines in its state
    // logic, before its flight moves it: it ends a frame past a line by less
    // than that frame's step, and is set back the next frame.
    if (isSuperShot(d.phase) && b.belowCourt <= 0.0f && b.leftGoal < stepX && b.rightGoal < stepX &&
        b.top < stepY && b.bottom < stepY)
        return true;

    return false;
}

inline void expectDiscInRange(const MatchWorld& world, DiscWatch& watch)
{
    const DiscState& d = world.disc;
    SCOPED_TRACE(::testing::Message() << "disc phase " << d.phase << " timer " << d.timer << " at (" << d.x
                                      << ", " << d.y << ", " << d.z << "), last frame phase " << watch.phase
                                      << " at (" << watch.x << ", " << watch.y << ", " << watch.z << ")");
    ASSERT_TRUE(std::isfinite(d.x) && std::isfinite(d.y) && std::isfinite(d.z));
    const Beyond b = beyond(d, world.court);
    bool allowed = false;
    if (isOutOfPlay(d.phase)) {
        ASSERT_GE(d.x, kGoalEndLeftX);
        ASSERT_LE(d.x, kGoalEndRightX);
        ASSERT_LE(d.y, kDiscWaitingMaxY);
        allowed = b.most() > 0.0f;
        // Scored at a goal end in the frame it would have landed, the disc
        // waits there below the court (see the goal-end rule).
        if (b.belowCourt > 0.0f) {
            ASSERT_TRUE(watch.beyondAllowed) << b.belowCourt << " below the court";
        }
    } else if (b.most() > 0.0f) {
        allowed = beyondExplained(world, watch, b);
        ASSERT_TRUE(allowed) << "past the goal lines by " << b.leftGoal << " / " << b.rightGoal
                             << ", the walls by " << b.top << " / " << b.bottom << ", below the landing mark by "
                             << b.belowCourt;
    }
    watch = DiscWatch{true, d.x, d.y, d.z, d.phase, allowed};
    for (int side = 0; side < 2; ++side) {
        watch.fighterX[side] = world.players[side].x;
        watch.fighterY[side] = world.players[side].y;
    }
}

}  // namespace soak
