#include "tools/datagen/sound_instruments.h"

#include <algorithm>
#include <cmath>

#include "tools/datagen/sound_dsp.h"
#include "tools/datagen/sound_layers.h"

namespace synth {

namespace {

// A pitched instrument: two oscillators (or an FM pair) through a low-pass
// whose cutoff falls from a bright start, under an attack-decay-sustain-
// release envelope, with vibrato and an initial bend. One renderer plays
// every row.
struct ToneRow {
    Instrument instrument;
    Wave wave;
    double width;      // pulse width of a square
    Wave second;       // the second oscillator
    double ratio;      // its pitch over the first's
    double mix;        // its level
    double fmRatio;    // > 0: the first oscillator is a sine phase-modulated at this ratio
    double fmIndex;
    double cutoff;     // Hz the filter settles at
    double cutoffRise; // Hz above that at the attack, falling with `brightDecay`
    double brightDecay;
    double q;
    double attack, decay, sustain, release;  // seconds, seconds, level, seconds
    double vibratoHz, vibratoDepth, vibratoDelay;
    double bendSemitones, bendTime;  // starts this far off the pitch, glides in
    double breath;     // level of breath noise at the pitch
    double level;      // evens out the instruments: a held note of each sounds about as loud
    double overdrive = 0.0;  // > 0: the oscillators are driven this hard into a saturating amplifier
};

constexpr ToneRow kTones[] = {
    // instrument            wave         width second   ratio   mix   fmR  fmI  cutoff rise  bright q    att    dec   sus   rel   vibHz vibD   vibDel bend  bendT breath level overdrive
    {Instrument::PulseLead, Wave::Square, 0.30, Wave::Square, 1.004, 0.5, 0.0, 0.0, 3000, 1500, 0.15, 0.8, 0.006, 0.12, 0.65, 0.08, 5.5, 0.005, 0.18, 0.0, 0.0, 0.0, 0.4},
    {Instrument::SawLead, Wave::Saw, 0.5, Wave::Saw, 1.0035, 0.8, 0.0, 0.0, 2400, 1800, 0.2, 1.0, 0.01, 0.2, 0.7, 0.1, 5.0, 0.006, 0.2, 0.0, 0.0, 0.0, 0.58},
    {Instrument::Brass, Wave::Saw, 0.5, Wave::Saw, 0.997, 0.7, 0.0, 0.0, 900, 2200, 0.25, 0.9, 0.03, 0.3, 0.75, 0.1, 5.0, 0.004, 0.25, -0.5, 0.04, 0.0, 0.58},
    {Instrument::Flute, Wave::Sine, 0.5, Wave::Sine, 2.0, 0.18, 0.0, 0.0, 5000, 0, 0.1, 0.7, 0.05, 0.2, 0.85, 0.1, 5.0, 0.008, 0.12, 0.0, 0.0, 0.12, 0.52},
    {Instrument::Bell, Wave::Sine, 0.5, Wave::Sine, 2.0, 0.15, 3.5, 2.2, 6000, 0, 0.1, 0.7, 0.002, 0.7, 0.0, 0.6, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.6},
    {Instrument::Pluck, Wave::Saw, 0.5, Wave::Triangle, 1.0, 0.4, 0.0, 0.0, 500, 4000, 0.12, 0.8, 0.002, 0.45, 0.0, 0.08, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.8},
    {Instrument::Sitar, Wave::Square, 0.12, Wave::Saw, 1.002, 0.6, 0.0, 0.0, 1100, 3200, 0.3, 2.5, 0.003, 0.9, 0.0, 0.15, 4.0, 0.004, 0.3, -0.6, 0.06, 0.0, 0.42},
    {Instrument::Koto, Wave::Triangle, 0.5, Wave::Sine, 2.0, 0.35, 0.0, 0.0, 2500, 3000, 0.08, 0.8, 0.002, 0.6, 0.0, 0.1, 0.0, 0.0, 0.0, -0.8, 0.05, 0.0, 0.75},
    {Instrument::Reed, Wave::Square, 0.18, Wave::Square, 1.003, 0.4, 0.0, 0.0, 1800, 800, 0.2, 1.6, 0.03, 0.2, 0.8, 0.08, 6.0, 0.012, 0.15, -0.3, 0.05, 0.04, 0.32},
    {Instrument::Guitar, Wave::Saw, 0.5, Wave::Square, 1.003, 0.5, 0.0, 0.0, 2600, 1800, 0.15, 1.1, 0.003, 0.5, 0.55, 0.07, 5.5, 0.005, 0.3, -0.3, 0.03, 0.0, 0.42, 5.0},
    {Instrument::SawBass, Wave::Saw, 0.5, Wave::Sine, 1.0, 0.6, 0.0, 0.0, 320, 1200, 0.08, 1.2, 0.004, 0.25, 0.7, 0.04, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0},
    {Instrument::SubBass, Wave::Sine, 0.5, Wave::Triangle, 1.0, 0.25, 0.0, 0.0, 1200, 0, 0.1, 0.7, 0.005, 0.3, 0.9, 0.05, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.5},
    {Instrument::PluckBass, Wave::Saw, 0.5, Wave::Sine, 1.0, 0.5, 0.0, 0.0, 220, 1800, 0.1, 1.0, 0.003, 0.35, 0.0, 0.05, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.4},
    {Instrument::WarmPad, Wave::Saw, 0.5, Wave::Saw, 1.006, 0.9, 0.0, 0.0, 1300, 0, 0.1, 0.7, 0.25, 0.5, 0.8, 0.35, 0.3, 0.002, 0.0, 0.0, 0.0, 0.0, 0.55},
    {Instrument::StringPad, Wave::Saw, 0.5, Wave::Saw, 0.995, 0.8, 0.0, 0.0, 1900, 0, 0.1, 0.7, 0.15, 0.4, 0.85, 0.3, 5.5, 0.004, 0.2, 0.0, 0.0, 0.0, 0.57},
    {Instrument::Organ, Wave::Sine, 0.5, Wave::Sine, 2.0, 0.6, 0.0, 0.0, 4000, 0, 0.1, 0.7, 0.01, 0.1, 0.9, 0.05, 6.5, 0.002, 0.0, 0.0, 0.0, 0.0, 0.45},
    {Instrument::Drone, Wave::Saw, 0.5, Wave::Saw, 2.003, 0.4, 0.0, 0.0, 700, 900, 0.6, 1.4, 0.08, 1.5, 0.55, 0.3, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.55},
};

// Filter coefficients move in steps this many frames apart.
constexpr size_t kFilterStep = 16;
// A note whose envelope has decayed this far is over.
constexpr double kSilent = 0.0005;

double oscillator(Wave wave, double phase, double increment, double width) {
    switch (wave) {
    case Wave::Sine: return sineTurns(phase);
    case Wave::Triangle: return triangleTurns(phase);
    // A narrow pulse spends most of its cycle low: centred on its mean, it
    // adds no offset that would pile up under a held note.
    case Wave::Square: return squareTurns(phase, increment, width) - (2.0 * width - 1.0);
    case Wave::Saw: return sawTurns(phase, increment);
    }
    return 0.0;
}

double envelopeAt(const ToneRow& row, double t, double held) {
    auto sustained = [&row](double at) {
        if (at < row.attack) return at / row.attack;
        return row.sustain + (1.0 - row.sustain) * std::exp(-(at - row.attack) / row.decay);
    };
    if (t < held) return sustained(t);
    return sustained(held) * std::max(0.0, 1.0 - (t - held) / row.release);
}

std::vector<float> renderTone(const ToneRow& row, double midi, double seconds, float velocity) {
    const double hz = 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
    // A struck or plucked note (no sustain) has died away after six decays,
    // however long it is held; letting go damps it over the release.
    const double held = row.sustain > 0.0 ? seconds : std::min(seconds, row.decay * 6.0);
    const double length = held + row.release;
    std::vector<float> out(size_t(framesOf(length)), 0.0f);
    StateVariable filter;
    Noise breath(uint64_t(midi * 16.0));
    StateVariable breathBand;
    breathBand.set(hz, 3.0);
    double phase = 0.0, phase2 = 0.0, modulator = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        const double level = envelopeAt(row, t, held);
        if (level < kSilent && t > row.attack) break;
        if (i % kFilterStep == 0)
            filter.set(row.cutoff + row.cutoffRise * std::exp(-t / row.brightDecay), row.q);
        const double vibratoOn = std::clamp((t - row.vibratoDelay) / 0.1, 0.0, 1.0);
        const double vibrato = 1.0 + row.vibratoDepth * vibratoOn * std::sin(kTwoPi * row.vibratoHz * t);
        const double bend = row.bendTime > 0.0 ? std::exp2(row.bendSemitones / 12.0 * std::exp(-t / row.bendTime)) : 1.0;
        const double increment = hz * vibrato * bend / kRate;
        phase += increment;
        phase2 += increment * row.ratio;
        double value;
        if (row.fmRatio > 0.0) {
            modulator += increment * row.fmRatio;
            value = std::sin(kTwoPi * phase + row.fmIndex * level * std::sin(kTwoPi * modulator));
        } else {
            value = oscillator(row.wave, phase, increment, row.width);
        }
        value += row.mix * oscillator(row.second, phase2, increment * row.ratio, row.width);
        if (row.breath > 0.0) value += row.breath * 6.0 * breathBand.step(breath.next()).band;
        // The amplifier saturates before the filter, which stands for the speaker cabinet.
        if (row.overdrive > 0.0) value = std::tanh(row.overdrive * value) / std::tanh(row.overdrive);
        out[i] = float(filter.step(float(value)).low * level * row.level) * velocity;
    }
    return out;
}

// Drums and percussion: each a few layers.
using DrumMaker = void (*)(Buffer&, float);

void kick(Buffer& b, float v) {
    addBody(b, 160.0, 48.0, 0.03, {0.001, 0.22}, v);
    addClick(b, 0.0015, 1500.0, 0.35f * v, 11);
}
void snare(Buffer& b, float v) {
    addBody(b, 210.0, 180.0, 0.02, {0.001, 0.07}, 0.6f * v);
    addNoiseSweep(b, 4000.0, 2500.0, 0.6, {0.001, 0.11}, 1.1f * v, 12);
    addClick(b, 0.002, 2000.0, 0.3f * v, 13);
}
void clap(Buffer& b, float v) {
    // Several hands a few milliseconds apart, then the room.
    for (int hand = 0; hand < 3; ++hand) {
        Buffer burst(b.size(), 0.0f);
        addNoiseSweep(burst, 1300.0, 1100.0, 1.5, {0.0005, hand == 2 ? 0.09 : 0.008}, v, 14 + uint64_t(hand));
        mixInto(b, Buffer(burst.begin(), burst.end() - framesOf(0.01 * hand)), size_t(framesOf(0.01 * hand)), 1.0f);
    }
}
void hat(Buffer& b, float v) { addNoiseSweep(b, 9000.0, 8000.0, 0.7, {0.0005, 0.03}, v, 17); }
void openHat(Buffer& b, float v) { addNoiseSweep(b, 8500.0, 7000.0, 0.7, {0.0005, 0.16}, v, 18); }
void crash(Buffer& b, float v) {
    addNoiseSweep(b, 6500.0, 5000.0, 0.5, {0.001, 0.7}, v, 19);
    addPartials(b, 3100.0, {1.0, 1.37, 1.93, 2.61}, {0.001, 0.5}, 0.15f * v);
}
void shaker(Buffer& b, float v) { addNoiseSweep(b, 6000.0, 6500.0, 1.0, {0.01, 0.035}, v, 20); }
void tablaLow(Buffer& b, float v) {
    // The bayan's swoop: the player's wrist raises the pitch as it rings.
    addBody(b, 85.0, 135.0, 0.12, {0.002, 0.3}, v);
    addClick(b, 0.002, 800.0, 0.25f * v, 21);
}
void tablaHigh(Buffer& b, float v) {
    addPartials(b, 540.0, {1.0, 2.0, 3.0, 4.1}, {0.001, 0.16}, v);
    addClick(b, 0.0015, 2500.0, 0.3f * v, 22);
}
void doum(Buffer& b, float v) {
    addBody(b, 120.0, 78.0, 0.04, {0.002, 0.3}, v);
    addRumble(b, 600.0, 300.0, {0.001, 0.05}, 0.4f * v, 23);
}
void tek(Buffer& b, float v) {
    addTone(b, Wave::Sine, 1450.0, 1400.0, {0.0005, 0.035}, 0.6f * v);
    addNoiseSweep(b, 2800.0, 2500.0, 2.0, {0.0005, 0.025}, 0.8f * v, 24);
}
void woodblock(Buffer& b, float v) {
    addPartials(b, 980.0, {1.0, 2.71}, {0.0005, 0.05}, v);
    addClick(b, 0.001, 3000.0, 0.3f * v, 25);
}
void gong(Buffer& b, float v) {
    addPartials(b, 104.0, {1.0, 1.41, 2.0, 2.63, 3.17, 4.1, 5.2}, {0.02, 1.4}, v);
    addPartials(b, 104.7, {1.0, 2.0}, {0.02, 1.8}, 0.4f * v);
}

struct DrumRow {
    Instrument instrument;
    DrumMaker make;
    double seconds;
    float level;  // evens out the kit against the kick
};

constexpr DrumRow kDrums[] = {
    {Instrument::Kick, kick, 0.5, 0.85f},          {Instrument::Snare, snare, 0.4, 1.8f},
    {Instrument::Clap, clap, 0.35, 2.2f},         {Instrument::Hat, hat, 0.12, 1.6f},
    {Instrument::OpenHat, openHat, 0.5, 1.3f},    {Instrument::Crash, crash, 2.2, 0.8f},
    {Instrument::Shaker, shaker, 0.15, 1.5f},     {Instrument::TablaLow, tablaLow, 0.8, 1.0f},
    {Instrument::TablaHigh, tablaHigh, 0.45, 1.8f}, {Instrument::Doum, doum, 0.7, 1.0f},
    {Instrument::Tek, tek, 0.15, 2.0f},           {Instrument::Woodblock, woodblock, 0.2, 1.8f},
    {Instrument::Gong, gong, 3.5, 0.8f},
};

}  // namespace

std::vector<float> renderNote(Instrument instrument, double midi, double seconds, float velocity) {
    for (const ToneRow& row : kTones)
        if (row.instrument == instrument) return renderTone(row, midi, seconds, velocity);
    for (const DrumRow& row : kDrums) {
        if (row.instrument != instrument) continue;
        Buffer out(size_t(framesOf(row.seconds)), 0.0f);
        row.make(out, velocity * row.level);
        fadeEnds(out, 0.0, std::min(0.05, row.seconds * 0.2));
        return out;
    }
    return {};
}

}  // namespace synth
