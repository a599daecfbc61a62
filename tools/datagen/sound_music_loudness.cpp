/*
 * Measures loudness in LUFS from frames fed one at a time. add weights each channel through its
 * own shelf and high-pass pair, then squares and sums the channels into 100 ms hops. integrated
 * later joins every four neighbouring hops into a 400 ms block and averages the blocks that pass
 * two gates.
 */
#include "tools/datagen/sound_music_loudness.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kBlockSeconds = 0.4;
constexpr size_t kBlockOverlap = 4;  // a new block every 100 ms
constexpr double kAbsoluteGate = -70.0;
constexpr double kRelativeGate = -10.0;
constexpr double kOffset = -0.691;

// The floor keeps a silent block finite: it reads about -300.7 and falls under every gate instead
// of giving minus infinity.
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

// At 48000 Hz a block is 19200 frames, so a hop is 4800; the integer division drops any remainder.
LoudnessMeter::LoudnessMeter(int channels, int rate)
    : channels_(channels), hop_(size_t(kBlockSeconds * rate) / kBlockOverlap) {
    // The ear's weighting: a +4 dB shelf above about 1.5 kHz (the head's
    // effect), then a high-pass below about 40 Hz.
    const double gain = std::pow(10.0, 4.0 / 40.0), w = 2.0 * kPi * 1500.0 / rate;
    const double alpha = std::sin(w) / (2.0 * std::sqrt(0.5)), c = std::cos(w), root = std::sqrt(gain);
    const double s0 = (gain + 1) - (gain - 1) * c + 2 * root * alpha;
    const Biquad shelf{gain * ((gain + 1) + (gain - 1) * c + 2 * root * alpha) / s0,
                       -2 * gain * ((gain - 1) + (gain + 1) * c) / s0,
                       gain * ((gain + 1) + (gain - 1) * c - 2 * root * alpha) / s0,
                       2 * ((gain - 1) - (gain + 1) * c) / s0, ((gain + 1) - (gain - 1) * c - 2 * root * alpha) / s0};
    const double hw = 2.0 * kPi * 38.0 / rate, halpha = std::sin(hw) / (2.0 * 0.5), hc = std::cos(hw);
    const double h0 = 1 + halpha;
    const Biquad highPass{(1 + hc) / 2 / h0, -(1 + hc) / h0, (1 + hc) / 2 / h0, -2 * hc / h0, (1 - halpha) / h0};
    for (int i = 0; i < channels; ++i) {
        weighting_.push_back(shelf);
        weighting_.push_back(highPass);
    }
}

void LoudnessMeter::add(const float* frame) {
    for (size_t c = 0; c < size_t(channels_); ++c) {
        // The shelf runs first, then the high-pass; the squares of all channels add with equal
        // weight.
        const double y = weighting_[2 * c + 1].step(weighting_[2 * c].step(frame[c]));
        sum_ += y * y;
    }
    // Frames after the last full hop stay in sum_ and never reach a block.
    if (++inHop_ == hop_) {
        hops_.push_back(sum_);
        sum_ = 0.0;
        inHop_ = 0;
    }
}

double LoudnessMeter::integrated() const {
    std::vector<double> blocks;
    // Block h covers hops h-4 to h-1, so 10 hops give 7 blocks. Fewer than 4 hops give none, which
    // makes the result -70.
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
    const double ungated = gatedMean(kAbsoluteGate);
    if (ungated <= 0.0) return kAbsoluteGate;
    // The second gate sits 10 LU under the loudness of the blocks that passed the first: an
    // average at -20 drops every block at or under -30.
    return loudnessOf(gatedMean(loudnessOf(ungated) + kRelativeGate));
}

}  // namespace synth
