#pragma once
// Shared helpers of the sound tests: a fixture that records message boxes and
// restores the process-wide decoder binding, and writers of small sound files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <unistd.h>
#include <string>
#include <utility>
#include <vector>

#include "platform/dynamic_library.h"
#include "platform/message_box.h"
#include "sound/suk_file.h"
#include "sound/vorbis_binding.h"
#include "tools/datagen/sound_encode.h"

namespace soundtest {

using Message = std::pair<std::string, std::string>;  // text, title

inline const std::string kTitle = "メッセージボックス";
inline const std::string kBindFailed = "wuvorbis.dll初期化失敗";
inline const std::string kFileMissing = "んなふぁいるないですよ";
inline const std::string kNoStream = "オブジェクトの取得失敗";

inline std::string stubFolder(const std::string& variant) {
    return std::string(VORN_BIN_DIR) + "/stubs/" + variant + "/";
}

// Every test starts unbound, with the library looked up in the program's own
// folder, and sees the message boxes it caused in `messages`.
class SoundFixture : public ::testing::Test {
protected:
    void SetUp() override {
        unbindVorbisLibrary();
        platform::setLibraryFolder("");
        platform::setMessageBoxHook([this](const std::string& text, const std::string& title) {
            messages.emplace_back(text, title);
        });
        dataFolder = (std::filesystem::temp_directory_path() /
                      ("vorn_sound_" + std::to_string(::getpid()) + "_" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                         .string() + "/";
        std::filesystem::remove_all(dataFolder);
        std::filesystem::create_directories(dataFolder);
    }
    void TearDown() override {
        unbindVorbisLibrary();
        platform::setLibraryFolder("");
        platform::setMessageBoxHook(nullptr);
        std::filesystem::remove_all(dataFolder);
    }

    std::vector<Message> messages;
    std::string dataFolder;
};

// A sine tone, interleaved, `frames` long.
inline std::vector<float> tone(int channels, int rate, int frames, double hz = 440.0, float level = 0.25f) {
    std::vector<float> samples(size_t(frames) * size_t(channels));
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            samples[size_t(i) * size_t(channels) + size_t(c)] =
                level * float(std::sin(2.0 * 3.14159265358979 * hz * (c + 1) * i / rate));
    return samples;
}

inline void writeBytes(const std::string& path, std::vector<uint8_t> bytes, bool shift = true) {
    if (shift) shiftSukBytes(bytes.data(), bytes.size());
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

// A sound file as the game stores it: an Ogg Vorbis tone, shifted.
inline void writeSukTone(const std::string& path, int channels, int rate, int frames, double hz = 440.0) {
    writeBytes(path, encodeOggVorbis(tone(channels, rate, frames, hz), channels, rate));
}

}  // namespace soundtest
