/*
 * Fills the key-state array from SDL's keyboard snapshot, ORed with keys that tests inject, so
 * either source marks a key held.
 */
#include "platform/keyboard.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/test_support.h"

namespace platform {

namespace test_detail {
uint8_t g_injectedKeys[kKeyStateSize] = {};
}

void readKeyboard(uint8_t state[kKeyStateSize]) {
    int count = 0;
    const Uint8* sdl = SDL_GetKeyboardState(&count);
    // SDL's array is read only up to 256 entries.
    const int n = std::min(count, kKeyStateSize);
    for (int k = 0; k < kKeyStateSize; ++k) {
        const bool held = (k < n && sdl && sdl[k]) || test_detail::g_injectedKeys[k];
        state[k] = held ? kKeyHeld : 0;
    }
}

}  // namespace platform
