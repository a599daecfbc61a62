#pragma once
// The graphics device the game draws through: it records every sprite quad of
// a frame with the state it was issued under, and (when a presenter is
// attached) draws that stream with OpenGL at present. Without a presenter it
// only records, which is what logic and drawing tests use.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/frame_pacer.h"

namespace platform {

// A pre-transformed vertex in back-buffer pixels; rhw is always 1.
struct SpriteVertex {
    float x, y, z, rhw;
    uint32_t diffuse;  // ARGB
    float u, v;
};

// Blend factors; a blend pair is (source factor, destination factor), added.
enum class BlendFactor : uint8_t { Zero, One, SrcColor, InvSrcColor, SrcAlpha, InvSrcAlpha };

using TextureId = int32_t;  // 0 = no texture
constexpr TextureId kNoTexture = 0;

// The state a quad was drawn with.
struct DrawState {
    TextureId texture = kNoTexture;  // texture stage 0
    bool blendEnabled = false;
    BlendFactor srcBlend = BlendFactor::One;
    BlendFactor dstBlend = BlendFactor::Zero;
    bool depthWrite = true;
    // Drawn larger than its cell, each texel shows as a block (the old
    // device's point sampling) instead of blending into its neighbours: for
    // pictures painted as flat blocks to be blown up.
    bool blockyTexels = false;
};

// One quad: four vertices drawn as a triangle strip (0,1,2,3).
struct RecordedQuad {
    SpriteVertex v[4];
    DrawState state;
};

struct Viewport {
    int x = 0, y = 0, width = 640, height = 480;
};

// A clear issued during the frame, before the quad with index `beforeQuad`.
struct RecordedClear {
    size_t beforeQuad;
    uint32_t argb;
    bool depth;
};

// The size of the logical screen the game draws on (the back buffer).
constexpr int kLogicalWidth = 640;
constexpr int kLogicalHeight = 480;

class Presenter;  // OpenGL side, see gl_presenter.h

class GfxDevice {
public:
    GfxDevice();
    ~GfxDevice();
    GfxDevice(const GfxDevice&) = delete;
    GfxDevice& operator=(const GfxDevice&) = delete;

    // Textures from RGBA8 pixels (row-major, top row first). Returns 0 on failure.
    TextureId createTexture(const uint8_t* rgba, int width, int height);
    void releaseTexture(TextureId id);
    bool textureExists(TextureId id) const;
    int textureCount() const;

    // Render state, as the sprite routine sets it.
    void setTexture(TextureId id);
    void setBlendEnabled(bool on);
    void setBlend(BlendFactor src, BlendFactor dst);
    void setDepthWrite(bool on);
    void setBlockyTexels(bool on);
    void setViewport(const Viewport& vp);
    const DrawState& state() const { return state_; }

    // One textured quad (a 4-vertex triangle strip) with the current state.
    void drawQuad(const SpriteVertex v[4]);

    // Frame bracket. The first clear, beginScene or quad after a present
    // starts the next frame's recording.
    void clear(uint32_t argb, bool clearDepth);
    bool beginScene();
    void endScene();
    // Hands the finished frame to the presenter (if any) and paces to 60 fps.
    void present();

    // What the last (or current) frame recorded.
    const std::vector<RecordedQuad>& frameQuads() const { return quads_; }
    const std::vector<RecordedClear>& frameClears() const { return clears_; }
    uint64_t presentedFrames() const { return presented_; }

    // A presenter that is replaced or detached first hands back the pixels
    // of the textures it holds, so the next one gets every texture.
    void attachPresenter(Presenter* presenter);
    // Lets the presenter go without taking back the pixels it holds, for a
    // device that is shutting down (reading them back would be wasted): the
    // textures it held are released, the others are kept.
    void dropPresenter();
    Presenter* presenter() const { return presenter_; }
    // A texture's pixels are kept only until a presenter holds them (after
    // its first present): one copy of each picture, the driver's.
    struct TextureData {
        int width = 0, height = 0;
        std::vector<uint8_t> rgba;  // empty while the presenter holds them
        bool live = false;
        bool withPresenter = false;
        uint32_t generation = 0;  // changes whenever the id gets new pixels
    };
    const TextureData* texture(TextureId id) const;
    const Viewport& viewport() const { return viewport_; }

    // The frame pacer can be switched off (benchmarks, tests that step fast).
    void setPacing(bool on) { pacing_ = on; }
    bool pacing() const { return pacing_; }
    FramePacer& pacer() { return pacer_; }

private:
    // The first operation after a present starts the next frame's recording.
    void openFrame();
    static void dropPixels(TextureData& t);

    std::vector<TextureData> textures_;  // index = id - 1
    std::vector<RecordedQuad> quads_;
    std::vector<RecordedClear> clears_;
    bool frameOpen_ = false;
    uint32_t nextGeneration_ = 1;
    FramePacer pacer_;
    DrawState state_;
    Viewport viewport_;
    uint64_t presented_ = 0;
    Presenter* presenter_ = nullptr;
    bool pacing_ = true;
    bool inScene_ = false;
};

}  // namespace platform
