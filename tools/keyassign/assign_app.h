#pragma once
// The key-assignment tool: its state, the hidden main window's handler, the
// dialog and the per-turn assignment of pressed pad buttons to the checked
// slot. Everything here works on the dialog model, without a display.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/window.h"
#include "shell/control_settings.h"
#include "shell/int_array_file.h"
#include "tools/keyassign/dialog_model.h"
#include "tools/keyassign/pad_input.h"

constexpr int kSlotCount = 8;          // 0..3 player 1, 4..7 player 2
constexpr int kSlotsPerPlayer = 4;     // shoot, jump, special, pose
constexpr int kAssignableButtons = 10; // buttons 0..9, shown "Button-1".."Button-10"
constexpr int32_t kVolumeMax = 100;

class AssignApp {
public:
    // Reads the key file, creates the dialog (its initialisation runs here)
    // and the pad reader, shows the dialog and sets the full-screen box.
    explicit AssignApp(const char* className);
    ~AssignApp();
    AssignApp(const AssignApp&) = delete;
    AssignApp& operator=(const AssignApp&) = delete;

    // The hidden main window's procedure.
    intptr_t handleMessage(const platform::Message& msg);
    // True until the main window has posted its quit message.
    bool running() const { return !quitPosted; }

    // One turn of assignment: polls the pads and assigns from pads 0 and 1.
    void step();
    // The turn's work on records already read (the step's body).
    void assignFromPads(const PadRecord& pad0, const PadRecord& pad1);
    // Frees button b for slot s: the first other slot of s's player that
    // holds b moves to its player's lowest free button.
    void resolveDuplicate(int s, int32_t b);
    // Slot t takes the lowest button its player's used mask leaves free.
    void assignLowestFreeButton(int t);
    void updateUsedMasks();
    void destroyPadInput() { padInput.reset(); }

    // The slot's button number (0..3 player 1's, 4..7 player 2's).
    int32_t& slot(int s) { return s < kSlotsPerPlayer ? pad1Slots[s] : pad2Slots[s - kSlotsPerPlayer]; }

    char className[128] = {};
    bool mainWindowAlive = false;  // the hidden main window
    bool quitPosted = false;
    int32_t exitCode = 0;
    DialogModel dialog;

    // Tool state, shared with the dialog procedure.
    int32_t pad1Slots[kSlotsPerPlayer] = {};
    int32_t pad2Slots[kSlotsPerPlayer] = {};
    int32_t effectVolume = 0;
    int32_t musicVolume = 0;
    int32_t usedMask1P = 0, usedMask2P = 0;
    uint8_t pressLatch = 1;  // set at start: a button held then is not taken
    ControlSettings settings = {};  // the key file as last read or written
    // Why OK could not write the key file; empty when it did (or was not pressed).
    std::string unsavedBecause;
    IntArrayFile keyFile;
    std::unique_ptr<PadInput> padInput;

private:
    void destroyMainWindow();
    void assignPresses(const PadRecord& pad, int player);
};

// The dialog procedure of "MYDIALOG".
intptr_t assignDialogProc(AssignApp& app, DialogModel& dialog, const DialogMessage& msg);

// The key file "vorn_data/key.bin" into the tool state, and back (OK).
void loadControlSettings(AssignApp& app);
void saveControlSettings(AssignApp& app);
// Tells the user, in a message box and on standard error, that OK could not
// write the key file and why; says nothing when it could. Called once the
// dialog is off the screen.
void reportUnsavedSettings(const AssignApp& app);
