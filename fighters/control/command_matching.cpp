/*
 * Turns each frame's input into one history entry and searches that ring backward for a command's
 * keys. The button latch carried between calls makes a held button count as pressed only in its
 * first frame.
 */
#include "fighters/control/command_matching.h"

#include "shell/input_record.h"

KeyCode heldDirectionBits(const InputRecord& input) {
    KeyCode bits = 0;
    if (input.up) bits += Key::Up;
    if (input.down) bits += Key::Down;
    if (input.left) bits += Key::Left;
    if (input.right) bits += Key::Right;
    return bits ? bits : Key::Neutral;
}

void recordInputFrame(InputHistory& history, uint8_t buttonLatch[3], const InputRecord& input,
                      int index) {
    static constexpr KeyCode kButtonCodes[3] = {Key::A, Key::B, Key::C};
    for (int b = 0; b < 3; ++b)
        if (!input.buttons[b]) buttonLatch[b] = 0;

    InputHistoryEntry& entry = history[index];
    entry.directionBits = heldDirectionBits(input);
    entry.buttonBits = 0;
    for (int b = 0; b < 3; ++b)
        if (input.buttons[b] && buttonLatch[b] == 0) entry.buttonBits |= kButtonCodes[b];

    for (int b = 0; b < 3; ++b)
        if (input.buttons[b]) buttonLatch[b] = 1;
}

bool matchCommand(const SpecialCommand& command, int window, const InputHistory& history,
                  int index, int* pressOffset) {
    int back = 0;
    for (int k = command.length - 1; k >= 0; --k) {
        const KeyCode key = command.keys[k];
        for (;;) {
            if (back >= window) return false;
            // Adding the ring length before the modulo keeps the slot non-negative: index 2 and
            // back 5 read slot length minus 3.
            const InputHistoryEntry& entry = history[(index - back + kInputHistoryLength) % kInputHistoryLength];
            // This is equality, not a bit test, so a held diagonal or two fresh buttons in one
            // frame match no single key.
            if (entry.directionBits == key || entry.buttonBits == key) break;
            ++back;
        }
        if (k == command.length - 1 && pressOffset) *pressOffset = back;
    }
    return true;
}
