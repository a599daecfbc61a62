#pragma once
#include <string>

// Each writer fills the data folder `dir` (it exists) and returns false on an
// I/O failure. They never touch "key.bin".
bool writeGraphicsPacks(const std::string& dir);
bool writeSoundFiles(const std::string& dir);
