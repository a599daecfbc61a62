#include "tools/keyassign/assign_app.h"
#include "tools/keyassign/slot_table.h"

namespace {

bool isButton(int32_t v) { return v >= 0 && v < kAssignableButtons; }

bool anyButtonDown(const PadRecord& pad) {
    for (int i = 0; i < kAssignableButtons; ++i) {
        if (pad.buttons[i]) return true;
    }
    return false;
}

}  // namespace

void AssignApp::step() {
    padInput->poll();
    assignFromPads(padInput->record(0), padInput->record(1));
}

void AssignApp::assignFromPads(const PadRecord& pad0, const PadRecord& pad1) {
    // Pad 0 assigns player 1's slots, pad 1 player 2's; pad 1 is not looked
    // at in a turn in which pad 0 has taken a press.
    if (!pressLatch) assignPresses(pad0, 0);
    if (!pressLatch) assignPresses(pad1, 1);
    updateUsedMasks();
    for (int s = 0; s < kSlotCount; ++s) {
        // A number outside 0..9 has no text: the box keeps what it shows.
        if (isButton(slot(s))) dialog.setItemText(kSlotTable[s].box, kButtonTexts[slot(s)]);
    }
    // Edge-triggered: nothing more is taken until every button is up.
    pressLatch = anyButtonDown(pad0) || anyButtonDown(pad1);
}

void AssignApp::assignPresses(const PadRecord& pad, int player) {
    const int first = player * kSlotsPerPlayer;
    for (int32_t i = 0; i < kAssignableButtons; ++i) {
        if (!pad.buttons[i]) continue;
        pressLatch = 1;
        int s = -1;
        for (int t = first; t < first + kSlotsPerPlayer && s < 0; ++t) {
            if (dialog.isChecked(kSlotTable[t].radio)) s = t;
        }
        // The check is on the other player's slots: the press is spent.
        if (s < 0) continue;
        resolveDuplicate(s, i);
        slot(s) = i;
        dialog.checkRadioButton(kFirstSlotRadio, kLastSlotRadio, kSlotTable[s].next);
    }
}

void AssignApp::resolveDuplicate(int s, int32_t b) {
    const int first = s < kSlotsPerPlayer ? 0 : kSlotsPerPlayer;
    for (int t = first; t < first + kSlotsPerPlayer; ++t) {
        if (t == s || slot(t) != b) continue;
        assignLowestFreeButton(t);
        return;
    }
}

void AssignApp::assignLowestFreeButton(int t) {
    // The mask of the previous step: it still counts the button being given
    // up and the one being taken, and stays the same for every press of a turn.
    const int32_t mask = t < kSlotsPerPlayer ? usedMask1P : usedMask2P;
    for (int32_t k = 0; k < kAssignableButtons; ++k) {
        if (!(mask & (1 << k))) {
            slot(t) = k;
            return;
        }
    }
}

void AssignApp::updateUsedMasks() {
    usedMask1P = 0;
    usedMask2P = 0;
    for (int s = 0; s < kSlotCount; ++s) {
        if (!isButton(slot(s))) continue;
        int32_t& mask = s < kSlotsPerPlayer ? usedMask1P : usedMask2P;
        mask |= 1 << slot(s);
    }
}
