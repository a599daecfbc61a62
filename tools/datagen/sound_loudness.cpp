/*
 * Measures integrated loudness. add runs each frame through two weighting biquads per channel and
 * collects the weighted power into hops a quarter block long. integrated then builds overlapping
 * blocks from those hops and applies an absolute gate and a relative gate. The filter coefficients
 * come from the rate given to the constructor, so it must be the rate of the frames.
 */
#include "tools/datagen/sound_loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

namespace {

constexpr double kBlockSeconds = 0.4;
constexpr size_t kBlockOverlap = 4;  // a new block every 100 ms
constexpr double kRelativeGate = -10.0;
constexpr double kOffset = -0.691;

// The 1e-30 floor turns silence into a finite -300.691 rather than minus infinity.
double loudnessOf(double meanSquare) { return kOffset + 10.0 * std::log10(std::max(meanSquare, 1e-30)); }

}  // namespace

double LoudnessMeter::Biquad::step(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
}

LoudnessMeter::LoudnessMeter(int channels, int rate)
    : channels_(channels), hop_(size_t(kBlockSeconds * rate) / kBlockOverlap) {
    // The ear's weighting, each stage from its analogue prototype at our
    // rate: a +4 dB shelf above about 1.7 kHz (the head's effect), then a
    // high-pass below about 38 Hz (the ear's bass roll-off).
    const double pi = std::numbers::pi;
    const double shelfHz = 1681.974450955533, shelfDb = 3.999843853973347, shelfQ = 0.7071752369554196;
    const double k = std::tan(pi * shelfHz / rate);
    const double vh = std::pow(10.0, shelfDb / 20.0), vb = std::pow(vh, 0.4996667741545416);
    const double s0 = 1.0 + k / shelfQ + k * k;
    const Biquad shelf{(vh + vb * k / shelfQ + k * k) / s0, 2.0 * (k * k - vh) / s0,
                       (vh - vb * k / shelfQ + k * k) / s0, 2.0 * (k * k - 1.0) / s0,
                       (1.0 - k / shelfQ + k * k) / s0};
    const double passHz = 38.13547087602444, passQ = 0.5003270373238773;
    const double kp = std::tan(pi * passHz / rate);
    const double p0 = 1.0 + kp / passQ + kp * kp;
    const Biquad highPass{1.0, -2.0, 1.0, 2.0 * (kp * kp - 1.0) / p0, (1.0 - kp / passQ + kp * kp) / p0};
    for (int i = 0; i < channels; ++i) {
        weighting_.push_back(shelf);
        weighting_.push_back(highPass);
    }
}

void LoudnessMeter::add(const float* frame) {
    for (size_t c = 0; c < size_t(channels_); ++c) {
        // Channels are summed with equal weight into both the current hop and the running total.
        const double y = weighting_[2 * c + 1].step(weighting_[2 * c].step(frame[c]));
        sum_ += y * y;
        total_ += y * y;
    }
    ++frames_;
    // A filled hop is stored and its sum restarted, so the frames of a last, partial hop live only
    // in total_.
    if (++inHop_ == hop_) {
        hops_.push_back(sum_);
        sum_ = 0.0;
        inHop_ = 0;
    }
}

double LoudnessMeter::integrated() const {
    std::vector<double> blocks;
    // Only a programme shorter than one block uses total_, as a single block of its own length.
    if (frames_ > 0 && frames_ < hop_ * kBlockOverlap) blocks.push_back(total_ / double(frames_));
    // Each block is four consecutive hops, so blocks overlap by three quarters: ten hops give
    // blocks ending at hops 4 through 10, seven in all.
    for (size_t h = kBlockOverlap; h <= hops_.size(); ++h) {
        double block = 0.0;
        for (size_t k = h - kBlockOverlap; k < h; ++k) block += hops_[k];
        blocks.push_back(block / double(hop_ * kBlockOverlap));
    }
    const auto gatedMean = [&blocks](double gate) {
        double total = 0.0;
        int count = 0;
        for (double b : blocks)
            if (loudnessOf(b) > gate) total += b, ++count;
        return count ? total / count : 0.0;
    };
    const double ungated = gatedMean(kSilence);
    // With no block above kSilence the result is silence. Otherwise the second pass keeps only
    // blocks within 10 LU of the first pass's mean-square loudness.
    if (ungated <= 0.0) return kSilence;
    return loudnessOf(gatedMean(loudnessOf(ungated) + kRelativeGate));
}

}  // namespace synth
