#pragma once
// A fighter's cut-in portrait: where the quad stands about the anchor the
// portrait turns on, and how large the picture is at the image's top-left.

constexpr int kCutInSlot = 15;  // the left side's picture; the right side's is 35

struct CutInPicture {
    float quadLeft, quadTop, quadWidth, quadHeight;  // the left side's, screen pixels from the anchor
    int width, height;                               // picture pixels
};
