#pragma once
// Opening the game's data files for reading. Only a regular file is ever
// read: a named pipe would block the open (and then the read) until some
// other program wrote to it, and a folder or a device holds no data of ours.
#include <cstdio>

namespace platform {

// The file opened for reading as bytes, or null when it is missing, cannot
// be opened, or is anything but a regular file (a symbolic link counts as
// what it points to). The open itself never waits.
std::FILE* openRegularFile(const char* path);

}  // namespace platform
