#pragma once
// The control ids of the tool's dialog "MYDIALOG" (the dialog description in
// platform/dialog carries the same numbers) and the main window's commands.
#include <cstdint>

enum ControlId : int32_t {
    CtlOk = 1,
    CtlCancel = 2,
    // The eight slot radio buttons, one group, in slot order.
    CtlShoot1p = 1004,
    CtlJump1p = 1005,
    CtlSpecial1p = 1006,
    CtlPose1p = 1007,
    CtlShoot2p = 1008,
    CtlJump2p = 1009,
    CtlSpecial2p = 1010,
    CtlPose2p = 1011,
    // The eight read-only boxes that show each slot's button, in slot order.
    CtlBoxShoot1p = 1012,
    CtlBoxJump1p = 1013,
    CtlBoxSpecial1p = 1014,
    CtlBoxPose1p = 1015,
    CtlBoxShoot2p = 1016,
    CtlBoxJump2p = 1017,
    CtlBoxSpecial2p = 1018,
    CtlBoxPose2p = 1019,
    CtlFullScreen = 1029,  // check box: start the game in full screen
    CtlEffectBox = 1034,   // number box of the effect volume ("SE_VOL")
    CtlMusicBar = 1035,    // scroll bar of the music volume ("BGM_VOL")
    CtlEffectBar = 1037,   // scroll bar of the effect volume
    CtlMusicBox = 1038,    // number box of the music volume
};

constexpr ControlId kFirstSlotRadio = CtlShoot1p;
constexpr ControlId kLastSlotRadio = CtlPose2p;

// Every control the program addresses, in the dialog's template order.
constexpr int32_t kAddressedControls[] = {
    CtlShoot1p,    CtlJump1p,       CtlSpecial1p,   CtlPose1p,    CtlShoot2p,    CtlJump2p,
    CtlSpecial2p,  CtlPose2p,       CtlBoxShoot1p,  CtlBoxJump1p, CtlBoxSpecial1p,
    CtlBoxPose1p,  CtlBoxShoot2p,   CtlBoxJump2p,   CtlBoxSpecial2p, CtlBoxPose2p,
    CtlOk,         CtlCancel,       CtlFullScreen,  CtlEffectBox, CtlMusicBar,   CtlEffectBar,
    CtlMusicBox,
};

// The only command of the hidden main window: the Escape accelerator's.
constexpr int32_t kMainCommandEscape = 0;
