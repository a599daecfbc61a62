#include "tools/datagen/sound_music_loudness.h"

#include <cmath>

namespace synth {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kBlockSeconds = 0.4;
constexpr int kBlockOverlap = 4;  // a new block every 100 ms
constexpr double kAbsoluteGate = -70.0;
constexpr double kRelativeGate = -10.0;
constexpr double kOffset = -0.691;

struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double step(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The ear's weighting: a +4 dB shelf above about 1.5 kHz (the head's
// effect), then a high-pass below about 40 Hz.
Biquad shelf(int rate) {
    const double gain = std::pow(10.0, 4.0 / 40.0), w = 2.0 * kPi * 1500.0 / rate;
    const double alpha = std::sin(w) / (2.0 * std::sqrt(0.5)), c = std::cos(w), root = std::sqrt(gain);
    const double a0 = (gain + 1) - (gain - 1) * c + 2 * root * alpha;
    return {gain * ((gain + 1) + (gain - 1) * c + 2 * root * alpha) / a0, -2 * gain * ((gain - 1) + (gain + 1) * c) / a0,
            gain * ((gain + 1) + (gain - 1) * c - 2 * root * alpha) / a0, 2 * ((gain - 1) - (gain + 1) * c) / a0,
            ((gain + 1) - (gain - 1) * c - 2 * root * alpha) / a0};
}

Biquad highPass(int rate) {
    const double w = 2.0 * kPi * 38.0 / rate, alpha = std::sin(w) / (2.0 * 0.5), c = std::cos(w);
    const double a0 = 1 + alpha;
    return {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
}

double loudnessOf(double meanSquare) { return kOffset + 10.0 * std::log10(std::max(meanSquare, 1e-30)); }

}  // namespace

double integratedLoudness(const std::vector<float>& samples, int channels, int rate) {
    const size_t frames = samples.size() / size_t(channels);
    std::vector<Biquad> first(size_t(channels), shelf(rate)), second(size_t(channels), highPass(rate));
    // The K-weighted power summed over channels, in hops of a quarter block.
    const size_t hop = size_t(kBlockSeconds * rate) / kBlockOverlap;
    std::vector<double> hops;
    double sum = 0.0;
    for (size_t i = 0; i < frames; ++i) {
        for (size_t c = 0; c < size_t(channels); ++c) {
            const double y = second[c].step(first[c].step(samples[i * size_t(channels) + c]));
            sum += y * y;
        }
        if ((i + 1) % hop == 0) hops.push_back(sum), sum = 0.0;
    }
    std::vector<double> blocks;
    for (size_t h = kBlockOverlap; h <= hops.size(); ++h) {
        double block = 0.0;
        for (size_t k = h - kBlockOverlap; k < h; ++k) block += hops[k];
        blocks.push_back(block / double(hop * kBlockOverlap));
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
    return loudnessOf(gatedMean(loudnessOf(ungated) + kRelativeGate));
}

}  // namespace synth
