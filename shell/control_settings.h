#pragma once
// The key file's eleven values, as the key tool writes them and the game
// reads them at start: 11 little-endian int32, no header.
#include <array>
#include <cstdint>

class IntArrayFile;

struct ControlSettings {
    int32_t pad1Buttons[4];  // pad 0's button numbers for A, B, C, D
    int32_t pad2Buttons[4];  // every other pad's
    int32_t fullScreen;      // 0 window, anything else full screen
    int32_t effectVolume;    // 0..100
    int32_t musicVolume;     // 0..100
};
static_assert(sizeof(ControlSettings) == 44, "the key file is 11 int32 items");
constexpr int kControlSettingsCount = 11;

// The values used when the key file is missing or short.
constexpr ControlSettings kDefaultControlSettings = {{0, 1, 2, 3}, {0, 1, 2, 3}, 0, 100, 100};

constexpr const char* kKeyFilePath = "vorn_data/key.bin";

// Fills the settings from the key file item by item, in file order; items
// that a short or missing file does not hold keep their values.
void readControlSettings(IntArrayFile& file, const char* path, ControlSettings& settings);
