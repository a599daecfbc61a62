// A world frame with one field object of every kind on the court and every
// projectile slot live.
#include <benchmark/benchmark.h>

#include <memory>

#include "world/match_world.h"

namespace {

// Builds an object at (x, y) with a 40 by 40 box around the truncated position; for x 100, y 280
// the box is {80, 260, 120, 300}.
FieldObject object(FieldObjectKind kind, float x, float y) {
    FieldObject o;
    o.kind = kind;
    o.x = x;
    o.y = y;
    const int32_t ix = static_cast<int32_t>(x), iy = static_cast<int32_t>(y);
    o.box = CollisionBox{ix - 20, iy - 20, ix + 20, iy + 20};
    return o;
}

// Lays the objects out afresh: the mark and the block do not last, and the
// wall shrinks.
void layOutObjects(MatchWorld& w) {
    // Cleared first so repeated layouts do not pile objects onto the list.
    w.fieldObjects.clear();
    FieldObject barrier = object(FieldObjects::MovingBarrier, 100, 280);
    barrier.vy = 2;
    w.fieldObjects.push_back(barrier);
    FieldObject block = object(FieldObjects::FallingBlock, 200, 220);
    block.z = -300;
    w.fieldObjects.push_back(block);
    w.fieldObjects.push_back(object(FieldObjects::CourtPost, 320, 200));
    w.fieldObjects.push_back(object(FieldObjects::SpeedPad, 250, 330));
    FieldObject bomb = object(FieldObjects::RollingBomb, 420, 250);
    bomb.phase = 1;
    bomb.vx = 4;
    bomb.vy = 3;
    w.fieldObjects.push_back(bomb);
    // Set just before the wall is created; placeDisc, run after every layout, then moves the disc
    // to x 200.
    w.disc.x = 500;
    w.createShrinkingWall();
    w.fieldObjects.push_back(object(FieldObjects::SweepBeam, 100, 300));
    w.fieldObjects.push_back(object(FieldObjects::SinkingMark, 380, 300));

    // Every projectile slot is reset and made live, stepping down the court; for i = 3: x 90, y
    // 165, side 1.
    for (int i = 0; i < kProjectileCount; ++i) {
        Projectile& p = w.projectiles[i];
        p = Projectile{};
        p.active = 1;
        p.x = 60.0f + 10.0f * static_cast<float>(i);
        p.y = 150.0f + 5.0f * static_cast<float>(i);
        p.side = static_cast<float>(i % 2);
    }
}

void placeDisc(MatchWorld& w) {
    w.disc.phase = 1;
    w.disc.x = 200;
    w.disc.y = 330;
    w.disc.z = -10;
    w.disc.vx = 6;
    w.disc.vy = 0;
    w.timers.discDelayFrames = -1;
}

void BM_FrameWithEveryFieldObject(benchmark::State& state) {
    auto world = std::make_unique<MatchWorld>();
    MatchWorld& w = *world;
    w.setupStage(0);
    layOutObjects(w);
    placeDisc(w);
    int frames = 0;
    for (auto _ : state) {
        // Cleared before each update so a hit stop left by the previous frame cannot carry into
        // the next.
        w.timers.hitStopFrames = 0;
        w.update(false);
        // Every 20 frames the objects, projectiles and disc are laid out again untimed, so the
        // timed frames keep working on the same kind of court.
        if (++frames == 20) {
            state.PauseTiming();
            layOutObjects(w);
            placeDisc(w);
            frames = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_FrameWithEveryFieldObject);

}  // namespace
