#pragma once
// Each slot's radio button, its read-only box and the radio button checked
// once the slot has been assigned (the check runs through all eight slots
// and from the last back to the first).
#include "tools/keyassign/control_ids.h"

struct SlotRow {
    ControlId radio;
    ControlId box;
    ControlId next;
};

// Columns: radio button, box, next checked.
constexpr SlotRow kSlotTable[8] = {
    {CtlShoot1p, CtlBoxShoot1p, CtlJump1p},
    {CtlJump1p, CtlBoxJump1p, CtlSpecial1p},
    {CtlSpecial1p, CtlBoxSpecial1p, CtlPose1p},
    {CtlPose1p, CtlBoxPose1p, CtlShoot2p},
    {CtlShoot2p, CtlBoxShoot2p, CtlJump2p},
    {CtlJump2p, CtlBoxJump2p, CtlSpecial2p},
    {CtlSpecial2p, CtlBoxSpecial2p, CtlPose2p},
    {CtlPose2p, CtlBoxPose2p, CtlShoot1p},
};

// The box text of button k.
constexpr const char* kButtonTexts[10] = {
    "Button-1", "Button-2", "Button-3", "Button-4", "Button-5",
    "Button-6", "Button-7", "Button-8", "Button-9", "Button-10",
};
