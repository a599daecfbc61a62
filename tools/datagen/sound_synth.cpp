#include "tools/datagen/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "sound/sound_ids.h"

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;
constexpr float kPeak = 0.25f;  // -12 dBFS

// A fixed hash of (id, n) in -1..1: noise that is the same on every run.
float noise(uint32_t id, uint32_t n) {
    uint64_t x = (uint64_t(id) << 32 | n) + 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    x ^= x >> 31;
    return float(double(x >> 11) / double(1ull << 53) * 2.0 - 1.0);
}

// A per-id number in 0..1 that picks pitches and lengths.
double idValue(int32_t id, uint32_t salt) { return (double(noise(uint32_t(id), salt)) + 1.0) * 0.5; }

bool nameHas(const char* name, const char* part) { return std::strstr(name, part) != nullptr; }

bool isImpact(const char* name) {
    for (const char* part : {"hit", "tyakuti", "kyatti", "hajiki", "down", "baku", "goal", "dush",
                             "srip", "shoot", "reverse", "rob", "throw", "thw", "shot"})
        if (nameHas(name, part)) return true;
    return false;
}

void normalize(std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    if (peak > 0.0f)
        for (float& s : samples) s *= kPeak / peak;
}

// A noise burst through a one-pole low-pass, with a falling click on top.
std::vector<float> impact(int32_t id) {
    const int length = int(kRate * (0.12 + 0.25 * idValue(id, 1)));
    const double cutoff = 0.05 + 0.5 * idValue(id, 2);
    const double clickHz = 90.0 + 400.0 * idValue(id, 3);
    std::vector<float> out(static_cast<size_t>(length));
    double low = 0.0, phase = 0.0;
    for (int i = 0; i < length; ++i) {
        const double t = double(i) / kRate;
        const double envelope = std::exp(-t * (12.0 + 20.0 * idValue(id, 4)));
        low += cutoff * (double(noise(uint32_t(id), uint32_t(i))) - low);
        phase += 2.0 * kPi * clickHz * std::exp(-t * 8.0) / kRate;
        out[size_t(i)] = float((low * 0.8 + std::sin(phase) * 0.6) * envelope);
    }
    return out;
}

// A voice-like blip: a gliding pitch with a few harmonics and a vowel swell.
std::vector<float> blip(int32_t id) {
    const int length = int(kRate * (0.2 + 0.5 * idValue(id, 5)));
    const double baseHz = 180.0 + 500.0 * idValue(id, 6);
    const double glide = 0.6 + 0.8 * idValue(id, 7);
    std::vector<float> out(static_cast<size_t>(length));
    double phase = 0.0;
    for (int i = 0; i < length; ++i) {
        const double x = double(i) / length;
        const double hz = baseHz * (1.0 + (glide - 1.0) * x);
        phase += 2.0 * kPi * hz / kRate;
        const double envelope = std::sin(kPi * x) * (1.0 - 0.3 * x);
        const double tone = std::sin(phase) + 0.5 * std::sin(2.0 * phase) + 0.25 * std::sin(3.0 * phase);
        out[size_t(i)] = float(tone * envelope);
    }
    return out;
}

// A looping stereo arpeggio: whole notes of a chord pattern that each fade out,
// so the end joins the start without a click.
std::vector<float> arpeggio(int32_t id) {
    static const int kPattern[] = {0, 4, 7, 12, 7, 4, 0, 7};
    static const int kChords[] = {0, 5, 7, 3};
    const double rootHz = 110.0 * std::pow(2.0, double(id - kFirstMusicId) / 12.0);
    const int noteFrames = int(kRate * (0.11 + 0.04 * idValue(id, 8)));
    const int notes = 32;
    std::vector<float> out(size_t(noteFrames) * notes * 2);
    for (int n = 0; n < notes; ++n) {
        const int semitone = kChords[(n / 8) % 4] + kPattern[n % 8];
        const double hz = rootHz * 2.0 * std::pow(2.0, semitone / 12.0);
        const double bassHz = rootHz * std::pow(2.0, kChords[(n / 8) % 4] / 12.0);
        for (int i = 0; i < noteFrames; ++i) {
            const double t = double(i) / kRate;
            const double fade = 1.0 - double(i) / noteFrames;
            const double lead = std::sin(2.0 * kPi * hz * t) * std::exp(-t * 9.0) * fade;
            const double bass = std::sin(2.0 * kPi * bassHz * t) * 0.6 * fade;
            const size_t at = (size_t(n) * size_t(noteFrames) + size_t(i)) * 2;
            out[at] = float(lead * 0.8 + bass * 0.5);
            out[at + 1] = float(lead * 0.5 + bass * 0.8);
        }
    }
    return out;
}

}  // namespace

SynthesizedSound synthesizeSound(int32_t soundId) {
    SynthesizedSound sound;
    sound.rate = kRate;
    const char* name = soundFileName(soundId);
    if (!name) return sound;
    if (soundId >= kFirstMusicId && soundId <= kLastMusicId) {
        sound.channels = 2;
        sound.samples = arpeggio(soundId);
    } else {
        sound.channels = 1;
        sound.samples = isImpact(name) ? impact(soundId) : blip(soundId);
    }
    normalize(sound.samples);
    return sound;
}
