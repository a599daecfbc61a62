#pragma once
// A folder of a test's own below the system temp folder, removed with all it
// holds when the object goes: at the end of its scope, also when an assertion
// failed on the way. A death test's child (gtest runs the test again in a
// fresh process, up to the statement that must end it) works in its parent's
// folder and leaves the removal to the parent: the child never comes back
// from that statement to remove anything.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

class ScratchFolder {
public:
    // Named by `name` and the owning process, so that other checkouts may run
    // the same test at the same time.
    explicit ScratchFolder(const std::string& name) {
        owner_ = GTEST_FLAG_GET(internal_run_death_test).empty();
        const pid_t ownerPid = owner_ ? ::getpid() : ::getppid();
        path_ = std::filesystem::temp_directory_path() / ("vorn_" + name + "_" + std::to_string(ownerPid));
        std::error_code ec;
        if (owner_) std::filesystem::remove_all(path_, ec);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        if (!owner_) return;
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(ScratchFolder&& other) noexcept
        : path_(std::move(other.path_)), owner_(std::exchange(other.owner_, false)) {}
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ScratchFolder& operator=(ScratchFolder&&) = delete;

    const std::filesystem::path& path() const { return path_; }
    operator const std::filesystem::path&() const { return path_; }
    std::string string() const { return path_.string(); }

private:
    std::filesystem::path path_;
    bool owner_ = true;
};

inline std::filesystem::path operator/(const ScratchFolder& folder, const std::filesystem::path& name) {
    return folder.path() / name;
}
