/*
 * Measures the match world three ways: its byte size, reported as a counter; the cost of a full
 * reset on one heap-allocated world; and one frame of stage logic followed by match flow, with the
 * score held in play and a disc swept back and forth across the court. Every world is built once
 * before its timing loop.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "world/match_world.h"

namespace {

void BM_MatchWorldSize(benchmark::State& state) {
    // The size is a compile-time constant, so this loop times nothing; it exists to carry the
    // "bytes" counter.
    for (auto _ : state) benchmark::DoNotOptimize(sizeof(MatchWorld));
    state.counters["bytes"] = static_cast<double>(sizeof(MatchWorld));
}
BENCHMARK(BM_MatchWorldSize);

void BM_ResetAll(benchmark::State& state) {
    auto w = std::make_unique<MatchWorld>();
    for (auto _ : state) {
        w->resetAll();
        benchmark::DoNotOptimize(w->disc.z);
    }
}
BENCHMARK(BM_ResetAll);

// One match frame of the stage logic and the match flow, in play, with a
// disc crossing the court.
void BM_StageAndMatchFlowFrame(benchmark::State& state) {
    auto w = std::make_unique<MatchWorld>();
    w->setStageType(0);
    w->setupStage(0);
    // Score and disc phases are forced to 1 and the clock filled so the frame runs the in-play
    // path rather than a pre-match one.
    w->score.phase = 1;
    w->score.clock = 999;
    w->disc.phase = 1;
    w->disc.y = 250;
    float x = 20;
    for (auto _ : state) {
        // x steps 20, 25, ... 600, 605, then wraps to 20, so the disc crosses the court every 118
        // frames.
        x = x > 600 ? 20 : x + 5;
        w->disc.x = x;
        w->updateStage();
        w->updateMatchFlow();
        // Refilling the clock keeps the timed frames from ever running it out.
        if (w->score.clock < 10) w->score.clock = 999;
        benchmark::DoNotOptimize(w->score.phaseFrames);
    }
}
BENCHMARK(BM_StageAndMatchFlowFrame);

}  // namespace
