// The key file as the game reads it at start, then used the way the input
// manager uses it every frame: two pads with every button held are read
// through whatever button numbers the file holds.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/test_support.h"
#include "shell/control_settings.h"
#include "shell/input_manager.h"
#include "shell/int_array_file.h"

namespace {

constexpr int kButtons = 12;

std::string keyFilePath() { return "/tmp/vorn_fuzz_key_" + std::to_string(::getpid()) + ".bin"; }

InputManager& inputs() {
    static std::unique_ptr<InputManager> manager = [] {
        // Pads are found once, when the input manager is made.
        for (int pad = 0; pad < 2; ++pad) {
            const int handle = platform::test::attachVirtualPad(2, kButtons, 1);
            for (int b = 0; b < kButtons; ++b) platform::test::setVirtualPadButton(handle, b, true);
        }
        return std::make_unique<InputManager>(nullptr);
    }();
    return *manager;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = keyFilePath();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);

    ControlSettings settings = kDefaultControlSettings;
    IntArrayFile().read(path.c_str(), &settings.pad1Buttons[0], kControlSettingsCount);
    InputManager& manager = inputs();
    manager.setControlSettings(&settings);
    manager.poll();
    manager.setControlSettings(nullptr);
    for (int k = 0; k < kInputRecordCount; ++k) {
        for (uint8_t b : manager.record(k)->buttons)
            if (b > 1) std::abort();
    }
    std::remove(path.c_str());
    return 0;
}
