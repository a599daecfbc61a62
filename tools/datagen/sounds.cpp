#include "tools/datagen/datagen.h"
bool writeSoundFiles(const std::string&) { return true; }
