// The disc's per-frame cost: one state-logic + flight frame, and one landing
// prediction from a high lob.
#include <benchmark/benchmark.h>

#include <memory>

#include "world/match_world.h"

namespace {

// Gives a fresh world a court running from x 17 to 623 (606 wide) and y 140 to 420 (280 deep),
// centred on x 320, plus the referee's y; both disc benchmarks call it before touching the disc.
void layOutCourt(MatchWorld& world) {
    world.court.top = 140.0f;
    world.court.left = 17.0f;
    world.court.right = 623.0f;
    world.court.bottom = 420.0f;
    world.court.centreX = 320.0f;
    world.referee.y = 494.0f;
}

void BM_DiscFrame(benchmark::State& state) {
    auto world = std::make_unique<MatchWorld>();
    layOutCourt(*world);
    DiscState& disc = world->disc;
    for (auto _ : state) {
        // A curve across the court, restarted whenever it has left it.
        if (disc.phase != 2) {
            disc.phase = 2;
            disc.x = 100.0f;
            disc.y = 280.0f;
            disc.z = -10.0f;
            disc.heading = 0.0f;
            disc.turnRate = 0.3f;
            disc.speed = 6.0f;
            disc.knockSpeed = 3.0f;
        }
        // The state logic runs before the flight step each frame; when a frame leaves phase 2, the
        // check above puts the disc back at x 100 on the next iteration, inside the timed loop.
        world->updateDisc();
        world->moveDisc();
        benchmark::DoNotOptimize(disc.x);
    }
}
BENCHMARK(BM_DiscFrame);

// The disc is set up once, in phase 10 with a steep upward vz and its own gravity, and then only
// the prediction is timed.
void BM_PredictLandingFromHighLob(benchmark::State& state) {
    auto world = std::make_unique<MatchWorld>();
    layOutCourt(*world);
    DiscState& disc = world->disc;
    disc.phase = 10;
    disc.x = 100.0f;
    disc.y = 280.0f;
    disc.z = -10.0f;
    disc.vx = 4.0f;
    disc.vy = 0.5f;
    disc.vz = 14.0f;
    disc.gravity = 0.36363637f;
    for (auto _ : state) {
        world->predictDiscLanding();
        // Keeps framesToLand alive so the prediction call cannot be dropped as unused.
        benchmark::DoNotOptimize(world->prediction.framesToLand);
    }
}
BENCHMARK(BM_PredictLandingFromHighLob);

}  // namespace
