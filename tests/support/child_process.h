#pragma once
// Tests that run real programs: start one as a child process, wait for its
// exit, and an X server of its own for a program that needs a display.
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/clock.h"

// Starts `args` with extra environment entries ("NAME=value" sets, a bare
// "NAME" removes), in the current folder, with standard error going to
// `stderrPath` (when given).
inline pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& env,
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
inline int waitExit(pid_t pid, double seconds, bool keepRunning = false) {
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

// The processes whose parent is this one, but for `except`, once the ended
// ones among them are reaped. A test that made itself a subreaper
// (PR_SET_CHILD_SUBREAPER) sees here every process its children left behind.
inline std::vector<pid_t> livingChildren(pid_t except) {
    std::vector<pid_t> living;
    DIR* proc = opendir("/proc");
    if (!proc) return living;
    while (const dirent* entry = readdir(proc)) {
        const pid_t pid = static_cast<pid_t>(std::atoi(entry->d_name));
        if (pid <= 0 || pid == except) continue;
        std::ifstream statFile("/proc/" + std::to_string(pid) + "/stat");
        std::string stat((std::istreambuf_iterator<char>(statFile)), {});
        // "pid (name) state ppid ...": the name may hold spaces and parentheses.
        const size_t close = stat.rfind(')');
        if (close == std::string::npos || close + 4 >= stat.size()) continue;
        const char state = stat[close + 2];
        if (std::atoi(stat.c_str() + close + 4) != getpid()) continue;
        if (state == 'Z')
            waitpid(pid, nullptr, WNOHANG);
        else
            living.push_back(pid);
    }
    closedir(proc);
    return living;
}

// What a program run by a test must be told in a sanitizer build: the leak
// checker ignores what the system libraries keep until exit.
inline const std::string kLeakSuppressions =
    "LSAN_OPTIONS=suppressions=" + std::string(VORN_SOURCE_DIR) + "/scripts/lsan.supp";

// A file's whole text (a child's standard error), empty when there is none.
inline std::string fileText(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// True once the child has ended; it is left to be reaped (waitExit, howItEnded).
inline bool hasEnded(pid_t pid) {
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid;
}

// How a child that a test gave up waiting for stands, in words: its exit
// code or signal, or that it was still running (then it is stopped here).
inline std::string howItEnded(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) != pid) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return "it was still running (the test stopped it)";
    }
    if (WIFEXITED(status)) return "it exited with code " + std::to_string(WEXITSTATUS(status));
    return "it was ended by signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ")";
}

// What a test that gave up waiting on a child says: how the child stands and
// what it wrote on standard error (complete once it has ended).
inline std::string gaveUpOn(pid_t pid, const std::string& stderrPath) {
    const std::string how = howItEnded(pid);
    return how + "; its standard error:\n" + fileText(stderrPath);
}

// An X server of our own on a free display number (Xvfb picks it). It never
// resets: by default the server resets when its last client leaves, and a
// program that opens the display during the reset cannot (a test's own short
// connection, xdotool's say, followed by the program's start would fail at
// random on a busy machine).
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
                   "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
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
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

