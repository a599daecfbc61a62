// The assignment turn: pressed pad buttons go to the checked slot, with
// duplicates moved off within one player, on fake pad records.
#include <gtest/gtest.h>

#include "tool_folder.h"
#include "tools/keyassign/control_ids.h"
#include "tools/keyassign/slot_table.h"

namespace {

using Slots = std::vector<int32_t>;

struct StepCase {
    const char* name;
    Slots start;                 // the key file's eight slots (empty: no key file)
    ControlId checked;           // the radio button checked before the press
    std::vector<int> pad0, pad1; // held in the pressing turn
    Slots expected;
    ControlId checkedAfter;
};

const StepCase kStepCases[] = {
    {"a held button moves off the other slot to the lowest free one", {0, 1, 2, 3, 0, 1, 2, 3},
     CtlShoot1p, {1}, {}, {1, 4, 2, 3, 0, 1, 2, 3}, CtlJump1p},
    {"two buttons in one turn fill successive slots with the stale mask", {0, 1, 2, 3, 0, 1, 2, 3},
     CtlShoot1p, {2, 7}, {}, {2, 7, 4, 3, 0, 1, 2, 3}, CtlSpecial1p},
    {"no key file: all zeros, the first other zero slot moves", {}, CtlShoot1p, {0}, {},
     {0, 1, 0, 0, 0, 0, 0, 0}, CtlJump1p},
    {"the slot's own button stays and the check moves on", {0, 1, 2, 3, 0, 1, 2, 3}, CtlSpecial1p,
     {2}, {}, {0, 1, 2, 3, 0, 1, 2, 3}, CtlPose1p},
    {"player 1's pose hands the check to player 2's shoot", {0, 1, 2, 3, 0, 1, 2, 3}, CtlPose1p,
     {9}, {}, {0, 1, 2, 9, 0, 1, 2, 3}, CtlShoot2p},
    {"player 2's pose hands the check back to player 1's shoot", {0, 1, 2, 3, 0, 1, 2, 3},
     CtlPose2p, {}, {0}, {0, 1, 2, 3, 4, 1, 2, 0}, CtlShoot1p},
    {"pad 1 assigns nothing while a player-1 slot is checked", {0, 1, 2, 3, 0, 1, 2, 3},
     CtlJump1p, {}, {5}, {0, 1, 2, 3, 0, 1, 2, 3}, CtlJump1p},
    {"pad 0 assigns nothing while a player-2 slot is checked", {0, 1, 2, 3, 0, 1, 2, 3},
     CtlJump2p, {5}, {}, {0, 1, 2, 3, 0, 1, 2, 3}, CtlJump2p},
    {"duplicates are resolved within one player only", {0, 1, 2, 3, 4, 5, 6, 7}, CtlShoot2p, {},
     {1}, {0, 1, 2, 3, 1, 5, 6, 7}, CtlJump2p},
};

}  // namespace

TEST(AssignStep, PressesGoToTheCheckedSlot) {
    for (const StepCase& c : kStepCases) {
        SCOPED_TRACE(c.name);
        ToolFolder folder;
        if (!c.start.empty()) {
            std::vector<int32_t> file(c.start);
            file.insert(file.end(), {0, 50, 50});
            folder.writeKeyFile(file);
        }
        AssignApp app("VORN Bindora");
        turn(app, {});  // the latch starts set: one idle turn clears it
        app.dialog.click(c.checked);
        turn(app, c.pad0, c.pad1);
        EXPECT_EQ(slotsOf(app), c.expected);
        for (const SlotRow& row : kSlotTable) {
            EXPECT_EQ(app.dialog.isChecked(row.radio), row.radio == c.checkedAfter) << row.radio;
        }
    }
}

TEST(AssignStep, BoxesShowTheButtonsAfterEveryTurn) {
    ToolFolder folder;
    folder.writeKeyFile({0, 1, 2, 3, 9, 8, 7, 6, 0, 50, 50});
    AssignApp app("VORN Bindora");
    turn(app, {});
    turn(app, {1});
    const char* expected[8] = {"Button-2", "Button-5", "Button-3", "Button-4",
                               "Button-10", "Button-9", "Button-8", "Button-7"};
    for (int s = 0; s < kSlotCount; ++s) EXPECT_EQ(app.dialog.itemText(kSlotTable[s].box), expected[s]);
}

TEST(AssignStep, NoKeyFileShowsButtonOneEverywhere) {
    ToolFolder folder;
    AssignApp app("VORN Bindora");
    turn(app, {});
    for (const SlotRow& row : kSlotTable) EXPECT_EQ(app.dialog.itemText(row.box), "Button-1");
    EXPECT_TRUE(app.dialog.isChecked(CtlShoot1p));
}

TEST(AssignStep, APressIsTakenOnlyOnceEveryButtonOfBothPadsIsUp) {
    ToolFolder folder;
    folder.writeKeyFile({0, 1, 2, 3, 0, 1, 2, 3, 0, 50, 50});
    AssignApp app("VORN Bindora");
    // Held from the start: nothing until it has been released.
    turn(app, {5});
    turn(app, {5});
    EXPECT_EQ(app.slot(0), 0);
    turn(app, {});
    turn(app, {5});
    EXPECT_EQ(app.slot(0), 5);

    // A button held on pad 0 blocks pad 1 until it is released.
    turn(app, {});
    app.dialog.click(CtlShoot2p);
    turn(app, {4}, {});    // spent: a player-2 slot is checked
    turn(app, {4}, {6});
    turn(app, {}, {6});    // still latched by the button held on pad 1
    EXPECT_EQ(app.slot(4), 0);
    EXPECT_TRUE(app.dialog.isChecked(CtlShoot2p));
    turn(app, {}, {});
    turn(app, {}, {6});
    EXPECT_EQ(app.slot(4), 6);
    EXPECT_TRUE(app.dialog.isChecked(CtlJump2p));
}

TEST(AssignStep, ASlotOutsideTheButtonsKeepsItsBoxAndCountsInNoMask) {
    ToolFolder folder;
    folder.writeKeyFile({42, 1, 2, 3, -1, 1, 2, 3, 0, 50, 50});
    AssignApp app("VORN Bindora");
    turn(app, {});
    EXPECT_EQ(app.dialog.itemText(CtlBoxShoot1p), "");
    EXPECT_EQ(app.dialog.itemText(CtlBoxShoot2p), "");
    EXPECT_EQ(app.usedMask1P, 0b1110);
    EXPECT_EQ(app.usedMask2P, 0b1110);
    // Jump takes 2, so special moves to the lowest button the mask leaves free: 0.
    app.dialog.click(CtlJump1p);
    turn(app, {2});
    EXPECT_EQ(slotsOf(app), (Slots{42, 2, 0, 3, -1, 1, 2, 3}));
}
