#pragma once
// The small signal kit the sound makers share: a seeded noise source, the
// filters, envelopes and oscillators they layer, and the mastering step.
// Everything is plain arithmetic on fixed seeds: the same call gives the same
// samples on every run.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

namespace synth {

constexpr int kRate = 22050;
constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * kPi;
// Every shipped sound peaks here: -12 dBFS.
constexpr float kMasterPeak = 0.25f;

// White noise in -1..1 from a seed: the same sequence on every run.
class Noise {
public:
    explicit Noise(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    float next();
    // 0..1, for choices.
    double uniform() { return (double(next()) + 1.0) * 0.5; }

private:
    uint64_t state_;
};

// The one-pole low-pass: cheap smoothing and darkening.
class OnePole {
public:
    void setCutoff(double hz);
    float lowPass(float x) {
        state_ += coefficient_ * (x - state_);
        return state_;
    }
    float highPass(float x) { return x - lowPass(x); }

private:
    float coefficient_ = 1.0f;
    float state_ = 0.0f;
};

// A state-variable filter (trapezoidal, stable under fast sweeps) with its
// three outputs from one step.
class StateVariable {
public:
    struct Out {
        float low, band, high;
    };
    void set(double hz, double q);
    Out step(float x);

private:
    double a1_ = 0.0, a2_ = 0.0, a3_ = 0.0, k_ = 1.0;
    double ic1_ = 0.0, ic2_ = 0.0;
};

// The sine of a running phase in turns (0..1).
inline double sineTurns(double turns) { return std::sin(kTwoPi * turns); }
// Band-limited enough for our rates: a saw and a square from a phase in turns,
// softened by a polynomial step at the jumps.
double sawTurns(double turns, double increment);
double squareTurns(double turns, double increment, double width = 0.5);
double triangleTurns(double turns);

// A linear rise over `attack` seconds and an exponential fall with time
// constant `decay` after it.
double attackDecay(double t, double attack, double decay);

int framesOf(double seconds);
// Adds `src` into `dst` from frame `at` on, growing `dst` when needed.
void mixInto(std::vector<float>& dst, const std::vector<float>& src, size_t at, float gain);
// Scales so the largest magnitude is `peak` (silence stays silence).
void normalizePeak(std::vector<float>& samples, float peak = kMasterPeak);
// A gentle low-pass over the top of the band, on each channel of an
// interleaved buffer.
void roundOffHighs(std::vector<float>& samples, int channels);
// Fades the first and last `seconds` linearly (no click at either end).
void fadeEnds(std::vector<float>& samples, double inSeconds, double outSeconds);
// A soft limiter: near-linear for small values, never past +-1 (a rational
// stand-in for tanh, which meets +-1 smoothly at +-3).
inline float softClip(float x) {
    if (x <= -3.0f) return -1.0f;
    if (x >= 3.0f) return 1.0f;
    return x * (27.0f + x * x) / (27.0f + 9.0f * x * x);
}

}  // namespace synth
