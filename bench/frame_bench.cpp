// One full world frame: both fighters moving, the disc in play, every effect
// pool half full and the particle pools half full.
#include <benchmark/benchmark.h>

#include <memory>

#include "world/match_world.h"

namespace {

void fillEffectPoolsHalf(MatchWorld& w) {
    for (int32_t kind = 4; kind < kEffectKindCount; ++kind) {
        const EffectPoolLayout& row = kEffectPoolLayout[kind];
        for (int i = 0; i < row.left.count() / 2; ++i) w.spawnLeftEffect(kind, 0, 0, 100, 200, 0, 0, 1, 1, 1);
        for (int i = 0; i < row.right.count() / 2; ++i) w.spawnRightEffect(kind, 0, 0, 500, 200, 0, 0, 1, 1, 1);
        for (int i = 0; i < row.neutral.count() / 2; ++i) w.spawnNeutralEffect(kind, 0, 0, 320, 200, 0, 0, 1, 1, 1);
    }
}

void fillParticlesHalf(MatchWorld& w) {
    for (int i = 0; i < kDotParticleCount / 2; ++i) w.spawnDotParticle(320, 280, -400, 1, 1, 1, 2, -4, i * 7.0f);
    for (int i = 0; i < kStreakParticleCount / 2; ++i) w.spawnStreakParticle(320, 280, -10, 1, 1, 1, 3, i * 7.0f);
}

// Fighter C on both sides (its state machines run), walking; the disc flies.
// The fighters are put back every few frames, so the frame can be repeated.
void setFighters(MatchWorld& w) {
    const float xs[2] = {150.0f, 480.0f};
    for (int side = 0; side < 2; ++side) {
        PlayerRecord& p = w.players[side];
        p.fighterKind = 2;
        p.x = xs[side];
        p.y = 280.0f;
        p.actionState = 3;
        p.vx = side == 0 ? 2.0f : -2.0f;
        p.vy = 1.0f;
        p.powerGauge = 50;
    }
    w.disc.phase = 20;
    w.disc.x = 320;
    w.disc.y = 280;
    w.disc.z = -40;
    w.disc.vx = 5;
    w.timers.discDelayFrames = -1;
}

void BM_WorldFrame(benchmark::State& state) {
    auto world = std::make_unique<MatchWorld>();
    MatchWorld& w = *world;
    w.players[0].fighterKind = 2;
    w.players[1].fighterKind = 2;
    w.initCommands();
    w.setupStage(0);
    setFighters(w);
    fillEffectPoolsHalf(w);
    fillParticlesHalf(w);
    int frames = 0;
    for (auto _ : state) {
        w.update(false);
        if (++frames == 16) {
            // Streaks live 20 frames: top the pools up before they empty.
            state.PauseTiming();
            for (DotParticle& d : w.dots) d.active = 0;
            for (StreakParticle& s : w.streaks) s.active = 0;
            fillParticlesHalf(w);
            setFighters(w);
            frames = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_WorldFrame);

}  // namespace
