#pragma once
// Colour for the clear texels of a picture that smooth sampling mixes in.
// A keyed-out texel is transparent black (alpha 0, no colour). Blended with
// its neighbours by plain bilinear filtering, its black would darken every
// edge it meets; given the colour of the visible texels beside it instead
// (its alpha stays 0), the edge keeps its colour as it fades out.
#include <cstddef>
#include <cstdint>

namespace platform {

// True when every texel of alpha 0 among `count` RGBA8 texels is black, so
// that blackening them again gives back the picture exactly.
bool clearTexelsAreBlack(const uint8_t* rgba, size_t count);

// Writes rows first .. first + count - 1 of a picture (RGBA8, row-major)
// to `out`, where each texel of alpha 0 that touches a visible one (across
// an edge or a corner) takes the alpha-weighted mean colour of its visible
// neighbours. Every other texel is copied as it is. Done in bands, a large
// picture needs no second copy of itself.
void colourClearTexels(const uint8_t* picture, int width, int height, int first, int count, uint8_t* out);

// Makes every texel of alpha 0 black again.
void blackenClearTexels(uint8_t* rgba, size_t count);

}  // namespace platform
