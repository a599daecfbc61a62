// The soak's excuse for a held disc past a wall on a catch slide: the slide
// puts the disc where its step of the frame ends, before the clamp sets the
// fighter back, so the excuse measures from where that step started. Flown
// by the real fighter machine and movement.
#include <gtest/gtest.h>

#include "disc/disc_phase.h"
#include "soak/disc_watch.h"
#include "support/machine_fighter_world.h"

namespace {

using namespace soak;

class SoakHeldDiscWatch : public MachineFighterWorld<Fighter::J> {
protected:
    // The left fighter 5 pixels short of its lowest place, sliding down the
    // court at 5 times a count of 10, the disc in its hand.
    void slideTowardTheBottomWall()
    {
        PlayerRecord& p = player(0);
        p.y = world.court.bottom - 30.0f - 5.0f;
        p.actionState = Action::CatchSlide;
        p.stateFrames = 10;
        p.vx = 0.0f;
        p.vy = 5.0f;
        holdDisc(0);
    }
};

TEST_F(SoakHeldDiscWatch, ASlideAlongAWallKeepsItsDiscExcusedEveryFrame)
{
    slideTowardTheBottomWall();
    DiscWatch watch;
    expectDiscInRange(world, watch);
    bool setBack = false;
    while (player(0).actionState == Action::CatchSlide) {
        const float start = player(0).y;
        runFighter(0);
        SCOPED_TRACE(::testing::Message() << "count " << player(0).stateFrames);
        ASSERT_NO_FATAL_FAILURE(expectDiscInRange(world, watch));
        // A frame in which the clamp set the fighter back more than a slide
        // step from its disc: measured from there alone the disc is too far.
        const float step = std::fabs(world.disc.y - start);
        if (std::fabs(world.disc.y - player(0).y) > step + courtMargin(Fighter::J)) setBack = true;
    }
    EXPECT_TRUE(setBack) << "the slide never met the wall";
}

TEST_F(SoakHeldDiscWatch, AHeldDiscFartherThanTheStepFromItsStartIsNotExcused)
{
    slideTowardTheBottomWall();
    PlayerRecord& p = player(0);
    // The frame's step started 15 past the wall, ran 5 x 9 and was clamped.
    DiscWatch was;
    was.seen = true;
    was.fighterX[0] = p.x;
    was.fighterY[0] = world.court.bottom + 15.0f;
    p.stateFrames = 8;
    p.y = world.court.bottom - 30.0f;
    world.disc.y = was.fighterY[0] + 45.0f + 1.0f;
    const Beyond b = beyond(world.disc, world.court);
    ASSERT_GT(b.bottom, 0.0f);
    EXPECT_FALSE(beyondExplained(world, was, b));
    world.disc.y -= 1.0f;
    EXPECT_TRUE(beyondExplained(world, was, beyond(world.disc, world.court)));
}

}  // namespace
