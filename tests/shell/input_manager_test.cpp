// Keyboard and pads into per-player input records.
#include <gtest/gtest.h>

#include "platform/keyboard.h"
#include "platform/test_support.h"
#include "shell/input_manager.h"

using namespace platform;

namespace {

// Each test attaches its own virtual pads and holds keys; TearDown releases every key and detaches
// every recorded pad so none of that state carries into the next test.
class InputTest : public ::testing::Test {
protected:
    void TearDown() override {
        test::releaseAllKeys();
        for (int h : pads) test::detachVirtualPad(h);
    }
    // The handle is recorded for TearDown even when it is negative; a negative handle already
    // fails the test through EXPECT_GE.
    int attachPad(int buttons = 12) {
        const int h = test::attachVirtualPad(2, buttons, 1);
        EXPECT_GE(h, 0);
        pads.push_back(h);
        return h;
    }
    std::vector<int> pads;
    // Player one's pad buttons 0 to 3 and player two's 4 to 7 fill the A to D slots in that order
    // (button 0 reads as PadA, 5 as player two's B, 7 as D); full screen is off and both volumes
    // are 100.
    ControlSettings settings = {{0, 1, 2, 3}, {4, 5, 6, 7}, 0, 100, 100};
};

struct KeyCase {
    uint8_t key;
    int record;
    const char* field;
};

// A direction name picks that byte; any other name is taken as a decimal button index, so a name
// that is neither makes std::stoi throw.
uint8_t fieldOf(const InputRecord& r, const std::string& f) {
    if (f == "up") return r.up;
    if (f == "down") return r.down;
    if (f == "left") return r.left;
    if (f == "right") return r.right;
    return r.buttons[std::stoi(f)];
}

// Adds every direction and button byte; with each at 0 or 1, a count of 1 means exactly one thing
// is held.
int heldCount(const InputRecord& r) {
    int n = r.up + r.down + r.left + r.right;
    for (uint8_t b : r.buttons) n += b;
    return n;
}

}  // namespace

TEST_F(InputTest, WithoutPadsBothPlayersPlayOnOneKeyboard) {
    InputManager input(nullptr);
    input.setControlSettings(&settings);
    // Player one uses W, A, S, D for directions, G, H, J and Return for buttons 0 to 3, and N for
    // button 8; player two uses the arrow keys and keypad 1 to 3 for buttons 0 to 2.
    const KeyCase cases[] = {
        {KeyW, 0, "up"}, {KeyS, 0, "down"}, {KeyA, 0, "left"}, {KeyD, 0, "right"},
        {KeyG, 0, "0"}, {KeyH, 0, "1"}, {KeyJ, 0, "2"}, {KeyReturn, 0, "3"}, {KeyN, 0, "8"},
        {KeyUp, 1, "up"}, {KeyDown, 1, "down"}, {KeyLeft, 1, "left"}, {KeyRight, 1, "right"},
        {KeyPad1, 1, "0"}, {KeyPad2, 1, "1"}, {KeyPad3, 1, "2"},
    };
    // Each key is held alone, polled, checked and released before the next one, so a key still
    // counted from an earlier case shows up as an extra held field.
    for (const KeyCase& c : cases) {
        test::setKeyHeld(c.key, true);
        input.poll();
        EXPECT_EQ(fieldOf(*input.record(c.record), c.field), 1) << int(c.key);
        // Exactly that one field of that one record.
        for (int r = 0; r < kInputRecordCount; ++r) {
            EXPECT_EQ(heldCount(*input.record(r)), r == c.record ? 1 : 0) << int(c.key) << " record " << r;
        }
        test::setKeyHeld(c.key, false);
    }
    // One more poll after the last release shows that record 0 clears once nothing is held.
    input.poll();
    EXPECT_EQ(heldCount(*input.record(0)), 0);
}

// Key G and pad button 0 both mean player one's A; the byte reads 1 and the held count stays 1, so
// the two sources are merged, not added.
TEST_F(InputTest, KeyboardAndPadMeaningTheSameAreOneHeldButton) {
    const int pad = attachPad();
    InputManager input(nullptr);
    input.setControlSettings(&settings);
    ASSERT_EQ(input.padCount(), 1);
    test::setKeyHeld(KeyG, true);
    test::setVirtualPadButton(pad, 0, true);
    input.poll();
    EXPECT_EQ(input.record(0)->buttons[PadA], 1);
    EXPECT_EQ(heldCount(*input.record(0)), 1);
}

// Axis values of 200 or -200 set nothing; 201 or -201 set a direction. A positive y reads as down
// and a negative y as up, and a diagonal such as 1000, -1000 sets up and right together.
TEST_F(InputTest, StickMustPassTwoHundredToSetADirection) {
    const int pad = attachPad();
    InputManager input(nullptr);
    input.setControlSettings(&settings);
    struct Case {
        int x, y;
        uint8_t up, down, left, right;
    };
    const Case cases[] = {
        {200, 0, 0, 0, 0, 0}, {201, 0, 0, 0, 0, 1}, {-200, 0, 0, 0, 0, 0}, {-201, 0, 0, 0, 1, 0},
        {0, 200, 0, 0, 0, 0}, {0, 201, 0, 1, 0, 0}, {0, -201, 1, 0, 0, 0}, {1000, -1000, 1, 0, 0, 1},
    };
    for (const Case& c : cases) {
        test::setVirtualPadAxis(pad, 0, c.x);
        test::setVirtualPadAxis(pad, 1, c.y);
        input.poll();
        const InputRecord& r = *input.record(0);
        EXPECT_EQ(r.up, c.up) << c.x << "," << c.y;
        EXPECT_EQ(r.down, c.down) << c.x << "," << c.y;
        EXPECT_EQ(r.left, c.left) << c.x << "," << c.y;
        EXPECT_EQ(r.right, c.right) << c.x << "," << c.y;
    }
}

// Three pads: the first feeds record 0 through pad1Buttons, and each later pad feeds its own
// record through pad2Buttons. So button 4 on the first pad and button 1 on the second pad set
// nothing.
TEST_F(InputTest, EveryPadAfterTheFirstDrivesItsOwnRecordWithTheSecondButtonSet) {
    const int first = attachPad();
    const int second = attachPad();
    const int third = attachPad();
    InputManager input(nullptr);
    input.setControlSettings(&settings);
    ASSERT_EQ(input.padCount(), 3);
    test::setVirtualPadButton(first, 4, true);   // not one of pad 0's buttons
    test::setVirtualPadButton(second, 5, true);  // player 2's B
    test::setVirtualPadButton(second, 1, true);  // player 1's B number: not for pad 1
    test::setVirtualPadButton(third, 7, true);   // D of record 2
    test::setVirtualPadAxis(second, 0, -1000);
    input.poll();
    EXPECT_EQ(heldCount(*input.record(0)), 0);
    EXPECT_EQ(input.record(1)->buttons[PadB], 1);
    EXPECT_EQ(input.record(1)->left, 1);
    EXPECT_EQ(heldCount(*input.record(1)), 2);
    EXPECT_EQ(input.record(2)->buttons[PadD], 1);
    EXPECT_EQ(heldCount(*input.record(2)), 1);
}

// On a 12-button pad only 0 to 11 are real buttons. Even with all twelve held, the settings 200,
// -1 and 12 read as released, and only 11 sets D.
TEST_F(InputTest, ButtonNumbersThePadDoesNotHaveReadAsNoButton) {
    const int pad = attachPad(12);
    InputManager input(nullptr);
    settings.pad1Buttons[0] = 200;
    settings.pad1Buttons[1] = -1;
    settings.pad1Buttons[2] = 12;  // one past the pad's last button
    settings.pad1Buttons[3] = 11;
    input.setControlSettings(&settings);
    for (int b = 0; b < 12; ++b) test::setVirtualPadButton(pad, b, true);
    input.poll();
    const InputRecord& r = *input.record(0);
    EXPECT_EQ(r.buttons[PadA], 0);
    EXPECT_EQ(r.buttons[PadB], 0);
    EXPECT_EQ(r.buttons[PadC], 0);
    EXPECT_EQ(r.buttons[PadD], 1);
}

// After the pad is gone the next poll clears C and down instead of keeping their last values; pads
// is emptied so TearDown does not detach the pad a second time.
TEST_F(InputTest, APadUnpluggedWhileRunningReadsAsReleased) {
    const int pad = attachPad();
    InputManager input(nullptr);
    input.setControlSettings(&settings);
    test::setVirtualPadButton(pad, 2, true);
    test::setVirtualPadAxis(pad, 1, 1000);
    input.poll();
    EXPECT_EQ(input.record(0)->buttons[PadC], 1);
    EXPECT_EQ(input.record(0)->down, 1);
    test::detachVirtualPad(pad);
    pads.clear();
    input.poll();
    EXPECT_EQ(heldCount(*input.record(0)), 0);
}

// After release(), a poll reports nothing held, even though a pad button and key W are both held.
TEST_F(InputTest, AReleasedManagerGivesClearedRecords) {
    const int pad = attachPad();
    InputManager input(nullptr);
    input.setControlSettings(&settings);
    test::setVirtualPadButton(pad, 0, true);
    test::setKeyHeld(KeyW, true);
    input.release();
    input.poll();
    EXPECT_EQ(heldCount(*input.record(0)), 0);
}
