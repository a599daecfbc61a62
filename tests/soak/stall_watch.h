#pragma once
// What the random soak checks of the match's progress every frame: a disc
// in play never hangs in one phase without moving over the court, and the
// clock's time-up never waits for a disc that does not come down.
#include <gtest/gtest.h>

#include <cmath>

#include "disc/disc_phase.h"
#include "world/match_world.h"

namespace soak {

// Every timer of the game counts 60 frames a second.
constexpr int kFramesPerSecond = 60;
// Ten seconds: longer than any wait the game makes on purpose with a disc in
// play (a set's end, the referee's serve, a super's freeze).
constexpr int kLongestStillFrames = 10 * kFramesPerSecond;
constexpr int kLongestTimeUpWaitFrames = 10 * kFramesPerSecond;
// A disc that stays this close to where it came to rest has not moved.
constexpr float kStillReach = 1.0f;
constexpr int32_t kPlayPhase = 1;

// Waiting with the referee and held by a fighter are the disc's rests; the
// fighter and match checks bound how long those last.
constexpr bool isRest(DiscPhase phase)
{
    return phase == Disc::Waiting || phase == Disc::Held || phase == Disc::AirHeld;
}

struct StallWatch {
    DiscPhase phase = -1;
    float restX = 0, restY = 0;  // where the disc's stay began
    int stillFrames = 0;
    int timeUpFrames = 0;

    void reset() { *this = StallWatch{}; }
};

enum class Stall { None, StillDisc, TimeUpWait };

// Takes in one frame; tells the stall it completes, if any.
inline Stall stallAfterFrame(const MatchWorld& world, StallWatch& watch)
{
    const DiscState& d = world.disc;
    Stall stall = Stall::None;
    const bool moved = std::fabs(d.x - watch.restX) > kStillReach || std::fabs(d.y - watch.restY) > kStillReach;
    if (d.phase != watch.phase || moved) {
        watch.phase = d.phase;
        watch.restX = d.x;
        watch.restY = d.y;
        watch.stillFrames = 0;
    } else if (!isRest(d.phase) && ++watch.stillFrames > kLongestStillFrames) {
        stall = Stall::StillDisc;
    }

    // The clock has run out and the match waits for a dead disc.
    const MatchScore& s = world.score;
    if (s.phase == kPlayPhase && s.clock == 0) {
        if (++watch.timeUpFrames > kLongestTimeUpWaitFrames) stall = Stall::TimeUpWait;
    } else {
        watch.timeUpFrames = 0;
    }
    return stall;
}

inline void expectNoStall(const MatchWorld& world, StallWatch& watch)
{
    const DiscState& d = world.disc;
    const Stall stall = stallAfterFrame(world, watch);
    ASSERT_NE(stall, Stall::StillDisc) << "the disc hangs in phase " << d.phase << " at (" << d.x << ", " << d.y
                                       << ", " << d.z << ") with speed (" << d.vx << ", " << d.vy << ", " << d.vz
                                       << ")";
    ASSERT_NE(stall, Stall::TimeUpWait) << "time-up waits for the disc in phase " << d.phase << " at (" << d.x
                                        << ", " << d.y << ", " << d.z << ") with speed (" << d.vx << ", " << d.vy
                                        << ", " << d.vz << ")";
}

}  // namespace soak
