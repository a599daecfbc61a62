// The processor time the game takes while it idles on its black screen,
// headless and paced at 60 frames per second: process CPU seconds (every
// thread: the frame loop, the GL rasteriser's, the audio device's) per
// second of wall time. A pacer that spins most of each frame shows here.
#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/process_args.h"
#include "shell/game_app.h"
#include "shell/graphics_device.h"
#include "shell/input_manager.h"
#include "tools/datagen/datagen.h"

namespace {

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double wallSeconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// One second of frames, done as the loop does them when no event waits.
void BM_IdleCpuPerSecond(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("VORN_HEADLESS", "1", 0);
    const auto old = std::filesystem::current_path();
    char tmpl[] = "/tmp/vorn_idle_bench_XXXXXX";
    const std::filesystem::path dir = mkdtemp(tmpl);
    std::filesystem::create_directories(dir / "vorn_data");
    // The game ends at once when a pack it loads is missing: give it the shipped data.
    if (!writeDataFolder((dir / "vorn_data").string())) {
        state.SkipWithError("writing the data folder failed");
        std::filesystem::remove_all(dir);
        return;
    }
    std::filesystem::current_path(dir);
    platform::setProcessArguments({"VORN_TRIAL"});
    {
        GameApp app;
        if (!app.window || !app.device->hasContext()) {
            state.SkipWithError("no OpenGL context");
        } else {
            app.device->device()->setPacing(true);
            // Shaders compile and textures upload in the first frames.
            for (int frame = 0; frame < 30; ++frame) app.draw();
            double cpu = 0, wall = 0;
            for (auto _ : state) {
                const double cpu0 = processCpuSeconds(), wall0 = wallSeconds();
                for (int frame = 0; frame < 60; ++frame) {
                    app.input->poll();
                    app.update();
                    app.draw();
                    app.flushSounds();
                }
                cpu += processCpuSeconds() - cpu0;
                wall += wallSeconds() - wall0;
            }
            state.counters["cpu_per_second"] = cpu / wall;
            state.counters["fps"] = 60.0 * static_cast<double>(state.iterations()) / wall;
        }
    }
    std::filesystem::current_path(old);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_IdleCpuPerSecond)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
