#pragma once
// The last stage of the mix: a soft limiter that keeps every sample under
// full scale. While the mix stays below its threshold (-3 dBFS) it passes it
// through untouched, bit for bit. Above, one gain for both sides rides down
// fast (about a millisecond) and comes back slowly (about 80 ms), so loud
// moments are turned down as a whole rather than squared off; a soft knee
// rounds off what the gain has not caught yet, approaching full scale without
// ever reaching it.
#include <cstddef>
#include <cstdint>

namespace platform {

class MixLimiter {
public:
    static constexpr float kThreshold = 0.70794578f;         // -3 dBFS
    static constexpr float kCeiling = 32767.0f / 32768.0f;  // the largest 16-bit sample
    static constexpr double kAttackSeconds = 0.001;
    static constexpr double kReleaseSeconds = 0.080;

    explicit MixLimiter(int32_t rate);

    // Limits `frames` interleaved stereo frames in place, carrying the gain
    // from one call to the next.
    void process(float* frames, size_t frameCount);

private:
    float attack_;   // share of the way to a lower gain taken per frame
    float release_;  // share of the way back up taken per frame
    // How far below unity the gain is: held as the distance, which shrinks
    // by the same share each frame on the way back, where a gain just under
    // unity would stop moving in float.
    float reduction_ = 0.0f;
};

}  // namespace platform
