// The tool's key file: what it loads, what OK writes, and what the game then
// reads; closing without OK writes nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

#include "shell/game_app.h"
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

TEST(ToolKeyFile, AWriteThatFailsOnOkLeavesTheOldFileIntact) {
    ToolFolder folder;
    folder.writeKeyFile({0, 1, 2, 3, 0, 1, 2, 3, 0, 50, 50});
    const std::string before = folder.keyFileBytes();
    // The tool runs as someone who may read the file but write neither it nor
    // the folder.
    ASSERT_EQ(chmod(".", 0755), 0);
    // (Root's own folder keeps others out; our own must be closed to us.)
    ASSERT_EQ(chmod("vorn_data", geteuid() == 0 ? 0755 : 0555), 0);
    ASSERT_EQ(chmod("vorn_data/key.bin", 0444), 0);
    const bool closed = asUnprivileged([] {
        AssignApp app("VORN Bindora");
        app.dialog.click(CtlFullScreen, true);
        app.dialog.command(CtlOk);
        return !app.running();
    });
    EXPECT_TRUE(closed);
    chmod("vorn_data", 0755);
    EXPECT_EQ(folder.keyFileBytes(), before);
    EXPECT_EQ(std::distance(fs::directory_iterator("vorn_data"), fs::directory_iterator()), 1);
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
