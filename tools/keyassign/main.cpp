// Bindora, the key-assignment tool: one dialog that writes the game's key
// file "vorn_data/key.bin"; start it from the game's folder.
#include <cstdio>
#include <string>

#include "platform/dialog/dialog_view.h"
#include "platform/signal_handling.h"
#include "tools/keyassign/assign_app.h"
#include "tools/keyassign/dialog_binding.h"

namespace {

constexpr const char* kToolName = "VORN Bindora";
constexpr const char* kNoDisplayMessage =
    "No display: Bindora needs a desktop session (X11 or Wayland) to show its dialog. "
    "Start it from one, or check that DISPLAY or WAYLAND_DISPLAY is set.";

// A tool whose dialog cannot be shown says why in one line on standard
// error (with no desktop there is nowhere to show a box) and fails.
int cannotShowTheDialog(const std::string& why) {
    std::fprintf(stderr, "[%s] %s\n", kToolName, why.c_str());
    return 1;
}

}  // namespace

int main() {
    // Nothing here reads SDL's event queue: SIGTERM must still end the tool.
    platform::keepDefaultSignalHandling();
    // Asked before the key file is read, as reading creates a missing one:
    // a tool that cannot be used leaves everything as it was.
    if (!platform::openDialogDisplay()) return cannotShowTheDialog(kNoDisplayMessage);
    auto app = std::make_unique<AssignApp>(kToolName);
    DialogBinding binding(*app);
    if (!binding.ok()) return cannotShowTheDialog("The dialog could not be built: " + binding.whyNot() + ".");
    binding.run();
    // An OK that could not save is told only now, with the dialog gone: a
    // box over a dialog whose loop waits for it would leave the dialog
    // unanswering (a desktop may then call the tool hung).
    reportUnsavedSettings(*app);
    return 0;
}
