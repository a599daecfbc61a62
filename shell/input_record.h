#pragma once
#include <cstdint>
#include <cstring>

// One player's input for the current frame. Direction bytes, then 128 button
// bytes: [0] A (shoot, confirm), [1] B (jump, cancel), [2] C (special),
// [3] D (pose, start) and player 1's [8] (debug overlay key).
struct InputRecord {
    uint8_t up = 0;
    uint8_t down = 0;
    uint8_t left = 0;
    uint8_t right = 0;
    uint8_t buttons[128] = {};

    void clear() { std::memset(this, 0, sizeof(*this)); }
};

enum PadAction : int { PadA = 0, PadB = 1, PadC = 2, PadD = 3 };
constexpr int kInputRecordCount = 16;
