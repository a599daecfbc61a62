#pragma once
// The game's graphics device: the screen sizes from the command line, the
// window's size and place, window and full-screen mode, and the frame
// bracket (clear, begin/end scene, present) around the recorded quads.
#include <cstdint>
#include <memory>

#include "platform/gfx_device.h"
#include "shell/screen_options.h"

namespace platform {
class Window;
class Presenter;
}  // namespace platform

// What the device was last created or reset with.
struct PresentParameters {
    bool windowed = true;
    int32_t backBufferWidth = 640;
    int32_t backBufferHeight = 480;
};

class GraphicsDevice {
public:
    // Reads the size options from the process arguments, sizes and centres
    // the window and creates the device. `window` may be null (no display):
    // the device then only records.
    GraphicsDevice(platform::Window* window, bool clearDepth);
    ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    // Creates the drawing context, or resets the device when it exists.
    bool createDevice();
    void setFullscreen(bool fullscreen);
    void clear(uint32_t argb);
    bool beginScene();
    void endScene();
    void present();

    const PresentParameters& presentParameters() const { return presentParameters_; }
    bool isFullscreen() const { return isFullscreen_; }
    platform::GfxDevice* device() { return &gfx_; }
    // True once an OpenGL context exists (the device draws, not only records).
    bool hasContext() const { return presenter_ != nullptr; }
    platform::Presenter* presenter() const { return presenter_.get(); }

    int32_t windowWidth() const { return sizes_.windowWidth; }
    int32_t windowHeight() const { return sizes_.windowHeight; }
    int32_t fullscreenWidth() const { return sizes_.fullscreenWidth; }
    int32_t fullscreenHeight() const { return sizes_.fullscreenHeight; }
    // How often createDevice has reset an existing device.
    int resetCount() const { return resets_; }

private:
    void placeWindow();

    platform::GfxDevice gfx_;
    std::unique_ptr<platform::Presenter> presenter_;
    PresentParameters presentParameters_;
    platform::Window* window_;
    ScreenOptions sizes_;
    bool isFullscreen_ = false;
    bool clearDepth_;
    bool created_ = false;
    int resets_ = 0;
};
