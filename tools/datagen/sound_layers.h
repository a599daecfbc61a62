#pragma once
// The layers that effects are built from. Each adds itself into a buffer
// (mono, synth::kRate) from its first frame on, with its own envelope; a layer
// that runs past the buffer's end is cut there.
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace synth {

using Buffer = std::vector<float>;

// How a layer's level moves: a linear rise over `attack` seconds, then an
// exponential fall with time constant `decay` seconds.
struct Envelope {
    double attack;
    double decay;
};

// Band-passed noise whose centre glides exponentially from `fromHz` to `toHz`
// over the buffer: wind, swishes and air.
void addNoiseSweep(Buffer& out, double fromHz, double toHz, double q, Envelope env, float gain, uint64_t seed);
// Low-passed noise whose cutoff glides from `fromHz` to `toHz`: rumble, roar.
void addRumble(Buffer& out, double fromHz, double toHz, Envelope env, float gain, uint64_t seed);
// A sine body whose pitch falls (or rises) from `fromHz` to `toHz` with time
// constant `glide`: the pitched weight of a thud, kick or boom.
void addBody(Buffer& out, double fromHz, double toHz, double glide, Envelope env, float gain);
// A few milliseconds of high-passed noise: the contact of an impact.
void addClick(Buffer& out, double seconds, double highPassHz, float gain, uint64_t seed);
// Inharmonic partials over `baseHz`, the higher ones dying sooner: metal.
void addPartials(Buffer& out, double baseHz, std::initializer_list<double> ratios, Envelope env, float gain);
// Sparse random snaps, thinning out over `decay` seconds: debris, fire.
void addCrackle(Buffer& out, double perSecond, double decay, float gain, uint64_t seed);

enum class Wave { Sine, Triangle, Square, Saw };
// An oscillator gliding exponentially from `fromHz` to `toHz` over the buffer,
// with an optional vibrato (depth as a fraction of the pitch).
void addTone(Buffer& out, Wave wave, double fromHz, double toHz, Envelope env, float gain,
             double vibratoHz = 0.0, double vibratoDepth = 0.0, double startSeconds = 0.0);
// Two-operator FM: a carrier gliding from `fromHz` to `toHz`, its modulator at
// `ratio` times the carrier with an index that decays with the envelope.
void addFm(Buffer& out, double fromHz, double toHz, double ratio, double index, Envelope env, float gain,
           double startSeconds = 0.0);
// A crowd's roar: bands of noise, each swelling on its own slow pattern.
void addCrowd(Buffer& out, Envelope env, float gain, uint64_t seed);

// Saturates the buffer by `drive` (1 = none), keeping its peak.
void saturate(Buffer& out, double drive);

}  // namespace synth
