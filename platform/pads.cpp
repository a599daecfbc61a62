/*
 * Opens SDL joysticks once at construction and turns each one's first stick, first hat and buttons
 * into a PadState with axes in -1000..1000 and held flags. The constructor, update and read share
 * the opened handles and the ready flag. update must run before read, so that read sees fresh
 * values.
 */
#include "platform/pads.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform {

int32_t scaleAxis(int16_t raw) {
    // Divides by 32767, so 16384 gives 500.015, which rounds to 500; the clamp bounds the ends.
    const long v = std::lround(double(raw) * kPadAxisRange / 32767.0);
    return static_cast<int32_t>(std::clamp(v, long(-kPadAxisRange), long(kPadAxisRange)));
}

PadSet::PadSet() {
    // On failure ready_ stays false and no pads are opened, so update and the destructor leave SDL
    // alone.
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return;
    ready_ = true;
    const int n = SDL_NumJoysticks();
    for (int i = 0; i < n; ++i) {
        if (SDL_Joystick* j = SDL_JoystickOpen(i)) pads_.push_back(j);
    }
}

PadSet::~PadSet() {
    for (void* j : pads_) SDL_JoystickClose(static_cast<SDL_Joystick*>(j));
    if (ready_) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void PadSet::update() {
    if (ready_) SDL_JoystickUpdate();
}

bool PadSet::read(int k, PadState& out) const {
    // Cleared first, so every false return leaves everything released.
    out = PadState{};
    if (k < 0 || k >= count()) return false;
    SDL_Joystick* j = static_cast<SDL_Joystick*>(pads_[size_t(k)]);
    if (!SDL_JoystickGetAttached(j)) return false;
    if (SDL_JoystickNumAxes(j) >= 2) {
        out.x = scaleAxis(SDL_JoystickGetAxis(j, 0));
        out.y = scaleAxis(SDL_JoystickGetAxis(j, 1));
    }
    // Many pads report their d-pad as a hat: it steers while the stick rests.
    const bool centred = std::abs(out.x) <= kPadHatDeadZone && std::abs(out.y) <= kPadHatDeadZone;
    if (centred && SDL_JoystickNumHats(j) > 0) {
        const Uint8 hat = SDL_JoystickGetHat(j, 0);
        if (hat != SDL_HAT_CENTERED) {
            out.x = (hat & SDL_HAT_LEFT) ? -kPadAxisRange : (hat & SDL_HAT_RIGHT) ? kPadAxisRange : 0;
            out.y = (hat & SDL_HAT_UP) ? -kPadAxisRange : (hat & SDL_HAT_DOWN) ? kPadAxisRange : 0;
        }
    }
    out.buttonCount = std::min(SDL_JoystickNumButtons(j), kPadButtonCount);
    for (int b = 0; b < out.buttonCount; ++b) out.buttons[b] = SDL_JoystickGetButton(j, b) ? 0x80 : 0;
    return true;
}

}  // namespace platform
