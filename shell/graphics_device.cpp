/*
 * Wraps a platform GfxDevice and an optional presenter: the constructor reads the screen options,
 * places the window, then creates the device. setFullscreen flips the mode, re-runs createDevice
 * (which only counts a reset once the device exists) and places the window again. The frame calls
 * forward to the GfxDevice unchanged, and clear adds the depth flag fixed at construction.
 */
#include "shell/graphics_device.h"

#include "platform/gl_presenter.h"
#include "platform/process_args.h"
#include "platform/window.h"

GraphicsDevice::GraphicsDevice(platform::Window* window, bool clearDepth)
    : window_(window), clearDepth_(clearDepth) {
    applyScreenOptions(platform::processArguments(), sizes_);
    isFullscreen_ = sizes_.fullscreen;
    placeWindow();
    createDevice();
}

GraphicsDevice::~GraphicsDevice() {
    gfx_.dropPresenter();
    presenter_.reset();
}

void GraphicsDevice::placeWindow() {
    if (!window_) return;
    // The window is sized before it enters full screen and only after it leaves it, so the
    // placement is always made in window mode.
    if (isFullscreen_) {
        window_->placeCentred(sizes_.windowWidth, sizes_.windowHeight);
        window_->setFullscreen(true);
    } else {
        window_->setFullscreen(false);
        window_->placeCentred(sizes_.windowWidth, sizes_.windowHeight);
    }
}

bool GraphicsDevice::createDevice() {
    presentParameters_.windowed = !isFullscreen_;
    presentParameters_.backBufferWidth = isFullscreen_ ? sizes_.fullscreenWidth : sizes_.windowWidth;
    presentParameters_.backBufferHeight = isFullscreen_ ? sizes_.fullscreenHeight : sizes_.windowHeight;
    if (!created_) {
        if (!window_) return false;
        presenter_ = platform::Presenter::create(*window_);
        if (!presenter_) return false;
        gfx_.attachPresenter(presenter_.get());
        created_ = true;
    } else {
        // The GL context outlives every mode switch, so a reset only takes
        // the new parameters; textures are kept.
        ++resets_;
    }
    // The viewport always covers the full-screen size, even in window mode, where the back buffer
    // takes the window size.
    gfx_.setViewport(platform::Viewport{0, 0, sizes_.fullscreenWidth, sizes_.fullscreenHeight});
    return true;
}

void GraphicsDevice::setFullscreen(bool fullscreen) {
    if (fullscreen == isFullscreen_) return;
    isFullscreen_ = fullscreen;
    createDevice();
    placeWindow();
}

void GraphicsDevice::clear(uint32_t argb) { gfx_.clear(argb, clearDepth_); }

bool GraphicsDevice::beginScene() { return gfx_.beginScene(); }

void GraphicsDevice::endScene() { gfx_.endScene(); }

void GraphicsDevice::present() { gfx_.present(); }
