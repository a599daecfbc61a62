#include "platform/mix_limiter.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// A gain this close to unity (within 0.001 dB) is unity: the way back up
// would otherwise creep towards it for ever and never let a quiet mix
// through untouched again.
constexpr float kNoReduction = 1e-4f;

float shareWithin(double seconds, int32_t rate) {
    return float(1.0 - std::exp(-1.0 / (seconds * double(std::max(rate, 1)))));
}

// Identity up to the threshold; above it a curve that leaves with slope one
// and flattens towards full scale, t + (1 - t) u / (1 + u) with u the excess
// in units of the headroom 1 - t.
float softKnee(float sample) {
    constexpr float t = MixLimiter::kThreshold;
    const float level = std::fabs(sample);
    if (level <= t) return sample;
    const float u = (level - t) / (1.0f - t);
    const float rounded = std::min(t + (1.0f - t) * (u / (1.0f + u)), MixLimiter::kCeiling);
    return std::copysign(rounded, sample);
}

}  // namespace

MixLimiter::MixLimiter(int32_t rate)
    : attack_(shareWithin(kAttackSeconds, rate)), release_(shareWithin(kReleaseSeconds, rate)) {}

void MixLimiter::process(float* frames, size_t frameCount) {
    for (size_t i = 0; i < frameCount; ++i) {
        float& left = frames[i * 2];
        float& right = frames[i * 2 + 1];
        const float peak = std::max(std::fabs(left), std::fabs(right));
        if (reduction_ == 0.0f && peak <= kThreshold) continue;
        const float needed = peak > kThreshold ? 1.0f - kThreshold / peak : 0.0f;
        reduction_ += (needed - reduction_) * (needed > reduction_ ? attack_ : release_);
        if (reduction_ < kNoReduction && needed == 0.0f) reduction_ = 0.0f;
        const float gain = 1.0f - reduction_;
        left = softKnee(left * gain);
        right = softKnee(right * gain);
    }
}

}  // namespace platform
