// Cost of one command-reader call in the throw band, where the most slots
// are tested, and of a hit reaction with its particles.
#include <benchmark/benchmark.h>

#include <memory>

#include "fighters/control/command_profiles.h"
#include "shell/input_record.h"
#include "world/match_world.h"

static void BM_ReadCommandsGroundThrowBand(benchmark::State& state) {
    auto w = std::make_unique<MatchWorld>();
    w->initCommandsCLeft(0);
    InputRecord idle;
    idle.right = 1;
    for (auto _ : state) {
        w->readCommands(ReaderCLeft, 30, 0, idle);
        benchmark::DoNotOptimize(w->players[0].actionState);
    }
}
BENCHMARK(BM_ReadCommandsGroundThrowBand);

static void BM_DiscHitReaction(benchmark::State& state) {
    auto w = std::make_unique<MatchWorld>();
    for (auto _ : state) {
        state.PauseTiming();
        w->clearPools();
        w->players[0].hitBox = CollisionBox{0, 0, 40, 40};
        w->disc.hitBox = CollisionBox{10, 10, 30, 30};
        w->disc.events[DiscEvent::PassThrough] = 0;
        w->disc.knockX = 20;
        w->disc.knockZ = 10;
        state.ResumeTiming();
        w->checkDiscHit(0);
    }
}
BENCHMARK(BM_DiscHitReaction);
