/*
 * Sound building blocks for the generator: a seeded noise source, two filters that keep state
 * between `step` calls (so set the cutoff before stepping), oscillators read at a phase in turns,
 * an attack-decay envelope, and buffer helpers for mixing, peak scaling, softening highs and
 * fading ends. The saw and square get a correction at each jump that scales with the per-sample
 * phase increment.
 */
#include "tools/datagen/sound_dsp.h"

#include <algorithm>

namespace synth {

namespace {

uint64_t mix64(uint64_t x) {
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// The top 53 bits become a fraction in [0, 1), which is then stretched to [-1, 1).
float unitFromBits(uint64_t x) { return float(double(x >> 11) / double(1ull << 53) * 2.0 - 1.0); }

// The correction that rounds off a jump of height 2 at phase 0 (polyBLEP).
double blep(double t, double dt) {
    if (dt <= 0.0) return 0.0;
    if (t < dt) {
        t /= dt;
        // Just after the jump: t/dt of 0 gives -1 and 1 gives 0, so the step is smoothed over one
        // increment.
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Keeps only the fraction of a turn, so -0.25 becomes 0.75.
double wrap(double turns) { return turns - std::floor(turns); }

}  // namespace

float Noise::next() {
    // The state moves by a fixed step and is then mixed, so a given seed always yields the same
    // sequence.
    state_ += 0x9E3779B97F4A7C15ull;
    return unitFromBits(mix64(state_));
}

void OnePole::setCutoff(double hz) {
    coefficient_ = float(1.0 - std::exp(-kTwoPi * std::max(hz, 1.0) / kRate));
}

void StateVariable::set(double hz, double q) {
    // The cutoff is held between 10 Hz and 0.45 of the rate so the tangent stays finite; q is
    // floored at 0.1.
    const double g = std::tan(kPi * std::clamp(hz, 10.0, kRate * 0.45) / kRate);
    k_ = 1.0 / std::max(q, 0.1);
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

StateVariable::Out StateVariable::step(float x) {
    const double v3 = double(x) - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {float(v2), float(v1), float(double(x) - k_ * v1 - v2)};
}

double sawTurns(double turns, double increment) {
    const double t = wrap(turns);
    return 2.0 * t - 1.0 - blep(t, increment);
}

double squareTurns(double turns, double increment, double width) {
    const double t = wrap(turns);
    double value = t < width ? 1.0 : -1.0;
    value += blep(t, increment);
    // Shifting the phase by the pulse width puts the falling edge at phase 0, where the correction
    // acts.
    value -= blep(wrap(t - width + 1.0), increment);
    return value;
}

double triangleTurns(double turns) {
    const double t = wrap(turns);
    return t < 0.5 ? 4.0 * t - 1.0 : 3.0 - 4.0 * t;
}

double attackDecay(double t, double attack, double decay) {
    if (t < 0.0) return 0.0;
    if (t < attack) return t / attack;
    // One decay time after the peak the level is e^-1, about 0.37.
    return std::exp(-(t - attack) / decay);
}

int framesOf(double seconds) { return std::max(0, int(std::lround(seconds * kRate))); }

void mixInto(std::vector<float>& dst, const std::vector<float>& src, size_t at, float gain) {
    if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[at + i] += src[i] * gain;
}

void normalizePeak(std::vector<float>& samples, float peak) {
    float largest = 0.0f;
    for (float s : samples) largest = std::max(largest, std::fabs(s));
    // Silence is left as it is, so the scale never divides by zero.
    if (largest <= 0.0f) return;
    const float scale = peak / largest;
    for (float& s : samples) s *= scale;
}

void roundOffHighs(std::vector<float>& samples, int channels) {
    constexpr double kCornerHz = 7000.0;
    constexpr double kGentle = 0.7;
    for (int c = 0; c < channels; ++c) {
        StateVariable filter;
        filter.set(kCornerHz, kGentle);
        // Interleaved channels are each filtered on their own, with a fresh filter state.
        for (size_t i = size_t(c); i < samples.size(); i += size_t(channels))
            samples[i] = filter.step(samples[i]).low;
    }
}

void fadeEnds(std::vector<float>& samples, double inSeconds, double outSeconds) {
    const size_t n = samples.size();
    const size_t in = std::min(n, size_t(framesOf(inSeconds)));
    const size_t out = std::min(n, size_t(framesOf(outSeconds)));
    for (size_t i = 0; i < in; ++i) samples[i] *= float(double(i) / double(in));
    // Counting from the end, the last sample gets a gain of 0.
    for (size_t i = 0; i < out; ++i) samples[n - 1 - i] *= float(double(i) / double(out));
}

}  // namespace synth
