#pragma once
// Integrated loudness of interleaved stereo samples in LUFS, measured the
// broadcast way (ITU-R BS.1770): K-weighting (a high shelf for the head, a
// high-pass for the ear's bass roll-off), mean square in 400 ms blocks every
// 100 ms, then an absolute gate at -70 LUFS and a relative one 10 LU under
// what passed it. A sound shorter than one block is measured as one block of
// its own length.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace loudness {

// One biquad section, direct form I.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double step(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

// The two K-weighting stages, from their analogue prototypes at any rate.
inline Biquad headShelf(double rate) {
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(std::numbers::pi * f0 / rate);
    const double vh = std::pow(10.0, gainDb / 20.0), vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

inline Biquad earHighPass(double rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * f0 / rate);
    const double a0 = 1.0 + k / q + k * k;
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

inline double lufsOf(double meanSquare) { return -0.691 + 10.0 * std::log10(std::max(meanSquare, 1e-20)); }

inline double integratedLufs(const std::vector<float>& stereo, int rate) {
    const size_t frames = stereo.size() / 2;
    std::vector<double> weighted(frames, 0.0);  // K-weighted power, channels summed
    for (int c = 0; c < 2; ++c) {
        Biquad shelf = headShelf(rate), highPass = earHighPass(rate);
        for (size_t i = 0; i < frames; ++i) {
            const double y = highPass.step(shelf.step(stereo[i * 2 + size_t(c)]));
            weighted[i] += y * y;
        }
    }
    const size_t block = std::min(frames, size_t(rate * 4 / 10)), hop = std::max<size_t>(1, size_t(rate / 10));
    std::vector<double> blocks;
    for (size_t start = 0; block > 0 && start + block <= frames; start += hop) {
        double sum = 0.0;
        for (size_t i = start; i < start + block; ++i) sum += weighted[i];
        blocks.push_back(sum / double(block));
    }
    const auto gatedMean = [&](double gate) {
        double sum = 0.0;
        int count = 0;
        for (double z : blocks)
            if (lufsOf(z) > gate) sum += z, ++count;
        return count ? sum / count : 0.0;
    };
    const double relativeGate = lufsOf(gatedMean(-70.0)) - 10.0;
    return lufsOf(gatedMean(relativeGate));
}

}  // namespace loudness
