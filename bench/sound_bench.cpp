// Sound: writing every demo sound file as the data generator does, decoding
// every demo sound file through the real decoder (counter "x_realtime":
// seconds of audio decoded per second), and mixing one device buffer with 32
// voices.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/dynamic_library.h"
#include "sound/sound_ids.h"
#include "sound/sound_system.h"
#include "tools/datagen/datagen.h"

namespace {

std::filesystem::path generatedFolder;
void removeGeneratedFolder() {
    std::error_code ec;
    std::filesystem::remove_all(generatedFolder, ec);
}

// The demo data: vorn_data/ of the working folder, or a fresh copy written by
// the data generator that sits next to this program (removed at exit).
std::string demoDataFolder() {
    if (std::filesystem::exists("vorn_data/goal.suk")) return "vorn_data/";
    static const std::string generated = [] {
        generatedFolder = std::filesystem::temp_directory_path() / ("vorn_bench_data_" + std::to_string(::getpid()));
        std::atexit(removeGeneratedFolder);
        const std::string folder = generatedFolder.string();
        const std::string command = platform::programFolder() + "vorn_datagen '" + folder + "' > /dev/null";
        return std::system(command.c_str()) == 0 ? folder + "/" : std::string();
    }();
    return generated;
}

// Speech, effects, music and their encoding: the sound half of the generator.
// One iteration, as a fresh generator runs it: the calls are spoken once per
// process and kept, so a second pass would skip the speech.
void BM_WriteSoundFiles(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vorn_bench_sounds";
    std::filesystem::create_directories(folder);
    for (auto _ : state)
        if (!writeSoundFiles(folder.string())) state.SkipWithError("writing the sound files failed");
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WriteSoundFiles)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_DecodeEveryDemoSoundFile(benchmark::State& state) {
    const std::string folder = demoDataFolder();
    if (folder.empty()) {
        state.SkipWithError("no demo data");
        return;
    }
    SoundSystem sound({{false, 48000}, folder});
    if (!isVorbisLibraryBound()) {
        state.SkipWithError("decoder library not bound");
        return;
    }
    double audioSeconds = 0.0;
    for (auto _ : state) {
        audioSeconds = 0.0;
        for (int32_t id : allSoundIds()) {
            const std::string path = sound.soundPath(id);
            sound.engine().load(path);
            if (SoundEntry* entry = sound.engine().find(path); entry && entry->segment)
                audioSeconds += double(entry->segment->frameCount()) / 48000.0;
            sound.engine().unload(path);
        }
    }
    state.counters["x_realtime"] = benchmark::Counter(audioSeconds, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["files"] = double(allSoundIds().size());
}
BENCHMARK(BM_DecodeEveryDemoSoundFile)->Unit(benchmark::kMillisecond);

void BM_MixOneBufferWith32Voices(benchmark::State& state) {
    platform::AudioEngine engine({false, 48000});
    std::vector<uint8_t> image(46 + 48000 * 2 * 2);
    writeWaveHeader(image.data(), 2, 48000, 48000 * 2 * 2);
    for (size_t i = 46; i < image.size(); ++i) image[i] = uint8_t(i * 7);
    auto segment = engine.createSegment(image.data(), image.size());
    engine.setRepeatForever(*segment, true);
    for (int v = 0; v < 31; ++v) engine.playSecondary(segment, platform::AudioPath::Effects);
    engine.playPrimary(segment, platform::AudioPath::Music);
    std::vector<float> out(2 * platform::AudioEngine::kBufferFrames);
    for (auto _ : state) {
        engine.mix(out.data(), platform::AudioEngine::kBufferFrames);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_MixOneBufferWith32Voices);

}  // namespace
