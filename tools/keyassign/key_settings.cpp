#include "tools/keyassign/assign_app.h"
#include "tools/keyassign/control_ids.h"

// No value is checked when it is loaded: a slot outside 0..9 shows no text
// and is written back as it was; the dialog brings the volumes into range.
void loadControlSettings(AssignApp& app) {
    app.keyFile.read(kKeyFilePath, &app.settings.pad1Buttons[0], kControlSettingsCount);
    for (int i = 0; i < kSlotsPerPlayer; ++i) {
        app.pad1Slots[i] = app.settings.pad1Buttons[i];
        app.pad2Slots[i] = app.settings.pad2Buttons[i];
    }
    app.effectVolume = app.settings.effectVolume;
    app.musicVolume = app.settings.musicVolume;
}

void saveControlSettings(AssignApp& app) {
    for (int i = 0; i < kSlotsPerPlayer; ++i) {
        app.settings.pad1Buttons[i] = app.pad1Slots[i];
        app.settings.pad2Buttons[i] = app.pad2Slots[i];
    }
    app.settings.fullScreen = app.dialog.isChecked(CtlFullScreen) ? 1 : 0;
    app.settings.effectVolume = app.effectVolume;
    app.settings.musicVolume = app.musicVolume;
    // The tool has nobody to tell: a write that fails leaves the old file.
    app.keyFile.write(kKeyFilePath, &app.settings.pad1Buttons[0], kControlSettingsCount);
}
