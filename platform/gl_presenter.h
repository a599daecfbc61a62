#pragma once
// Draws the graphics device's recorded frames with OpenGL 3.3 core: the
// quads go into an offscreen back buffer of the logical screen size (with a
// 16-bit depth buffer), which is then scaled into the window keeping its
// aspect ratio (black bars; nearest filtering for whole-number factors).
// Sprites take their nearest texels, except along an axis on which they are
// drawn larger than their cell: there their texels are blended smoothly.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gfx_device.h"

namespace platform {

class Window;
struct GlState;

class Presenter {
public:
    // An OpenGL 3.3 core context on the window; null when none can be made.
    static std::unique_ptr<Presenter> create(Window& window);
    ~Presenter();
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    // Draws the device's recorded frame and shows it in the window.
    void present(const GfxDevice& device);
    // The same in two steps, so that the frame can be drawn (on the
    // rasteriser's own threads, in the software driver) while the game waits
    // for the moment to show it: the first starts drawing it, scaled into the
    // window's back buffer, the second swaps it to the front.
    void draw(const GfxDevice& device);
    void show();

    // True while the display's retrace paces the swaps at 60 Hz; otherwise
    // the device's own pacer keeps the rate.
    bool pacedByDisplay() const { return pacedByDisplay_; }

    // The logical back buffer as RGBA8, top row first (tests, screenshots).
    // Both reads wait until every frame presented so far is fully drawn.
    std::vector<uint8_t> readBackBuffer() const;
    // The pixels of a texture this presenter holds, as RGBA8 of the given
    // size, top row first (zeros for one it does not hold).
    std::vector<uint8_t> readTexture(TextureId id, int width, int height) const;
    // The window's picture as RGBA8, top row first, and its size.
    std::vector<uint8_t> readWindow(int& width, int& height) const;
    // The rectangle of the window the picture was scaled into at the last
    // present (x, y from the top-left corner).
    struct Rect { int x = 0, y = 0, width = 0, height = 0; };
    Rect lastPictureRect() const { return pictureRect_; }
    int drawCallsLastFrame() const { return drawCalls_; }
    uint64_t shownFrames() const { return shownFrames_; }
    // Draws every quad with its recorded state as it stands, skipping no
    // blending and no depth test that cannot change a pixel (to show that
    // skipping them leaves the picture as it is).
    void setDrawAsRecorded(bool on) { drawAsRecorded_ = on; }

private:
    Presenter() = default;
    bool init();
    void syncTextures(const GfxDevice& device);
    void drawFrame(const GfxDevice& device);
    unsigned glTexture(TextureId id) const;  // 0 when the presenter holds none
    void showInWindow();
    void watchRetrace();
    void waitForDrawing() const;

    Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<GlState> gl_;
    bool pacedByDisplay_ = false;
    Rect pictureRect_;
    int drawCalls_ = 0;
    uint64_t shownFrames_ = 0;
    bool drawAsRecorded_ = false;
    // Retrace watch: the first swaps show whether vsync really waits.
    int watchedFrames_ = 0;
    double watchStart_ = 0;
};

}  // namespace platform
