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
#include "work_folder.h"

namespace {

const std::string kProgram = std::string(VORN_BIN_DIR) + "/VORN_TRIAL";
const std::string kLeakSuppressions =
    "LSAN_OPTIONS=suppressions=" + std::string(VORN_SOURCE_DIR) + "/scripts/lsan.supp";

// Starts `args` with extra environment entries ("NAME=value" sets, a bare
// "NAME" removes), in the current folder, with standard error going to
// `stderrPath` (when given).
pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& env,
            const std::string& stderrPath = "", int keepFd = -1) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    for (const std::string& e : env) {
        if (e.find('=') == std::string::npos)
            unsetenv(e.c_str());
        else
            putenv(const_cast<char*>(e.c_str()));
    }
    if (!stderrPath.empty()) {
        const int fd = open(stderrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) dup2(fd, 2);
    }
    const int devnull = open("/dev/null", O_RDWR);
    dup2(devnull, 0);
    if (keepFd < 0) dup2(devnull, 1);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
}

// Waits up to `seconds` for the child; its exit code, or -1 (still running;
// then killed unless `keepRunning`) or -2 (ended by a signal).
int waitExit(pid_t pid, double seconds, bool keepRunning = false) {
    const double end = platform::monotonicSeconds() + seconds;
    int status = 0;
    while (platform::monotonicSeconds() < end) {
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
        platform::sleepMilliseconds(20);
    }
    if (keepRunning) return -1;
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}

// An X server of our own on a free display number (Xvfb picks it).
class Xvfb {
public:
    Xvfb() {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            const int devnull = open("/dev/null", O_RDWR);
            dup2(devnull, 1);
            dup2(devnull, 2);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
                   "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c = 0;
        while (poll(&p, 1, 15000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (!number.empty()) display_ = ":" + number;
    }
    ~Xvfb() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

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
    WorkFolder folder;
    std::filesystem::create_directories("vorn_data");
    const pid_t game = spawn({kProgram}, {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "VORN_HEADLESS=1"},
                             "game.err");
    ASSERT_GT(game, 0);
    // Still running after two seconds (then ended by the test).
    EXPECT_EQ(waitExit(game, 2.0), -1);
}
