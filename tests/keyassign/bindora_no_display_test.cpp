// The real Bindora started where no dialog can be shown (a remote shell, a
// terminal whose desktop has gone): it says so in one line on standard error,
// fails, and leaves the game's folder as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dialog/dialog_view.h"
#include "support/child_process.h"
#include "tool_folder.h"

namespace {

// The folder's entries below it, with their sizes: what "nothing written" compares.
std::vector<std::string> contentsOf(const std::filesystem::path& folder) {
    std::vector<std::string> entries;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
        entries.push_back(e.path().lexically_relative(folder).string() + " " +
                          (e.is_regular_file() ? std::to_string(e.file_size()) : "folder"));
    std::sort(entries.begin(), entries.end());
    return entries;
}

}  // namespace

TEST(BindoraWithoutADisplay, SaysSoInOneLineFailsAndWritesNothing) {
    struct Case {
        const char* what;
        std::vector<std::string> env;  // on top of no display at all
    };
    // ":65000" has no server behind it (nor a TCP port it could use), and no
    // Wayland compositor listens on the socket named here.
    const Case cases[] = {
        {"no display set", {}},
        {"an X display that cannot be opened", {"DISPLAY=:65000"}},
        {"a Wayland display that cannot be opened", {"WAYLAND_DISPLAY=vorn-no-such-compositor"}},
        {"an X backend asked for with no display", {"GDK_BACKEND=x11"}},
    };
    const std::string line =
        "[VORN Bindora] No display: Bindora needs a desktop session (X11 or Wayland) to show its dialog. "
        "Start it from one, or check that DISPLAY or WAYLAND_DISPLAY is set.\n";
    for (const bool withKeyFile : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (withKeyFile ? ", a key file there" : ", no key file yet"));
            ToolFolder folder;
            if (withKeyFile) folder.writeKeyFile({0, 1, 2, 3, 4, 5, 6, 7, 1, 50, 80});
            const std::vector<std::string> before = contentsOf(folder.path());
            const std::string keyFile = folder.keyFileBytes();

            // A user's shell: none of the tests' headless switches, no desktop.
            std::vector<std::string> env = {"DISPLAY",         "WAYLAND_DISPLAY", "GDK_BACKEND",
                                            "VORN_HEADLESS",   "SDL_VIDEODRIVER", "NO_AT_BRIDGE=1",
                                            "ASAN_OPTIONS=detect_leaks=1", kLeakSuppressions};
            env.insert(env.end(), c.env.begin(), c.env.end());
            const pid_t tool = spawn({kBindora}, env, (folder.path() / "bindora.err").string());
            ASSERT_GT(tool, 0);
            EXPECT_EQ(waitExit(tool, 30), 1);

            EXPECT_EQ(fileText((folder.path() / "bindora.err").string()), line);
            std::filesystem::remove(folder.path() / "bindora.err");
            EXPECT_EQ(contentsOf(folder.path()), before);
            EXPECT_EQ(folder.keyFileBytes(), keyFile);
        }
    }
}

// A dialog that cannot be built for another reason than the display says
// what went wrong, for the tool to pass on.
TEST(DialogView, OneThatCannotBeBuiltSaysWhy) {
    std::string why;
    EXPECT_EQ(platform::DialogView::create("NO_SUCH_DIALOG", {}, &why), nullptr);
    EXPECT_EQ(why, "there is no dialog description named NO_SUCH_DIALOG");
}
