#pragma once
// Image files in memory (PNG, BMP, JPEG, TGA, PNM) decoded to RGBA8, with
// opaque pure green as the transparent colour.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

struct Image {
    int width = 0;   // the file image's own size
    int height = 0;
    std::vector<uint8_t> rgba;  // row-major, top row first
};

// The colour key: pixels that are exactly this (ARGB) become 0x00000000.
constexpr uint32_t kColourKey = 0xFF00FF00u;

// False when the bytes are no image the decoder reads.
bool decodeImage(const uint8_t* bytes, size_t length, Image& image);

// Encodes RGBA8 pixels as a PNG file image (the same bytes every time).
bool encodePng(const uint8_t* rgba, int width, int height, std::vector<uint8_t>& png);

}  // namespace platform
