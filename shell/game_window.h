#pragma once
// The reusable frame of the program: the window with its accelerators, the
// message loop, and ownership of every subsystem object. GameApp derives
// from it and supplies the three per-frame operations.
#include <cstdint>
#include <map>

#include "platform/window.h"

class GraphicsDevice;
class SoundSystem;
class InputManager;
class MatchWorld;
class Renderer;

class GameWindow {
public:
    // Builds the window and then, in this order, the graphics device, the
    // sound system, the input manager, the match world and the renderer.
    explicit GameWindow(const char* className);
    // Leaves the registry, so a late message for its window finds no object.
    virtual ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // The message loop; returns once the window has been destroyed.
    void run();
    // Handles every pending message as the loop does, without running a
    // frame; false once the loop has been told to end. The loads call it
    // between files, so that Escape and the close box act during them too.
    bool pumpMessages();
    // The window procedure of this object; returns the message result.
    intptr_t handleMessage(const platform::Message& msg);
    // Finds the object of a window in the registry and hands it the message.
    static intptr_t windowProc(platform::WindowId window, const platform::Message& msg);

    // The three per-frame operations, in the order the loop calls them.
    virtual void update() {}
    virtual void draw() {}
    virtual void flushSounds() {}

    // While the window is not in front the loop waits this long for events.
    static constexpr int kBackgroundWaitMs = 50;

    void* instance = nullptr;            // no module handle on this platform
    platform::Window* window = nullptr;  // owned; null when no window could be made
    platform::Accelerator accelerators[3];
    GraphicsDevice* device = nullptr;
    SoundSystem* sound = nullptr;        // never destroyed
    InputManager* input = nullptr;
    MatchWorld* world = nullptr;
    Renderer* renderer = nullptr;
    char className[128] = {};

    static std::map<platform::WindowId, GameWindow*> registry;

private:
    void dispatch(const platform::Message& msg);

    bool quitRead_ = false;  // the loop's end: no frame runs any more
};
