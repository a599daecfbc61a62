#include "tools/datagen/sound_mastering.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "tools/datagen/sound_dsp.h"
#include "tools/datagen/sound_loudness.h"

namespace synth {

namespace {

// What the game adds on the way out: the master volume, and the second side
// a mono cue is played on (loudness sums the power of both).
constexpr double kMasterGainDb = 10.0;
constexpr int kSidesPlayed = 2;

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

// What small speakers leave of a cue: a two-pole high-pass at about 250 Hz.
std::vector<float> smallSpeakerPart(const std::vector<float>& mono) {
    constexpr double kSmallSpeakerHz = 250.0;
    OnePole first, second;
    first.setCutoff(kSmallSpeakerHz);
    second.setCutoff(kSmallSpeakerHz);
    std::vector<float> high(mono.size());
    for (size_t i = 0; i < mono.size(); ++i) high[i] = second.highPass(first.highPass(mono[i]));
    return high;
}

}  // namespace

double smallSpeakerLoss(const std::vector<float>& mono) {
    return playedLoudness(mono) - playedLoudness(smallSpeakerPart(mono));
}

void fitSmallSpeakers(std::vector<float>& mono, double mostLost) {
    constexpr int kMostSteps = 8;
    // Each step takes the bass down by as many decibels as the cue loses
    // over the mark, twice over (the bass is only part of what is lost),
    // within these bounds.
    constexpr double kLeastCut = 0.5, kMostCut = 6.0;  // dB
    const std::vector<float> high = smallSpeakerPart(mono);
    std::vector<float> low(mono.size());
    for (size_t i = 0; i < mono.size(); ++i) low[i] = mono[i] - high[i];
    double bassDb = 0.0;
    for (int step = 0; step < kMostSteps; ++step) {
        const double over = smallSpeakerLoss(mono) - mostLost;
        if (!(over > 0.0)) return;
        bassDb -= std::clamp(2.0 * over, kLeastCut, kMostCut);
        const float bass = float(dbToGain(bassDb));
        for (size_t i = 0; i < mono.size(); ++i) mono[i] = high[i] + bass * low[i];
    }
}

double playedLoudness(const std::vector<float>& mono) {
    LoudnessMeter meter(1, kRate);
    for (const float& sample : mono) meter.add(&sample);
    const double lufs = meter.integrated();
    if (lufs <= LoudnessMeter::kSilence) return lufs;
    return lufs + 10.0 * std::log10(double(kSidesPlayed)) + kMasterGainDb;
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
    if (!std::isfinite(start) || start <= LoudnessMeter::kSilence) return;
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
