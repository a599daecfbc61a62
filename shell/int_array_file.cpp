#include "shell/int_array_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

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

// Writes all of `size` bytes, retrying short writes and interruptions.
bool writeAll(int fd, const unsigned char* bytes, size_t size) {
    while (size > 0) {
        const ssize_t done = ::write(fd, bytes, size);
        if (done < 0 && errno == EINTR) continue;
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

// The file that a name stands for: a symbolic link (or a chain of them) is
// followed to the file at its end, so that the write replaces that file and
// the link stays a link, as the read went through it. None for a broken link.
std::optional<std::string> fileBehind(const char* name) {
    struct stat entry{};
    if (::lstat(name, &entry) != 0 || !S_ISLNK(entry.st_mode)) return std::string(name);
    char* resolved = ::realpath(name, nullptr);
    if (!resolved) return std::nullopt;
    std::string target(resolved);
    std::free(resolved);
    return target;
}

// Whether an error says that the disk, or the user's share of it, is full.
bool outOfRoom(int error) { return error == ENOSPC || error == EDQUOT; }

// Overwrites the file itself: the items go over the old ones, then the file
// is cut to their length. An existing file needs no new room for that.
bool writeInPlace(const char* name, const unsigned char* bytes, size_t size) {
    const int fd = ::open(name, O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = writeAll(fd, bytes, size) && ::ftruncate(fd, static_cast<off_t>(size)) == 0 && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    return ok;
}

}  // namespace

bool IntArrayFile::write(const char* linkOrFile, const int32_t* array, int n) {
    // A broken link has no file to write; it is left as it is.
    const std::optional<std::string> target = fileBehind(linkOrFile);
    if (!target) return false;
    const char* name = target->c_str();
    // A file that exists but that we may not write stays as it is, as a plain
    // overwrite would have left it.
    struct stat old{};
    const bool exists = ::stat(name, &old) == 0;
    if (exists && ::access(name, W_OK) != 0) return false;
    // Nor is anything but a regular file (a named pipe, a folder) replaced.
    if (exists && !S_ISREG(old.st_mode)) return false;
    const auto* bytes = reinterpret_cast<const unsigned char*>(array);
    const size_t size = n > 0 ? 4 * static_cast<size_t>(n) : 0;

    // Write a temporary file beside the target and rename it over the target
    // only once it is complete: a failure at any point leaves the old file
    // whole instead of empty or half written.
    std::string temp = *target + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd >= 0) {
        const mode_t mode = exists ? (old.st_mode & 07777) : newFileMode();
        bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, bytes, size) && ::fsync(fd) == 0;
        int error = ok ? 0 : errno;
        if (::close(fd) != 0 && ok) {
            ok = false;
            error = errno;
        }
        if (ok && ::rename(temp.c_str(), name) == 0) return true;
        ::unlink(temp.c_str());
        if (!outOfRoom(error)) return false;
    }
    // A folder that takes no new file, or a disk too full for a second copy,
    // may still let the file itself be overwritten, as a plain overwrite
    // would: the settings are not dropped for want of the copy.
    return exists && writeInPlace(name, bytes, size);
}
