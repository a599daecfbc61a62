#pragma once
// Hooks for tests: they drive the window, the keyboard and pads the way a
// user and a window manager would, without real devices.
#include <cstdint>

#include "platform/window.h"

namespace platform {

namespace test_detail {
extern uint8_t g_injectedKeys[256];
}

namespace test {

// Holds or releases a key as the keyboard reads it (ORed with the real one).
void setKeyHeld(uint8_t key, bool held);
void releaseAllKeys();

// Queues a key press for the window's pump (alt: with Alt held).
void pushKeyDown(const Window& window, uint8_t key, bool alt = false, bool repeat = false);
// Queues the window gaining or losing input focus.
void pushFocus(const Window& window, bool gained);
// Queues the window being maximised (as by the caption button).
void pushMaximize(const Window& window);
// Queues the close box.
void pushClose(const Window& window);

// Virtual pads (SDL virtual joysticks). attach returns a handle (>= 0).
// Attach pads before the PadSet is made: pads are enumerated once.
int attachVirtualPad(int axes, int buttons, int hats);
void detachVirtualPad(int handle);
// value in -1000..1000, converted to the device's raw range.
void setVirtualPadAxis(int handle, int axis, int value);
void setVirtualPadButton(int handle, int button, bool held);
// hat: bit 1 up, 2 right, 4 down, 8 left (0 centred).
void setVirtualPadHat(int handle, int hat, uint8_t value);

}  // namespace test
}  // namespace platform
