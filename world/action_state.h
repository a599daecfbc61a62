#pragma once
// A fighter's state number, one numbering for every fighter; the drawing
// picks sprites by the same numbers. The walks, jumps and dashes are named by
// screen direction ("up" is toward the top wall), the same on both sides.
#include <cstdint>

using ActionState = int32_t;

struct Action {
    enum : ActionState {
        Stand = 0,
        WalkLeft = 1, WalkRight = 2, WalkUp = 3, WalkDown = 4,
        WalkUpLeft = 5, WalkUpRight = 6, WalkDownLeft = 7, WalkDownRight = 8,
        Fall = 9,          // airborne, no longer catching
        Landing = 10,
        JumpStraight = 11, // also the fall after the air moves
        JumpLeft = 12, JumpRight = 13, JumpUp = 14, JumpDown = 15,
        JumpUpLeft = 16, JumpUpRight = 17, JumpDownLeft = 18, JumpDownRight = 19,
        FallAfterDownJump = 20, // the fall that follows a backward down jump
        DashLeft = 21, DashRight = 22, DashUp = 23, DashDown = 24,
        DashUpLeft = 25, DashUpRight = 26, DashDownLeft = 27, DashDownRight = 28,
        // A dash stopped by a court limit.
        CrashGoalLine = 30, CrashCentre = 31, CrashTopWall = 32, CrashBottomWall = 33,
        Lob = 39,
        Throw = 40,
        HighLob = 41,
        CurveUp = 42,   // the curve of command slot 2, starting up the court
        CurveDown = 43, // the curve of command slot 3
        JumpThrow = 45,
        JumpLob = 46,
        HeavyDashSlide = 48, // pushed back after a dash catch of a heavy disc
        HeavySlide = 49,     // pushed back after a ground catch of a heavy disc
        Deflect = 50,
        ReadyToThrow = 51,
        CatchSlide = 52,     // pushed back after a ground catch
        DeflectRecoil = 53,
        AirHold = 54,
        // Pushed back after a dash catch, by the dash's direction.
        DashSlideRight = 55, DashSlideLeft = 56, DashSlideUp = 57, DashSlideDown = 58,
        DashCharge = 59,     // the charge off the own goal line while holding
        KnockedDown = 60,
        Lying = 61,
        ReverseThrow = 70,
        AirReverseThrow = 71,
        RefusedSpecial = 98,
        RefusedAirSpecial = 99,
        // 100-152: each fighter's specials, named with the fighter
        // (fighters/<x>/fighter_<x>_states.h).
        FirstSpecial = 100,
        SetWinnerPose = 200,
        LoserPose = 201,   // after losing a set or the match
        MatchWinnerPose = 202,
    };
};

// States 0..202 exist; a dispatch table has one entry per state.
constexpr int kActionStateCount = 203;
// The match flow ends a pose by writing this into the frame counter.
constexpr int32_t kPoseEndFrames = 10000;

// Standing, walking or falling: a fighter in these states (and on the ground)
// takes the pose the referee or the match flow hands out.
constexpr bool canTakePose(ActionState s) { return s <= Action::Fall; }
constexpr bool isWalk(ActionState s) { return s >= Action::WalkLeft && s <= Action::WalkDownRight; }
constexpr bool isJump(ActionState s) { return s >= Action::JumpStraight && s <= Action::JumpDownRight; }
constexpr bool isDash(ActionState s) { return s >= Action::DashLeft && s <= Action::DashDownRight; }
constexpr bool isDashSlide(ActionState s) { return s >= Action::DashSlideRight && s <= Action::DashSlideDown; }
