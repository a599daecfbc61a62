// The soak's excuse for a straight disc past a side wall holds only for the
// frame a curve turns straight there (flown by the real flight), not for any
// straight disc.
#include <gtest/gtest.h>

#include <memory>

#include "disc/disc_phase.h"
#include "soak/disc_watch.h"
#include "support/first_court.h"
#include "world/match_world.h"

namespace {

using namespace soak;

struct Case {
    const char* what;
    DiscPhase was;      // the disc's phase at the last frame's check
    DiscPhase now;      // its phase as the frame starts
    float aboveTop;     // how far above the top wall the frame's step starts (or the disc is set)
    bool flies;         // the disc's flight steps it (else it ends the frame where it is set)
    bool explained;
};

TEST(SoakDiscWatch, AStraightDiscPastASideWallIsExcusedOnlyWhereACurveTurnsThere)
{
    constexpr float kSpeed = 12.0f;
    const Case cases[] = {
        // A curve one pixel short of the wall line steps 12 up: 1 past the wall.
        {"a curve turns at the wall", Disc::CurveGrowing, Disc::CurveGrowing, -11.0f, true, true},
        // Thrown from the hand 15 beyond the wall: past by its step and the release reach.
        {"a curve thrown beyond the wall", Disc::Held, Disc::CurveGrowing, 15.0f, true, true},
        // Past the wall as straight on from the last frame: no curve turned here.
        {"a straight disc past the wall", Disc::Straight, Disc::Straight, 1.0f, false, false},
        // Turned from a curve, but farther past than a step of 12 from short of the wall line reaches.
        {"a curve turned farther than its step", Disc::CurveGrowing, Disc::Straight, 3.0f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto world = std::make_unique<MatchWorld>();
        layOutFirstCourt(world->court);
        DiscState& d = world->disc;
        d.phase = c.now;
        d.x = 200.0f;
        d.y = world->court.top - c.aboveTop;
        d.z = -10.0f;
        d.heading = 270.0f;  // straight up the court
        d.speed = kSpeed;
        d.turnRate = 0.0f;
        d.vy = -kSpeed;
        const DiscWatch was{true, d.x, d.y, d.z, c.was, false};
        if (c.flies) {
            world->moveDisc();
            ASSERT_EQ(d.phase, Disc::Straight);
        } else {
            // As after a straight bounce elsewhere in this frame: the wall shakes.
            world->stageShakes[StageShakeIndex::TopWall].framesLeft = kWallShakeFrames;
        }
        const Beyond b = beyond(d, world->court);
        ASSERT_GT(b.top, 0.0f);
        EXPECT_EQ(beyondExplained(*world, was, b), c.explained) << b.top << " past the top wall";
    }
}

}  // namespace
