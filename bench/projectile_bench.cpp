// One world frame with all 50 projectiles in flight and the sweep band out:
// their trails, hit tests and motion on top of an otherwise quiet court.
#include <benchmark/benchmark.h>

#include <memory>

#include "world/match_world.h"

namespace {

// Alternate sides, spread down the court, slow enough to stay in it for the
// frames between two refills; the fighters stand out of their way.
void launchAll(MatchWorld& w) {
    for (int i = 0; i < kProjectileCount; ++i) {
        const bool right = i % 2 == 0;
        w.projectiles[i] = Projectile{.active = 1, .x = right ? 120.0f : 520.0f, .y = 160.0f + 5 * i, .vx = 0,
                                      .vy = 0.5f, .side = right ? 0.0f : 1.0f, .red = 1, .green = 1, .blue = 1};
    }
    w.sweepObject = SweepObject{.active = 1, .side = 0, .x = 320, .y = 100};
    for (int side = 0; side < 2; ++side) {
        w.players[side].x = side == 0 ? 60.0f : 580.0f;
        w.players[side].y = 400.0f;
        w.players[side].hitBox = {};
    }
}

void BM_WorldFrameWithEveryProjectile(benchmark::State& state) {
    auto world = std::make_unique<MatchWorld>();
    MatchWorld& w = *world;
    w.setupStage(0);
    w.timers.discDelayFrames = -1;
    launchAll(w);
    int frames = 0;
    for (auto _ : state) {
        w.update(false);
        if (++frames == 16) {
            state.PauseTiming();
            w.clearPools();
            launchAll(w);
            frames = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_WorldFrameWithEveryProjectile);

}  // namespace
