#include "tools/keyassign/assign_app.h"

#include <cstring>

#include "tools/keyassign/control_ids.h"

AssignApp::AssignApp(const char* className)
    : dialog(kAddressedControls, int(std::size(kAddressedControls)), kFirstSlotRadio, kLastSlotRadio) {
    std::strncpy(this->className, className, sizeof(this->className) - 1);
    for (int s = 0; s < kSlotCount; ++s) slot(s) = 0;
    loadControlSettings(*this);
    // The hidden main window: it only ever receives the Escape command and
    // the close that OK and Cancel send it.
    mainWindowAlive = true;
    // The initialisation runs inside the creation and sees the loaded volumes.
    dialog.create([this](DialogModel& d, const DialogMessage& m) { return assignDialogProc(*this, d, m); });
    padInput = std::make_unique<PadInput>(&dialog);
    dialog.show();
    dialog.setChecked(CtlFullScreen, settings.fullScreen == 1);
}

AssignApp::~AssignApp() { destroyPadInput(); }

intptr_t AssignApp::handleMessage(const platform::Message& msg) {
    switch (msg.type) {
    case platform::MessageType::WindowDestroyed:
        quitPosted = true;
        exitCode = 0;
        return 0;
    case platform::MessageType::Command:
        if (msg.param == kMainCommandEscape) {
            destroyMainWindow();
            return 0;
        }
        return 0;
    case platform::MessageType::Close:
        // The default handling of a close: destroy the window.
        destroyMainWindow();
        return 0;
    default:
        return 0;
    }
}

void AssignApp::destroyMainWindow() {
    if (!mainWindowAlive) return;
    mainWindowAlive = false;
    // The dialog is owned by the main window and goes with it.
    dialog.destroy();
    handleMessage({platform::MessageType::WindowDestroyed});
}
