// A long random soak: 200,000 match frames, fighter C on both sides held by
// random inputs from a fixed seed, the two courts taking turns, a new match
// after each one ends. Nothing may crash, every record stays in the range
// the game allows, and memory stays flat.
#include <gtest/gtest.h>

#include <malloc.h>

#include <cmath>
#include <random>

#include "shell/game_random.h"
#include "shell/input_manager.h"
#include "shell/input_record.h"
#include "world/match_world.h"

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's own count of live heap bytes.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

constexpr int kFrames = 200000;
constexpr int kFighterC = 2;
constexpr int kLastActionState = 202;
constexpr int kFirstDash = 21, kLastDash = 28;
constexpr int kFirstPose = 200;
constexpr float kPoseMarkZ = 1.0f;  // a posed match winner or loser is marked by z 1
constexpr int kMatchOver = 100, kLastPlayPhase = 10;
constexpr int kDiscWaiting = 0, kDiscOutOfPlay = 23;
// The disc waits in the referee's hands below the court, at most here.
constexpr float kDiscWaitingMaxY = 500.0f;
constexpr float kDiscLandingMarkZ = 10.0f;
constexpr int32_t kMaxSetPoints = 14 + 5;  // a set ends at 15: a 5-point goal from 14
constexpr int32_t kSetsToWin = 2;
constexpr int32_t kIntroClock = 999;
// A dash's first moving frame goes 35 x 0.88 = 30.8 pixels, and the box
// test that stops it looks at the frame's start, in whole pixels: starting
// just under 26 pixels inside a limit, a fighter ends up to 6.8 pixels past
// it for a frame, and the next frame's clamp-then-move step can leave it
// still short of the limit once more.
constexpr float kDashOvershoot = 35.0f * 0.88f - 25.0f + 1.0f;
constexpr int kMostFramesPastALimit = 2;
constexpr size_t kHeapGrowthLimitBytes = 64 * 1024;

// The heap in use: a leak or a growing container shows here, while the
// process size also counts what the allocator (or a sanitizer's quarantine)
// keeps back.
size_t heapInUseBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

class RandomSoak : public ::testing::Test {
protected:
    MatchWorld world;
    InputManager inputs{nullptr};
    std::mt19937 random{20240613u};
    int stage = 0;
    int framesPastALimit[2] = {0, 0};

    void startMatch() {
        world.resetAll();
        world.setInputManager(&inputs);
        world.players[0].fighterKind = kFighterC;
        world.players[1].fighterKind = kFighterC;
        world.initCommands();
        world.setupStage(stage);
        world.setMatchPhase(0);
    }

    // Each side keeps its keys for a random while, then takes a new random set.
    void holdRandomKeys(int side) {
        if (random() % 6 != 0) return;
        InputRecord& in = *inputs.record(side);
        in = InputRecord{};
        in.up = random() % 4 == 0;
        in.down = !in.up && random() % 3 == 0;
        in.left = random() % 3 == 0;
        in.right = !in.left && random() % 3 == 0;
        for (int b = PadA; b <= PadD; ++b) in.buttons[b] = random() % 4 == 0;
    }

    // One match frame in the order the match scene runs it.
    void frame() {
        holdRandomKeys(0);
        holdRandomKeys(1);
        world.updateCameraOffset();
        world.updateStage();
        world.update(false);
        world.updateMatchFlow();
        // The sound flush would hand these on; the queue is emptied the same way.
        for (SoundRequest& r : world.soundQueue) r.pending = 0;
    }

    void expectFighterInRange(int side) {
        const PlayerRecord& p = world.players[side];
        const CourtBounds& c = world.court;
        SCOPED_TRACE(::testing::Message() << "side " << side << " state " << p.actionState << " at ("
                                          << p.x << ", " << p.y << ", " << p.z << ")");
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        ASSERT_GE(p.actionState, 0);
        ASSERT_LE(p.actionState, kLastActionState);
        ASSERT_GE(p.powerGauge, 0.0f);
        ASSERT_LE(p.powerGauge, 100.0f);
        // Heights are negative above the court.
        if (p.actionState >= kFirstPose) {
            ASSERT_TRUE(p.z <= 0.0f || p.z == kPoseMarkZ);
        } else {
            ASSERT_LE(p.z, 0.0f);
        }
        // In its own half, between the walls; past a limit only by a dash's
        // overshoot and never for long.
        const float low = side == 0 ? c.left : c.rightHalfMinX;
        const float high = side == 0 ? c.leftHalfMaxX : c.right;
        const float past = std::max({low - p.x, p.x - high, c.top - p.y, p.y - c.bottom});
        ASSERT_LE(past, kDashOvershoot + 0.01f);
        if (past > 0.0f) {
            ASSERT_TRUE(p.actionState >= kFirstDash && p.actionState <= kLastDash);
            ASSERT_LE(++framesPastALimit[side], kMostFramesPastALimit);
        } else {
            framesPastALimit[side] = 0;
        }
    }

    void expectWorldInRange() {
        const DiscState& d = world.disc;
        const CourtBounds& c = world.court;
        SCOPED_TRACE(::testing::Message() << "disc phase " << d.phase << " at (" << d.x << ", " << d.y
                                          << ", " << d.z << ")");
        ASSERT_TRUE(std::isfinite(d.x) && std::isfinite(d.y) && std::isfinite(d.z));
        // A disc past a goal line is parked at exactly 0 or 640.
        ASSERT_GE(d.x, 0.0f);
        ASSERT_LE(d.x, 640.0f);
        ASSERT_LE(d.z, kDiscLandingMarkZ);
        if (d.phase == kDiscWaiting || d.phase == kDiscOutOfPlay) {
            ASSERT_LE(d.y, kDiscWaitingMaxY);
        } else {
            ASSERT_GE(d.y, c.top);
            ASSERT_LE(d.y, c.bottom);
        }
        const MatchScore& s = world.score;
        ASSERT_TRUE((s.phase >= 0 && s.phase <= kLastPlayPhase) || s.phase == kMatchOver) << s.phase;
        ASSERT_GE(s.clock, 0);
        ASSERT_LE(s.clock, kIntroClock);
        for (int side = 0; side < 2; ++side) {
            ASSERT_GE(s.points[side], 0);
            ASSERT_LE(s.points[side], kMaxSetPoints);
            ASSERT_GE(s.setsWon[side], 0);
            ASSERT_LE(s.setsWon[side], kSetsToWin);
        }
        // The courts' own objects (the second court's two posts, a wall);
        // nothing piles up from match to match.
        ASSERT_LE(world.fieldObjectCount(), 4);
        ASSERT_EQ(world.sceneObjectCount(), 0);
    }
};

TEST_F(RandomSoak, TwoHundredThousandFramesOnBothCourtsStayInRange) {
    setGameRandomState(1);
    startMatch();
    int matches = 0;
    int matchesOnCourt[2] = {0, 0};
    size_t heapAfterFirstMatch = 0;
    for (int n = 0; n < kFrames; ++n) {
        frame();
        SCOPED_TRACE(::testing::Message() << "frame " << n << " match " << matches << " court " << stage);
        expectFighterInRange(0);
        expectFighterInRange(1);
        expectWorldInRange();
        if (HasFatalFailure()) return;
        if (world.score.phase == kMatchOver) {
            ++matches;
            ++matchesOnCourt[stage];
            if (matches == 1) heapAfterFirstMatch = heapInUseBytes();
            stage = 1 - stage;
            startMatch();
        }
    }
    // Enough whole matches on each court that the check means something.
    EXPECT_GE(matchesOnCourt[0], 10);
    EXPECT_GE(matchesOnCourt[1], 10);
    const size_t heapNow = heapInUseBytes();
    EXPECT_LT(heapNow > heapAfterFirstMatch ? heapNow - heapAfterFirstMatch : 0, kHeapGrowthLimitBytes)
        << heapAfterFirstMatch << " bytes after the first match, " << heapNow << " at the end";
}

}  // namespace
