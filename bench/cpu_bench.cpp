// One one-player frame: the CPU's fighter C decides in its free band while
// the disc flies toward it (lookaheads, aim, rules and tails all run).
#include <benchmark/benchmark.h>

#include <memory>

#include "world/match_world.h"

namespace {

void noPause(int32_t) {}

// The CPU walks in its half, the disc comes at throw height; both are put
// back every few frames so the frame can be repeated.
void setScene(MatchWorld& w)
{
    const float xs[2] = {150.0f, 480.0f};
    for (int side = 0; side < 2; ++side) {
        PlayerRecord& p = w.players[side];
        p.x = xs[side];
        p.y = 280.0f;
        p.z = 0.0f;
        p.vx = p.vy = p.vz = 0.0f;
        p.actionState = 0;
        p.stateFrames = 0;
        p.powerGauge = 50;
    }
    w.disc.phase = 1;
    w.disc.x = 330;
    w.disc.y = 250;
    w.disc.z = -10;
    w.disc.vx = 8;
    w.disc.vy = 1;
    w.disc.vz = 0;
    w.disc.gravity = 0;
    w.disc.timer = 40;
    w.timers.discDelayFrames = -1;
}

void BM_OnePlayerFrame(benchmark::State& state)
{
    auto world = std::make_unique<MatchWorld>();
    MatchWorld& w = *world;
    w.players[0].fighterKind = 2;
    w.players[1].fighterKind = 2;
    w.initCommands();
    w.setupStage(0);
    w.cpu.level = 12;
    w.pauseHook = noPause;
    setScene(w);
    int frames = 0;
    for (auto _ : state) {
        w.update(true);
        if (++frames == 8) {
            frames = 0;
            setScene(w);
        }
    }
}
BENCHMARK(BM_OnePlayerFrame);

}  // namespace
