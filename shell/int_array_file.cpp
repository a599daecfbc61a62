#include "shell/int_array_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "platform/regular_file.h"

static_assert(std::endian::native == std::endian::little,
              "the key file's items are copied raw and are little-endian");

void IntArrayFile::read(const char* name, int32_t* array, int n) {
    // Anything but a regular file (a named pipe, a folder) reads as a file
    // that cannot be opened.
    std::FILE* f = platform::openRegularFile(name);
    if (!f) {
        // Create the file only when it does not exist: "x" never truncates
        // nor replaces what is there (a file that cannot be read keeps its
        // settings; a pipe or a folder stays as it is).
        if (std::FILE* created = std::fopen(name, "wx")) std::fclose(created);
        return;
    }
    // Byte-wise, so a short file fills exactly the leading bytes it holds.
    if (n > 0) std::fread(array, 1, 4 * static_cast<size_t>(n), f);
    std::fclose(f);
}

namespace {

// Writes all of `size` bytes, retrying short writes and interruptions. On
// failure errno says why (a write that takes nothing counts as a full disk).
bool writeAll(int fd, const unsigned char* bytes, size_t size) {
    while (size > 0) {
        const ssize_t done = ::write(fd, bytes, size);
        if (done < 0 && errno == EINTR) continue;
        if (done == 0) errno = ENOSPC;
        if (done <= 0) return false;
        bytes += done;
        size -= static_cast<size_t>(done);
    }
    return true;
}

// The permissions a newly created file would get (the process's umask).
mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

WriteOutcome written() { return {true, {}}; }
WriteOutcome notWritten(std::string why) { return {false, std::move(why)}; }
WriteOutcome failedWith(int error) { return notWritten(std::strerror(error)); }

// The file that a name stands for: a symbolic link (or a chain of them) is
// followed to the file at its end, so that the write replaces that file and
// the link stays a link, as the read went through it.
struct FileBehind {
    std::string path;   // empty for a broken link
    std::string shown;  // what a link points to, as the user should see it
    bool viaLink = false;
    int brokenBy = 0;   // why a broken link cannot be followed
};

FileBehind fileBehind(const char* name) {
    struct stat entry{};
    if (::lstat(name, &entry) != 0 || !S_ISLNK(entry.st_mode)) return {name, name, false, 0};
    char* resolved = ::realpath(name, nullptr);
    if (!resolved) {
        const int error = errno;
        // A broken link shows where it points, as written in it.
        std::string target(static_cast<size_t>(entry.st_size) + 1, '\0');
        const ssize_t length = ::readlink(name, target.data(), target.size());
        target.resize(length > 0 ? static_cast<size_t>(length) : 0);
        return {{}, target, true, error};
    }
    std::string target(resolved);
    std::free(resolved);
    return {target, target, true, 0};
}

// What anything but a regular file is called, by its file type.
struct KindName {
    mode_t type;
    const char* name;
};
constexpr KindName kNotPlainFiles[] = {
    {S_IFDIR, "a folder"}, {S_IFIFO, "a named pipe"}, {S_IFCHR, "a device"},
    {S_IFBLK, "a device"}, {S_IFSOCK, "a socket"},
};

const char* kindOf(mode_t mode) {
    for (const KindName& k : kNotPlainFiles)
        if ((mode & S_IFMT) == k.type) return k.name;
    return "something else";
}

// Why a file of this mode is not written, seen through a link or not.
std::string notAPlainFile(const FileBehind& file, mode_t mode) {
    const std::string kind = std::string(kindOf(mode)) + ", not a plain file";
    return file.viaLink ? "it is a link to " + file.shown + ", " + kind : "it is " + kind;
}

// Whether an error says that the disk, or the user's share of it, is full.
bool outOfRoom(int error) { return error == ENOSPC || error == EDQUOT; }

// Overwrites the file itself: the items go over the old ones, then the file
// is cut to their length. An existing file needs no new room for that.
WriteOutcome writeInPlace(const char* name, const unsigned char* bytes, size_t size) {
    const int fd = ::open(name, O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return failedWith(errno);
    int error = 0;
    if (!writeAll(fd, bytes, size) || ::ftruncate(fd, static_cast<off_t>(size)) != 0 || ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    return error == 0 ? written() : failedWith(error);
}

}  // namespace

WriteOutcome IntArrayFile::write(const char* linkOrFile, const int32_t* array, int n) {
    const FileBehind target = fileBehind(linkOrFile);
    // A broken link has no file to write; it is left as it is.
    if (target.path.empty()) {
        const std::string link = "it is a link to " + target.shown;
        return notWritten(target.brokenBy == ENOENT ? link + ", which does not exist"
                                                    : link + ", which cannot be followed: " +
                                                          std::strerror(target.brokenBy));
    }
    const char* name = target.path.c_str();
    struct stat old{};
    const bool exists = ::stat(name, &old) == 0;
    // Anything but a regular file (a named pipe, a folder) is never replaced,
    // and a file that we may not write stays as it is, as a plain overwrite
    // would have left it.
    if (exists && !S_ISREG(old.st_mode)) return notWritten(notAPlainFile(target, old.st_mode));
    if (exists && ::access(name, W_OK) != 0) return failedWith(errno);
    const auto* bytes = reinterpret_cast<const unsigned char*>(array);
    const size_t size = n > 0 ? 4 * static_cast<size_t>(n) : 0;

    // Write a temporary file beside the target and rename it over the target
    // only once it is complete: a failure at any point leaves the old file
    // whole instead of empty or half written.
    std::string temp = target.path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    // A folder that takes no new file may still let the file itself be
    // overwritten, as a plain overwrite would: the settings are not dropped
    // for want of the copy.
    if (fd < 0) return exists ? writeInPlace(name, bytes, size) : failedWith(errno);
    const mode_t mode = exists ? (old.st_mode & 07777) : newFileMode();
    int error = 0;
    if (::fchmod(fd, mode) != 0 || !writeAll(fd, bytes, size) || ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temp.c_str(), name) == 0) return written();
    if (error == 0) error = errno;
    ::unlink(temp.c_str());
    // Nor for want of room for a second copy on a full disk.
    if (exists && outOfRoom(error)) return writeInPlace(name, bytes, size);
    return failedWith(error);
}
