#include "shell/game_window.h"

#include <cstring>

#include "platform/keyboard.h"
#include "shell/graphics_device.h"
#include "shell/input_manager.h"
#include "shell/renderer.h"
#include "sound/sound_system.h"
#include "world/match_world.h"

std::map<platform::WindowId, GameWindow*> GameWindow::registry;

GameWindow::GameWindow(const char* name) {
    std::strncpy(className, name, sizeof className - 1);
    // Escape closes the window, Alt+Enter toggles full screen, F1 has no action.
    accelerators[0] = platform::Accelerator{platform::KeyEscape, false, 0};
    accelerators[1] = platform::Accelerator{platform::KeyReturn, true, 1};
    accelerators[2] = platform::Accelerator{platform::KeyF1, false, 2};

    window = platform::Window::create(className).release();
    if (window) registry[window->id()] = this;

    device = new GraphicsDevice(window, true);
    sound = new SoundSystem();
    input = new InputManager(window);
    world = new MatchWorld();
    world->setInputManager(input);
    renderer = new Renderer(device->device());
    // A quit read during a load stops it there: the loop ends before the
    // frame draws, so nothing half loaded is ever shown or played.
    const auto keepLoading = [this] { return pumpMessages(); };
    renderer->setKeepLoading(keepLoading);
    sound->setKeepLoading(keepLoading);
}

GameWindow::~GameWindow() {
    std::erase_if(registry, [this](const auto& entry) { return entry.second == this; });
    sound->setKeepLoading(nullptr);  // it outlives this object
    renderer->shutdown();
    delete renderer;
    delete world;
    delete input;
    delete device;
    // The sound system lives until the process ends.
    delete window;
}

intptr_t GameWindow::windowProc(platform::WindowId id, const platform::Message& msg) {
    auto it = registry.find(id);
    if (it == registry.end()) return 0;
    return it->second->handleMessage(msg);
}

intptr_t GameWindow::handleMessage(const platform::Message& msg) {
    using platform::MessageType;
    switch (msg.type) {
    case MessageType::WindowDestroyed:
        window->postQuit(0);
        return 0;
    case MessageType::SetCursor:
        if (!device->presentParameters().windowed) {
            window->setCursorVisible(false);
            return 1;
        }
        break;
    case MessageType::Command:
        if (msg.param == 0) {
            window->destroy();
            return 0;
        }
        if (msg.param == 1) {
            device->setFullscreen(!device->isFullscreen());
            return 0;
        }
        break;
    case MessageType::SysCommand:
        // Maximise, the screen saver and monitor power-down are refused.
        return 0;
    default:
        break;
    }
    window->defaultProcessing(msg);
    return 0;
}

void GameWindow::dispatch(const platform::Message& msg) {
    if (msg.type == platform::MessageType::Quit) {
        quitRead_ = true;
        return;
    }
    const int32_t command = platform::translateAccelerator(accelerators, 3, msg);
    if (command >= 0) {
        windowProc(msg.window, platform::Message{platform::MessageType::Command, msg.window, command, 0});
    } else {
        windowProc(msg.window, msg);
    }
}

bool GameWindow::pumpMessages() {
    if (!window) return true;
    platform::Message msg;
    while (!quitRead_ && window->peek(msg)) dispatch(msg);
    return !quitRead_;
}

void GameWindow::run() {
    if (!window) return;
    platform::Message msg;
    while (!quitRead_) {
        if (window->peek(msg)) {
            dispatch(msg);
        } else if (window->isInFront()) {
            input->poll();
            update();
            if (quitRead_) return;  // read by a load of this frame, which it cut short
            draw();
            flushSounds();
        } else {
            // In the background nothing runs; wait for the next event
            // instead of spinning a core.
            window->waitForEvents(kBackgroundWaitMs);
        }
    }
}
