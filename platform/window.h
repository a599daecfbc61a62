#pragma once
// The program's one window and its event pump, in the shape the game's
// frame loop expects: peek takes one pending message without blocking,
// accelerators turn key presses into commands, and destroying the window is
// a posted request that ends the loop once the current frame is finished.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

namespace platform {

using WindowId = uint32_t;

enum class MessageType : uint8_t {
    Other,            // anything the game leaves to default processing
    WindowDestroyed,  // the window was destroyed (by request)
    Quit,             // end of the message loop; param = exit code
    KeyDown,          // param = Key, flags = modifiers and repeat
    SetCursor,        // the cursor moved over the window
    Command,          // param = command id (accelerators)
    SysCommand,       // param = SysCommand value
    Close,            // the close box
};

enum class SysCommand : int32_t { Maximize = 1, ScreenSave = 2, MonitorPower = 3 };

// KeyDown flags.
constexpr uint32_t kModAlt = 1, kModCtrl = 2, kModShift = 4, kKeyRepeat = 8;

struct Message {
    MessageType type = MessageType::Other;
    WindowId window = 0;
    int32_t param = 0;
    uint32_t flags = 0;
};

// One accelerator: a key with an exact Alt state gives a command, on the
// initial press only (auto-repeat never triggers it).
struct Accelerator {
    uint8_t key;
    bool alt;
    int32_t command;
};

// The command an accelerator table gives for a message, or -1.
int32_t translateAccelerator(const Accelerator* table, int count, const Message& msg);

class Window {
public:
    // A hidden window with an OpenGL surface, titled `title`. Null when no
    // window can be made (lastWindowFailure says why). Only drivers that
    // show a window are used, unless SDL_VIDEODRIVER names one or the
    // headless switch (VORN_HEADLESS) asks for the offscreen driver. (The offscreen
    // driver keeps its drawing surface at the size the window was made with.)
    static std::unique_ptr<Window> create(const std::string& title, int width = 640,
                                          int height = 480);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    WindowId id() const { return id_; }
    const std::string& title() const { return title_; }

    // The client area; the window is centred on the desktop and shown.
    void placeCentred(int clientWidth, int clientHeight);
    void clientSize(int& width, int& height) const;
    // Desktop full screen: the display mode is never changed.
    void setFullscreen(bool on);
    bool isFullscreen() const;
    void setCursorVisible(bool visible);
    bool cursorVisible() const;

    // Takes one pending message without blocking; false when none waits.
    bool peek(Message& out);
    // Blocks until an event arrives or the timeout passes (background idle).
    void waitForEvents(int timeoutMs);
    // "Destroy the window": hides it and posts WindowDestroyed.
    void destroy();
    void postQuit(int32_t exitCode);
    // The system's default handling of a message the game does not handle.
    void defaultProcessing(const Message& msg);

    // "Is the window in front?": it has input focus. Under the offscreen and
    // dummy drivers no window ever gets focus, so there it always counts.
    bool isInFront() const { return inFront_; }
    // How often the pump has waited for events (tests: background idles).
    uint64_t idleWaits() const { return idleWaits_; }

    // The SDL window, for the OpenGL presenter (platform code only).
    void* nativeWindow() const { return sdlWindow_; }

private:
    Window() = default;
    bool translate(const void* sdlEvent, Message& out);

    void* sdlWindow_ = nullptr;
    WindowId id_ = 0;
    std::string title_;
    std::deque<Message> posted_;
    bool inFront_ = false;
    bool destroyed_ = false;
    bool maximizePending_ = false;  // a maximise awaiting the handler's answer
    uint64_t idleWaits_ = 0;
};

// Why the last Window::create gave no window.
enum class WindowFailure : uint8_t {
    None,
    NoDisplay,   // no video driver that shows a window could start
    NotCreated,  // a driver started, but the window could not be made
};
WindowFailure lastWindowFailure();

// True when the program runs without a display: VORN_HEADLESS is set, or SDL
// uses its offscreen or dummy video driver.
bool isHeadless();

}  // namespace platform
