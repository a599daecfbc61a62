// The tool's pad reader over SDL virtual joysticks.
#include <gtest/gtest.h>

#include "platform/test_support.h"
#include "tool_folder.h"
#include "tools/keyassign/control_ids.h"

namespace {

// A dialog model that is (or is not) the active window.
struct PadFixture : ::testing::Test {
    // Registers the tool's addressed controls and the slot radio range, gives the dialog a handler
    // that returns 0 for every message, and makes it active, since a reader polled while the
    // dialog is inactive reads every record as 0.
    PadFixture() : dialog(kAddressedControls, int(std::size(kAddressedControls)), kFirstSlotRadio, kLastSlotRadio) {
        dialog.create([](DialogModel&, const DialogMessage&) { return intptr_t(0); });
        dialog.setActive(true);
    }
    DialogModel dialog;
};

}  // namespace

// Within 200 of centre the axis is 0, and from 800 out it is ±1; between, it is (|v| - 200) / 600
// with v's sign, so 500 gives 300 / 600 = 0.5 and 799 gives 599 / 600.
TEST(PadAxis, RampsFromTwoHundredToEightHundred) {
    const struct {
        int32_t v;
        float axis;
    } cases[] = {{-1000, -1}, {-800, -1}, {-500, -0.5f}, {-201, -1.0f / 600}, {-200, 0}, {0, 0},
                 {200, 0},    {201, 1.0f / 600}, {500, 0.5f}, {799, 599.0f / 600}, {800, 1}, {1000, 1}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(axisFromStick(c.v), c.axis) << c.v;
}

TEST_F(PadFixture, OnePadReadsItsStickAndButtonsZeroToNineAndLeavesPadOneAtZero) {
    const int h = platform::test::attachVirtualPad(2, 12, 0);
    ASSERT_GE(h, 0);
    PadInput input(&dialog);
    ASSERT_EQ(input.padCount(), 1);

    // Only axis 0 moves here: left is 1 while the reading is below 0 and right while it is above,
    // so -500 sets left with -0.5, and 200 and -200, inside the dead band, set neither.
    const struct {
        int32_t x;
        uint8_t left, right;
        float axisX;
    } sticks[] = {{-500, 1, 0, -0.5f}, {200, 0, 0, 0.0f}, {201, 0, 1, 1.0f / 600}, {-200, 0, 0, 0.0f}};
    for (const auto& s : sticks) {
        platform::test::setVirtualPadAxis(h, 0, s.x);
        // Each poll refreshes the records from the pads' current state, so the checks hold only
        // after it.
        input.poll();
        EXPECT_EQ(input.record(0).left, s.left) << s.x;
        EXPECT_EQ(input.record(0).right, s.right) << s.x;
        EXPECT_NEAR(input.record(0).axisX, s.axisX, 1e-6) << s.x;
    }

    platform::test::setVirtualPadButton(h, 9, true);
    // Button 10 is held beside 9 so the loop below can show that it reaches no other record.
    platform::test::setVirtualPadButton(h, 10, true);
    platform::test::setVirtualPadAxis(h, 1, -1000);
    input.poll();
    EXPECT_EQ(input.record(0).buttons[9], 1);
    EXPECT_EQ(input.record(0).up, 1);
    EXPECT_EQ(input.record(0).axisY, -1.0f);
    for (int b = 0; b < 9; ++b) EXPECT_EQ(input.record(0).buttons[b], 0) << b;
    // Nothing of pad 0 (button 10 included) shows anywhere else.
    for (int i = 1; i < kPadRecordCount; ++i) {
        for (int b = 0; b < kPadRecordButtons; ++b) EXPECT_EQ(input.record(i).buttons[b], 0);
        EXPECT_EQ(input.record(i).up, 0);
    }

    // While the dialog is not the active window every record reads 0; back
    // in front, the held button reads as down again.
    dialog.setActive(false);
    // Making the dialog inactive zeroes the records at the next poll, though the pad itself is
    // unchanged.
    input.poll();
    EXPECT_EQ(input.record(0).buttons[9], 0);
    EXPECT_EQ(input.record(0).up, 0);
    dialog.setActive(true);
    input.poll();
    EXPECT_EQ(input.record(0).buttons[9], 1);

    // Released pads read nothing.
    input.release();
    // After release, a poll leaves record 0 empty even with button 9 still held on the virtual
    // pad.
    input.poll();
    EXPECT_EQ(input.record(0).buttons[9], 0);
    platform::test::detachVirtualPad(h);
}

// The first pad attached feeds player 1's slots and the second feeds player 2's, both read through
// the tool's step.
TEST(PadInputInTheTool, TheStepAssignsFromTheFirstPadAndTheSecondPadFillsPlayerTwo) {
    ToolFolder folder;
    folder.writeKeyFile({0, 1, 2, 3, 0, 1, 2, 3, 0, 50, 50});
    const int first = platform::test::attachVirtualPad(2, 10, 0);
    const int second = platform::test::attachVirtualPad(2, 10, 0);
    ASSERT_GE(second, 0);
    AssignApp app("VORN Bindora");
    app.dialog.setActive(true);
    // A first step with nothing held comes before the press, so button 8 goes down between two
    // steps.
    app.step();
    platform::test::setVirtualPadButton(first, 8, true);
    app.step();
    // With no slot clicked, the held button goes to slot 0.
    EXPECT_EQ(app.slot(0), 8);
    platform::test::setVirtualPadButton(first, 8, false);
    app.step();
    app.dialog.click(CtlSpecial2p);
    platform::test::setVirtualPadButton(second, 0, true);
    app.step();
    EXPECT_EQ(app.slot(6), 0);
    // Slot 4 held 0 before; once 0 is given to slot 6, slot 4 no longer holds it and reads 4.
    EXPECT_EQ(app.slot(4), 4);  // player 2's shoot gave button 0 up
    platform::test::detachVirtualPad(first);
    platform::test::detachVirtualPad(second);
}
