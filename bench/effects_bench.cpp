// Every effect pool full: one world update, then the ground pass and the
// effect draw passes into the recording device. Counts the quads drawn.
#include <benchmark/benchmark.h>

#include <memory>

#include "effects/effect_draw_passes.h"
#include "platform/gfx_device.h"
#include "shell/renderer.h"
#include "world/match_world.h"

namespace {

// Marks every slot of each pool active, mostly around (320, 280), so the update and each draw pass
// meet full pools; the disc's phase and delay are set in the same call.
void fillEverySlot(MatchWorld& w) {
    const EffectSlot live{.active = 1, .angle = 30, .x = 320, .y = 280, .z = -20, .timer = 1, .red = 1, .green = 1,
                          .blue = 1};
    for (SmallEffectSlot& s : w.effectPools.smallSlots) s = SmallEffectSlot{.active = 1, .x = 320, .y = 280, .z = -20};
    for (EffectSlot& s : w.effectPools.slots) s = live;
    for (EffectSlot& s : w.systemEffects.slots) s = live;
    for (EffectSlot& s : w.confetti) s = live;
    for (EffectSlot& s : w.screenFlashes) s = EffectSlot{.active = 1, .angle = 1.0f / 60, .timer = 60};
    for (CutInSlot& s : w.cutIns) s = CutInSlot{.active = 1, .x = 130, .y = 330};
    for (DotParticle& d : w.dots) d = DotParticle{.active = 1, .x = 320, .y = 280, .z = -400, .speed = 2, .vz = -4};
    for (StreakParticle& s : w.streaks) s = StreakParticle{.active = 1, .x = 320, .y = 280, .z = -10, .speed = 3};
    for (DebrisSlot& d : w.debris) d = DebrisSlot{.active = 1, .x = 320, .y = 280, .z = -100, .vz = -4, .spin = 5};
    for (RubbleChunk& c : w.rubble) c = RubbleChunk{.active = 1, .x = 320, .y = 280, .z = -100, .vz = -4};
    w.disc.phase = 106;
    w.timers.discDelayFrames = 10;
}

void BM_FullEffectsUpdateAndDraw(benchmark::State& state) {
    auto world = std::make_unique<MatchWorld>();
    world->setupStage(0);
    platform::GfxDevice device;
    device.setPacing(false);
    Renderer renderer(&device);
    // Only these eight image slots get a size (1024 by 1024), as no pack is loaded into this
    // renderer.
    for (int slot : {41, 60, 90, 91, 92, 93, 94, 95}) renderer.imageInfo[slot] = {1024, 1024};
    // The same camera offset goes to every pass, so all of them draw against one shift.
    const CameraOffset camera{.x = 3, .zero = 0, .y = -2, .kick = 0};
    size_t quads = 0;
    // Filling the pools and opening the scene are untimed, so each timed run starts from full
    // pools even though the previous update changed them.
    for (auto _ : state) {
        state.PauseTiming();
        fillEverySlot(*world);  // every slot of every pool, as before the last frame
        device.beginScene();
        state.ResumeTiming();
        // The world update is timed together with the draw passes.
        world->update(false);
        drawGroundEffectsPass(renderer, *world, camera);
        drawLeftEffectsBehindPass(renderer, *world, camera);
        drawLeftEffectsInFrontPass(renderer, *world, camera);
        drawRightEffectsBehindPass(renderer, *world, camera);
        drawRightEffectsInFrontPass(renderer, *world, camera);
        drawNeutralEffectsBehindPass(renderer, *world, camera);
        drawNeutralEffectsInFrontPass(renderer, *world, camera);
        // Both Side callbacks do nothing here.
        drawTopEffectsLayer(renderer, *world, camera, [](Side) {}, [](Side) {});
        // Read before present(), from the frame just recorded; only the last iteration's count is
        // reported.
        quads = device.frameQuads().size();
        state.PauseTiming();
        // Presenting closes the frame untimed, so the next beginScene starts a new recording.
        device.present();
        state.ResumeTiming();
    }
    state.counters["quads"] = static_cast<double>(quads);
}
BENCHMARK(BM_FullEffectsUpdateAndDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
