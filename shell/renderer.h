#pragma once
// The renderer core: texture slots, graphics packs and the sprite-quad
// routine every drawing method goes through. (Stand-in until it lands.)
namespace platform { class GfxDevice; }

class Renderer {
public:
    explicit Renderer(platform::GfxDevice* device) : device_(device) {}
    void shutdown() {}
    platform::GfxDevice* device() const { return device_; }

private:
    platform::GfxDevice* device_;
};
