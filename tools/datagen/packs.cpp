#include "tools/datagen/datagen.h"
bool writeGraphicsPacks(const std::string&) { return true; }
