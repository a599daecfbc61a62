#pragma once
#include <string>

// Each writer fills the data folder `dir` (it exists) and returns false on an
// I/O failure. They never touch "key.bin".
bool writeGraphicsPacks(const std::string& dir);
bool writeSoundFiles(const std::string& dir);
// Both, side by side: the packs and the sounds share nothing (the pictures'
// font map and the speech engine each stay on one thread).
bool writeDataFolder(const std::string& dir);
