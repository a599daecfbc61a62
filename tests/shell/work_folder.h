#pragma once
// Runs a test in a fresh empty working folder (the game reads its key file
// relative to it) and goes back afterwards.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/process_args.h"

class WorkFolder {
public:
    WorkFolder() {
        old_ = std::filesystem::current_path();
        std::string tmpl = (std::filesystem::temp_directory_path() / "vorn_shell_XXXXXX").string();
        dir_ = mkdtemp(tmpl.data());
        std::filesystem::current_path(dir_);
        platform::setProcessArguments({"VORN_TRIAL"});
    }
    ~WorkFolder() {
        std::filesystem::current_path(old_);
        std::error_code ec;
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(dir_, ec);
        platform::setProcessArguments({"VORN_TRIAL"});
    }
    const std::filesystem::path& path() const { return dir_; }

    // Writes vorn_data/key.bin with these int32 items.
    void writeKeyFile(const std::vector<int32_t>& items) const {
        std::filesystem::create_directories(dir_ / "vorn_data");
        std::ofstream f(dir_ / "vorn_data/key.bin", std::ios::binary);
        f.write(reinterpret_cast<const char*>(items.data()), std::streamsize(items.size() * 4));
    }
    std::string keyFileBytes() const {
        std::ifstream f(dir_ / "vorn_data/key.bin", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }

private:
    std::filesystem::path old_, dir_;
};
