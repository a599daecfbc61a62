#pragma once
// Runs a check as a user without special rights: root may read and write
// every file, so permission failures can only be seen as someone else.
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

// The uid and gid of "nobody".
constexpr int kUnprivilegedId = 65534;

// Runs `check` (in a child process when we are root) and returns its result.
inline bool asUnprivileged(const std::function<bool()>& check) {
    if (geteuid() != 0) return check();
    const pid_t pid = fork();
    if (pid == 0) {
        if (setgid(kUnprivilegedId) != 0 || setuid(kUnprivilegedId) != 0) _exit(2);
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
