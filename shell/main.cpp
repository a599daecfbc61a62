// Entry point of VORN_TRIAL: creates the game, runs its loop until the
// window is gone, and deletes it.
#include "platform/message_box.h"
#include "platform/process_args.h"
#include "platform/window.h"
#include "shell/game_app.h"
#include "shell/graphics_device.h"

namespace {

constexpr const char* kNoDisplayMessage =
    "No display: VORN_TRIAL needs a desktop session (X11 or Wayland) to show its window. "
    "Start it from one, or check that DISPLAY or WAYLAND_DISPLAY is set.";
constexpr const char* kNoGraphicsMessage =
    "The graphics device could not be created (OpenGL 3.3 is needed).";

// The sound system is never destroyed: it lives, with its audio device, until
// the process ends. Kept here so it stays reachable once the game is deleted
// (a leak checker then sees an object still in use, not a lost one). The
// store must not be optimised away, hence volatile.
SoundSystem* volatile soundUntilExit = nullptr;

}  // namespace

int main(int argc, char** argv) {
    platform::setProcessArguments(argc, argv);
    GameApp* app = new GameApp();
    soundUntilExit = app->sound;
    // Without a window or a graphics context nothing could ever be shown.
    if (!app->window || !app->device->hasContext()) {
        const bool noDisplay = platform::lastWindowFailure() == platform::WindowFailure::NoDisplay;
        platform::showMessageBox(noDisplay ? kNoDisplayMessage : kNoGraphicsMessage, "VORN_TRIAL");
        delete app;
        return 1;
    }
    app->run();
    delete app;
    return 0;
}
