#pragma once
// Reads and writes an array of 32-bit integers as raw 4-byte items (the key
// file). The game and the key tool both use it.
#include <cstdint>
#include <string>

// What a write came to. A write that fails says why, in words a user can
// act on: the system's own error text, or what stands in the file's place.
struct WriteOutcome {
    bool written = false;
    std::string whyNot;  // empty when written
    explicit operator bool() const { return written; }
};

class IntArrayFile {
public:
    IntArrayFile() {}
    ~IntArrayFile() {}

    // Fills up to n items from the file in file order; items beyond a short
    // file keep their values. A file that does not exist is created empty
    // and the array stays as it was.
    void read(const char* name, int32_t* array, int n);
    // Replaces the file with the n items, whole or not at all: on failure
    // the old file is left exactly as it was. Only where the folder
    // takes no new file, or the disk has no room for a second copy, is a
    // file we may write overwritten in place. A name that is a symbolic link
    // writes the file the link points to, and the link stays; a broken link
    // is not written.
    WriteOutcome write(const char* name, const int32_t* array, int n);
};
