#pragma once
// A sound made from an in-memory RIFF/WAVE image (16-bit PCM, any rate and
// channel count), converted once to the mixer's format: interleaved float
// stereo at the mixer's rate.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

struct AudioSegment {
    std::vector<float> frames;           // interleaved left/right
    std::atomic<bool> repeatForever{false};  // sticky: later plays keep it

    size_t frameCount() const { return frames.size() / 2; }
};

// The PCM that a WAVE image carries.
struct WavePcm {
    int32_t channels = 0;
    int32_t rate = 0;
    const int16_t* samples = nullptr;  // interleaved; may be unaligned in the image
    size_t frameCount = 0;
};

// Finds the format and data chunks of a WAVE image. False when the image is not
// 16-bit PCM WAVE (wrong tags, truncated chunks, no channels or no rate).
bool parseWaveImage(const uint8_t* image, size_t size, WavePcm& out);

// Converts 16-bit PCM to float stereo at `outputRate`: mono goes to both sides,
// more than two channels keep the first two; the rate is changed by linear
// interpolation.
std::shared_ptr<AudioSegment> convertToMixFormat(const WavePcm& pcm, int32_t outputRate);

}  // namespace platform
