#include "platform/box_process.h"

#include <SDL2/SDL.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace platform {

namespace {

// A dialog tool's command line. The two placeholders stand for the box's
// title and text, each handed over as one argument of its own (no shell
// reads them, so no character of the text means anything to it).
constexpr const char* kTitlePlaceholder = "{title}";
constexpr const char* kTextPlaceholder = "{text}";

struct DialogTool {
    const char* program;
    std::array<const char*, 6> arguments;  // unused places are null
};

constexpr DialogTool kDialogTools[] = {
    {"zenity", {"--info", "--no-markup", "--title", kTitlePlaceholder, "--text", kTextPlaceholder}},
    {"kdialog", {"--title", kTitlePlaceholder, "--msgbox", kTextPlaceholder, nullptr, nullptr}},
};

// The exit code of a box process whose tool could not be started.
constexpr int kToolDidNotStart = 127;
// How often the wait looks at the box and at the program's events.
constexpr int kWaitStepMs = 20;
constexpr int kPeekedEvents = 64;

// The program's full path in a folder of PATH, or none.
std::optional<std::string> findOnPath(const char* program) {
    const char* path = std::getenv("PATH");
    if (!path) return std::nullopt;
    const std::string folders = path;
    size_t start = 0;
    for (;;) {
        const size_t end = folders.find(':', start);
        const std::string folder = folders.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // An empty entry is the working folder.
        const std::string candidate = (folder.empty() ? std::string(".") : folder) + "/" + program;
        struct stat info {};
        if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(candidate.c_str(), X_OK) == 0)
            return candidate;
        if (end == std::string::npos) return std::nullopt;
        start = end + 1;
    }
}

// The command line of the first tool found, or none.
std::optional<std::vector<std::string>> dialogToolCommand(const std::string& text, const std::string& title) {
    for (const DialogTool& tool : kDialogTools) {
        const std::optional<std::string> path = findOnPath(tool.program);
        if (!path) continue;
        std::vector<std::string> command = {*path};
        for (const char* argument : tool.arguments) {
            if (!argument) break;
            if (std::strcmp(argument, kTitlePlaceholder) == 0)
                command.push_back(title);
            else if (std::strcmp(argument, kTextPlaceholder) == 0)
                command.push_back(text);
            else
                command.emplace_back(argument);
        }
        return command;
    }
    return std::nullopt;
}

// Whether the program has been asked to end: a quit (SDL turns SIGTERM and
// SIGINT into one), the window's close box, or Escape, which ends the game.
// The events are only looked at: they stay queued for the program's loop,
// which ends as it always does once the box is down.
bool endRequested() {
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return false;
    SDL_PumpEvents();
    if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0) return true;
    SDL_Event events[kPeekedEvents];
    int n = SDL_PeepEvents(events, kPeekedEvents, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    for (int i = 0; i < n; ++i)
        if (events[i].window.event == SDL_WINDOWEVENT_CLOSE) return true;
    n = SDL_PeepEvents(events, kPeekedEvents, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_KEYDOWN);
    for (int i = 0; i < n; ++i)
        if (events[i].key.keysym.scancode == SDL_SCANCODE_ESCAPE && !events[i].key.repeat) return true;
    return false;
}

// SDL shows its box from a process of its own, which the box process takes
// along: the whole process group goes.
void endBoxGroup(int) { kill(0, SIGKILL); }

// The child side: becomes the box. It leads a process group of its own and
// is signalled by the kernel when the program is gone, whatever ended it.
[[noreturn]] void becomeBox(pid_t program, const std::vector<char*>& command, const char* text,
                            const char* title) {
    setpgid(0, 0);
    if (!command.empty()) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != program) _exit(0);  // the program ended before the line above
        execv(command[0], command.data());
        _exit(kToolDidNotStart);
    }
    struct sigaction end {};
    end.sa_handler = endBoxGroup;
    sigemptyset(&end.sa_mask);
    sigaction(SIGTERM, &end, nullptr);
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != program) endBoxGroup(0);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title, text, nullptr);
    _exit(0);
}

// Runs one box process (`command` empty: SDL's box) and waits for it. Its
// exit code, or none when it was taken down or never started.
std::optional<int> runBox(const std::vector<std::string>& command, const std::string& text,
                          const std::string& title, BoxOutcome& outcome) {
    // Everything the child needs is made before the fork.
    std::vector<char*> argv;
    for (const std::string& part : command) argv.push_back(const_cast<char*>(part.c_str()));
    if (!argv.empty()) argv.push_back(nullptr);
    const pid_t program = getpid();
    const pid_t box = fork();
    if (box < 0) {
        outcome = BoxOutcome::NotShown;
        return std::nullopt;
    }
    if (box == 0) becomeBox(program, argv, text.c_str(), title.c_str());
    setpgid(box, box);  // also here: the group must exist before it may be ended
    for (;;) {
        int status = 0;
        const pid_t done = waitpid(box, &status, WNOHANG);
        if (done == box) {
            outcome = BoxOutcome::Closed;
            return WIFEXITED(status) ? std::optional<int>(WEXITSTATUS(status)) : std::nullopt;
        }
        if (done < 0 && errno != EINTR) {
            outcome = BoxOutcome::Closed;
            return std::nullopt;
        }
        if (endRequested()) {
            kill(-box, SIGKILL);
            kill(box, SIGKILL);
            while (waitpid(box, nullptr, 0) < 0 && errno == EINTR) {
            }
            outcome = BoxOutcome::EndRequested;
            return std::nullopt;
        }
        SDL_Delay(kWaitStepMs);
    }
}

}  // namespace

BoxOutcome runBoxProcess(const std::string& text, const std::string& title) {
    // A request already made shows no further box.
    if (endRequested()) return BoxOutcome::EndRequested;
    BoxOutcome outcome = BoxOutcome::NotShown;
    if (const auto command = dialogToolCommand(text, title)) {
        const std::optional<int> code = runBox(*command, text, title, outcome);
        if (outcome != BoxOutcome::Closed || code != kToolDidNotStart) return outcome;
    }
    runBox({}, text, title, outcome);
    return outcome;
}

}  // namespace platform
