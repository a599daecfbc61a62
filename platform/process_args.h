#pragma once
// The process arguments, kept from main() so that code far from the entry
// point (the graphics device reads its size options) can see them.
#include <string>
#include <vector>

namespace platform {

void setProcessArguments(int argc, char** argv);
void setProcessArguments(std::vector<std::string> args);
// argv[0] first, as the program received them.
const std::vector<std::string>& processArguments();

}  // namespace platform
