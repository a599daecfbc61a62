#include "tools/datagen/sound_mastering.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "tools/datagen/sound_dsp.h"

namespace synth {

namespace {

// What the game adds on the way out: the master volume, and the second side
// a mono cue is played on (loudness sums the power of both).
constexpr double kMasterGainDb = 10.0;
constexpr int kSidesPlayed = 2;

// The loudness meter's blocks, their hop, and its two gates.
constexpr double kBlockSeconds = 0.4;
constexpr double kHopSeconds = 0.1;
constexpr double kAbsoluteGateLufs = -70.0;
constexpr double kRelativeGateLu = 10.0;

// One biquad section, direct form I, in double: the meter's filters.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
    double step(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

// The K-weighting: a high shelf for the head, a high-pass for the ear's
// bass roll-off, each from its analogue prototype at our rate.
Biquad headShelf() {
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(kPi * f0 / kRate);
    const double vh = std::pow(10.0, gainDb / 20.0), vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

Biquad earHighPass() {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(kPi * f0 / kRate);
    const double a0 = 1.0 + k / q + k * k;
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

double lufsOf(double meanSquare) { return -0.691 + 10.0 * std::log10(std::max(meanSquare, 1e-20)); }

// Mean squares of the K-weighted cue in overlapping blocks (each four hops
// long); a cue shorter than a block is one block of its own length.
std::vector<double> blockPowers(const std::vector<float>& mono) {
    constexpr size_t kHopsPerBlock = 4;
    static_assert(kBlockSeconds == kHopSeconds * kHopsPerBlock);
    const size_t hop = size_t(framesOf(kHopSeconds)), block = hop * kHopsPerBlock;
    std::vector<double> hops(1, 0.0);  // the power in each whole hop
    Biquad shelf = headShelf(), highPass = earHighPass();
    double total = 0.0;
    for (size_t i = 0; i < mono.size(); ++i) {
        const double y = highPass.step(shelf.step(mono[i]));
        total += y * y;
        hops.back() += y * y;
        if ((i + 1) % hop == 0) hops.push_back(0.0);
    }
    if (mono.size() < block) return mono.empty() ? std::vector<double>{} : std::vector<double>{total / mono.size()};
    std::vector<double> blocks;
    for (size_t first = 0; first + kHopsPerBlock < hops.size(); ++first) {
        double sum = 0.0;
        for (size_t h = first; h < first + kHopsPerBlock; ++h) sum += hops[h];
        blocks.push_back(sum / double(block));
    }
    return blocks;
}

double gatedMean(const std::vector<double>& blocks, double gateLufs) {
    double sum = 0.0;
    int count = 0;
    for (double z : blocks)
        if (lufsOf(z) > gateLufs) sum += z, ++count;
    return count ? sum / count : 0.0;
}

double dbToGain(double db) { return std::pow(10.0, db / 20.0); }

// A look-ahead peak limiter: the gain each sample needs, held over the look
// ahead, recovering slowly, and averaged over the look-ahead again, so the
// gain is down before every peak arrives and never moves in a jump.
void limitPeaks(std::vector<float>& x, float ceiling) {
    constexpr double kLookAhead = 0.002;
    constexpr double kRelease = 0.05;
    const size_t n = x.size(), ahead = size_t(framesOf(kLookAhead));
    const auto needAt = [&](size_t j) {
        const double magnitude = std::fabs(x[j]);
        return magnitude > ceiling ? ceiling / magnitude : 1.0;
    };
    // The least gain needed over the next `ahead` samples (a sliding minimum
    // of index and need, read before the samples are changed).
    std::deque<std::pair<size_t, double>> window;
    const auto take = [&](size_t j) {
        const double need = needAt(j);
        while (!window.empty() && window.back().second >= need) window.pop_back();
        window.emplace_back(j, need);
    };
    for (size_t j = 0; j < std::min(n, ahead); ++j) take(j);
    const double recover = 1.0 - std::exp(-1.0 / (kRelease * kRate));
    std::vector<double> recent(ahead + 1, 1.0);  // the last gains, a ring
    double gain = 1.0, sum = 0.0;
    for (size_t i = 0; i < n; ++i) {
        if (i + ahead < n) take(i + ahead);
        while (window.front().first < i) window.pop_front();
        gain = std::min(window.front().second, gain + (1.0 - gain) * recover);
        double& slot = recent[i % (ahead + 1)];
        if (i > ahead) sum -= slot;
        slot = gain;
        sum += gain;
        x[i] = float(double(x[i]) * sum / double(std::min(i + 1, ahead + 1)));
    }
}

}  // namespace

double playedLoudness(const std::vector<float>& mono) {
    const std::vector<double> blocks = blockPowers(mono);
    const double relativeGate = lufsOf(gatedMean(blocks, kAbsoluteGateLufs)) - kRelativeGateLu;
    return lufsOf(gatedMean(blocks, relativeGate)) + 10.0 * std::log10(double(kSidesPlayed)) + kMasterGainDb;
}

void levelSpeech(std::vector<float>& mono) {
    // Below the voice's lowest pitch there is only rumble that costs peak.
    constexpr double kRumbleHz = 130.0;
    // A voice's glottal pulses are lopsided, one side of the wave peaking far
    // over the other; all-pass stages turn the phases of the low harmonics
    // and even the two sides out without changing what is heard.
    constexpr double kRotatorHz[] = {180.0, 320.0, 560.0, 1000.0};
    constexpr double kRotatorQ = 0.7;
    // The consonants live around 3 kHz; bringing them forward is what makes
    // words readable over music.
    constexpr double kPresenceHz = 3000.0;
    constexpr float kPresenceLift = 0.8f;
    // The compressor: a level follower fast enough for syllables, a threshold
    // under the loudest vowels, a firm ratio above it.
    constexpr double kAttack = 0.003, kRelease = 0.06;
    constexpr double kThresholdDb = -26.0;
    constexpr double kRatio = 4.0;
    // And a soft clipper for what still stands out.
    constexpr float kClipDrive = 2.0f;

    StateVariable rumble, presence;
    rumble.set(kRumbleHz, 0.7);
    presence.set(kPresenceHz, 0.8);
    StateVariable rotators[std::size(kRotatorHz)];
    for (size_t r = 0; r < std::size(kRotatorHz); ++r) rotators[r].set(kRotatorHz[r], kRotatorQ);
    for (float& s : mono) {
        float x = rumble.step(s).high;
        for (StateVariable& rotator : rotators) {
            const StateVariable::Out out = rotator.step(x);
            // The three outputs sum back to the input with the band at 1/Q;
            // with the band at -1/Q they make the all-pass.
            x = out.low - out.band * float(1.0 / kRotatorQ) + out.high;
        }
        s = x + kPresenceLift * presence.step(x).band;
    }
    normalizePeak(mono, 1.0f);
    const double attack = 1.0 - std::exp(-1.0 / (kAttack * kRate));
    const double release = 1.0 - std::exp(-1.0 / (kRelease * kRate));
    // Above the threshold the gain is (level / threshold)^(1/ratio - 1).
    const double threshold = dbToGain(kThresholdDb), slope = 1.0 / kRatio - 1.0;
    double level = 0.0;
    for (float& s : mono) {
        const double magnitude = std::fabs(s);
        level += (magnitude > level ? attack : release) * (magnitude - level);
        if (level > threshold) s *= float(std::pow(level / threshold, slope));
    }
    normalizePeak(mono, 1.0f);
    for (float& s : mono) s = softClip(kClipDrive * s);
}

void masterCue(std::vector<float>& mono, double playedLufs, float ceiling) {
    if (mono.empty()) return;
    const double start = playedLoudness(mono);
    if (!std::isfinite(start) || start < kAbsoluteGateLufs) return;
    // Limiting takes a little loudness off the top; the gain is set again on
    // the unlimited cue until the limited one is close enough to its target.
    constexpr int kMostPasses = 6;
    constexpr double kCloseEnough = 0.05;  // LU
    const std::vector<float> dry = mono;
    double gainDb = playedLufs - start;
    for (int pass = 0; pass < kMostPasses; ++pass) {
        mono = dry;
        const float gain = float(dbToGain(gainDb));
        for (float& s : mono) s *= gain;
        limitPeaks(mono, ceiling);
        const double missing = playedLufs - playedLoudness(mono);
        if (std::fabs(missing) < kCloseEnough) break;
        gainDb += missing;
    }
}

}  // namespace synth
