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
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "support/child_process.h"
#include "support/demo_data.h"
#include "support/x_close_box.h"
#include "work_folder.h"

namespace {

const std::string kProgram = std::string(VORN_BIN_DIR) + "/VORN_TRIAL";

int ignoreXErrors(Display*, XErrorEvent*) { return 0; }

struct TopLevel {
    Window window;
    std::string name;  // as XFetchName gives it, empty when it gives none
};

// The mapped top-level windows.
std::vector<TopLevel> mappedTopLevels(Display* dpy) {
    Window root = DefaultRootWindow(dpy), parent = 0, *children = nullptr;
    unsigned n = 0;
    std::vector<TopLevel> found;
    if (!XQueryTree(dpy, root, &root, &parent, &children, &n)) return found;
    for (unsigned i = 0; i < n; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(dpy, children[i], &a) || a.map_state != IsViewable) continue;
        char* name = nullptr;
        found.push_back({children[i], XFetchName(dpy, children[i], &name) && name ? name : ""});
        if (name) XFree(name);
    }
    if (children) XFree(children);
    return found;
}

// The first mapped top-level window titled `title`, or 0.
Window findWindow(Display* dpy, const char* title) {
    for (const TopLevel& t : mappedTopLevels(dpy))
        if (t.name == title) return t.window;
    return 0;
}

// Waits up to `seconds` for the display to show the window titled `title`.
Window waitForWindow(Display* dpy, const char* title, double seconds) {
    Window w = 0;
    const double end = platform::monotonicSeconds() + seconds;
    while (!w && platform::monotonicSeconds() < end) {
        w = findWindow(dpy, title);
        if (!w) platform::sleepMilliseconds(50);
    }
    return w;
}

// Waits up to `seconds` for the middle of the window to show anything but black.
bool waitForPicture(Display* dpy, Window w, double seconds) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(dpy, w, &a)) return false;
    const double end = platform::monotonicSeconds() + seconds;
    while (platform::monotonicSeconds() < end) {
        if (XImage* image = XGetImage(dpy, w, a.width / 2, a.height / 2, 1, 1, AllPlanes, ZPixmap)) {
            const unsigned long pixel = XGetPixel(image, 0, 0);
            XDestroyImage(image);
            if (pixel != 0) return true;
        }
        platform::sleepMilliseconds(50);
    }
    return false;
}

// Gives the window focus as a window manager would (there is none here),
// then presses and releases Escape.
void pressEscapeIn(Display* dpy, Window w) {
    XSetInputFocus(dpy, w, RevertToParent, CurrentTime);
    const KeyCode escape = XKeysymToKeycode(dpy, XK_Escape);
    XTestFakeKeyEvent(dpy, escape, True, 0);
    XTestFakeKeyEvent(dpy, escape, False, 0);
    XSync(dpy, False);
}

}  // namespace

TEST(Program, OpensItsWindowUnderXAndExitsWithZeroOnEscape) {
    WorkFolder folder;
    std::filesystem::create_directory_symlink(demoDataFolder(), "vorn_data");
    Xvfb xvfb;
    ASSERT_FALSE(xvfb.display().empty()) << "Xvfb did not start";
    // In a sanitizer build the leak checker runs at the end too (the test
    // process itself skips it): a normal Escape after frames have been drawn
    // must leave no report, whatever the system libraries keep.
    const pid_t game = spawn({kProgram, "-w", "800", "-h", "600"},
                             {"DISPLAY=" + xvfb.display(), "SDL_VIDEODRIVER=x11",
                              "ASAN_OPTIONS=detect_leaks=1", kLeakSuppressions},
                             "game.err");
    ASSERT_GT(game, 0);

    Display* dpy = XOpenDisplay(xvfb.display().c_str());
    ASSERT_NE(dpy, nullptr);
    XSetErrorHandler(ignoreXErrors);
    const Window w = waitForWindow(dpy, "VORN_TRIAL", 30);
    ASSERT_NE(w, 0u) << "no window titled VORN_TRIAL after 30 s; " << gaveUpOn(game, "game.err");
    XWindowAttributes a;
    ASSERT_TRUE(XGetWindowAttributes(dpy, w, &a));
    EXPECT_EQ(a.width, 800);
    EXPECT_EQ(a.height, 600);

    // In front, the game draws its frames: the middle of the window lights up.
    XSetInputFocus(dpy, w, RevertToParent, CurrentTime);
    XSync(dpy, False);
    EXPECT_TRUE(waitForPicture(dpy, w, 30)) << fileText("game.err");

    // Escape, again until the program has ended.
    int code = -1;
    for (int attempt = 0; attempt < 40 && code == -1; ++attempt) {
        pressEscapeIn(dpy, w);
        code = waitExit(game, 0.5, attempt < 39);
    }
    XCloseDisplay(dpy);
    EXPECT_EQ(code, 0) << fileText("game.err");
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

namespace {

// The game on the demo packs but without a single sound file, under a display
// of its own: its first sound load shows a message box (a missing file)
// while its window is up. The box is a stand-in for the desktop's dialog
// tool (a script on PATH that writes its arguments down and waits), or the
// game's own box program when PATH holds no tool. The test makes itself a subreaper, so
// whatever the game leaves behind becomes its child, to be seen.
class ProgramWithABoxUp : public ::testing::Test {
protected:
    enum class Box { DialogTool, OwnBox };
    enum class Ending { Sigterm, Escape, Sigkill, CloseBox };

    void SetUp() override {
        ASSERT_FALSE(xvfb.display().empty()) << "Xvfb did not start";
        ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
        std::filesystem::create_directories("vorn_data");
        for (const auto& entry : std::filesystem::directory_iterator(demoDataFolder()))
            if (entry.path().extension() == ".ghp")
                std::filesystem::create_symlink(entry.path(), "vorn_data" / entry.path().filename());
        std::filesystem::create_directories("tools");
        std::filesystem::create_directories("no_tools");
        std::ofstream("tools/zenity") << "#!/bin/sh\n"
                                         "printf '%s\\n' \"$@\" > box.args.part\n"
                                         "/bin/mv box.args.part box.args\n"
                                         "exec /bin/sleep 600\n";
        std::filesystem::permissions("tools/zenity", std::filesystem::perms::owner_all);
        dpy = XOpenDisplay(xvfb.display().c_str());
        ASSERT_NE(dpy, nullptr);
        XSetErrorHandler(ignoreXErrors);
    }
    void TearDown() override {
        if (dpy) XCloseDisplay(dpy);
        for (const pid_t left : livingChildren(xvfb.pid())) {
            kill(left, SIGKILL);
            waitpid(left, nullptr, 0);
        }
        prctl(PR_SET_CHILD_SUBREAPER, 0);
    }

    pid_t start(Box box) {
        std::filesystem::remove("box.args");
        const std::string tools = (folder.path() / (box == Box::DialogTool ? "tools" : "no_tools")).string();
        // Not headless: the box is shown only on a display.
        return spawn({kProgram}, {"DISPLAY=" + xvfb.display(), "SDL_VIDEODRIVER=x11", "PATH=" + tools, "VORN_HEADLESS"},
                     "game.err");
    }
    // The tool has written its arguments, or a window other than the game's is up.
    bool waitForBox(Box box) {
        const double end = platform::monotonicSeconds() + 30;
        while (platform::monotonicSeconds() < end) {
            if (box == Box::DialogTool && std::filesystem::exists("box.args")) return true;
            if (box == Box::OwnBox && findWindow(dpy, "VORN_TRIAL")) {
                for (const TopLevel& t : mappedTopLevels(dpy))
                    if (t.name != "VORN_TRIAL") return true;
            }
            platform::sleepMilliseconds(50);
        }
        return false;
    }
    // Ends the game the given way; its exit code as waitExit gives it.
    int end(pid_t game, Ending ending) {
        if (ending == Ending::Escape || ending == Ending::CloseBox) {
            const Window w = findWindow(dpy, "VORN_TRIAL");
            int code = -1;
            for (int attempt = 0; attempt < 40 && code == -1; ++attempt) {
                if (ending == Ending::Escape) pressEscapeIn(dpy, w);
                else pressCloseBoxOf(dpy, w);
                code = waitExit(game, 0.5, attempt < 39);
            }
            return code;
        }
        kill(game, ending == Ending::Sigterm ? SIGTERM : SIGKILL);
        return waitExit(game, 15);
    }
    bool nothingLeftBehind() {
        const double end = platform::monotonicSeconds() + 10;
        while (!livingChildren(xvfb.pid()).empty()) {
            if (platform::monotonicSeconds() > end) return false;
            platform::sleepMilliseconds(50);
        }
        return true;
    }
    // `whileUp` looks at the game and its box before each ending.
    void endEachWayAndLeaveNothing(Box box, const std::function<void()>& whileUp = {}) {
        struct Case {
            Ending ending;
            int code;  // -2: ended by the signal
        };
        for (const Case c : {Case{Ending::Sigterm, 0}, Case{Ending::Escape, 0}, Case{Ending::Sigkill, -2}}) {
            const int way = static_cast<int>(c.ending);
            const pid_t game = start(box);
            ASSERT_GT(game, 0);
            ASSERT_TRUE(waitForBox(box)) << way << ": no box; " << gaveUpOn(game, "game.err");
            if (whileUp) whileUp();
            EXPECT_EQ(end(game, c.ending), c.code) << way << fileText("game.err");
            EXPECT_TRUE(nothingLeftBehind()) << way << ": a process outlived the game";
        }
    }

    WorkFolder folder;
    Xvfb xvfb;
    Display* dpy = nullptr;
};

}  // namespace

TEST_F(ProgramWithABoxUp, TheDesktopToolShowsTheTextAsGivenAndGoesWithTheGame) {
    endEachWayAndLeaveNothing(Box::DialogTool, [] {
        // The words as given, the Japanese as UTF-8 for the tool's fonts;
        // standard error has the same words.
        EXPECT_EQ(fileText("box.args"),
                  "--info\n--no-markup\n--title=メッセージボックス\n--text=んなふぁいるないですよ\n");
        EXPECT_NE(fileText("game.err").find("[メッセージボックス] んなふぁいるないですよ\n"), std::string::npos);
    });
}

TEST_F(ProgramWithABoxUp, WithoutADesktopToolItsOwnBoxShowsAndGoesWithTheGameToo) {
    endEachWayAndLeaveNothing(Box::OwnBox);
}

TEST_F(ProgramWithABoxUp, AQuitWhileTheStartUpLoadShowsItsBoxEndsTheLoadThere) {
    // Every sound is missing, so the start-up load would show its message for
    // each; the quit stops the load at the file after the first.
    const std::string line = "[メッセージボックス] んなふぁいるないですよ\n";
    for (const Ending ending : {Ending::Escape, Ending::CloseBox, Ending::Sigterm}) {
        const int way = static_cast<int>(ending);
        const pid_t game = start(Box::DialogTool);
        ASSERT_GT(game, 0);
        ASSERT_TRUE(waitForBox(Box::DialogTool)) << way << ": no box; " << gaveUpOn(game, "game.err");
        EXPECT_EQ(end(game, ending), 0) << way << fileText("game.err");
        const std::string err = fileText("game.err");
        size_t lines = 0;
        for (size_t at = err.find(line); at != std::string::npos; at = err.find(line, at + 1)) ++lines;
        EXPECT_EQ(lines, 1u) << way << err;
        EXPECT_TRUE(nothingLeftBehind()) << way << ": a process outlived the game";
    }
}
