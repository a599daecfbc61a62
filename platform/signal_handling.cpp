/*
 * Sets SDL's hint so that SDL installs no signal handlers.
 */
#include "platform/signal_handling.h"

#include <SDL2/SDL.h>

namespace platform {

void keepDefaultSignalHandling() { SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); }

}  // namespace platform
