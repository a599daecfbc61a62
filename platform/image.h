#pragma once
// PNG images in memory decoded to RGBA8, with opaque pure green as the
// transparent colour (exactly that colour becomes 0x00000000). Packs come from outside, so the decoder reads PNG
// alone (by its signature) and nothing larger than kMaxImageSide a side.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

struct Image {
    int width = 0;   // the file image's own size
    int height = 0;
    std::vector<uint8_t> rgba;  // row-major, top row first
};

// The widest and tallest image a pack may hold.
constexpr int kMaxImageSide = 4096;

// Why bytes did not decode.
enum class ImageFault : uint8_t {
    None,
    NotPng,     // no PNG signature
    TooLarge,   // wider or taller than kMaxImageSide
    Truncated,  // the bytes end inside the signature, a chunk or before the image's end
    Damaged,    // anything else the decoder refuses (checksums, compressed data, header values)
    Stopped,    // the caller's keepGoing said no: given up, whatever the bytes
};

// False when the bytes are no PNG, hold an image wider or taller than
// kMaxImageSide, or do not decode; `image` is then left as it was and
// `fault`, when given, says why (ImageFault::None on success). A large image
// takes a while: `keepGoing`, when given, is asked every few rows and may
// stop the decoding.
bool decodeImage(const uint8_t* bytes, size_t length, Image& image, ImageFault* fault = nullptr,
                 const std::function<bool()>& keepGoing = {});

// Encodes RGBA8 pixels as a PNG file image (the same bytes every time).
bool encodePng(const uint8_t* rgba, int width, int height, std::vector<uint8_t>& png);

}  // namespace platform
