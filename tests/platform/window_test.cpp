// The event pump: accelerators, focus, destroy/quit, refused maximise, and
// message boxes that never block a headless run.
#include <gtest/gtest.h>

#include "platform/keyboard.h"
#include "platform/message_box.h"
#include "platform/test_support.h"
#include "platform/window.h"

using namespace platform;

// The table binds Escape without Alt to 0, Enter with Alt to 1 and F1 without Alt to 2. The cases
// show that a match needs the key, the exact Alt state and no kKeyRepeat flag. Anything else
// returns -1.
TEST(Accelerators, MatchKeyAndAltOnTheInitialPressOnly) {
    const Accelerator table[] = {{KeyEscape, false, 0}, {KeyReturn, true, 1}, {KeyF1, false, 2}};
    struct Case {
        uint8_t key;
        uint32_t flags;
        int32_t command;
    };
    const Case cases[] = {
        {KeyEscape, 0, 0},
        {KeyReturn, kModAlt, 1},
        {KeyF1, 0, 2},
        {KeyReturn, 0, -1},               // Enter alone is the start key, not a command
        {KeyEscape, kKeyRepeat, -1},      // auto-repeat never triggers
        {KeyReturn, kModAlt | kKeyRepeat, -1},
        {KeyEscape, kModAlt, -1},         // the Alt state must match
        {KeyG, 0, -1},
    };
    for (const Case& c : cases) {
        // Each case goes in as a KeyDown message. The streamed key and flags name the failing case
        // when an expectation misses.
        const Message m{MessageType::KeyDown, 1, c.key, c.flags};
        EXPECT_EQ(translateAccelerator(table, 3, m), c.command) << int(c.key) << " " << c.flags;
    }
    // A message of any other type never matches, even when it carries a key from the table.
    EXPECT_EQ(translateAccelerator(table, 3, Message{MessageType::Other, 1, KeyEscape, 0}), -1);
}

class PumpTest : public ::testing::Test {
protected:
    // SetUp empties whatever the new window queued on creation. Each test then counts only the
    // messages it pushed itself.
    void SetUp() override {
        window = Window::create("pump test");
        ASSERT_TRUE(window);
        Message m;
        while (window->peek(m)) {
        }
    }
    // Every message now waiting, in order.
    std::vector<Message> drain() {
        std::vector<Message> out;
        Message m;
        // Other messages are read but dropped, so the size checks in the tests see only typed
        // events.
        while (window->peek(m)) {
            if (m.type != MessageType::Other) out.push_back(m);
        }
        return out;
    }
    std::unique_ptr<Window> window;
};

// The checks on flags show what pushKeyDown's flags do. Its third argument sets kModAlt and its
// fourth sets kKeyRepeat.
TEST_F(PumpTest, KeyPressesArriveWithTheirModifiers) {
    test::pushKeyDown(*window, KeyReturn, true);
    test::pushKeyDown(*window, KeyEscape, false, true);
    const auto msgs = drain();
    ASSERT_EQ(msgs.size(), 2u);
    EXPECT_EQ(msgs[0].type, MessageType::KeyDown);
    EXPECT_EQ(msgs[0].param, KeyReturn);
    EXPECT_EQ(msgs[0].flags & kModAlt, kModAlt);
    EXPECT_EQ(msgs[1].param, KeyEscape);
    EXPECT_EQ(msgs[1].flags & kKeyRepeat, kKeyRepeat);
}

// isInFront is true before any focus event. The drain after each push is what lets the window read
// the focus message through peek and change its answer.
TEST_F(PumpTest, OffscreenWindowCountsAsInFrontUntilFocusIsLost) {
    EXPECT_TRUE(window->isInFront());
    test::pushFocus(*window, false);
    drain();
    EXPECT_FALSE(window->isInFront());
    test::pushFocus(*window, true);
    drain();
    EXPECT_TRUE(window->isInFront());
}

// destroy only posts WindowDestroyed, and a second call adds nothing. postQuit(0) queues a Quit
// whose param carries the 0.
TEST_F(PumpTest, DestroyIsAPostedRequestFollowedByQuit) {
    window->destroy();
    window->destroy();  // a second request changes nothing
    auto msgs = drain();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].type, MessageType::WindowDestroyed);
    window->postQuit(0);
    msgs = drain();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].type, MessageType::Quit);
    EXPECT_EQ(msgs[0].param, 0);
}

// A Close message has no effect by itself. Handing it to defaultProcessing is what queues
// WindowDestroyed.
TEST_F(PumpTest, CloseBoxBecomesDestroyThroughDefaultProcessing) {
    test::pushClose(*window);
    auto msgs = drain();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].type, MessageType::Close);
    window->defaultProcessing(msgs[0]);
    msgs = drain();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].type, MessageType::WindowDestroyed);
}

// Maximise is not applied to the window. It reaches the pump as a SysCommand whose param is
// SysCommand::Maximize.
TEST_F(PumpTest, MaximiseArrivesAsASystemCommand) {
    test::pushMaximize(*window);
    const auto msgs = drain();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].type, MessageType::SysCommand);
    EXPECT_EQ(msgs[0].param, int32_t(SysCommand::Maximize));
}

// With an empty queue, waitForEvents(1) returns after its timeout, and idleWaits counts that one
// wait.
TEST_F(PumpTest, WaitingForEventsReturnsAfterTheTimeoutWhenNothingCame) {
    window->waitForEvents(1);
    EXPECT_EQ(window->idleWaits(), 1u);
}

// The hook receives text and caption unchanged, including non-ASCII text. The hook is cleared
// before the checks so the next box takes the headless path.
TEST(MessageBox, GoesToTheHookWithoutBlocking) {
    std::string text, title;
    setMessageBoxHook([&](const std::string& t, const std::string& c) {
        text = t;
        title = c;
    });
    showMessageBox("wuvorbis.dll初期化失敗", "メッセージボックス");
    setMessageBoxHook(nullptr);
    EXPECT_EQ(text, "wuvorbis.dll初期化失敗");
    EXPECT_EQ(title, "メッセージボックス");
    // Headless without a hook: only standard error, still no block.
    ::testing::internal::CaptureStderr();
    // With no hook set, the text has to appear in captured standard error for the check to pass.
    showMessageBox("text", "title");
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("text"), std::string::npos);
}
