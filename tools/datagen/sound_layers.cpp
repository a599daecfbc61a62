/*
 * Generates effect layers. Each one adds its output into an existing mono buffer with +=, so
 * layers stack on one buffer in any order. Filtered-noise layers retune their StateVariable every
 * kGlideStep frames along an exponential path across the whole buffer. Oscillators accumulate
 * phase in turns and scale each frame by the attack-decay envelope. saturate reads the buffer's
 * peak, so it belongs after the layers are added.
 */
#include "tools/datagen/sound_layers.h"

#include <algorithm>
#include <cmath>

#include "tools/datagen/sound_dsp.h"

namespace synth {

namespace {

// Filters glide in steps this many frames apart: smooth to the ear, and the
// tangent in the coefficients stays off the per-frame path.
constexpr size_t kGlideStep = 16;
constexpr double kClickRise = 0.0003;

double level(const Envelope& env, double t) { return attackDecay(t, env.attack, env.decay); }

// The exponential glide from `from` to `to` at fraction x of the way.
double glideAt(double from, double to, double x) { return from * std::pow(to / from, x); }

}  // namespace

void addNoiseSweep(Buffer& out, double fromHz, double toHz, double q, Envelope env, float gain, uint64_t seed) {
    Noise noise(seed);
    StateVariable filter;
    const size_t n = out.size();
    for (size_t i = 0; i < n; ++i) {
        // The centre follows glideAt over i/n. At the halfway frame a 200 to 800 Hz sweep sits at
        // 200·(800/200)^0.5 = 400 Hz, not 500, and both ends must be positive for the power to be
        // real.
        if (i % kGlideStep == 0) filter.set(glideAt(fromHz, toHz, double(i) / double(n)), q);
        const double t = double(i) / kRate;
        // The glide uses the fraction of the buffer while the envelope uses seconds, so a longer
        // buffer slows the sweep but not the envelope.
        out[i] += float(filter.step(noise.next()).band * level(env, t)) * gain;
    }
}

void addRumble(Buffer& out, double fromHz, double toHz, Envelope env, float gain, uint64_t seed) {
    Noise noise(seed);
    StateVariable filter;
    const size_t n = out.size();
    for (size_t i = 0; i < n; ++i) {
        if (i % kGlideStep == 0) filter.set(glideAt(fromHz, toHz, double(i) / double(n)), 0.9);
        const double t = double(i) / kRate;
        out[i] += float(filter.step(noise.next()).low * level(env, t)) * gain;
    }
}

void addBody(Buffer& out, double fromHz, double toHz, double glide, Envelope env, float gain) {
    double phase = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        // This glide runs in time, not over the buffer: after `glide` seconds the pitch has
        // covered about 63% of the way, and it only approaches toHz.
        const double hz = toHz + (fromHz - toHz) * std::exp(-t / glide);
        phase += hz / kRate;
        out[i] += float(sineTurns(phase) * level(env, t)) * gain;
    }
}

void addClick(Buffer& out, double seconds, double highPassHz, float gain, uint64_t seed) {
    Noise noise(seed);
    OnePole low;
    low.setCutoff(highPassHz);
    // The click stops after six time constants, where exp(-6) leaves about 0.25% of its start, and
    // never past the buffer.
    const size_t n = std::min(out.size(), size_t(framesOf(seconds * 6.0)));
    // A few samples of rise: a click, not a jump from silence.
    const double rise = kClickRise * kRate;
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        const double onset = std::min(1.0, double(i + 1) / rise);
        out[i] += low.highPass(noise.next()) * float(std::exp(-t / seconds) * onset) * gain;
    }
}

void addPartials(Buffer& out, double baseHz, std::initializer_list<double> ratios, Envelope env, float gain) {
    int index = 0;
    // The gain is split equally, so four ratios at gain 1 give 0.25 each. An empty list divides by
    // 1 and adds nothing.
    const float each = gain / float(std::max<size_t>(ratios.size(), 1));
    for (double ratio : ratios) {
        const double hz = baseHz * ratio;
        // Partials at or above 0.45 of the rate are skipped, but index still advances, so later
        // partials keep their own decay and phase.
        if (hz < kRate * 0.45) {
            // Higher partials ring shorter, as in a struck plate.
            const Envelope own{env.attack, env.decay / (1.0 + 0.5 * index)};
            for (size_t i = 0; i < out.size(); ++i) {
                const double t = double(i) / kRate;
                // Each partial starts `index` radians along, and at index 2 its decay is
                // decay/(1+0.5·2), half the given one.
                out[i] += float(std::sin(kTwoPi * hz * t + index) * level(own, t)) * each;
            }
        }
        ++index;
    }
}

void addCrackle(Buffer& out, double perSecond, double decay, float gain, uint64_t seed) {
    Noise noise(seed);
    StateVariable filter;
    filter.set(3000.0, 1.2);
    // chance is the probability of a snap in one frame, and it is thinned further by exp(-t/decay)
    // as time goes on.
    const double chance = perSecond / kRate;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        const double density = std::exp(-t / decay);
        const bool snap = noise.uniform() < chance * density;
        const float impulse = snap ? noise.next() : 0.0f;
        // A snap is a single random sample boosted eightfold, which the 3 kHz band filter rings
        // out into a short crackle.
        out[i] += filter.step(impulse * 8.0f).band * gain;
    }
}

void addTone(Buffer& out, Wave wave, double fromHz, double toHz, Envelope env, float gain, double vibratoHz,
             double vibratoDepth, double startSeconds) {
    // Clamping start keeps n from wrapping below zero, so a start past the end adds nothing.
    const size_t start = std::min(out.size(), size_t(framesOf(startSeconds)));
    const size_t n = out.size() - start;
    double phase = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        const double vibrato = 1.0 + vibratoDepth * std::sin(kTwoPi * vibratoHz * t);
        const double increment = glideAt(fromHz, toHz, double(i) / double(n)) * vibrato / kRate;
        phase += increment;
        double value = 0.0;
        switch (wave) {
        case Wave::Sine: value = sineTurns(phase); break;
        case Wave::Triangle: value = triangleTurns(phase); break;
        case Wave::Square: value = squareTurns(phase, increment); break;
        case Wave::Saw: value = sawTurns(phase, increment); break;
        }
        out[start + i] += float(value * level(env, t)) * gain;
    }
}

void addFm(Buffer& out, double fromHz, double toHz, double ratio, double index, Envelope env, float gain,
           double startSeconds) {
    const size_t start = std::min(out.size(), size_t(framesOf(startSeconds)));
    const size_t n = out.size() - start;
    double carrier = 0.0, modulator = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        const double hz = glideAt(fromHz, toHz, double(i) / double(n));
        // The envelope also scales the modulation index, so the sidebands fade as the note decays.
        const double amount = level(env, t);
        carrier += hz / kRate;
        modulator += hz * ratio / kRate;
        const double value = std::sin(kTwoPi * carrier + index * amount * std::sin(kTwoPi * modulator));
        out[start + i] += float(value * amount) * gain;
    }
}

void addCrowd(Buffer& out, Envelope env, float gain, uint64_t seed) {
    // Voices cluster in a few bands; each band's swell is slow noise.
    constexpr double kBands[] = {380.0, 650.0, 1100.0, 1800.0, 2600.0};
    int band = 0;
    for (double hz : kBands) {
        Noise noise(seed * 31 + uint64_t(band));
        Noise swell(seed * 57 + uint64_t(band));
        StateVariable filter;
        filter.set(hz, 1.6);
        OnePole slow;
        // The first band's swell is smoothed at 3 Hz and each later one 1 Hz higher, so the bands
        // drift at different rates.
        slow.setCutoff(3.0 + band);
        for (size_t i = 0; i < out.size(); ++i) {
            const double t = double(i) / kRate;
            const float moving = 0.6f + 4.0f * std::fabs(slow.lowPass(swell.next()));
            out[i] += filter.step(noise.next()).band * moving * float(level(env, t)) * gain;
        }
        ++band;
    }
}

void saturate(Buffer& out, double drive) {
    // A drive of 1 or less, or an all-zero buffer, leaves the samples untouched.
    if (drive <= 1.0) return;
    float peak = 0.0f;
    for (float s : out) peak = std::max(peak, std::fabs(s));
    if (peak <= 0.0f) return;
    const double norm = std::tanh(drive);
    // Dividing by tanh(drive) maps the peak sample back exactly onto peak while quieter ones are
    // lifted. At drive 2, a sample at half the peak becomes tanh(1)/tanh(2) ≈ 0.79 of it.
    for (float& s : out) s = float(std::tanh(drive * s / peak) / norm) * peak;
}

}  // namespace synth
