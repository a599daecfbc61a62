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

#include "platform/dynamic_library.h"

namespace platform {

namespace {

// A dialog tool's command line. "{title}" and "{text}" in an argument stand
// for the box's title and text; the arguments go to the tool as they are
// (no shell reads them, so no character of the text means anything).
struct DialogTool {
    const char* program;
    std::array<const char*, 4> arguments;  // unused places are null
};

// The desktops' own tools, looked for on PATH in this order. The text is
// joined to its option so that no text can pass for another option.
constexpr DialogTool kDialogTools[] = {
    {"zenity", {"--info", "--no-markup", "--title={title}", "--text={text}"}},
    {"kdialog", {"--title", "{title}", "--msgbox", "{text}"}},
};
// Ours, looked for in the program's own folder only.
constexpr DialogTool kOwnBox = {"vorn_message_box", {"{title}", "{text}", nullptr, nullptr}};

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

// The tool's command line for this box.
std::vector<std::string> commandOf(const DialogTool& tool, const std::string& path, const std::string& text,
                                   const std::string& title) {
    const struct {
        const char* placeholder;
        const std::string& value;
    } fills[] = {{"{title}", title}, {"{text}", text}};
    std::vector<std::string> command = {path};
    for (const char* argument : tool.arguments) {
        if (!argument) break;
        std::string filled = argument;
        for (const auto& fill : fills)
            if (const size_t at = filled.find(fill.placeholder); at != std::string::npos)
                filled.replace(at, std::strlen(fill.placeholder), fill.value);
        command.push_back(filled);
    }
    return command;
}

// The first desktop tool found, then ours, as command lines for this box.
std::vector<std::vector<std::string>> boxCommands(const std::string& text, const std::string& title) {
    std::vector<std::vector<std::string>> commands;
    for (const DialogTool& tool : kDialogTools) {
        if (const std::optional<std::string> path = findOnPath(tool.program)) {
            commands.push_back(commandOf(tool, *path, text, title));
            break;
        }
    }
    commands.push_back(commandOf(kOwnBox, programFolder() + kOwnBox.program, text, title));
    return commands;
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

// The child side: becomes the box. It leads a process group of its own (an
// end request takes the group down) and the kernel kills it when the
// program is gone, whatever ended the program.
[[noreturn]] void becomeBox(pid_t program, const std::vector<char*>& command) {
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != program) _exit(0);  // the program ended before the line above
    execv(command[0], command.data());
    _exit(kToolDidNotStart);
}

// Runs one box process and waits for it. Its exit code, or none when it was
// taken down or never started.
std::optional<int> runBox(const std::vector<std::string>& command, BoxOutcome& outcome) {
    // Everything the child needs is made before the fork.
    std::vector<char*> argv;
    for (const std::string& part : command) argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);
    const pid_t program = getpid();
    const pid_t box = fork();
    if (box < 0) {
        outcome = BoxOutcome::NotShown;
        return std::nullopt;
    }
    if (box == 0) becomeBox(program, argv);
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
    // A tool that could not be started gives way to the next.
    for (const std::vector<std::string>& command : boxCommands(text, title)) {
        BoxOutcome outcome = BoxOutcome::NotShown;
        const std::optional<int> code = runBox(command, outcome);
        if (outcome != BoxOutcome::Closed || code != kToolDidNotStart) return outcome;
    }
    return BoxOutcome::NotShown;
}

}  // namespace platform
