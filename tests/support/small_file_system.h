#pragma once
// Runs a check inside a file system of its own that holds 64 KiB, for the
// cases a full disk makes: the child process that runs it mounts a fresh
// tmpfs, seen by nobody else, and works in it.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

// What runOnASmallFileSystem gives when this machine lets no process mount
// a file system (no root, and no user namespaces either).
constexpr int kNoSmallFileSystem = 77;

namespace small_fs_detail {

inline bool writeText(const char* path, const std::string& text) {
    std::ofstream f(path);
    return bool(f << text << std::flush);
}

// A mount namespace of our own: root has the right to one; anyone else gets
// it in a user namespace in which they are root and keep their own ids.
inline bool ownMountNamespace() {
    const uid_t uid = geteuid();
    const gid_t gid = getegid();
    if (uid == 0) return unshare(CLONE_NEWNS) == 0;
    return unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && writeText("/proc/self/setgroups", "deny") &&
           writeText("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1") &&
           writeText("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1");
}

}  // namespace small_fs_detail

// Fills the file system of the working folder: a file "filler" takes every
// byte left.
inline void fillTheDisk() {
    const int fd = open("filler", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    const char block[4096] = {};
    while (write(fd, block, sizeof block) > 0) {
    }
    close(fd);
}

// Runs `check` in a child process whose working folder is a new, empty
// 64 KiB file system; 0 when it held, 1 when not, kNoSmallFileSystem when
// no file system could be made.
inline int runOnASmallFileSystem(const std::function<bool()>& check) {
    std::string mountPoint = (std::filesystem::temp_directory_path() / "vorn_small_fs_XXXXXX").string();
    if (!mkdtemp(mountPoint.data())) return kNoSmallFileSystem;
    const pid_t pid = fork();
    if (pid == 0) {
        if (!small_fs_detail::ownMountNamespace() || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0 || chdir(mountPoint.c_str()) != 0)
            _exit(kNoSmallFileSystem);
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // The mount went with the child's namespace: the folder is empty again.
    rmdir(mountPoint.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
