// Entry point of VORN_TRIAL: creates the game, runs its loop until the
// window is gone, and deletes it.
#include "platform/message_box.h"
#include "platform/process_args.h"
#include "shell/game_app.h"
#include "shell/graphics_device.h"

int main(int argc, char** argv) {
    platform::setProcessArguments(argc, argv);
    GameApp* app = new GameApp();
    // Without a window or a graphics context nothing could ever be shown.
    if (!app->window || !app->device->hasContext()) {
        platform::showMessageBox("The graphics device could not be created (OpenGL 3.3 is needed).",
                                 "VORN_TRIAL");
        delete app;
        return 1;
    }
    app->run();
    delete app;
    return 0;
}
