#include "shell/screen_options.h"

#include <cstdlib>

void applyScreenOptions(const std::vector<std::string>& args, ScreenOptions& options) {
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "-f") {
            options.fullscreen = true;
            continue;
        }
        int32_t* targets[2] = {nullptr, nullptr};
        if (a == "-w") {
            targets[0] = &options.windowWidth;
            targets[1] = &options.fullscreenWidth;
        } else if (a == "-h") {
            targets[0] = &options.windowHeight;
            targets[1] = &options.fullscreenHeight;
        } else if (a == "-ww") {
            targets[0] = &options.windowWidth;
        } else if (a == "-wh") {
            targets[0] = &options.windowHeight;
        } else if (a == "-fw") {
            targets[0] = &options.fullscreenWidth;
        } else if (a == "-fh") {
            targets[0] = &options.fullscreenHeight;
        } else {
            continue;
        }
        if (i + 1 >= args.size()) break;  // the value is missing
        // Converted like atoi (a non-number is 0); a size that is not
        // positive would make an unusable window, so it is ignored.
        const int32_t value = static_cast<int32_t>(std::atoi(args[++i].c_str()));
        if (value <= 0) continue;
        for (int32_t* t : targets) {
            if (t) *t = value;
        }
    }
}
