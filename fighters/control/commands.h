#pragma once
#include <cstdint>

// Bits of an input-history entry and of a special command's key list.
// Directions are bits and a held combination is their sum (up-left is 10);
// buttons are ORed the same way, so C (96) is also A and B pressed together.
using KeyCode = int32_t;
struct Key {
    enum : KeyCode {
        Neutral = 1,
        Up = 2,
        Down = 4,
        Left = 8,
        Right = 16,
        UpLeft = Up + Left,
        DownLeft = Down + Left,
        UpRight = Up + Right,
        DownRight = Down + Right,
        A = 32,
        B = 64,
        C = 96,
    };
};

constexpr int kSpecialCommandKeys = 60;
constexpr int kSpecialCommandSlots = 20;
constexpr int kInputHistoryLength = 60;

// One input pattern: `length` keys, entered in order, all inside the last
// `window` history entries.
struct SpecialCommand {
    int32_t length = 0;
    int32_t window = 0;
    KeyCode keys[kSpecialCommandKeys] = {};
};

// One frame of a side's input: the directions held (1 when none) and the
// buttons newly pressed (0 when none).
struct InputHistoryEntry {
    int32_t directionBits = 0;
    int32_t buttonBits = 0;
};

// The last 60 frames of a side's input. The ring keeps no write position of
// its own: every command reader advances its own.
struct InputHistory {
    InputHistoryEntry entries[kInputHistoryLength] = {};

    InputHistoryEntry& operator[](int i) { return entries[i]; }
    const InputHistoryEntry& operator[](int i) const { return entries[i]; }
};
