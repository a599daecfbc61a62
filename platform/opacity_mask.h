#pragma once
// Which texels of a texture are wholly opaque (alpha 255), one bit each: a
// thirty-second of the pixels' size, kept by the presenter after the pixels
// themselves have gone to the driver.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class OpacityMask {
public:
    OpacityMask() = default;
    // From RGBA8 pixels, row-major.
    OpacityMask(const uint8_t* rgba, int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // True when every texel of columns x0..x1 and rows y0..y1 (inclusive)
    // lies in the texture and is opaque.
    bool opaque(int x0, int y0, int x1, int y1) const;

private:
    int width_ = 0, height_ = 0;
    size_t wordsPerRow_ = 0;
    std::vector<uint64_t> bits_;  // bit x % 64 of word x / 64 of a row: texel x is opaque
};

}  // namespace platform
