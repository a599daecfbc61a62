#include "shell/input_manager.h"

#include <algorithm>
#include <cstdint>

#include "platform/keyboard.h"
#include "platform/pads.h"

namespace {

// Keyboard layout: player 1 on the left hand, player 2 on the cursor keys
// and the numeric pad (player 2 has no start key).
struct KeyBinding {
    uint8_t key;
    int record;
    int field;  // 0..3 up, down, left, right; 4 + n buttons[n]
};
constexpr int kUp = 0, kDown = 1, kLeft = 2, kRight = 3, kButton = 4;

constexpr KeyBinding kKeyLayout[] = {
    {platform::KeyW, 0, kUp},        {platform::KeyS, 0, kDown},
    {platform::KeyA, 0, kLeft},      {platform::KeyD, 0, kRight},
    {platform::KeyG, 0, kButton + 0}, {platform::KeyH, 0, kButton + 1},
    {platform::KeyJ, 0, kButton + 2}, {platform::KeyReturn, 0, kButton + 3},
    {platform::KeyN, 0, kButton + 8},
    {platform::KeyUp, 1, kUp},       {platform::KeyDown, 1, kDown},
    {platform::KeyLeft, 1, kLeft},   {platform::KeyRight, 1, kRight},
    {platform::KeyPad1, 1, kButton + 0}, {platform::KeyPad2, 1, kButton + 1},
    {platform::KeyPad3, 1, kButton + 2},
};

uint8_t& field(InputRecord& r, int f) {
    switch (f) {
    case kUp: return r.up;
    case kDown: return r.down;
    case kLeft: return r.left;
    case kRight: return r.right;
    default: return r.buttons[f - kButton];
    }
}

// A stick counts as pushed beyond this (the axes run -1000..1000).
constexpr int32_t kStickThreshold = 200;

}  // namespace

InputManager::InputManager(platform::Window*) {
    clearRecords();
    keyboard = true;
    pads = std::make_unique<platform::PadSet>();
}

InputManager::~InputManager() { release(); }

void InputManager::release() {
    keyboard = false;
    pads.reset();
}

int InputManager::padCount() const { return pads ? pads->count() : 0; }

void InputManager::clearRecords() {
    for (InputRecord& r : records) r.clear();
}

void InputManager::poll() {
    clearRecords();
    pollKeyboard();
    pollPads();
}

void InputManager::pollKeyboard() {
    if (!keyboard) return;
    uint8_t state[platform::kKeyStateSize];
    platform::readKeyboard(state);
    for (const KeyBinding& b : kKeyLayout) {
        if (state[b.key] & platform::kKeyHeld) field(records[b.record], b.field) = 1;
    }
}

void InputManager::pollPads() {
    if (!pads) return;
    pads->update();
    const int n = std::min(pads->count(), kInputRecordCount);
    for (int k = 0; k < n; ++k) {
        platform::PadState pad;
        if (!pads->read(k, pad)) continue;  // unplugged: contributes nothing
        InputRecord& r = records[k];
        r.up |= pad.y < -kStickThreshold;
        r.down |= pad.y > kStickThreshold;
        r.left |= pad.x < -kStickThreshold;
        r.right |= pad.x > kStickThreshold;
        if (!controlSettings) continue;
        // Pad 0 uses the first set of button numbers, every other pad the second.
        const int32_t* numbers = k == 0 ? controlSettings->pad1Buttons : controlSettings->pad2Buttons;
        for (int action = PadA; action <= PadD; ++action) {
            const int32_t button = numbers[action];
            // The key file is outside input: a number the pad does not have
            // reads as "no button".
            if (button < 0 || button >= pad.buttonCount) continue;
            if (pad.buttons[button] & 0x80) r.buttons[action] = 1;
        }
    }
}
