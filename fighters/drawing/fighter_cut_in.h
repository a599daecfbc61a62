#pragma once
// The cut-in portraits of fighters C and J: where the quad stands about the
// portrait's centre and how large the picture is at the image's top-left.

constexpr int kCutInSlot = 15;  // the left side's picture; the right side's is 35

struct CutInPicture {
    float quadLeft, quadTop, quadWidth, quadHeight;  // screen pixels from the centre
    int width, height;                               // picture pixels
};

const CutInPicture& cutInPictureC();
const CutInPicture& cutInPictureJ();
