// The key file: IntArrayFile, and what the game does with the file at start.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

#include "shell/control_settings.h"
#include "shell/game_app.h"
#include "shell/graphics_device.h"
#include "shell/int_array_file.h"
#include "sound/sound_system.h"
#include "support/held_pipe.h"
#include "support/unprivileged.h"
#include "work_folder.h"

// read() on a missing file creates it at zero length and leaves all three items as they were; when
// the folder does not exist, nothing is created and the items are again kept.
TEST(IntArrayFile, MissingFileIsCreatedEmptyAndTheArrayKept) {
    WorkFolder folder;
    int32_t items[3] = {7, 8, 9};
    IntArrayFile().read("values.bin", items, 3);
    EXPECT_EQ(items[0], 7);
    EXPECT_EQ(items[2], 9);
    ASSERT_TRUE(std::filesystem::exists("values.bin"));
    EXPECT_EQ(std::filesystem::file_size("values.bin"), 0u);
    // An unwritable place: nothing happens at all.
    IntArrayFile().read("no_such_folder/values.bin", items, 3);
    EXPECT_EQ(items[1], 8);
}

// Each item takes four bytes: two written items make an 8-byte file. Reading three items from it
// fills only the first two, so the third keeps 99.
TEST(IntArrayFile, WriteThenReadRoundTripsAndAShortFileFillsOnlyItsBytes) {
    WorkFolder folder;
    const int32_t out[2] = {0x11223344, -2};
    IntArrayFile().write("values.bin", out, 2);
    EXPECT_EQ(std::filesystem::file_size("values.bin"), 8u);
    int32_t in[3] = {0, 0, 99};
    IntArrayFile().read("values.bin", in, 3);
    EXPECT_EQ(in[0], 0x11223344);
    EXPECT_EQ(in[1], -2);
    EXPECT_EQ(in[2], 99);

    // Six bytes: the first item and the low half of the second (little-endian).
    const unsigned char bytes[6] = {1, 0, 0, 0, 0xAA, 0xBB};
    std::ofstream("short.bin", std::ios::binary).write(reinterpret_cast<const char*>(bytes), 6);
    // Only six bytes exist, so the second item gets just its two low bytes. 0xAA and 0xBB replace
    // the low half of 0x7F000000, which gives 0x7F00BBAA.
    int32_t part[2] = {-1, 0x7F000000};
    IntArrayFile().read("short.bin", part, 2);
    EXPECT_EQ(part[0], 1);
    EXPECT_EQ(part[1], 0x7F00BBAA);
}

// The file is write-only (0200), so the unprivileged read cannot open it. The items must stay -1
// and the file must keep its 8 bytes: a failed read does not fall back to creating the file over
// it.
TEST(IntArrayFile, AFileThatExistsButCannotBeReadIsNeverEmptied) {
    WorkFolder folder;
    const int32_t out[2] = {5, 6};
    IntArrayFile().write("values.bin", out, 2);
    // Write-only for its owner, who also owns the folder.
    ASSERT_EQ(chmod(".", 0777), 0);
    ASSERT_EQ(chmod("values.bin", 0200), 0);
    if (geteuid() == 0) {
        ASSERT_EQ(chown("values.bin", 65534, 65534), 0);
    }
    const bool kept = asUnprivileged([] {
        int32_t in[2] = {-1, -1};
        IntArrayFile().read("values.bin", in, 2);
        return in[0] == -1 && in[1] == -1;
    });
    EXPECT_TRUE(kept);
    EXPECT_EQ(std::filesystem::file_size("values.bin"), 8u);
}

// GameApp reads vorn_data/key.bin at start, so each test here first creates the vorn_data folder.
class KeyFileAtStart : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(folder.path() / "vorn_data"); }
    WorkFolder folder;
};

// With no key file, starting the game leaves an empty key.bin and the defaults: buttons 0 to 3 for
// both pads, a window rather than full screen, and both volumes at 100.
TEST_F(KeyFileAtStart, NoFileLeavesAnEmptyKeyFileAndUsesTheDefaults) {
    GameApp app;
    EXPECT_TRUE(std::filesystem::exists("vorn_data/key.bin"));
    EXPECT_EQ(std::filesystem::file_size("vorn_data/key.bin"), 0u);
    const int32_t expected[4] = {0, 1, 2, 3};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(app.controlSettings.pad1Buttons[i], expected[i]);
        EXPECT_EQ(app.controlSettings.pad2Buttons[i], expected[i]);
    }
    EXPECT_FALSE(app.device->isFullscreen());
    EXPECT_EQ(app.sound->effectVolume(), 100);
    EXPECT_EQ(app.sound->musicVolume(), 100);
}

TEST_F(KeyFileAtStart, APipeOrAFolderInItsPlaceGivesTheDefaultsAndStaysAsItIs) {
    const std::filesystem::path key = folder.path() / "vorn_data/key.bin";
    // Eleven items in file order: four for pad one, four for pad two, full screen, effect volume
    // and music volume. Non-default values show whether any of them were taken from the pipe.
    const int32_t settings[kControlSettingsCount] = {9, 9, 9, 9, 9, 9, 9, 9, 1, 7, 7};
    const auto* bytes = reinterpret_cast<const uint8_t*>(settings);
    for (const bool pipe : {true, false}) {
        std::filesystem::remove_all(key);
        std::optional<HeldPipe> held;
        if (pipe) {
            held.emplace(key, std::vector<uint8_t>(bytes, bytes + sizeof settings));
            ASSERT_TRUE(held->ok());
        } else {
            std::filesystem::create_directory(key);
        }
        {
            // The app lives in its own block so its destruction, and anything it does to the key
            // path at shutdown, happens before the checks on the file type below.
            GameApp app;
            for (int i = 0; i < 4; ++i) EXPECT_EQ(app.controlSettings.pad1Buttons[i], i) << pipe;
            EXPECT_FALSE(app.device->isFullscreen()) << pipe;
            EXPECT_EQ(app.sound->effectVolume(), 100) << pipe;
        }
        EXPECT_EQ(std::filesystem::status(key).type(),
                  pipe ? std::filesystem::file_type::fifo : std::filesystem::file_type::directory);
        if (pipe) {
            // The pipe still holds every byte it was given, so starting the game never read from
            // it.
            EXPECT_EQ(held->unread(), int(sizeof settings)) << "the pipe was read";
        }
    }
}

// All eleven items are applied: pads 0 to 3 and 4 to 7, full screen from the item 1, volumes 50
// and 80. After the app is destroyed the bytes and modification time are the same, so nothing was
// written back.
TEST_F(KeyFileAtStart, AFullFileSetsPadsScreenAndVolumesAndIsNeverModified) {
    folder.writeKeyFile({0, 1, 2, 3, 4, 5, 6, 7, 1, 50, 80});
    const std::string before = folder.keyFileBytes();
    const auto stamp = std::filesystem::last_write_time("vorn_data/key.bin");
    {
        GameApp app;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(app.controlSettings.pad1Buttons[i], i);
            EXPECT_EQ(app.controlSettings.pad2Buttons[i], 4 + i);
        }
        EXPECT_TRUE(app.device->isFullscreen());
        EXPECT_FALSE(app.device->presentParameters().windowed);
        EXPECT_EQ(app.sound->effectVolume(), 50);
        EXPECT_EQ(app.sound->musicVolume(), 80);
    }
    EXPECT_EQ(folder.keyFileBytes(), before);
    EXPECT_EQ(std::filesystem::last_write_time("vorn_data/key.bin"), stamp);
}

TEST_F(KeyFileAtStart, AnyNonZeroFullScreenEntryMeansFullScreen) {
    folder.writeKeyFile({0, 1, 2, 3, 0, 1, 2, 3, 2, 100, 100});
    GameApp app;
    // The full-screen item here is 2, and it still turns on full screen.
    EXPECT_TRUE(app.device->isFullscreen());
}

// Three items replace only pad1Buttons 0 to 2; pad1Buttons[3] keeps its default 3, and pad two,
// full screen and the volumes keep their defaults too.
TEST_F(KeyFileAtStart, AShortFileChangesOnlyWhatItHolds) {
    folder.writeKeyFile({9, 8, 7});
    GameApp app;
    EXPECT_EQ(app.controlSettings.pad1Buttons[0], 9);
    EXPECT_EQ(app.controlSettings.pad1Buttons[2], 7);
    EXPECT_EQ(app.controlSettings.pad1Buttons[3], 3);
    EXPECT_EQ(app.controlSettings.pad2Buttons[0], 0);
    EXPECT_EQ(app.controlSettings.fullScreen, 0);
    EXPECT_EQ(app.sound->effectVolume(), 100);
}

// An effect volume of 150 reaches the sound system as 100, and a music volume of -20 as 0.
TEST_F(KeyFileAtStart, VolumesOutsideTheRangeAreClampedForTheSoundSystem) {
    folder.writeKeyFile({0, 1, 2, 3, 0, 1, 2, 3, 0, 150, -20});
    GameApp app;
    EXPECT_EQ(app.sound->effectVolume(), 100);
    EXPECT_EQ(app.sound->musicVolume(), 0);
}

// The -f option asks for full screen, but the key file's 0 wins: the device is windowed, and so
// are its present parameters.
TEST_F(KeyFileAtStart, TheKeyFileOverridesTheFullScreenOption) {
    platform::setProcessArguments({"VORN_TRIAL", "-f"});
    folder.writeKeyFile({0, 1, 2, 3, 0, 1, 2, 3, 0, 100, 100});
    GameApp app;
    EXPECT_FALSE(app.device->isFullscreen());
    EXPECT_TRUE(app.device->presentParameters().windowed);
}

// -w 800 -h 600 sets the window's client size, the full-screen size, the back-buffer width and the
// viewport width.
TEST_F(KeyFileAtStart, SizeOptionsSizeTheWindowAndTheFullScreenRecords) {
    platform::setProcessArguments({"VORN_TRIAL", "-w", "800", "-h", "600"});
    GameApp app;
    ASSERT_TRUE(app.window);
    int w = 0, h = 0;
    app.window->clientSize(w, h);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
    EXPECT_EQ(app.device->fullscreenWidth(), 800);
    EXPECT_EQ(app.device->fullscreenHeight(), 600);
    EXPECT_EQ(app.device->presentParameters().backBufferWidth, 800);
    EXPECT_EQ(app.device->device()->viewport().width, 800);
}

// The settings are read field by field in file order; a short file leaves the
// fields it does not hold as they were.
TEST(ControlSettingsFile, EachItemLandsInItsFieldAndMissingItemsKeepTheirValues) {
    WorkFolder folder;
    const int32_t all[kControlSettingsCount] = {10, 11, 12, 13, 20, 21, 22, 23, 1, 40, 50};
    struct Case {
        int items;
        ControlSettings expected;
    };
    // The file holds 4 bytes per item. With 11 items every field is read; with 9 the two volumes
    // keep their default 100; with 0 everything stays at kDefaultControlSettings.
    const Case cases[] = {
        {11, {{10, 11, 12, 13}, {20, 21, 22, 23}, 1, 40, 50}},
        {9, {{10, 11, 12, 13}, {20, 21, 22, 23}, 1, 100, 100}},
        {0, kDefaultControlSettings},
    };
    for (const Case& c : cases) {
        std::ofstream("key.bin", std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(all), 4 * c.items);
        // Starting from the defaults each pass means a field the file does not hold shows its
        // default, not a value left from an earlier case.
        ControlSettings read = kDefaultControlSettings;
        IntArrayFile file;
        readControlSettings(file, "key.bin", read);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(read.pad1Buttons[i], c.expected.pad1Buttons[i]) << c.items << " items";
            EXPECT_EQ(read.pad2Buttons[i], c.expected.pad2Buttons[i]) << c.items << " items";
        }
        EXPECT_EQ(read.fullScreen, c.expected.fullScreen) << c.items << " items";
        EXPECT_EQ(read.effectVolume, c.expected.effectVolume) << c.items << " items";
        EXPECT_EQ(read.musicVolume, c.expected.musicVolume) << c.items << " items";
    }
}
