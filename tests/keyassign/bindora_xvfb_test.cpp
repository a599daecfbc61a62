// The real Bindora under its own X server, driven with synthetic X input
// (xdotool): OK writes the key file with what was typed and scrolled, Escape
// and the close box leave it as it was, and an OK that cannot write says so.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dialog/dialog_view.h"
#include "support/child_process.h"
#include "tool_folder.h"
// Last: Xlib defines names such as None as macros.
#include "support/x_close_box.h"

namespace {

// Runs xdotool on `display` and returns what it printed.
std::string xdotool(const std::string& display, const std::string& args) {
    const std::string cmd = "DISPLAY=" + display + " xdotool " + args + " 2>/dev/null";
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[256];
        while (std::fgets(buf, sizeof buf, p)) out += buf;
        pclose(p);
    }
    return out;
}

// The centre of a control of the dialog template, in window pixels.
std::string centreOf(int x, int y, int w, int h) {
    using namespace platform;
    return std::to_string(dialogUnitsToPixelsX(x) + dialogUnitsToPixelsX(w) / 2) + " " +
           std::to_string(dialogUnitsToPixelsY(y) + dialogUnitsToPixelsY(h) / 2);
}

// A point on a horizontal scroll bar of the template, `along` pixels in from
// its left end (from its right end when negative). The arrows are the 12
// pixels at each end; at 100 the thumb is the 16 pixels before the right one.
struct Bar {
    int x, y, w, h;
};
constexpr Bar kEffectBar{58, 132, 168, 11}, kMusicBar{58, 150, 168, 11};
constexpr int kLeftArrow = 5, kRightArrow = -6, kThumbAt100 = -20;
std::string onBar(const Bar& bar, int along) {
    using namespace platform;
    const int left = dialogUnitsToPixelsX(bar.x), width = dialogUnitsToPixelsX(bar.w);
    return std::to_string(along >= 0 ? left + along : left + width + along) + " " +
           std::to_string(dialogUnitsToPixelsY(bar.y) + dialogUnitsToPixelsY(bar.h) / 2);
}

// The key file's 11 items.
std::vector<int32_t> itemsOf(const std::string& bytes) {
    std::vector<int32_t> items(bytes.size() / 4);
    std::memcpy(items.data(), bytes.data(), items.size() * 4);
    return items;
}

class BindoraUnderX : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(xvfb.display().empty()) << "Xvfb did not start";
        // xdotool opens a display even to print its version: ask on our own,
        // not on one another test's server may have held for a moment.
        ASSERT_FALSE(xdotool(xvfb.display(), "version").empty()) << "xdotool is missing (scripts/deps.sh installs it)";
        folder.writeKeyFile({0, 1, 2, 3, 4, 5, 6, 7, 0, 50, 80});
    }

    // Starts the tool and gives its dialog the focus, as a window manager
    // would; the dialog's window id, or empty (the failure says why).
    std::string start() {
        // In a sanitizer build the leak checker runs at the tool's end too
        // (the test process itself skips it): what the system libraries keep
        // must not turn an exit code 0 into 1. The tool has a display here,
        // so its message boxes show: the tests' headless switches go.
        tool = spawn({kBindora}, {"DISPLAY=" + xvfb.display(), "GDK_BACKEND=x11", "NO_AT_BRIDGE=1",
                                  "ASAN_OPTIONS=detect_leaks=1", kLeakSuppressions, "VORN_HEADLESS",
                                  "SDL_VIDEODRIVER"},
                     "bindora.err");
        std::string window;
        const double end = platform::monotonicSeconds() + 30;
        while (window.empty() && platform::monotonicSeconds() < end && !hasEnded(tool)) {
            window = xdotool(xvfb.display(), "search --onlyvisible --name '^VORN Bindora$'");
            if (window.empty()) platform::sleepMilliseconds(100);
        }
        window = window.substr(0, window.find('\n'));
        if (window.empty()) {
            ADD_FAILURE() << "no window titled VORN Bindora; " << gaveUpOn(tool, "bindora.err");
            return window;
        }
        // A loaded machine may show the window before GTK has laid out its
        // controls: a second to settle before the first click.
        xdotool(xvfb.display(), "windowfocus --sync " + window + " sleep 1");
        return window;
    }

    // What the tool wrote on standard error.
    static std::string toolErrors() { return fileText("bindora.err"); }

    ToolFolder folder;
    Xvfb xvfb;
    pid_t tool = -1;
};

}  // namespace

TEST_F(BindoraUnderX, OkWritesTheCheckedFullScreenAndEscapeLeavesTheFileAlone) {
    std::string w = start();
    ASSERT_FALSE(w.empty());
    // The full-screen check box, then OK.
    xdotool(xvfb.display(), "mousemove --window " + w + " " + centreOf(18, 178, 92, 10) +
                                " sleep 0.2 click 1 sleep 0.3 mousemove --window " + w + " " +
                                centreOf(172, 174, 50, 14) + " sleep 0.2 click 1");
    EXPECT_EQ(waitExit(tool, 15), 0) << toolErrors();
    const std::string bytes = folder.keyFileBytes();
    ASSERT_EQ(bytes.size(), 44u);
    int32_t items[11];
    std::memcpy(items, bytes.data(), 44);
    const int32_t expected[11] = {0, 1, 2, 3, 4, 5, 6, 7, 1, 50, 80};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(items[i], expected[i]) << i;

    // A second run, ended with Escape after a click on the check box.
    w = start();
    ASSERT_FALSE(w.empty());
    xdotool(xvfb.display(), "mousemove --window " + w + " " + centreOf(18, 178, 92, 10) +
                                " sleep 0.2 click 1 sleep 0.3 key Escape");
    EXPECT_EQ(waitExit(tool, 15), 0) << toolErrors();
    EXPECT_EQ(folder.keyFileBytes(), bytes);
}

TEST_F(BindoraUnderX, TypedVolumesArrowsAndTheThumbAreWrittenOnOkAndTheCloseBoxWritesNothing) {
    std::string w = start();
    ASSERT_FALSE(w.empty());
    // "150" typed over the effect volume's 50 is held at 100, an arrow click
    // beyond 100 stays there, and one on the music bar's left arrow steps
    // 80 down to 79.
    xdotool(xvfb.display(), "mousemove --window " + w + " " + centreOf(234, 132, 27, 12) +
                                " sleep 0.2 click 1 sleep 0.2 key ctrl+a sleep 0.2 type 150");
    xdotool(xvfb.display(), "sleep 0.3 mousemove --window " + w + " " + onBar(kEffectBar, kRightArrow) +
                                " sleep 0.2 click 1 sleep 0.3 mousemove --window " + w + " " +
                                onBar(kMusicBar, kLeftArrow) + " sleep 0.2 click 1 sleep 0.3 mousemove --window " + w +
                                " " + centreOf(172, 174, 50, 14) + " sleep 0.2 click 1");
    EXPECT_EQ(waitExit(tool, 15), 0) << toolErrors();
    EXPECT_EQ(itemsOf(folder.keyFileBytes()), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 0, 100, 79}));

    // The effect thumb dragged from 100 past the bar's left end sets 0, a
    // left arrow click stays there, and the right arrow held for 0.7 seconds
    // steps once at once and then again and again.
    w = start();
    ASSERT_FALSE(w.empty());
    xdotool(xvfb.display(), "mousemove --window " + w + " " + onBar(kEffectBar, kThumbAt100) +
                                " sleep 0.2 mousedown 1 sleep 0.2 mousemove --window " + w + " " + onBar(kEffectBar, -300) +
                                " sleep 0.3 mouseup 1 sleep 0.3 mousemove --window " + w + " " +
                                onBar(kEffectBar, kLeftArrow) + " sleep 0.2 click 1 sleep 0.3 mousemove --window " + w +
                                " " + onBar(kEffectBar, kRightArrow) +
                                " sleep 0.2 mousedown 1 sleep 0.7 mouseup 1 sleep 0.3 mousemove --window " + w + " " +
                                centreOf(172, 174, 50, 14) + " sleep 0.2 click 1");
    EXPECT_EQ(waitExit(tool, 15), 0) << toolErrors();
    const std::string bytes = folder.keyFileBytes();
    const std::vector<int32_t> items = itemsOf(bytes);
    ASSERT_EQ(items.size(), 11u);
    EXPECT_GE(items[9], 2) << "the held arrow repeats";
    EXPECT_LE(items[9], 40) << "from 0";
    EXPECT_EQ(items[10], 79);

    // Volumes changed, then the close box: the file stays as OK left it.
    w = start();
    ASSERT_FALSE(w.empty());
    xdotool(xvfb.display(), "mousemove --window " + w + " " + centreOf(234, 150, 27, 12) +
                                " sleep 0.2 click 1 sleep 0.2 key ctrl+a sleep 0.2 type 5 sleep 0.2 mousemove --window " +
                                w + " " + onBar(kEffectBar, kLeftArrow) + " sleep 0.2 click 1 sleep 0.3");
    Display* dpy = XOpenDisplay(xvfb.display().c_str());
    ASSERT_NE(dpy, nullptr);
    pressCloseBoxOf(dpy, static_cast<Window>(std::stoul(w)));
    XCloseDisplay(dpy);
    EXPECT_EQ(waitExit(tool, 15), 0) << toolErrors();
    EXPECT_EQ(folder.keyFileBytes(), bytes);
}

// Started where there is no vorn_data (as from build/bin), OK takes the
// dialog down and then tells the user, in a box and on standard error, that
// nothing was saved and why; the tool ends once the box is closed.
TEST_F(BindoraUnderX, AnOkThatCannotSaveSaysSoInABoxAndEndsWhenItIsClosed) {
    namespace fs = std::filesystem;
    fs::remove_all("vorn_data");
    const std::string w = start();
    ASSERT_FALSE(w.empty());
    xdotool(xvfb.display(), "mousemove --window " + w + " " + centreOf(172, 174, 50, 14) + " sleep 0.2 click 1");
    // The box bears the tool's name too; the dialog is no longer shown.
    std::string shown;
    const double end = platform::monotonicSeconds() + 30;
    while ((shown.empty() || shown.find(w) != std::string::npos) && platform::monotonicSeconds() < end) {
        platform::sleepMilliseconds(100);
        shown = xdotool(xvfb.display(), "search --onlyvisible --name '^VORN Bindora$'");
    }
    ASSERT_FALSE(shown.empty()) << "no box after OK; " << gaveUpOn(tool, "bindora.err");
    ASSERT_EQ(shown.find(w), std::string::npos) << "the dialog is still shown; windows: " << shown << toolErrors();
    const std::string box = shown.substr(0, shown.find('\n'));
    xdotool(xvfb.display(), "windowfocus --sync " + box + " sleep 0.3 key Escape");
    EXPECT_EQ(waitExit(tool, 15), 0) << toolErrors();
    const std::string told = "[VORN Bindora] The settings were not saved: " +
                             (fs::current_path() / "vorn_data/key.bin").string() +
                             " cannot be written (No such file or directory). Start Bindora in the game's folder, "
                             "the one that holds vorn_data.";
    EXPECT_NE(toolErrors().find(told), std::string::npos) << toolErrors();
    EXPECT_FALSE(fs::exists("vorn_data"));
}
