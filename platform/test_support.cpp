/*
 * Test helpers that fake input. Keys are held by writing the injected-key array that readKeyboard
 * ORs in. Key and window events are pushed onto SDL's queue for the given window. Virtual SDL
 * joysticks are attached, kept open in a map keyed by instance id, and driven through axis, button
 * and hat setters.
 */
#include "platform/test_support.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <cstring>
#include <map>

namespace platform::test {

void setKeyHeld(uint8_t key, bool held) { test_detail::g_injectedKeys[key] = held ? 1 : 0; }

void releaseAllKeys() { std::memset(test_detail::g_injectedKeys, 0, sizeof test_detail::g_injectedKeys); }

void pushKeyDown(const Window& window, uint8_t key, bool alt, bool repeat) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = window.id();
    e.key.state = SDL_PRESSED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.scancode = static_cast<SDL_Scancode>(key);
    // The key code is used as the scancode directly, since the key numbers match SDL's scancodes;
    // sym follows the current layout.
    e.key.keysym.sym = SDL_GetKeyFromScancode(e.key.keysym.scancode);
    e.key.keysym.mod = alt ? KMOD_LALT : KMOD_NONE;
    SDL_PushEvent(&e);
}

namespace {
void pushWindowEvent(const Window& window, Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = window.id();
    e.window.event = what;
    SDL_PushEvent(&e);
}

std::map<int, SDL_Joystick*>& virtualPads() {
    static std::map<int, SDL_Joystick*> pads;
    return pads;
}
}  // namespace

void pushFocus(const Window& window, bool gained) {
    pushWindowEvent(window, gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST);
}

void pushMaximize(const Window& window) { pushWindowEvent(window, SDL_WINDOWEVENT_MAXIMIZED); }

void pushClose(const Window& window) { pushWindowEvent(window, SDL_WINDOWEVENT_CLOSE); }

int attachVirtualPad(int axes, int buttons, int hats) {
    // Each attach takes a reference on the joystick subsystem, paired with the quit in
    // detachVirtualPad.
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, axes, buttons, hats);
    if (index < 0) return -1;
    // Keep the device open so its values can be set; the handle is its
    // instance id.
    SDL_Joystick* j = SDL_JoystickOpen(index);
    if (!j) return -1;
    // The instance id stays fixed while device indexes shift as pads come and go, so it serves as
    // the handle.
    const int handle = SDL_JoystickInstanceID(j);
    virtualPads()[handle] = j;
    return handle;
}

void detachVirtualPad(int handle) {
    auto it = virtualPads().find(handle);
    // A handle that is unknown or already detached is ignored.
    if (it == virtualPads().end()) return;
    // Find the device index of this instance to detach it.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_JoystickGetDeviceInstanceID(i) == handle) {
            SDL_JoystickDetachVirtual(i);
            break;
        }
    }
    // Closed after detaching, then erased, so later setters on this handle do nothing.
    SDL_JoystickClose(it->second);
    virtualPads().erase(it);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void setVirtualPadAxis(int handle, int axis, int value) {
    auto it = virtualPads().find(handle);
    if (it == virtualPads().end()) return;
    // Maps -1000..1000 onto SDL's raw range; for example, 500 gives 16383.5, which rounds away
    // from zero to 16384.
    const long raw = std::lround(double(value) * 32767.0 / 1000.0);
    SDL_JoystickSetVirtualAxis(it->second, axis, static_cast<Sint16>(raw));
}

void setVirtualPadButton(int handle, int button, bool held) {
    auto it = virtualPads().find(handle);
    if (it != virtualPads().end()) SDL_JoystickSetVirtualButton(it->second, button, held ? 1 : 0);
}

void setVirtualPadHat(int handle, int hat, uint8_t value) {
    auto it = virtualPads().find(handle);
    if (it != virtualPads().end()) SDL_JoystickSetVirtualHat(it->second, hat, value);
}

}  // namespace platform::test
