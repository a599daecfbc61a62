#pragma once
// Reads and writes an array of 32-bit integers as raw 4-byte items (the key
// file). The game and the key tool both use it.
#include <cstdint>

class IntArrayFile {
public:
    IntArrayFile() {}
    ~IntArrayFile() {}

    // Fills up to n items from the file in file order; items beyond a short
    // file keep their values. A file that does not exist is created empty
    // and the array stays as it was.
    void read(const char* name, int32_t* array, int n);
    // Writes the n items, replacing the file's contents.
    void write(const char* name, const int32_t* array, int n);
};
