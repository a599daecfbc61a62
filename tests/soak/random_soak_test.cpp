// A long random soak over every pairing of fighters J, C and D: both sides
// held by random inputs from a fixed seed, a new match after each one ends,
// the matches taking turns over the two courts, the right side under the CPU
// opponent in every other pair of matches and both gauges kept full in every
// other four, and 32 matches on the full clock taking turns with 32 whose
// sets start their play on a short clock, so that they end on time rather
// than on points.
// Nothing may crash, every record stays in the range the game allows, no
// fighter stays stuck in one state, the disc never hangs still and time-up
// never waits for good, and memory stays flat.
//
// Run by hand for longer or on other seeds: VORN_SOAK_FRAMES sets the frames
// of each pairing, VORN_SOAK_SEED the seed of both the keys and the game's
// random generator; the suite's run sets neither.
#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <ostream>
#include <random>

#include "shell/game_random.h"
#include "shell/input_manager.h"
#include "shell/input_record.h"
#include "soak/disc_watch.h"
#include "soak/fighter_watch.h"
#include "soak/stall_watch.h"
#include "world/match_world.h"

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's own count of live heap bytes.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

using namespace soak;

constexpr int kFramesPerPairing = 150000;
constexpr unsigned kKeysSeed = 20240613u;
constexpr uint32_t kGameRandomStart = 1;
constexpr int kMatchOver = 100, kLastPlayPhase = 10;
constexpr int32_t kMaxSetPoints = 14 + 5;  // a set ends at 15: a 5-point goal from 14
constexpr int32_t kSetsToWin = 2;
constexpr int32_t kIntroClock = 999;
constexpr int32_t kTimeUpFirst = 6, kTimeUpLast = 8;
// The clock a short-clock set starts its play with: 480 frames, less than
// nearly any set takes on random keys to reach its points (from the full
// clock's 3,996 frames none ever runs out). The rest of the set is played as
// the game plays it: the clock is only wound forward, as if most of the
// set's time had gone by.
constexpr int32_t kShortClock = 120;
constexpr int kMatchesPerClockTurn = 32;
constexpr float kFullGauge = 100.0f;
// The CPU strengths the soak takes turns with, weakest to strongest.
constexpr CpuLevel kCpuLevels[] = {7, 12, 16, 20};
// Whole matches each court must see with each control of the right side.
constexpr int kLeastMatchesPerSetting = 4;
// Sets each pairing must see end by time, and of those, ends that had to
// wait for a disc in flight.
constexpr int kLeastTimeUps = 20;
constexpr int kLeastTimeUpWaits = 4;
constexpr size_t kHeapGrowthLimitBytes = 64 * 1024;

// The heap in use: a leak or a growing container shows here, while the
// process size also counts what the allocator (or a sanitizer's quarantine)
// keeps back.
size_t heapInUseBytes()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

// The CPU's hesitations would sleep the thread; the soak does not wait.
void skipPause(int32_t) {}

struct Pairing {
    FighterKind left, right;
    const char* name;
};

constexpr Pairing kPairings[] = {
    {Fighter::J, Fighter::J, "JvJ"}, {Fighter::J, Fighter::C, "JvC"}, {Fighter::J, Fighter::D, "JvD"},
    {Fighter::C, Fighter::J, "CvJ"}, {Fighter::C, Fighter::C, "CvC"}, {Fighter::C, Fighter::D, "CvD"},
    {Fighter::D, Fighter::J, "DvJ"}, {Fighter::D, Fighter::C, "DvC"}, {Fighter::D, Fighter::D, "DvD"},
};

// A positive whole number from the environment, or the fallback when the
// variable is unset or not such a number.
long positiveFromEnvironment(const char* name, long fallback)
{
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return fallback;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return *end == '\0' && value > 0 ? value : fallback;
}

void PrintTo(const Pairing& pairing, std::ostream* os) { *os << pairing.name; }

// How the n-th match of a pairing is played.
struct MatchSetting {
    StageType court;
    bool rightIsCpu;
    bool gaugesFull;
    CpuLevel level;
    bool shortClock;
};

MatchSetting settingOf(int match)
{
    return {match % 2, (match / 2) % 2 == 1, (match / 4) % 2 == 1,
            kCpuLevels[(match / 8) % std::size(kCpuLevels)], (match / kMatchesPerClockTurn) % 2 == 1};
}

class RandomSoak : public ::testing::TestWithParam<Pairing> {
protected:
    MatchWorld world;
    InputManager inputs{nullptr};
    std::mt19937 random{20240613u};
    MatchSetting setting{};
    FighterWatch fighterWatches[2];
    DiscWatch discWatch;
    StallWatch stallWatch;

    void startMatch(int match)
    {
        setting = settingOf(match);
        world.resetAll();
        world.setInputManager(&inputs);
        world.pauseHook = skipPause;
        world.players[0].fighterKind = GetParam().left;
        world.players[1].fighterKind = GetParam().right;
        world.setCpuLevel(setting.level);
        world.initCommands();
        // As the bout's start does: the court is chosen before it is set up.
        world.setStageType(setting.court);
        world.setupStage(setting.court);
        world.setMatchPhase(0);
        for (FighterWatch& w : fighterWatches) w.reset();
        discWatch.reset();
        stallWatch.reset();
    }

    // Each side keeps its keys for a random while, then takes a new random set.
    void holdRandomKeys(int side)
    {
        if (random() % 6 != 0) return;
        InputRecord& in = *inputs.record(side);
        in = InputRecord{};
        in.up = random() % 4 == 0;
        in.down = !in.up && random() % 3 == 0;
        in.left = random() % 3 == 0;
        in.right = !in.left && random() % 3 == 0;
        for (int b = PadA; b <= PadD; ++b) in.buttons[b] = random() % 4 == 0;
    }

    // With full gauges every special and super is open; a fighter in a
    // special pays for it as the game does.
    void fillGauges()
    {
        for (PlayerRecord& p : world.players)
            if (p.actionState < Action::FirstSpecial) p.powerGauge = kFullGauge;
    }

    // One match frame in the order the match scene runs it; tells which
    // sides' machines ran.
    void frame(bool ran[2])
    {
        holdRandomKeys(0);
        holdRandomKeys(1);
        if (setting.gaugesFull) fillGauges();
        const bool worldRuns = world.timers.hitStopFrames == 0;
        for (int side = 0; side < 2; ++side) ran[side] = worldRuns && world.timers.sideFreezeFrames[side] <= 0;
        world.updateCameraOffset();
        world.updateStage();
        world.update(setting.rightIsCpu);
        const int32_t phaseBefore = world.score.phase;
        world.updateMatchFlow();
        // A set's play has just begun: a short-clock match winds its clock on.
        if (setting.shortClock && world.score.phase == kPlayPhase && phaseBefore != kPlayPhase)
            world.score.clock = kShortClock;
        // The sound flush would hand these on; the queue is emptied the same way.
        for (SoundRequest& r : world.soundQueue) r.pending = 0;
    }

    void expectScoreInRange()
    {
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
        ASSERT_TRUE(world.sceneObjects.empty());
    }
};

TEST_P(RandomSoak, EveryMatchStaysInRange)
{
    const long frames = positiveFromEnvironment("VORN_SOAK_FRAMES", kFramesPerPairing);
    const long seed = positiveFromEnvironment("VORN_SOAK_SEED", 0);
    setGameRandomState(seed > 0 ? static_cast<uint32_t>(seed) : kGameRandomStart);
    const unsigned keysSeed = seed > 0 ? static_cast<unsigned>(seed) : kKeysSeed;
    random.seed(keysSeed + static_cast<unsigned>(GetParam().left * 3 + GetParam().right));
    int matches = 0;
    // Whole matches by court and by the right side's control (player, CPU).
    int matchesBySetting[2][2] = {};
    // Sets ended by time, those whose end waited for the disc, and those
    // drawn on points.
    int timeUps = 0, timeUpWaits = 0, timeUpDraws = 0;
    bool waitingForDisc = false;
    size_t heapAfterFirstMatch = 0;
    startMatch(matches);
    for (long n = 0; n < frames; ++n) {
        bool ran[2];
        frame(ran);
        SCOPED_TRACE(::testing::Message() << "frame " << n << " match " << matches << " court " << setting.court
                                          << (setting.rightIsCpu ? " CPU right" : " two players")
                                          << (setting.gaugesFull ? " full gauges" : ""));
        for (int side = 0; side < 2; ++side) {
            expectFighterInRange(world, side, ran[side], fighterWatches[side]);
            expectNotStuck(world, side, ran[side], side == 1 && setting.rightIsCpu, fighterWatches[side]);
        }
        expectDiscInRange(world, discWatch);
        expectNoStall(world, stallWatch);
        expectScoreInRange();
        if (HasFatalFailure()) return;
        // A play frame that ends with the clock at 0 waits for the disc.
        if (world.score.phase == kPlayPhase) waitingForDisc = world.score.clock == 0;
        if (world.score.phase >= kTimeUpFirst && world.score.phase <= kTimeUpLast && world.score.phaseFrames == 0) {
            ++timeUps;
            timeUpWaits += waitingForDisc;
            timeUpDraws += world.score.phase == kTimeUpLast;
        }
        if (world.score.phase == kMatchOver) {
            ++matchesBySetting[setting.court][setting.rightIsCpu ? 1 : 0];
            if (++matches == 1) heapAfterFirstMatch = heapInUseBytes();
            startMatch(matches);
        }
    }
    // Enough whole matches in each setting that the checks mean something.
    for (int court = 0; court < 2; ++court)
        for (int cpu = 0; cpu < 2; ++cpu)
            EXPECT_GE(matchesBySetting[court][cpu], kLeastMatchesPerSetting) << "court " << court << " cpu " << cpu;
    // The time-up checks ran.
    EXPECT_GE(timeUps, kLeastTimeUps);
    EXPECT_GE(timeUpWaits, kLeastTimeUpWaits);
    std::printf("%s: %d matches, %d sets ended by time, %d of them after waiting for the disc, %d drawn\n",
                GetParam().name, matches, timeUps, timeUpWaits, timeUpDraws);
    const size_t heapNow = heapInUseBytes();
    EXPECT_LT(heapNow > heapAfterFirstMatch ? heapNow - heapAfterFirstMatch : 0, kHeapGrowthLimitBytes)
        << heapAfterFirstMatch << " bytes after the first match, " << heapNow << " at the end";
}

INSTANTIATE_TEST_SUITE_P(EveryPairing, RandomSoak, ::testing::ValuesIn(kPairings),
                         [](const ::testing::TestParamInfo<Pairing>& info) { return info.param.name; });

}  // namespace
