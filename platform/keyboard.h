#pragma once
// The keyboard as a 256-entry key-state array. Key codes are our own; their
// values are the USB HID usage numbers of the physical keys (which is also
// how SDL numbers its scancodes), so a key keeps its code on every layout.
#include <cstdint>

namespace platform {

enum Key : uint8_t {
    KeyA = 4, KeyB, KeyC, KeyD, KeyE, KeyF, KeyG, KeyH, KeyI, KeyJ, KeyK, KeyL, KeyM,
    KeyN, KeyO, KeyP, KeyQ, KeyR, KeyS, KeyT, KeyU, KeyV, KeyW, KeyX, KeyY, KeyZ,
    Key1 = 30, Key2, Key3, Key4, Key5, Key6, Key7, Key8, Key9, Key0,
    KeyReturn = 40, KeyEscape = 41, KeyBackspace = 42, KeyTab = 43, KeySpace = 44,
    KeyF1 = 58, KeyF2, KeyF3, KeyF4, KeyF5, KeyF6, KeyF7, KeyF8, KeyF9, KeyF10, KeyF11, KeyF12,
    KeyRight = 79, KeyLeft = 80, KeyDown = 81, KeyUp = 82,
    KeyPadEnter = 88, KeyPad1 = 89, KeyPad2, KeyPad3, KeyPad4, KeyPad5, KeyPad6, KeyPad7,
    KeyPad8, KeyPad9, KeyPad0,
    KeyLeftCtrl = 224, KeyLeftShift = 225, KeyLeftAlt = 226, KeyRightCtrl = 228,
    KeyRightShift = 229, KeyRightAlt = 230,
};

constexpr int kKeyStateSize = 256;
constexpr uint8_t kKeyHeld = 0x80;  // top bit of a state byte

// Reads the whole keyboard: state[key] has its top bit set while the key is held.
void readKeyboard(uint8_t state[kKeyStateSize]);

}  // namespace platform
