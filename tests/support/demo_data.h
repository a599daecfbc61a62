#pragma once
// The demo data for tests that run the real game: written next to the
// binaries once per build of the generator (the folder's name carries the
// generator's time), so every test program of one build shares one copy.
// Each writer works in a folder of its own and moves it into place; one that
// finds the place already taken uses that.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

inline const std::filesystem::path& demoDataFolder() {
    static const std::filesystem::path dir = [] {
        namespace fs = std::filesystem;
        const fs::path generator = fs::path(VORN_BIN_DIR) / "vorn_datagen";
        const auto built = fs::last_write_time(generator).time_since_epoch().count();
        const fs::path shared = fs::path(VORN_BIN_DIR) / ("app_test_data_" + std::to_string(built));
        if (fs::exists(shared)) return shared;
        const fs::path own = fs::path(VORN_BIN_DIR) / ("app_test_data_writing_" + std::to_string(::getpid()));
        fs::create_directories(own);
        const std::string command = generator.string() + " '" + own.string() + "' > /dev/null";
        EXPECT_EQ(std::system(command.c_str()), 0);
        std::error_code ec;
        fs::rename(own, shared, ec);
        if (ec) fs::remove_all(own, ec);
        return shared;
    }();
    return dir;
}
