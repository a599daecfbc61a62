// The soak's fighter watch lets a fighter stand past a limit in a pose only
// where the pose began straight out of a push-back that carried it there,
// and only while nothing has moved or clamped it since: flown by the real
// game at a time-up, and tried frame by frame against what it must refuse.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "disc/disc_phase.h"
#include "fighters/c/fighter_c_states.h"
#include "shell/game_random.h"
#include "shell/input_manager.h"
#include "soak/fighter_watch.h"
#include "support/first_court.h"
#include "world/match_world.h"

namespace {

using namespace soak;

// Fighter C's aura push-back from 42, the nearest it stands to the left goal
// line, at 41.6 a frame: an update ends as far past the line as its velocity
// less the margin allows, 16.6 (with no key held the push eases a little
// before it moves).
constexpr float kPushFromX = 42.0f;
constexpr float kPushVelocity = -41.6f;
constexpr float kPushPast = 16.6f;

void skipPause(int32_t) {}

float pastTheLeftLine(const MatchWorld& w) { return w.court.left - w.players[0].x; }

struct TimeUpCase {
    const char* what;
    int32_t leftSetsBefore;  // 1: the time-up gives the left side the match
};

TEST(SoakFighterWatch, AFighterPosedOutOfAPushBackAtTimeUpIsHeldWhereTheGameLeavesIt)
{
    for (const TimeUpCase& c : {TimeUpCase{"a set decided by the clock", 0},
                                TimeUpCase{"the match decided by the clock", 1}}) {
        SCOPED_TRACE(c.what);
        auto world = std::make_unique<MatchWorld>();
        MatchWorld& w = *world;
        InputManager inputs{nullptr};
        setGameRandomState(1);
        w.resetAll();
        w.setInputManager(&inputs);
        w.pauseHook = skipPause;
        w.players[0].fighterKind = Fighter::C;
        w.players[1].fighterKind = Fighter::D;
        w.initCommands();
        w.setStageType(0);
        w.setupStage(0);
        w.setMatchPhase(0);
        // The left fighter C pushed back by the disc its aura has just caught,
        // with the clock run out and the left side ahead on points.
        PlayerRecord& left = w.players[0];
        left.actionState = ActionC::AuraPushBack;
        left.stateFrames = 9;
        left.x = kPushFromX;
        left.y = 300.0f;
        left.z = 0.0f;
        left.vx = kPushVelocity;
        left.vy = 0.0f;
        PlayerRecord& right = w.players[1];
        right.actionState = Action::Stand;
        right.stateFrames = 0;
        right.x = 480.0f;
        right.y = 280.0f;
        right.z = 0.0f;
        w.disc.phase = Disc::Held;
        w.disc.x = left.x;
        w.disc.y = left.y;
        w.score.phase = MatchPhases::Play;
        w.score.clock = 0;
        w.score.points[0] = 5;
        w.score.points[1] = 3;
        w.score.setsWon[0] = c.leftSetsBefore;

        FighterWatch watches[2];
        int posedPastUpdates = 0;
        float heldPast = 0.0f;
        for (int frame = 0; frame < 260; ++frame) {
            bool ran[2];
            for (int side = 0; side < 2; ++side)
                ran[side] = w.timers.hitStopFrames == 0 && w.timers.sideFreezeFrames[side] <= 0;
            w.update(false);
            w.updateMatchFlow();
            SCOPED_TRACE(::testing::Message() << "frame " << frame << " phase " << w.score.phase);
            for (int side = 0; side < 2; ++side)
                ASSERT_NO_FATAL_FAILURE(expectFighterInRange(w, side, ran[side], watches[side]));
            if (ran[0] && isPose(left.actionState) && pastTheLeftLine(w) > 0.0f) {
                if (posedPastUpdates++ == 0) heldPast = pastTheLeftLine(w);
                EXPECT_EQ(pastTheLeftLine(w), heldPast);
            }
        }
        // Posed nearly all the push's reach past the line through updates of
        // its own, and back in its half once the stand has clamped it.
        EXPECT_GT(posedPastUpdates, 50);
        EXPECT_GT(heldPast, kPushPast - 0.5f);
        EXPECT_FALSE(isPose(left.actionState) && pastTheLeftLine(w) > 0.0f);
        EXPECT_GE(left.x, w.court.left + courtMargin(Fighter::C));
    }
}

// One frame as the watch sees it: the left fighter C's state, how far past
// the left goal line it stands, and whether its update ran.
struct WatchedFrame {
    ActionState state;
    float past;
    bool ran;
};

struct WatchCase {
    const char* what;
    std::vector<WatchedFrame> frames;
    bool lastFails;  // every frame before the last passes
};

// The fatal failures the watch reports for one frame.
int failuresOf(const MatchWorld& w, bool ran, FighterWatch& watch)
{
    ::testing::TestPartResultArray results;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        expectFighterInRange(w, 0, ran, watch);
    }
    return results.size();
}

TEST(SoakFighterWatch, OnlyAPoseBegunOutOfAPushBackHoldsAFighterPastALimitAndOnlyWhileItIsStill)
{
    constexpr ActionState kPush = ActionC::AuraPushBack;
    constexpr ActionState kPose = Action::SetWinnerPose;
    constexpr float kIn = -25.0f;  // the fighter's place at the line plus its margin
    const WatchCase cases[] = {
        {"posed in the hit-stop after the push",
         {{kPush, kIn, true}, {kPush, kPushPast, true}, {kPose, kPushPast, false}, {kPose, kPushPast, true}},
         false},
        {"posed in the frame of the push's last update",
         {{kPush, kIn, true}, {kPose, kPushPast, true}, {kPose, kPushPast, true}},
         false},
        {"posed after a push farther than its velocity",
         {{kPush, kIn, true}, {kPose, kPushPast + 1.0f, true}},
         true},
        {"held through the landing that ends the pose",
         {{kPush, kPushPast, true}, {kPose, kPushPast, false}, {kPose, kPushPast, true},
          {Action::Landing, kPushPast, true}, {Action::Landing, kPushPast, true}, {Action::Stand, kIn, true}},
         false},
        {"a stand the landing hands over that does not clamp",
         {{kPush, kPushPast, true}, {kPose, kPushPast, false}, {Action::Landing, kPushPast, true},
          {Action::Stand, kPushPast, true}},
         true},
        {"the match winner's stand before and after its own update",
         {{kPush, kPushPast, true}, {kPose, kPushPast, false}, {kPose, kPushPast, true},
          {Action::Stand, kPushPast, true}, {Action::Stand, kPushPast, true}},
         true},
        {"moved while posed",
         {{kPush, kPushPast, true}, {kPose, kPushPast, false}, {kPose, kPushPast, true},
          {kPose, kPushPast - 1.0f, true}},
         true},
        {"posed out of a dash past the line",
         {{Action::DashLeft, kIn, true}, {Action::DashLeft, 5.0f, true}, {kPose, 5.0f, false},
          {kPose, 5.0f, true}},
         true},
    };
    for (const WatchCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto world = std::make_unique<MatchWorld>();
        layOutFirstCourt(world->court);
        PlayerRecord& p = world->players[0];
        p.fighterKind = Fighter::C;
        p.y = 300.0f;
        p.vx = kPushVelocity;
        FighterWatch watch;
        for (size_t i = 0; i < c.frames.size(); ++i) {
            const WatchedFrame& f = c.frames[i];
            p.actionState = f.state;
            p.x = world->court.left - f.past;
            const int failures = failuresOf(*world, f.ran, watch);
            if (i + 1 < c.frames.size()) {
                ASSERT_EQ(failures, 0) << "at frame " << i;
            } else {
                EXPECT_EQ(failures > 0, c.lastFails);
            }
        }
    }
}

}  // namespace
