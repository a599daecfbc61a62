#pragma once
#include <cstdint>

// The camera offset of the current frame, added to every drawn world position.
struct CameraOffset {
    float x = 0;
    float zero = 0;  // always 0
    float y = 0;
    float kick = 0;  // horizontal kick after a goal, moved 1 toward 0 a frame
};

// Random jitter of the camera for framesLeft frames.
struct ScreenShake {
    uint8_t active = 0;
    int32_t framesLeft = 0;
    int32_t amplitude = 0;  // 1..100 whenever active is set
};
