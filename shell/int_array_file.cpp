#include "shell/int_array_file.h"

#include <bit>
#include <cstdio>

static_assert(std::endian::native == std::endian::little,
              "the key file's items are copied raw and are little-endian");

void IntArrayFile::read(const char* name, int32_t* array, int n) {
    std::FILE* f = std::fopen(name, "rb");
    if (!f) {
        // Create the file only when it does not exist: "x" never truncates a
        // file that exists but cannot be read (its settings are kept).
        if (std::FILE* created = std::fopen(name, "wx")) std::fclose(created);
        return;
    }
    // Byte-wise, so a short file fills exactly the leading bytes it holds.
    if (n > 0) std::fread(array, 1, 4 * static_cast<size_t>(n), f);
    std::fclose(f);
}

void IntArrayFile::write(const char* name, const int32_t* array, int n) {
    std::FILE* f = std::fopen(name, "wb");
    if (!f) {
        if (std::FILE* empty = std::fopen(name, "w")) std::fclose(empty);
        return;
    }
    if (n > 0) std::fwrite(array, 4, static_cast<size_t>(n), f);
    std::fclose(f);
}
