// Bindora, the key-assignment tool: one dialog that writes the game's key
// file "vorn_data/key.bin"; start it from the game's folder.
#include "platform/signal_handling.h"
#include "tools/keyassign/assign_app.h"
#include "tools/keyassign/dialog_binding.h"

int main() {
    // Nothing here reads SDL's event queue: SIGTERM must still end the tool.
    platform::keepDefaultSignalHandling();
    auto app = std::make_unique<AssignApp>("VORN Bindora");
    DialogBinding binding(*app);
    // Without a display there is no dialog; the tool reports nothing.
    if (!binding.ok()) return 1;
    binding.run();
    // An OK that could not save is told only now, with the dialog gone: a
    // box over a dialog whose loop waits for it would leave the dialog
    // unanswering (a desktop may then call the tool hung).
    reportUnsavedSettings(*app);
    return 0;
}
