#include <filesystem>
#include <string>

#include "platform/message_box.h"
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
    // A write that fails leaves the old file as it was; the tool still
    // closes, and says so once the dialog is gone.
    const WriteOutcome saved = app.keyFile.write(kKeyFilePath, &app.settings.pad1Buttons[0], kControlSettingsCount);
    app.unsavedBecause = saved.whyNot;
}

void reportUnsavedSettings(const AssignApp& app) {
    if (app.unsavedBecause.empty()) return;
    namespace fs = std::filesystem;
    // The full path shows the user which folder the tool was started in.
    std::error_code unknown;
    fs::path keyFile = fs::absolute(kKeyFilePath, unknown);
    if (keyFile.empty()) keyFile = kKeyFilePath;
    std::string text = "The settings were not saved: " + keyFile.string() + " cannot be written (" +
                       app.unsavedBecause + ").";
    // The usual cause: the tool was started somewhere else than the game's folder.
    const fs::path dataFolder = fs::path(kKeyFilePath).parent_path();
    if (!fs::is_directory(dataFolder, unknown))
        text += " Start Bindora in the game's folder, the one that holds " + dataFolder.string() + ".";
    platform::showMessageBox(text, app.className);
}
