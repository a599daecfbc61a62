// The tool's key file: what it loads, what OK writes, and what the game then
// reads; closing without OK writes nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/message_box.h"
#include "shell/game_app.h"
#include "support/small_file_system.h"
#include "support/unprivileged.h"
#include "tool_folder.h"
#include "tools/keyassign/control_ids.h"

namespace fs = std::filesystem;

TEST(ToolKeyFile, OkWritesTheStateAs44BytesThatTheGameReadsBack) {
    ToolFolder folder;
    folder.writeKeyFile({0, 1, 2, 3, 4, 5, 6, 7, 0, 50, 80});
    {
        AssignApp app("VORN Bindora");
        app.assignFromPads({}, {});
        app.dialog.click(CtlShoot1p);
        app.assignFromPads(padHolding({6}), {});
        app.dialog.click(CtlFullScreen, true);
        app.dialog.typeText(CtlMusicBox, "33");
        EXPECT_EQ(app.dialog.command(CtlOk), 1);
        EXPECT_FALSE(app.dialog.alive());
        EXPECT_FALSE(app.running());
        // A save that succeeds says nothing.
        int boxes = 0;
        platform::setMessageBoxHook([&](const std::string&, const std::string&) { ++boxes; });
        reportUnsavedSettings(app);
        platform::setMessageBoxHook(nullptr);
        EXPECT_EQ(boxes, 0);
    }
    const std::string bytes = folder.keyFileBytes();
    ASSERT_EQ(bytes.size(), 44u);
    int32_t items[11];
    std::memcpy(items, bytes.data(), 44);
    const int32_t expected[11] = {6, 1, 2, 3, 4, 5, 6, 7, 1, 50, 33};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(items[i], expected[i]) << i;

    GameApp game;
    EXPECT_EQ(std::memcmp(&game.controlSettings, expected, 44), 0);
}

TEST(ToolKeyFile, CancelCloseBoxAndEscapeEndTheToolWithoutWriting) {
    const struct {
        const char* how;
        void (*close)(AssignApp&);
    } cases[] = {
        {"Cancel", [](AssignApp& a) { a.dialog.command(CtlCancel); }},
        {"Escape", [](AssignApp& a) { a.handleMessage({platform::MessageType::Command, 0, kMainCommandEscape}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        ToolFolder folder;
        folder.writeKeyFile({2, 1, 0, 3, 0, 1, 2, 3, 2, 70, 80});
        const std::string before = folder.keyFileBytes();
        {
            AssignApp app("VORN Bindora");
            // A stored 2 is not "full screen" to the check box.
            EXPECT_FALSE(app.dialog.isChecked(CtlFullScreen));
            app.dialog.click(CtlFullScreen, true);
            app.dialog.typeText(CtlEffectBox, "5");
            c.close(app);
            EXPECT_FALSE(app.dialog.alive());
            EXPECT_FALSE(app.running());
        }
        EXPECT_EQ(folder.keyFileBytes(), before);
    }
}

TEST(ToolKeyFile, AStoredOneChecksFullScreenAndAStoredTwoIsSavedAsZero) {
    ToolFolder folder;
    folder.writeKeyFile({0, 1, 2, 3, 0, 1, 2, 3, 1, 0, 0});
    EXPECT_TRUE(AssignApp("VORN Bindora").dialog.isChecked(CtlFullScreen));
    folder.writeKeyFile({0, 1, 2, 3, 0, 1, 2, 3, 2, 0, 0});
    AssignApp app("VORN Bindora");
    app.dialog.command(CtlOk);
    EXPECT_EQ(folder.keyFileBytes().substr(32, 4), std::string(4, '\0'));
}

TEST(ToolKeyFile, AMissingFileStartsFromZerosAndIsLeftEmpty) {
    ToolFolder folder;
    AssignApp app("VORN Bindora");
    EXPECT_EQ(slotsOf(app), std::vector<int32_t>(8, 0));
    EXPECT_EQ(app.effectVolume, 0);
    EXPECT_EQ(app.musicVolume, 0);
    EXPECT_EQ(app.dialog.itemText(CtlEffectBox), "0");
    EXPECT_FALSE(app.dialog.isChecked(CtlFullScreen));
    ASSERT_TRUE(fs::exists("vorn_data/key.bin"));
    EXPECT_EQ(fs::file_size("vorn_data/key.bin"), 0u);
}

TEST(ToolKeyFile, WithoutTheDataFolderNothingIsCreatedOrWrittenAndOkStillCloses) {
    ToolFolder folder(false);
    AssignApp app("VORN Bindora");
    EXPECT_EQ(slotsOf(app), std::vector<int32_t>(8, 0));
    EXPECT_EQ(app.dialog.command(CtlOk), 1);
    EXPECT_FALSE(app.running());
    EXPECT_FALSE(fs::exists("vorn_data"));
}

TEST(ToolKeyFile, AShortFileFillsWhatItHoldsAndAnOutOfRangeSlotIsWrittenBackUnchanged) {
    ToolFolder folder;
    folder.writeKeyFile({3, 77});
    AssignApp app("VORN Bindora");
    EXPECT_EQ(slotsOf(app), (std::vector<int32_t>{3, 77, 0, 0, 0, 0, 0, 0}));
    app.dialog.command(CtlOk);
    const std::string bytes = folder.keyFileBytes();
    ASSERT_EQ(bytes.size(), 44u);
    int32_t items[11];
    std::memcpy(items, bytes.data(), 44);
    EXPECT_EQ(items[0], 3);
    EXPECT_EQ(items[1], 77);
    EXPECT_EQ(items[10], 0);
}

namespace {

// Everything in the working folder, one line an entry: its path and kind, a
// file's bytes, a link's target. The same text before and after: nothing
// was written, made or replaced.
std::string folderState() {
    std::vector<std::string> lines;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(".")) {
        std::string line = e.path().string() + " " + std::to_string(int(e.symlink_status().type()));
        if (e.is_symlink()) {
            line += " -> " + fs::read_symlink(e.path()).string();
        } else if (e.is_regular_file()) {
            std::ifstream f(e.path(), std::ios::binary);
            line += " " + std::string(std::istreambuf_iterator<char>(f), {});
        }
        lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    std::string state;
    for (const std::string& line : lines) state += line + "\n";
    return state;
}

// Starts the tool in the working folder, changes a setting and presses OK:
// true when the tool then ends, has changed nothing in the folder and tells
// the user, in one box titled as the tool, exactly `expected` (the full path
// of the key file in that folder standing for "{file}"). The tool's own
// report goes to standard error too, where a failed check can be read.
bool okSaysAndLeavesAllAsItWas(std::string expected, bool fillTheDiskAtStart) {
    const std::string file = (fs::current_path() / "vorn_data/key.bin").string();
    expected.replace(expected.find("{file}"), 6, file);
    std::vector<std::pair<std::string, std::string>> boxes;
    platform::setMessageBoxHook([&](const std::string& text, const std::string& title) {
        boxes.emplace_back(text, title);
    });
    AssignApp app("VORN Bindora");
    if (fillTheDiskAtStart) fillTheDisk();
    const std::string before = folderState();
    app.dialog.click(CtlFullScreen, true);
    app.dialog.command(CtlOk);
    reportUnsavedSettings(app);
    platform::setMessageBoxHook(nullptr);
    const bool told = boxes.size() == 1 && boxes[0].first == expected && boxes[0].second == "VORN Bindora";
    if (!told) std::fprintf(stderr, "expected: %s\n", expected.c_str());
    return told && !app.running() && folderState() == before;
}

// A key file of two items, in a folder of its own.
void oldKeyFile() {
    fs::create_directory("vorn_data");
    std::ofstream("vorn_data/key.bin", std::ios::binary).write("\1\0\0\0\2\0\0\0", 8);
}

// The working folder open to all, its data folder to be read by anyone but
// written by nobody else. (Root's own folder keeps others out; our own must
// be closed to us.)
void closedToNobody() {
    ASSERT_EQ(chmod(".", 0755), 0);
    ASSERT_EQ(chmod("vorn_data", geteuid() == 0 ? 0755 : 0555), 0);
}

}  // namespace

// Each way OK may find it cannot write the key file. Whatever was there stays
// as it was, and the tool still closes; the user is told which file and why.
TEST(ToolKeyFile, AnOkThatCannotWriteSaysWhyAndLeavesWhatWasThere) {
    enum class Run { Here, AsNobody, OnAFullDisk };
    struct Case {
        const char* what;
        Run run;
        void (*arrange)();
        const char* told;
    };
    const Case cases[] = {
        {"no data folder", Run::Here, [] {},
         "The settings were not saved: {file} cannot be written (No such file or directory). "
         "Start Bindora in the game's folder, the one that holds vorn_data."},
        {"a read-only folder and key file", Run::AsNobody,
         [] {
             oldKeyFile();
             ASSERT_EQ(chmod("vorn_data/key.bin", 0444), 0);
             closedToNobody();
         },
         "The settings were not saved: {file} cannot be written (Permission denied)."},
        {"a read-only folder without a key file", Run::AsNobody,
         [] {
             fs::create_directory("vorn_data");
             closedToNobody();
         },
         "The settings were not saved: {file} cannot be written (Permission denied)."},
        {"a full disk", Run::OnAFullDisk, [] { fs::create_directory("vorn_data"); },
         "The settings were not saved: {file} cannot be written (No space left on device)."},
        {"a folder in its place", Run::Here, [] { fs::create_directories("vorn_data/key.bin"); },
         "The settings were not saved: {file} cannot be written (it is a folder, not a plain file)."},
        {"a named pipe in its place", Run::Here,
         [] {
             fs::create_directory("vorn_data");
             ASSERT_EQ(mkfifo("vorn_data/key.bin", 0644), 0);
         },
         "The settings were not saved: {file} cannot be written (it is a named pipe, not a plain file)."},
        {"a link to nothing", Run::Here,
         [] {
             fs::create_directory("vorn_data");
             fs::create_symlink("../settings/key.bin", "vorn_data/key.bin");
         },
         "The settings were not saved: {file} cannot be written "
         "(it is a link to ../settings/key.bin, which does not exist)."},
        // A link to /dev/full is no full disk: a device is never written.
        {"a link to /dev/full", Run::Here,
         [] {
             fs::create_directory("vorn_data");
             fs::create_symlink("/dev/full", "vorn_data/key.bin");
         },
         "The settings were not saved: {file} cannot be written (it is a link to /dev/full, a device, not a plain "
         "file)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string told = c.told;
        if (c.run == Run::OnAFullDisk) {
            const int result = runOnASmallFileSystem([&] {
                c.arrange();
                return okSaysAndLeavesAllAsItWas(told, true);
            });
            if (result == kNoSmallFileSystem) {
                std::fprintf(stderr, "no file system can be mounted here: the full disk is not tried\n");
                continue;
            }
            EXPECT_EQ(result, 0);
            continue;
        }
        ToolFolder folder(false);
        c.arrange();
        if (c.run == Run::AsNobody) {
            EXPECT_TRUE(asUnprivileged([&] { return okSaysAndLeavesAllAsItWas(told, false); }));
            chmod("vorn_data", 0755);
        } else {
            EXPECT_TRUE(okSaysAndLeavesAllAsItWas(told, false));
        }
    }
}

// A key file kept elsewhere and linked in as vorn_data/key.bin: OK writes the
// file behind the link, which stays, and the game reads the new values
// through it.
TEST(ToolKeyFile, OkWritesTheFileALinkedKeyFilePointsTo) {
    ToolFolder folder;
    fs::create_directory("settings");
    {
        std::ofstream f("settings/key.bin", std::ios::binary);
        const int32_t old[11] = {0, 1, 2, 3, 4, 5, 6, 7, 0, 50, 50};
        f.write(reinterpret_cast<const char*>(old), 44);
    }
    fs::create_symlink("../settings/key.bin", "vorn_data/key.bin");
    {
        AssignApp app("VORN Bindora");
        app.dialog.typeText(CtlEffectBox, "20");
        EXPECT_EQ(app.dialog.command(CtlOk), 1);
    }
    ASSERT_TRUE(fs::is_symlink("vorn_data/key.bin"));
    EXPECT_EQ(fs::read_symlink("vorn_data/key.bin"), "../settings/key.bin");
    GameApp game;
    EXPECT_EQ(game.controlSettings.effectVolume, 20);
    EXPECT_EQ(game.controlSettings.musicVolume, 50);
    EXPECT_EQ(std::distance(fs::directory_iterator("settings"), fs::directory_iterator()), 1);
}
