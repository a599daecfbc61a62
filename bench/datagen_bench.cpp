// The data generator: every graphics pack and sound file written into a
// fresh folder, as play.sh does whenever the generator is newer than the data.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "tools/datagen/datagen.h"

namespace {

void BM_WriteWholeDataFolder(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vorn_datagen_bench";
    for (auto _ : state) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        const bool written = writeDataFolder(folder.string());
        if (!written) state.SkipWithError("writing the data folder failed");
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WriteWholeDataFolder)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
