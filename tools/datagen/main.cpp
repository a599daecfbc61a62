// vorn_datagen [folder]: writes the complete demo data folder (default
// "vorn_data"). Deterministic: the same bytes on every run.
#include <cstdio>
#include <filesystem>

#include "tools/datagen/datagen.h"

int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? argv[1] : "vorn_data";
    // Names too long for the system are errors, not exceptions.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (!std::filesystem::is_directory(dir, ec)) {
        std::fprintf(stderr, "vorn_datagen: cannot create %s\n", dir.c_str());
        return 1;
    }
    if (!writeDataFolder(dir)) {
        std::fprintf(stderr, "vorn_datagen: writing %s failed\n", dir.c_str());
        return 1;
    }
    return 0;
}
