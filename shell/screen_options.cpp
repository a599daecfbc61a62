#include "shell/screen_options.h"

#include <charconv>

namespace {

// The value of a size option: the whole text must be a decimal number.
// Anything else, trailing characters included ("1e9", "12abc"), or a number
// that does not fit gives 0, which no option accepts: an overflowing value
// must not wrap into some other size.
int64_t sizeValue(const std::string& text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end) return 0;
    return value;
}

}  // namespace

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
        // A size that is not positive would make an unusable window, and
        // one beyond kMaxScreenSide one no system can make: both are ignored.
        const int64_t value = sizeValue(args[++i]);
        if (value <= 0 || value > kMaxScreenSide) continue;
        for (int32_t* t : targets) {
            if (t) *t = static_cast<int32_t>(value);
        }
    }
}
