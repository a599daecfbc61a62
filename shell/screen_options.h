#pragma once
// The screen options of the command line.
#include <cstdint>
#include <string>
#include <vector>

struct ScreenOptions {
    int32_t windowWidth = 640;
    int32_t windowHeight = 480;
    int32_t fullscreenWidth = 640;
    int32_t fullscreenHeight = 480;
    bool fullscreen = false;
};

// The largest width or height an option may set.
constexpr int32_t kMaxScreenSide = 16384;

// Applies the options among `args` (args[0] is the program and is skipped):
// "-w" n, "-h" n (both modes), "-ww" n, "-wh" n (window), "-fw" n, "-fh" n
// (full screen), "-f" (start in full screen). Later options win; an option
// whose value is missing, is not a positive number (digits alone, nothing
// before or after them), does not fit or is above kMaxScreenSide changes
// nothing.
void applyScreenOptions(const std::vector<std::string>& args, ScreenOptions& options);
