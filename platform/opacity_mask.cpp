/*
 * Records whether each texel has alpha 255 as one bit, with rows padded to whole 64-bit words.
 * Rectangle queries then test a row a word at a time, masking the partial words at the two ends.
 */
#include "platform/opacity_mask.h"

namespace platform {

OpacityMask::OpacityMask(const uint8_t* rgba, int width, int height)
    : width_(width), height_(height), wordsPerRow_((size_t(width) + 63) / 64),
      bits_(wordsPerRow_ * size_t(height), 0) {
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rgba + size_t(y) * size_t(width) * 4;
        uint64_t* words = &bits_[size_t(y) * wordsPerRow_];
        for (int x = 0; x < width; ++x)
            if (row[size_t(x) * 4 + 3] == 255) words[x / 64] |= uint64_t{1} << (x % 64);
    }
}

bool OpacityMask::opaque(int x0, int y0, int x1, int y1) const {
    if (x0 < 0 || y0 < 0 || x1 >= width_ || y1 >= height_ || x0 > x1 || y0 > y1) return false;
    const size_t first = size_t(x0) / 64, last = size_t(x1) / 64;
    // Keeps bit x0 % 64 and up of the first word; for example, x0 = 70 gives word 1 masked from
    // bit 6.
    const uint64_t firstMask = ~uint64_t{0} << (x0 % 64);
    // Keeps bits up to x1 % 64 of the last word; when first equals last, both masks apply to the
    // same word.
    const uint64_t lastMask = ~uint64_t{0} >> (63 - x1 % 64);
    for (int y = y0; y <= y1; ++y) {
        const uint64_t* words = &bits_[size_t(y) * wordsPerRow_];
        for (size_t w = first; w <= last; ++w) {
            uint64_t need = ~uint64_t{0};
            if (w == first) need &= firstMask;
            if (w == last) need &= lastMask;
            if ((words[w] & need) != need) return false;
        }
    }
    return true;
}

}  // namespace platform
