// Loading the system packs (slots 60-64, 40, 90-95): time per full load and
// the process's peak resident memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/gfx_device.h"
#include "platform/image.h"
#include "shell/graphics_pack.h"
#include "shell/renderer.h"

namespace {

// Writes the twelve system packs, 512 x 512 each with a busy pattern (so the
// PNGs are not trivially small), into dir/vorn_data.
void writeSystemPacks(const std::filesystem::path& dir) {
    // The encoded image is identical for every pack, so the pattern is built, encoded and passed
    // through shiftPackBytes once, then the same bytes are written to each pack path.
    std::filesystem::create_directories(dir / "vorn_data");
    const int size = 512;
    std::vector<uint8_t> rgba(size * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            uint8_t* p = &rgba[(y * size + x) * 4];
            // Cells of 32 x 32 pixels where (x/32 + y/32) % 3 == 0 get one fixed colour and all
            // others vary per pixel; for x=40, y=10 the sum is 1, so that pixel takes the varying
            // values.
            const bool key = ((x / 32) + (y / 32)) % 3 == 0;
            p[0] = key ? 0 : static_cast<uint8_t>(x * 7 + y);
            p[1] = key ? 255 : static_cast<uint8_t>(x ^ y);
            p[2] = key ? 0 : static_cast<uint8_t>(y * 3);
            p[3] = 255;
        }
    std::vector<uint8_t> png;
    platform::encodePng(rgba.data(), size, size, png);
    // The same buffer is passed as both source and destination, so the shifted bytes replace the
    // encoded ones.
    shiftPackBytes(png.data(), png.data(), png.size());
    for (const PackSlot& pack : kSystemPacks) {
        std::FILE* f = std::fopen((dir / pack.path).string().c_str(), "wb");
        std::fwrite(png.data(), 1, png.size(), f);
        std::fclose(f);
    }
}

void BM_LoadSystemPacks(benchmark::State& state) {
    // The process id in the folder name keeps two concurrent runs from sharing or deleting each
    // other's packs.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("vorn_render_bench_" + std::to_string(::getpid()));
    writeSystemPacks(dir);
    const auto oldDir = std::filesystem::current_path();
    // The pack paths are relative, so the working folder is switched to the generated data for the
    // timed loop and restored before the folder is removed.
    std::filesystem::current_path(dir);
    for (auto _ : state) {
        // Device and renderer are built inside the loop, so each iteration times construction plus
        // one full load from an empty state.
        platform::GfxDevice device;
        Renderer renderer(&device);
        renderer.loadSystemPacks();
        benchmark::DoNotOptimize(renderer.textures.data());
    }
    std::filesystem::current_path(oldDir);
    std::filesystem::remove_all(dir);
    rusage usage{};
    // ru_maxrss is the peak for the whole process since it started, read here as kibibytes (the
    // Linux unit), so dividing by 1024 gives MiB.
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["packs"] = static_cast<double>(std::size(kSystemPacks));
}
BENCHMARK(BM_LoadSystemPacks)->Unit(benchmark::kMillisecond);

}  // namespace
