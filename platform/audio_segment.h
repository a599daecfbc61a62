#pragma once
// A sound made from an in-memory RIFF/WAVE image (16-bit PCM, any rate and
// channel count). The segment shares the image and plays its samples as they
// stand: each frame is converted to the mixer's format (float stereo at the
// mixer's rate) as it is mixed, so no second copy of the sound is kept.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// The PCM that a WAVE image carries.
struct WavePcm {
    int32_t channels = 0;
    int32_t rate = 0;
    const int16_t* samples = nullptr;  // interleaved; may be unaligned in the image
    size_t frameCount = 0;
};

using WaveImage = std::shared_ptr<const std::vector<uint8_t>>;

class AudioSegment {
public:
    // Plays `pcm`, which lies in `image`, at `outputRate`.
    AudioSegment(WaveImage image, const WavePcm& pcm, int32_t outputRate);

    std::atomic<bool> repeatForever{false};  // sticky: later plays keep it

    // Frames at the mixer's rate.
    size_t frameCount() const { return frameCount_; }
    // Frame `frame` at the mixer's rate (below frameCount()): mono goes to
    // both sides, more than two channels keep the first two, and the rate is
    // changed by linear interpolation between the image's frames.
    void frameAt(size_t frame, float& left, float& right) const {
        if (sameRate_) {
            left = sample(frame, 0);
            right = sample(frame, rightChannel_);
            return;
        }
        const double at = double(frame) * step_;
        const size_t f0 = size_t(at);
        const size_t f1 = f0 + 1 < pcm_.frameCount ? f0 + 1 : pcm_.frameCount - 1;
        const float t = float(at - double(f0));
        left = lerp(sample(f0, 0), sample(f1, 0), t);
        right = lerp(sample(f0, rightChannel_), sample(f1, rightChannel_), t);
    }
    // The whole segment as interleaved float stereo, as the mixer hears it.
    std::vector<float> floatFrames() const;

private:
    float sample(size_t frame, int32_t channel) const {
        const uint8_t* at = reinterpret_cast<const uint8_t*>(pcm_.samples) +
                            (frame * size_t(pcm_.channels) + size_t(channel)) * 2;
        return float(int16_t(uint16_t(at[0] | at[1] << 8))) / 32768.0f;
    }
    static float lerp(float a, float b, float t) { return a + (b - a) * t; }

    WaveImage image_;  // keeps the samples alive while any voice plays them
    WavePcm pcm_;
    double step_ = 1.0;  // image frames per mixer frame
    size_t frameCount_ = 0;
    int32_t rightChannel_ = 0;
    bool sameRate_ = true;
};

// Finds the format and data chunks of a WAVE image. False when the image is not
// 16-bit PCM WAVE (wrong tags, truncated chunks, no channels or no rate).
bool parseWaveImage(const uint8_t* image, size_t size, WavePcm& out);

}  // namespace platform
