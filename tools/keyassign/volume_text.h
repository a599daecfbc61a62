#pragma once
// The number typed into a volume box: leading white space, an optional sign
// and the digits that follow; anything else gives 0. A number too long for
// 32 bits saturates, so it still counts as above (or below) the range.
#include <cstdint>
#include <string>

// Only the first 62 characters of a box are read.
constexpr size_t kVolumeTextLimit = 62;

int32_t parseVolumeText(const std::string& text);
