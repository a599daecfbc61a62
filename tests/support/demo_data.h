#pragma once
// The demo data for tests that run the real game. Under ctest a setup test
// writes one copy for the whole run and a cleanup test removes it again, also
// when tests failed (VORN_DEMO_DATA names it, see tests/CMakeLists.txt); a
// test program started by hand writes a copy of its own in the system temp
// folder, removed when the program ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "support/scratch_folder.h"

inline const std::filesystem::path& demoDataFolder() {
    static std::optional<ScratchFolder> own;
    static const std::filesystem::path dir = [] {
        namespace fs = std::filesystem;
        if (const char* shared = std::getenv("VORN_DEMO_DATA"); shared && fs::is_directory(shared))
            return fs::path(shared);
        own.emplace("demo_data");
        const std::string command =
            std::string(VORN_BIN_DIR) + "/vorn_datagen '" + own->string() + "' > /dev/null";
        EXPECT_EQ(std::system(command.c_str()), 0);
        return own->path();
    }();
    return dir;
}
