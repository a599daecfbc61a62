// The frame loop: accelerators, destroy requests, focus, cursor, pacing.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <type_traits>

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/test_support.h"
#include "shell/game_app.h"
#include "shell/graphics_device.h"
#include "support/hand_clock.h"
#include "work_folder.h"

using namespace platform;

namespace {

// A GameWindow whose frame operations count and let a test act at a frame.
class LoopProbe final : public GameWindow {
public:
    LoopProbe() : GameWindow("VORN_TRIAL") {}
    void update() override {
        ++frames;
        log += "u";
        if (atFrame) atFrame(frames.load());
    }
    void draw() override {
        log += "d";
        device->clear(0xFF000000u);
        if (device->beginScene()) {
            device->endScene();
            device->present();
        }
    }
    void flushSounds() override { log += "f"; }

    std::atomic<int> frames{0};
    std::string log;
    std::function<void(int)> atFrame;
};

class GameLoop : public ::testing::Test {
protected:
    void SetUp() override {
        probe = std::make_unique<LoopProbe>();
        ASSERT_TRUE(probe->window);
        ASSERT_TRUE(probe->device->hasContext());
        probe->device->device()->setPacing(false);
    }
    WorkFolder folder;
    std::unique_ptr<LoopProbe> probe;
};

}  // namespace

TEST_F(GameLoop, EscapeEndsTheLoopAfterTheCurrentFrame) {
    probe->atFrame = [&](int f) {
        if (f == 2) test::pushKeyDown(*probe->window, KeyEscape, false, true);  // repeat: ignored
        if (f == 3) test::pushKeyDown(*probe->window, KeyEscape);
    };
    probe->run();
    EXPECT_EQ(probe->frames, 3);
    EXPECT_EQ(probe->log, "udfudfudf");
}

TEST_F(GameLoop, ADestroyRequestFromTheFrameTakesEffectAfterDrawAndFlush) {
    probe->atFrame = [&](int f) {
        if (f == 4) probe->window->destroy();
    };
    probe->run();
    EXPECT_EQ(probe->frames, 4);
    EXPECT_EQ(probe->log.substr(probe->log.size() - 3), "udf");
}

TEST_F(GameLoop, AQuitReadByALoadOfTheFrameEndsTheLoopBeforeTheFrameDraws) {
    bool goOn = true;
    probe->atFrame = [&](int f) {
        if (f == 2) {
            test::pushClose(*probe->window);
            goOn = probe->pumpMessages();  // as a load does between files
        }
    };
    probe->run();
    EXPECT_FALSE(goOn);
    EXPECT_EQ(probe->log, "udfu");
}

TEST_F(GameLoop, TheCloseBoxEndsTheLoop) {
    probe->atFrame = [&](int f) {
        if (f == 2) test::pushClose(*probe->window);
    };
    probe->run();
    EXPECT_EQ(probe->frames, 2);
}

TEST_F(GameLoop, AltEnterTogglesFullScreenAndBackAndF1DoesNothing) {
    std::vector<bool> seen;
    probe->atFrame = [&](int f) {
        seen.push_back(probe->device->isFullscreen());
        if (f == 1 || f == 2) test::pushKeyDown(*probe->window, KeyReturn, true);
        if (f == 3) test::pushKeyDown(*probe->window, KeyF1);
        if (f == 5) test::pushKeyDown(*probe->window, KeyEscape);
    };
    probe->run();
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, false, false}));
    EXPECT_EQ(probe->device->resetCount(), 2);
}

TEST_F(GameLoop, SwitchingToTheModeAlreadySetDoesNothing) {
    probe->device->setFullscreen(false);
    EXPECT_EQ(probe->device->resetCount(), 0);
    probe->device->setFullscreen(true);
    probe->device->setFullscreen(true);
    EXPECT_EQ(probe->device->resetCount(), 1);
    EXPECT_TRUE(probe->window->isFullscreen());
}

TEST_F(GameLoop, InTheBackgroundNoFrameRunsAndTheLoopWaitsInsteadOfSpinning) {
    std::atomic<int> framesWhileAway{-1};
    std::thread bringBack;
    uint64_t waitsBefore = 0;
    double awaySince = 0, awaySeconds = 0;
    probe->atFrame = [&](int f) {
        if (f == 10) {
            waitsBefore = probe->window->idleWaits();
            awaySince = monotonicSeconds();
            test::pushFocus(*probe->window, false);
            bringBack = std::thread([&] {
                sleepMilliseconds(300);
                framesWhileAway = probe->frames.load();
                test::pushFocus(*probe->window, true);
            });
        }
        if (f == 11) awaySeconds = monotonicSeconds() - awaySince;
        if (f == 20) test::pushKeyDown(*probe->window, KeyEscape);
    };
    probe->run();
    bringBack.join();
    EXPECT_EQ(framesWhileAway, 10);
    EXPECT_EQ(probe->frames, 20);  // frames resumed where they stopped
    const uint64_t waits = probe->window->idleWaits() - waitsBefore;
    EXPECT_GE(waits, 1u);
    // Each wait lasts its whole timeout (give or take a tick of SDL's
    // millisecond clock) unless an event ends it: however long the window
    // was really away, a loop that waits made no more waits than fit in that
    // time, while one that spins makes thousands.
    const double awayMs = awaySeconds * 1000.0;
    EXPECT_LE(waits, uint64_t(awayMs / (GameWindow::kBackgroundWaitMs - 1)) + 5)
        << "the loop spun: " << waits << " waits in " << awayMs << " ms";
}

TEST_F(GameLoop, SystemCommandsAreRefusedAndTheCursorHidesOnlyInFullScreen) {
    for (SysCommand c : {SysCommand::Maximize, SysCommand::ScreenSave, SysCommand::MonitorPower}) {
        const Message m{MessageType::SysCommand, probe->window->id(), int32_t(c), 0};
        EXPECT_EQ(GameWindow::windowProc(probe->window->id(), m), 0);
    }
    const Message cursor{MessageType::SetCursor, probe->window->id(), 0, 0};
    EXPECT_EQ(probe->handleMessage(cursor), 0);
    EXPECT_EQ(probe->window->cursorVisible(), true);
    probe->device->setFullscreen(true);
    EXPECT_EQ(probe->handleMessage(cursor), 1);
    EXPECT_EQ(probe->window->cursorVisible(), false);
    probe->device->setFullscreen(false);
    EXPECT_EQ(probe->handleMessage(cursor), 0);
    EXPECT_EQ(probe->window->cursorVisible(), true);
}

TEST_F(GameLoop, WhenPacingEachFrameWaitsOnePeriodOnTheDevicesPacer) {
    // Without a presenter nothing else paces the frames (a presenter may
    // leave that to the display), so the device's own pacer must. Its clock
    // is one the test moves: the schedule it keeps is exact, however busy
    // the machine.
    GfxDevice& gfx = *probe->device->device();
    gfx.attachPresenter(nullptr);
    HandClock clock;
    gfx.pacer().setClock(clock);
    int readsWhileOff = -1;
    uint64_t presentedBeforePacing = 0;
    probe->atFrame = [&](int f) {
        if (f == 10) {
            readsWhileOff = clock.reads;
            presentedBeforePacing = gfx.presentedFrames();
            gfx.setPacing(true);
        }
        if (f == 310) probe->window->destroy();
    };
    probe->run();
    const uint64_t pacedFrames = gfx.presentedFrames() - presentedBeforePacing;
    gfx.pacer().setClock(monotonicPacerClock());
    EXPECT_EQ(readsWhileOff, 0) << "frames waited with pacing off";
    EXPECT_EQ(pacedFrames, 301u);
    // One wait a frame, each to a deadline one sixtieth of a second after
    // the last: 60 frames a second.
    ASSERT_EQ(clock.sleeps.size(), pacedFrames);
    for (size_t i = 1; i < clock.sleeps.size(); ++i)
        EXPECT_NEAR(clock.sleeps[i] - clock.sleeps[i - 1], 1.0 / 60.0, 1e-9) << "frame " << i;
}

TEST(GameAppLoop, EscapeEndsTheGameFromItsFirstScreen) {
    WorkFolder folder;
    GameApp app;
    ASSERT_TRUE(app.window);
    app.device->device()->setPacing(false);
    test::pushKeyDown(*app.window, KeyEscape);
    app.run();
    EXPECT_EQ(app.scene, 0);
}

// A window that has gone leaves the registry: a late message for its id finds
// no object, and the derived part is destroyed through the base.
TEST(GameWindowLifetime, DeletingThroughTheBaseLeavesTheRegistry) {
    static_assert(std::has_virtual_destructor_v<GameWindow>);
    struct Counted : GameWindow {
        explicit Counted(bool& gone) : GameWindow("VORN_TRIAL"), gone(gone) {}
        ~Counted() override { gone = true; }
        bool& gone;
    };
    WorkFolder folder;
    bool gone = false;
    std::unique_ptr<GameWindow> w = std::make_unique<Counted>(gone);
    ASSERT_TRUE(w->window);
    const WindowId id = w->window->id();
    ASSERT_EQ(GameWindow::registry.count(id), 1u);
    w.reset();
    EXPECT_TRUE(gone);
    EXPECT_EQ(GameWindow::registry.count(id), 0u);
    EXPECT_EQ(GameWindow::windowProc(id, Message{MessageType::SysCommand, id, 1, 0}), 0);
}

// The per-side members start as the screens expect, the same for both sides;
// the left side's select timer is the menu cursor.
TEST(GameAppMembers, PerSideMembersStartAlikeForBothSides) {
    WorkFolder folder;
    std::filesystem::create_directories(folder.path() / "vorn_data");
    GameApp app;
    for (Side side : {kLeftSide, kRightSide}) {
        EXPECT_EQ(app.confirmed[side], 0) << side;
        EXPECT_EQ(app.buttonLatch[side], 1) << side;
        EXPECT_EQ(app.directionLatch[side], 1) << side;
        EXPECT_EQ(app.roulette[side], 0) << side;
        EXPECT_EQ(app.startLatch[side], 0) << side;
    }
    app.selectFrames(kLeftSide) = 7;
    app.selectFrames(kRightSide) = 9;
    EXPECT_EQ(app.menuCursor, 7);
    EXPECT_EQ(app.rightSelectFrames, 9);
}
