/*
 * Wraps one SDL window and its event queue as the message pump the frame loop uses. create picks
 * video drivers, makes a hidden OpenGL 3.3 core window (or one without OpenGL) and records in a
 * file-wide value why it failed; the destructor ends the video subsystem that create started. peek
 * hands out self-posted messages (WindowDestroyed, Quit) before SDL events, which translate turns
 * into Messages. A handler must pass a maximise to defaultProcessing before the next peek, or that
 * peek restores the window.
 */
#include "platform/window.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace platform {

namespace {

SDL_Window* sdl(void* w) { return static_cast<SDL_Window*>(w); }

// A null name counts as not headless.
bool isHeadlessDriverName(const char* name) {
    return name && (std::strcmp(name, "offscreen") == 0 || std::strcmp(name, "dummy") == 0);
}

bool headlessSwitchOn() {
    const char* env = std::getenv("VORN_HEADLESS");
    // Unset, empty or exactly "0" is off; any other value, such as "1" or "no", turns it on.
    return env && *env && std::strcmp(env, "0") != 0;
}

// Left to itself SDL falls back to a driver with no screen when no display
// answers, and the game would run on unseen. Unless the environment names a
// driver, only those that show a window are offered (the headless switch
// alone asks for the offscreen one).
void chooseVideoDrivers() {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // A driver named in the environment wins over both the headless switch and the list built
    // below.
    if (asked && *asked) return;
    if (headlessSwitchOn()) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        return;
    }
    std::string shown;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const char* name = SDL_GetVideoDriver(i);
        // evdev is the dummy driver with raw input devices.
        if (!name || isHeadlessDriverName(name) || std::strcmp(name, "evdev") == 0) continue;
        if (!shown.empty()) shown += ',';
        shown += name;
    }
    // The hint is a comma-separated list of every driver left; with none left it names "none",
    // which no driver kept above is called.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, shown.empty() ? "none" : shown.c_str());
}

// Reset and set by each create call, read by lastWindowFailure.
WindowFailure lastFailure = WindowFailure::None;

}  // namespace

bool isHeadless() {
    if (headlessSwitchOn()) return true;
    // Once video is up the driver in use decides; before that only the environment variable can
    // tell.
    if (SDL_WasInit(SDL_INIT_VIDEO)) return isHeadlessDriverName(SDL_GetCurrentVideoDriver());
    return isHeadlessDriverName(std::getenv("SDL_VIDEODRIVER"));
}

WindowFailure lastWindowFailure() { return lastFailure; }

int32_t translateAccelerator(const Accelerator* table, int count, const Message& msg) {
    // Repeats and non-key messages never match; the Alt state must equal the entry's, so Alt+X and
    // X are separate entries, and the first match in table order wins.
    if (msg.type != MessageType::KeyDown || (msg.flags & kKeyRepeat)) return -1;
    const bool alt = (msg.flags & kModAlt) != 0;
    for (int i = 0; i < count; ++i) {
        if (table[i].key == msg.param && table[i].alt == alt) return table[i].command;
    }
    return -1;
}

std::unique_ptr<Window> Window::create(const std::string& title, int width, int height) {
    // Cleared first so that a success after an earlier failure reads None.
    lastFailure = WindowFailure::None;
    chooseVideoDrivers();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        SDL_Log("video: %s", SDL_GetError());
        lastFailure = WindowFailure::NoDisplay;
        return nullptr;
    }
    // An OpenGL 3.3 core context; the presenter keeps its own depth buffer.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    SDL_Window* w = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     width, height,
                                     SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
    // The second attempt drops SDL_WINDOW_OPENGL.
    if (!w) {
        // Some drivers offer no OpenGL at all; the window itself still works.
        w = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                             height, SDL_WINDOW_HIDDEN);
    }
    if (!w) {
        SDL_Log("window: %s", SDL_GetError());
        lastFailure = WindowFailure::NotCreated;
        // Balances the SDL_InitSubSystem above, as the destructor does for a window that was made.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_DisableScreenSaver();
    std::unique_ptr<Window> window(new Window());
    window->sdlWindow_ = w;
    window->id_ = SDL_GetWindowID(w);
    window->title_ = title;
    // Headless drivers never give focus, so there the window counts as in front from the start;
    // otherwise SDL's focus flag seeds it and translate keeps it current.
    window->inFront_ = isHeadlessDriverName(SDL_GetCurrentVideoDriver()) ||
                       (SDL_GetWindowFlags(w) & SDL_WINDOW_INPUT_FOCUS) != 0;
    return window;
}

Window::~Window() {
    if (sdlWindow_) SDL_DestroyWindow(sdl(sdlWindow_));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::placeCentred(int clientWidth, int clientHeight) {
    SDL_SetWindowSize(sdl(sdlWindow_), clientWidth, clientHeight);
    SDL_SetWindowPosition(sdl(sdlWindow_), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    // After destroy the window stays hidden, though its size and position still change.
    if (!destroyed_) SDL_ShowWindow(sdl(sdlWindow_));
}

void Window::clientSize(int& width, int& height) const {
    SDL_GetWindowSize(sdl(sdlWindow_), &width, &height);
}

void Window::setFullscreen(bool on) {
    SDL_SetWindowFullscreen(sdl(sdlWindow_), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Window::isFullscreen() const {
    return (SDL_GetWindowFlags(sdl(sdlWindow_)) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}


void Window::setCursorVisible(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

bool Window::cursorVisible() const { return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE; }

bool Window::translate(const void* ev, Message& out) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(ev);
    // Each message carries this window's id; an ignored event still returns true with type Other,
    // so true from peek means an event was used, not that it matters.
    out = Message{};
    out.window = id_;
    switch (e.type) {
    case SDL_QUIT:
        out.type = MessageType::Close;
        return true;
    case SDL_KEYDOWN: {
        // Key events with window id 0 are still taken; only scancodes below 256 become KeyDown,
        // matching Accelerator's uint8_t key.
        if (e.key.windowID != id_ && e.key.windowID != 0) return true;
        if (e.key.keysym.scancode >= 256) return true;
        out.type = MessageType::KeyDown;
        out.param = static_cast<int32_t>(e.key.keysym.scancode);
        const Uint16 mod = e.key.keysym.mod;
        if (mod & KMOD_ALT) out.flags |= kModAlt;
        if (mod & KMOD_CTRL) out.flags |= kModCtrl;
        if (mod & KMOD_SHIFT) out.flags |= kModShift;
        if (e.key.repeat) out.flags |= kKeyRepeat;
        return true;
    }
    case SDL_MOUSEMOTION:
        if (e.motion.windowID == id_) out.type = MessageType::SetCursor;
        return true;
    case SDL_WINDOWEVENT:
        if (e.window.windowID != id_) return true;
        switch (e.window.event) {
        // Focus changes only update inFront_; the message stays Other.
        case SDL_WINDOWEVENT_FOCUS_GAINED: inFront_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: inFront_ = false; break;
        case SDL_WINDOWEVENT_ENTER: out.type = MessageType::SetCursor; break;
        case SDL_WINDOWEVENT_CLOSE: out.type = MessageType::Close; break;
        case SDL_WINDOWEVENT_MAXIMIZED:
            out.type = MessageType::SysCommand;
            out.param = static_cast<int32_t>(SysCommand::Maximize);
            maximizePending_ = true;
            break;
        default: break;
        }
        return true;
    default:
        return true;
    }
}

bool Window::peek(Message& out) {
    // A maximise that the handler did not pass to default processing was
    // refused: put the window back.
    if (maximizePending_) {
        maximizePending_ = false;
        SDL_RestoreWindow(sdl(sdlWindow_));
    }
    // Posted messages go out before any SDL event, so WindowDestroyed or Quit is seen ahead of
    // further input.
    if (!posted_.empty()) {
        out = posted_.front();
        posted_.pop_front();
        return true;
    }
    SDL_Event e;
    if (!SDL_PollEvent(&e)) return false;
    return translate(&e, out);
}

void Window::waitForEvents(int timeoutMs) {
    // Counted even when a posted message makes it return at once.
    ++idleWaits_;
    if (!posted_.empty()) return;
    SDL_WaitEventTimeout(nullptr, timeoutMs);  // the event stays queued for peek
}

void Window::destroy() {
    // A second destroy posts nothing, so WindowDestroyed comes only once.
    if (destroyed_) return;
    destroyed_ = true;
    SDL_HideWindow(sdl(sdlWindow_));
    posted_.push_back(Message{MessageType::WindowDestroyed, id_, 0, 0});
}

void Window::postQuit(int32_t exitCode) {
    posted_.push_back(Message{MessageType::Quit, id_, exitCode, 0});
}

void Window::defaultProcessing(const Message& msg) {
    switch (msg.type) {
    case MessageType::SetCursor: setCursorVisible(true); break;
    case MessageType::Close: destroy(); break;
    case MessageType::SysCommand:
        // Clearing the flag lets the next peek leave the window maximised.
        if (msg.param == static_cast<int32_t>(SysCommand::Maximize)) maximizePending_ = false;
        break;
    default: break;
    }
}

}  // namespace platform
