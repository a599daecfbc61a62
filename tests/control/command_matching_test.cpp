/*
 * Tests how recordInputFrame turns held keys into one history entry and how matchCommand looks for
 * a command's keys in the history ring. The recording cases check which direction word a set of
 * held keys gives, that A and B together record as C, and that the latch lets a held button count
 * only in the frame it is first pressed. The matching cases check the window edge, that keys may
 * share one entry, that direction words must match exactly, and that a fresh history matches
 * nothing.
 */
#include <gtest/gtest.h>

#include "control_fixture.h"
#include "fighters/control/command_matching.h"

TEST(InputRecording, DirectionsAndNewlyPressedButtons) {
    struct Case {
        const char* held;
        KeyCode direction;
        KeyCode buttons;
    };
    const Case cases[] = {
        {"", Key::Neutral, 0},
        {"lr", 24, 0},               // matches no direction key
        {"ul", Key::UpLeft, 0},
        {"AB", 0, Key::C},           // A and B together are C
        {"AC", 0, Key::C},
        {"dA", Key::Down, Key::A},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        InputHistory h;
        // The three latch bytes carry between calls which buttons were already held; a zeroed
        // latch makes every button in this frame a new press.
        uint8_t latch[3] = {};
        recordInputFrame(h, latch, keys(c.held), 7);
        // A zero direction in the table stands for Neutral, so the button-only rows also check
        // that pressing buttons records a neutral direction.
        EXPECT_EQ(h[7].directionBits, c.direction == 0 ? Key::Neutral : c.direction);
        EXPECT_EQ(h[7].buttonBits, c.buttons);
    }
}

TEST(InputRecording, AHeldButtonCountsOnlyInItsFirstFrame) {
    InputHistory h;
    uint8_t latch[3] = {};
    // A is held in frames 0 and 1, released in 2 and pressed again in 3, so it must appear in
    // entries 0 and 3 but not in 1.
    recordInputFrame(h, latch, keys("A"), 0);
    recordInputFrame(h, latch, keys("A"), 1);
    recordInputFrame(h, latch, keys(""), 2);
    recordInputFrame(h, latch, keys("A"), 3);
    EXPECT_EQ(h[0].buttonBits, Key::A);
    EXPECT_EQ(h[1].buttonBits, 0);
    EXPECT_EQ(h[3].buttonBits, Key::A);
}

namespace {

// Fills the keys in list order and sets length to the list size; the window is stored unchanged.
SpecialCommand pattern(std::initializer_list<KeyCode> keyList, int window) {
    SpecialCommand c;
    c.length = static_cast<int>(keyList.size());
    c.window = window;
    int k = 0;
    for (KeyCode key : keyList) c.keys[k++] = key;
    return c;
}

// A history whose newest entry is `index`, with entries written `back`
// entries before it.
struct History {
    InputHistory h;
    int index = 3; // wraps around the ring's start
    void at(int back, KeyCode direction, KeyCode buttons = 0) {
        // Adding the ring length before the modulo keeps the slot non-negative when back exceeds
        // index, so with index 3 and back 5 the entry lands at kInputHistoryLength - 2.
        h[(index - back + kInputHistoryLength) % kInputHistoryLength] = InputHistoryEntry{direction, buttons};
    }
};

} // namespace

TEST(CommandMatching, WindowCountsTheCurrentEntryAsZero) {
    const SpecialCommand a = pattern({Key::A}, 10);
    // With a window of 10, entries 0 to 9 back match and 10 back does not; on a match, offset
    // reports how many entries back the key was found.
    for (int back : {0, 9, 10}) {
        History hist;
        hist.at(back, Key::Neutral, Key::A);
        int offset = -1;
        EXPECT_EQ(matchCommand(a, 10, hist.h, hist.index, &offset), back < 10) << back;
        if (back < 10) {
            EXPECT_EQ(offset, back);
        }
    }
}

TEST(CommandMatching, MotionMustLieInsideTheWindow) {
    const SpecialCommand throwUp = pattern({Key::UpLeft, Key::Right, Key::A}, 20);
    // The first key 19 entries back still lies inside a window of 20, and 20 back falls outside
    // it.
    for (int first : {19, 20}) {
        History hist;
        hist.at(first, Key::UpLeft);
        hist.at(5, Key::Right);
        hist.at(0, Key::Neutral, Key::A);
        EXPECT_EQ(matchCommand(throwUp, 20, hist.h, hist.index, nullptr), first == 19) << first;
    }
}

TEST(CommandMatching, KeysMayShareOneEntryButNeedExactWords) {
    const SpecialCommand throwUp = pattern({Key::UpLeft, Key::Right, Key::A}, 20);
    // Right and A recorded in the same entry satisfy two consecutive keys of the command.
    History shared;
    shared.at(2, Key::UpLeft);
    shared.at(0, Key::Right, Key::A); // forward held in the A frame
    EXPECT_TRUE(matchCommand(throwUp, 20, shared.h, shared.index, nullptr));

    History plainUp;
    plainUp.at(2, Key::Up); // up alone is not up-left
    plainUp.at(0, Key::Right, Key::A);
    EXPECT_FALSE(matchCommand(throwUp, 20, plainUp.h, plainUp.index, nullptr));

    const SpecialCommand super = pattern({Key::Left, Key::Right, Key::C}, 20);
    History both;
    both.at(3, 24); // left and right together match neither
    both.at(1, 24);
    both.at(0, Key::Neutral, Key::C);
    EXPECT_FALSE(matchCommand(super, 20, both.h, both.index, nullptr));

    History downBack;
    downBack.at(3, Key::DownLeft); // back means back alone
    downBack.at(1, Key::Right);
    downBack.at(0, Key::Neutral, Key::C);
    EXPECT_FALSE(matchCommand(super, 20, downBack.h, downBack.index, nullptr));

    History fresh; // entries never written hold 0 and match nothing
    EXPECT_FALSE(matchCommand(pattern({Key::A}, 10), 10, fresh.h, fresh.index, nullptr));
}
