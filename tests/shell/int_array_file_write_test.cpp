// IntArrayFile::write replaces a file whole or leaves it as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "shell/int_array_file.h"
#include "support/held_pipe.h"
#include "support/small_file_system.h"
#include "support/unprivileged.h"
#include "work_folder.h"

namespace {

namespace fs = std::filesystem;

std::string bytesOf(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

size_t entriesIn(const fs::path& dir) {
    return static_cast<size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

const int32_t kOld[3] = {1, 2, 3};
const int32_t kNew[2] = {0x11223344, -2};
const std::string kNewBytes("\x44\x33\x22\x11\xFE\xFF\xFF\xFF", 8);  // kNew as the file holds it

// A folder "keys" holding values.bin with the three old items.
std::string makeOldFile(const WorkFolder& folder) {
    fs::create_directories(folder.path() / "keys");
    EXPECT_TRUE(IntArrayFile().write("keys/values.bin", kOld, 3));
    return bytesOf("keys/values.bin");
}

}  // namespace

TEST(IntArrayFileWrite, ReplacesTheFileWholeKeepingItsPermissionsAndLeavingNoTemporaryFile) {
    WorkFolder folder;
    makeOldFile(folder);
    ASSERT_EQ(chmod("keys/values.bin", 0640), 0);
    EXPECT_TRUE(IntArrayFile().write("keys/values.bin", kNew, 2));
    EXPECT_EQ(bytesOf("keys/values.bin"), kNewBytes);
    EXPECT_EQ(fs::status("keys/values.bin").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(entriesIn("keys"), 1u);
}

TEST(IntArrayFileWrite, AMissingFolderIsNotCreatedAndNothingIsWritten) {
    WorkFolder folder;
    EXPECT_FALSE(IntArrayFile().write("no_such_folder/values.bin", kNew, 2));
    EXPECT_FALSE(fs::exists("no_such_folder"));
    EXPECT_EQ(entriesIn("."), 0u);
}

TEST(IntArrayFileWrite, APipeOrAFolderInItsPlaceIsNeverReplaced) {
    for (const fs::file_type type : {fs::file_type::fifo, fs::file_type::directory}) {
        WorkFolder folder;
        std::optional<HeldPipe> held;
        if (type == fs::file_type::fifo) {
            held.emplace("values.bin", std::vector<uint8_t>{});
            ASSERT_TRUE(held->ok());
        } else {
            fs::create_directory("values.bin");
        }
        EXPECT_FALSE(IntArrayFile().write("values.bin", kNew, 2)) << int(type);
        EXPECT_EQ(fs::status("values.bin").type(), type);
        if (held) {
            EXPECT_EQ(held->unread(), 0) << "written into the pipe";
        }
        EXPECT_EQ(entriesIn("."), 1u) << int(type);
    }
}

// Each case: what to deny the unprivileged writer. A file it may not write
// must stay byte for byte; one it may write in a folder that takes no new
// file is overwritten in place (the settings are not dropped). No temporary
// file may be left behind either way.
TEST(IntArrayFileWrite, ADeniedFileStaysAsItWasAndAWritableOneInAClosedFolderIsOverwritten) {
    struct Case {
        const char* what;
        fs::perms folder;
        fs::perms file;
        bool written;
    };
    const fs::perms rx = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                         fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    const fs::perms r = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const Case cases[] = {
        {"folder not writable, file writable", rx, fs::perms::all, true},
        {"folder and file not writable", rx, r, false},
        {"file read-only in a writable folder", fs::perms::all, r, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorkFolder folder;
        const std::string before = makeOldFile(folder);
        ASSERT_EQ(chmod(".", 0777), 0);
        if (geteuid() == 0) {
            // Someone else's file; a folder owned by root unless it is open to all.
            ASSERT_EQ(chown("keys/values.bin", kUnprivilegedId, kUnprivilegedId), 0);
        }
        fs::permissions("keys", c.folder);
        fs::permissions("keys/values.bin", c.file);
        const bool written = asUnprivileged([] { return IntArrayFile().write("keys/values.bin", kNew, 2); });
        EXPECT_EQ(written, c.written);
        fs::permissions("keys", fs::perms::all);
        // The new items are shorter than the old: nothing of the old may trail them.
        EXPECT_EQ(bytesOf("keys/values.bin"), c.written ? kNewBytes : before);
        EXPECT_EQ(entriesIn("keys"), 1u);
    }
}

// A full disk has no room for the temporary copy: a file that is there is
// overwritten in place, where its old items had room; none is started anew.
TEST(IntArrayFileWrite, OnAFullDiskAnOldFileIsOverwrittenInPlaceAndNoNewOneIsLeft) {
    for (const bool oldFile : {true, false}) {
        const int result = runOnASmallFileSystem([oldFile] {
            if (oldFile && !IntArrayFile().write("values.bin", kOld, 3)) return false;
            fillTheDisk();
            const bool written = IntArrayFile().write("values.bin", kNew, 2);
            const bool bytesRight = oldFile ? bytesOf("values.bin") == kNewBytes : !fs::exists("values.bin");
            // Beside it only the file that fills the disk.
            return written == oldFile && bytesRight && entriesIn(".") == (oldFile ? 2u : 1u);
        });
        if (result == kNoSmallFileSystem) GTEST_SKIP() << "no file system can be mounted here";
        EXPECT_EQ(result, 0) << (oldFile ? "an old file" : "no file");
    }
}
