// The program itself: under Xvfb it opens its window at the asked size with
// its title and ends with exit code 0 on Escape; without any graphics
// context, or without any display, it says so and exits non-zero.
#include <gtest/gtest.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "support/child_process.h"
#include "support/demo_data.h"
#include "work_folder.h"

namespace {

const std::string kProgram = std::string(VORN_BIN_DIR) + "/VORN_TRIAL";
const std::string kLeakSuppressions =
    "LSAN_OPTIONS=suppressions=" + std::string(VORN_SOURCE_DIR) + "/scripts/lsan.supp";

int ignoreXErrors(Display*, XErrorEvent*) { return 0; }

// The first mapped top-level window titled `title`, or 0.
Window findWindow(Display* dpy, const char* title) {
    Window root = DefaultRootWindow(dpy), parent = 0, *children = nullptr;
    unsigned n = 0;
    Window found = 0;
    if (!XQueryTree(dpy, root, &root, &parent, &children, &n)) return 0;
    for (unsigned i = 0; i < n && !found; ++i) {
        char* name = nullptr;
        XWindowAttributes a;
        if (XFetchName(dpy, children[i], &name) && name) {
            if (std::string(name) == title && XGetWindowAttributes(dpy, children[i], &a) &&
                a.map_state == IsViewable) {
                found = children[i];
            }
            XFree(name);
        }
    }
    if (children) XFree(children);
    return found;
}

}  // namespace

TEST(Program, OpensItsWindowUnderXAndExitsWithZeroOnEscape) {
    WorkFolder folder;
    std::filesystem::create_directories("vorn_data");
    Xvfb xvfb;
    ASSERT_FALSE(xvfb.display().empty()) << "Xvfb did not start";
    // In a sanitizer build the leak checker runs at the end too (the test
    // process itself skips it): a normal Escape must leave no report.
    const pid_t game = spawn({kProgram, "-w", "800", "-h", "600"},
                             {"DISPLAY=" + xvfb.display(), "SDL_VIDEODRIVER=x11",
                              "ASAN_OPTIONS=detect_leaks=1", kLeakSuppressions},
                             "game.err");
    ASSERT_GT(game, 0);

    Display* dpy = XOpenDisplay(xvfb.display().c_str());
    ASSERT_NE(dpy, nullptr);
    XSetErrorHandler(ignoreXErrors);
    Window w = 0;
    const double end = platform::monotonicSeconds() + 30;
    while (!w && platform::monotonicSeconds() < end) {
        w = findWindow(dpy, "VORN_TRIAL");
        if (!w) platform::sleepMilliseconds(50);
    }
    ASSERT_NE(w, 0u) << "no window titled VORN_TRIAL";
    XWindowAttributes a;
    ASSERT_TRUE(XGetWindowAttributes(dpy, w, &a));
    EXPECT_EQ(a.width, 800);
    EXPECT_EQ(a.height, 600);

    // No window manager here: give the window focus as one would, then press
    // Escape (again, until the program has ended).
    const KeyCode escape = XKeysymToKeycode(dpy, XK_Escape);
    int code = -1;
    for (int attempt = 0; attempt < 40 && code == -1; ++attempt) {
        XSetInputFocus(dpy, w, RevertToParent, CurrentTime);
        XTestFakeKeyEvent(dpy, escape, True, 0);
        XTestFakeKeyEvent(dpy, escape, False, 0);
        XSync(dpy, False);
        code = waitExit(game, 0.5, attempt < 39);
    }
    XCloseDisplay(dpy);
    std::ifstream err("game.err");
    EXPECT_EQ(code, 0) << std::string(std::istreambuf_iterator<char>(err), {});
}

TEST(Program, WithoutAnyGraphicsContextItSaysSoAndExitsNonZero) {
    WorkFolder folder;
    const pid_t game = spawn({kProgram}, {"SDL_VIDEODRIVER=dummy"}, "game.err");
    ASSERT_GT(game, 0);
    const int code = waitExit(game, 30);
    EXPECT_NE(code, 0);
    EXPECT_NE(code, -1) << "it did not end";
    std::ifstream err("game.err");
    const std::string text(std::istreambuf_iterator<char>(err), {});
    EXPECT_NE(text.find("graphics"), std::string::npos) << text;
}

TEST(Program, WithNoDisplayItSaysSoAndExitsWithOne) {
    // No display and nothing that asks for a driver without one: the game
    // must not quietly run on with no window.
    WorkFolder folder;
    const pid_t game = spawn({kProgram},
                             {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "VORN_HEADLESS"},
                             "game.err");
    ASSERT_GT(game, 0);
    const int code = waitExit(game, 30);
    EXPECT_EQ(code, 1);
    std::ifstream err("game.err");
    const std::string text(std::istreambuf_iterator<char>(err), {});
    EXPECT_NE(text.find("No display: "), std::string::npos) << text;
}

TEST(Program, TheHeadlessSwitchAloneStillRunsWithoutADisplay) {
    // The game loads its packs from the logo on and ends on a missing one, so
    // it gets the demo data to keep running on.
    WorkFolder folder;
    std::filesystem::create_directory_symlink(demoDataFolder(), "vorn_data");
    const pid_t game = spawn({kProgram}, {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "VORN_HEADLESS=1"},
                             "game.err");
    ASSERT_GT(game, 0);
    // Still running after two seconds (then ended by the test).
    EXPECT_EQ(waitExit(game, 2.0), -1);
}
