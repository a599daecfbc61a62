// The soak's stall watch: a disc in play that stays put for more than ten
// seconds, or a time-up that waits as long, is a stall; a rest in a hand or
// with the referee, and a disc that flies, are not.
#include <gtest/gtest.h>

#include <memory>

#include "disc/disc_phase.h"
#include "soak/stall_watch.h"
#include "world/match_world.h"

namespace {

using namespace soak;

TEST(SoakStallWatch, TellsAStillDiscOrALongTimeUpFromPlay)
{
    struct Case {
        const char* what;
        DiscPhase phase;
        float stepX;  // the disc's motion over the court each frame
        int32_t clock;
        int frames;
        Stall last;  // what the last frame completes
    };
    const int still = kLongestStillFrames + 1;  // the first frame only marks where the stay begins
    const Case cases[] = {
        {"a returned disc left hanging", Disc::SpecialStraightFast, 0.0f, 500, still + 1, Stall::StillDisc},
        {"still for exactly ten seconds", Disc::SpecialStraightFast, 0.0f, 500, still, Stall::None},
        {"creeping under a pixel in all", Disc::KnockedOff, 0.001f, 500, still + 1, Stall::StillDisc},
        {"held in a hand", Disc::Held, 0.0f, 500, 5 * still, Stall::None},
        {"waiting with the referee", Disc::Waiting, 0.0f, 500, 5 * still, Stall::None},
        {"in flight", Disc::Straight, 5.0f, 500, 5 * still, Stall::None},
        {"in flight after time-up", Disc::Straight, 5.0f, 0, kLongestTimeUpWaitFrames + 1, Stall::TimeUpWait},
        {"time-up for exactly ten seconds", Disc::Straight, 5.0f, 0, kLongestTimeUpWaitFrames, Stall::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto world = std::make_unique<MatchWorld>();
        world->score.phase = kPlayPhase;
        world->score.clock = c.clock;
        DiscState& d = world->disc;
        d.phase = c.phase;
        d.x = 100.0f;
        d.y = 250.0f;
        StallWatch watch;
        Stall last = Stall::None;
        for (int frame = 0; frame < c.frames; ++frame) {
            // Nothing is reported before the last frame.
            ASSERT_EQ(last, Stall::None) << "at frame " << frame;
            last = stallAfterFrame(*world, watch);
            d.x += c.stepX;
        }
        EXPECT_EQ(last, c.last);
    }
}

}  // namespace
