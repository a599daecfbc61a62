/*
 * Reads an int32 from the start of the text in the manner of atoi, but saturates on overflow
 * instead of wrapping.
 */
#include "tools/keyassign/volume_text.h"

#include <cstdint>
#include <limits>

int32_t parseVolumeText(const std::string& full) {
    const std::string text = full.substr(0, kVolumeTextLimit);
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    constexpr int64_t kLimit = std::numeric_limits<int32_t>::max();
    int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > kLimit) value = kLimit + 1;  // saturated; further digits change nothing
    }
    if (negative) value = -value;
    if (value > kLimit) return std::numeric_limits<int32_t>::max();
    // For example, "-2147483648" gives 2147483648, which is then negated to the int32 minimum. A
    // longer negative number saturates to kLimit + 1 and lands on the same minimum.
    if (value < -kLimit - 1) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}
