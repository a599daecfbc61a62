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
        const bool written = asUnprivileged([] { return IntArrayFile().write("keys/values.bin", kNew, 2).written; });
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
            const bool written = IntArrayFile().write("values.bin", kNew, 2).written;
            const bool bytesRight = oldFile ? bytesOf("values.bin") == kNewBytes : !fs::exists("values.bin");
            // Beside it only the file that fills the disk.
            return written == oldFile && bytesRight && entriesIn(".") == (oldFile ? 2u : 1u);
        });
        if (result == kNoSmallFileSystem) GTEST_SKIP() << "no file system can be mounted here";
        EXPECT_EQ(result, 0) << (oldFile ? "an old file" : "no file");
    }
}

// A name that is a symbolic link: the file it points to, in another folder,
// is replaced whole (its temporary copy made beside it) and the link stays.
// A broken link, or one to anything but a regular file, is refused and left
// as it is; a target whose folder takes no new file is overwritten in place.
TEST(IntArrayFileWrite, ALinkIsWrittenThroughAndStaysALink) {
    enum class Target { File, LinkToFile, Missing, Folder, Pipe, FileInClosedFolder };
    struct Case {
        const char* what;
        Target target;
        bool written;
    };
    const Case cases[] = {
        {"a file in another folder", Target::File, true},
        {"a link to a file there", Target::LinkToFile, true},
        {"nothing (a broken link)", Target::Missing, false},
        {"a folder", Target::Folder, false},
        {"a named pipe", Target::Pipe, false},
        {"a file in a folder that takes no new file", Target::FileInClosedFolder, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorkFolder folder;
        fs::create_directories("keys");
        fs::create_directories("elsewhere");
        const fs::path real = "elsewhere/real.bin";
        std::optional<HeldPipe> held;
        std::string before;
        switch (c.target) {
            case Target::File:
            case Target::LinkToFile:
            case Target::FileInClosedFolder:
                ASSERT_TRUE(IntArrayFile().write(real.c_str(), kOld, 3));
                before = bytesOf(real);
                break;
            case Target::Missing: break;
            case Target::Folder: fs::create_directory(real); break;
            case Target::Pipe:
                held.emplace(real, std::vector<uint8_t>{});
                ASSERT_TRUE(held->ok());
                break;
        }
        // keys/values.bin -> ../elsewhere/real.bin, or through a second link
        // beside the file.
        const fs::path linkTarget = c.target == Target::LinkToFile ? "../elsewhere/link.bin" : "../elsewhere/real.bin";
        if (c.target == Target::LinkToFile) fs::create_symlink("real.bin", "elsewhere/link.bin");
        fs::create_symlink(linkTarget, "keys/values.bin");
        const size_t entriesElsewhere = entriesIn("elsewhere");

        bool written;
        if (c.target == Target::FileInClosedFolder) {
            ASSERT_EQ(chmod(".", 0777), 0);
            ASSERT_EQ(chmod("keys", 0777), 0);
            if (geteuid() == 0) {
                ASSERT_EQ(chown(real.c_str(), kUnprivilegedId, kUnprivilegedId), 0);
            }
            fs::permissions("elsewhere", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                             fs::perms::others_read | fs::perms::others_exec);
            written = asUnprivileged([] { return IntArrayFile().write("keys/values.bin", kNew, 2).written; });
            fs::permissions("elsewhere", fs::perms::all);
        } else {
            written = IntArrayFile().write("keys/values.bin", kNew, 2).written;
        }
        EXPECT_EQ(written, c.written);
        std::error_code notALink;
        EXPECT_EQ(fs::read_symlink("keys/values.bin", notALink), linkTarget) << "the link was replaced";
        EXPECT_EQ(entriesIn("keys"), 1u);
        EXPECT_EQ(entriesIn("elsewhere"), entriesElsewhere) << "a temporary file was left, or a file made";
        if (c.target == Target::LinkToFile) {
            EXPECT_TRUE(fs::is_symlink("elsewhere/link.bin"));
        }
        if (c.written) {
            EXPECT_EQ(bytesOf(real), kNewBytes);
        }
        if (!before.empty() && !c.written) {
            EXPECT_EQ(bytesOf(real), before);
        }
        if (c.target == Target::Missing) {
            EXPECT_FALSE(fs::exists(real));
        }
        if (held) {
            EXPECT_EQ(held->unread(), 0) << "written into the pipe";
        }
    }
}
