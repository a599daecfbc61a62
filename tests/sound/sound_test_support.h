#pragma once
// Shared helpers of the sound tests: a fixture that records message boxes and
// restores the process-wide decoder binding, and writers of small sound files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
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

// The checksum of an Ogg page: CRC-32 with the polynomial 0x04C11DB7, not
// reflected, starting from 0, over the page with its checksum field zeroed.
inline uint32_t oggPageChecksum(const uint8_t* page, size_t size) {
    uint32_t crc = 0;
    for (size_t i = 0; i < size; ++i) {
        const uint8_t byte = (i >= 22 && i < 26) ? 0 : page[i];
        crc ^= uint32_t(byte) << 24;
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

// The stream with its last page's end position (granule) set to `samples`,
// checksum made right: a well-formed file in every other byte that claims a
// length it does not hold, as a forged file would.
inline std::vector<uint8_t> withClaimedLength(std::vector<uint8_t> ogg, uint64_t samples) {
    // Page by page: 27 header bytes, the lacing values, then the data.
    const auto pageSize = [&](size_t at) {
        size_t size = 27 + ogg[at + 26];
        for (int i = 0; i < ogg[at + 26]; ++i) size += ogg[at + 27 + i];
        return size;
    };
    size_t last = 0;
    for (size_t at = 0; at + 27 <= ogg.size() && std::memcmp(&ogg[at], "OggS", 4) == 0; at += pageSize(at))
        last = at;
    uint8_t* page = ogg.data() + last;
    const size_t size = pageSize(last);
    for (int i = 0; i < 8; ++i) page[6 + i] = uint8_t(samples >> (8 * i));
    const uint32_t crc = oggPageChecksum(page, size);
    for (int i = 0; i < 4; ++i) page[22 + i] = uint8_t(crc >> (8 * i));
    return ogg;
}

// Quiet noise, interleaved, `frames` long, the same every time. Unlike a
// tone it fills pages fast: a stream's length is taken from its first and
// last audio page, so a claim only takes on a stream of two or more.
inline std::vector<float> noise(int channels, int frames) {
    std::vector<float> samples(size_t(frames) * size_t(channels));
    uint32_t state = 1;
    for (float& s : samples) {
        state = state * 214013u + 2531011u;
        s = 0.25f * (float((state >> 16) & 0x7FFF) / 16384.0f - 1.0f);
    }
    return samples;
}

// A sound file whose stream holds `frames` of noise but claims `claimed`.
inline void writeSukClaiming(const std::string& path, int channels, int rate, int frames, uint64_t claimed) {
    writeBytes(path, withClaimedLength(encodeOggVorbis(noise(channels, frames), channels, rate), claimed));
}

}  // namespace soundtest
