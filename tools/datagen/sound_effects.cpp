#include "tools/datagen/sound_effects.h"

#include <algorithm>
#include <cmath>

#include "tools/datagen/sound_dsp.h"
#include "tools/datagen/sound_layers.h"

namespace synth {

namespace {

using Maker = void (*)(Buffer&, const EffectRecipe&, uint64_t);

// Each layer of a sound draws its own noise: seeds apart by one layer index.
uint64_t layerSeed(uint64_t seed, int layer) { return seed * 16 + uint64_t(layer); }

// A level wobble at `hz` and depth 0..1: tremolo, trill, energy hum.
void wobble(Buffer& out, double hz, double depth) {
    for (size_t i = 0; i < out.size(); ++i)
        out[i] *= float(1.0 - depth * 0.5 * (1.0 + std::sin(kTwoPi * hz * double(i) / kRate)));
}

// Adds a layer that starts `from` seconds in: `fill` writes it into a buffer
// that runs from there to the end of `out`.
template <typename Fill>
void addFrom(Buffer& out, double from, Fill fill) {
    const size_t at = std::min(out.size(), size_t(framesOf(from)));
    Buffer part(out.size() - at, 0.0f);
    fill(part);
    mixInto(out, part, at, 1.0f);
}

// The knock of a blow in the band small speakers still play: without it a
// thud or a hit is mostly sub-bass, silent on a laptop.
void addKnock(Buffer& out, const EffectRecipe& r, float gain, uint64_t seed) {
    addBody(out, 480.0, 260.0, 0.015, {0.001, 0.05 + 0.08 * r.weight}, gain);
    addNoiseSweep(out, 900.0, 600.0, 1.5, {0.001, 0.04}, 1.5f * gain, seed);
}

void whoosh(Buffer& out, const EffectRecipe& r, uint64_t seed) {
    const double len = r.seconds;
    // A narrow band of air gliding with the disc, over a wider, softer rush.
    addNoiseSweep(out, r.pitch, r.pitch * r.sweep, 3.0 + 2.0 * r.tone, {0.45 * len, 0.18 * len}, 1.4f,
                  layerSeed(seed, 0));
    addNoiseSweep(out, r.pitch * 2.2, r.pitch * r.sweep * 2.2, 0.8, {0.4 * len, 0.15 * len}, 0.3f,
                  layerSeed(seed, 1));
    addRumble(out, 300.0 + 600.0 * (1.0 - r.weight), 150.0, {0.3 * len, 0.2 * len}, 0.8f * r.weight,
              layerSeed(seed, 2));
    addTone(out, Wave::Sine, r.pitch * 1.5, r.pitch * 1.5 * r.sweep, {0.4 * len, 0.2 * len}, 0.2f * r.tone);
}

void thud(Buffer& out, const EffectRecipe& r, uint64_t seed) {
    addBody(out, r.pitch * 2.5, r.pitch, 0.03, {0.002, 0.05 + 0.12 * r.weight}, 1.0f);
    addClick(out, 0.003, 1500.0, 0.5f - 0.2f * r.weight, layerSeed(seed, 0));
    addRumble(out, 500.0, 120.0, {0.002, 0.04 + 0.1 * r.weight}, 0.8f, layerSeed(seed, 1));
    // The slap of the contact, bright enough for small speakers to carry.
    addNoiseSweep(out, 2500.0, 1200.0, 1.0, {0.001, 0.03}, 3.0f, layerSeed(seed, 2));
    addKnock(out, r, 2.0f, layerSeed(seed, 3));
}

void hit(Buffer& out, const EffectRecipe& r, uint64_t seed) {
    addBody(out, r.pitch * 3.0, r.pitch, 0.025, {0.001, 0.07 + 0.1 * r.weight}, 1.0f);
    addNoiseSweep(out, 2200.0, 700.0, 1.4, {0.001, 0.05}, 1.2f, layerSeed(seed, 0));
    addClick(out, 0.002, 2000.0, 0.7f, layerSeed(seed, 1));
    addPartials(out, r.pitch * 6.0, {1.0, 2.76, 5.4}, {0.001, 0.12}, 0.4f * r.tone);
    addKnock(out, r, 2.0f + 2.0f * r.weight, layerSeed(seed, 2));
    saturate(out, 2.0 + 3.0 * r.weight);
}

void catchSlap(Buffer& out, const EffectRecipe& r, uint64_t seed) {
    addClick(out, 0.0025, 1200.0, 0.9f, layerSeed(seed, 0));
    addNoiseSweep(out, 1400.0, 700.0, 1.5, {0.001, 0.03}, 0.8f, layerSeed(seed, 1));
    addBody(out, r.pitch * 0.6, r.pitch * 0.3, 0.02, {0.001, 0.05 + 0.05 * r.weight}, 0.6f);
    addPartials(out, r.pitch, {1.0, 2.32, 4.25, 6.63, 9.38}, {0.001, 0.08 + 0.25 * r.tone}, 0.9f);
}

void deflect(Buffer& out, const EffectRecipe& r, uint64_t seed) {
    addPartials(out, r.pitch, {1.0, 2.76, 5.4, 8.9}, {0.001, 0.12 + 0.15 * r.tone}, 1.0f);
    addNoiseSweep(out, 800.0, 800.0 * r.sweep, 1.0, {0.01, 0.08}, 0.7f, layerSeed(seed, 0));
    addClick(out, 0.002, 3000.0, 0.6f, layerSeed(seed, 1));
    addBody(out, 220.0, 110.0, 0.02, {0.001, 0.04 * (1.0 + r.weight)}, 0.5f * r.weight);
}

void clang(Buffer& out, const EffectRecipe& r, uint64_t seed) {
    addPartials(out, r.pitch, {1.0, 1.51, 2.26, 3.17, 4.6, 6.1}, {0.001, 0.2 + 0.3 * r.tone}, 1.0f);
    addBody(out, r.pitch * 0.6, r.pitch * 0.3, 0.03, {0.001, 0.08 + 0.1 * r.weight}, 0.8f);
    addClick(out, 0.003, 1000.0, 0.7f, layerSeed(seed, 0));
    addKnock(out, r, 0.6f, layerSeed(seed, 1));
}

void explosion(Buffer& out, const EffectRecipe& r, uint64_t seed) {
    addBody(out, r.pitch, r.pitch * 0.3, 0.15, {0.003, 0.25 + 0.35 * r.weight}, 1.0f);
    addRumble(out, 3000.0, 150.0, {0.005, 0.25 + 0.4 * r.weight}, 1.6f, layerSeed(seed, 0));
    addCrackle(out, 120.0, 0.2 + 0.3 * r.weight, 0.5f, layerSeed(seed, 1));
    addClick(out, 0.004, 600.0, 0.6f, layerSeed(seed, 2));
    addNoiseSweep(out, 5000.0, 2000.0, 0.7, {0.01, 0.3}, 0.5f * r.tone, layerSeed(seed, 3));
    saturate(out, 1.5 + 1.5 * r.weight);
}

// The referee calls the points on the frame the goal sounds: the blast is
// over in a fraction of a second, and the crowd murmurs under the calls and
// cheers only once they are said.
void goal(Buffer& out, const EffectRecipe& r, uint64_t seed) {
    constexpr double kBlastDecay = 0.12;
    constexpr float kBlast = 0.35f;  // the blast's level against the crowd's
    addBody(out, r.pitch, r.pitch * 0.35, 0.12, {0.003, kBlastDecay * 1.5}, kBlast);
    addRumble(out, 2500.0, 200.0, {0.005, kBlastDecay}, 1.2f * kBlast, layerSeed(seed, 0));
    addClick(out, 0.006, 800.0, 0.8f * kBlast, layerSeed(seed, 2));
    constexpr float kMurmur = 0.08f;  // the crowd under the calls, against its cheer
    constexpr double kMurmurFrom = 0.15;
    addFrom(out, kMurmurFrom,
            [&](Buffer& murmur) { addCrowd(murmur, {0.2, r.underCall}, kMurmur, layerSeed(seed, 3)); });
    addFrom(out, r.underCall, [&](Buffer& cheer) {
        addCrowd(cheer, {0.3, 0.5 * (r.seconds - r.underCall)}, 0.5f, layerSeed(seed, 1));
    });
}

void dash(Buffer& out, const EffectRecipe& r, uint64_t seed) {
    const double len = r.seconds;
    addBody(out, r.pitch, r.pitch * 0.6, 0.02, {0.001, 0.04}, 0.7f);
    addClick(out, 0.002, 1500.0, 0.4f, layerSeed(seed, 0));
    addNoiseSweep(out, 400.0, 400.0 * r.sweep, 1.0, {0.25 * len, 0.3 * len}, 0.9f, layerSeed(seed, 1));
    addRumble(out, 400.0, 200.0, {0.01, 0.2 * len}, 0.7f * r.weight, layerSeed(seed, 2));
    addNoiseSweep(out, 3000.0, 2000.0, 3.0, {0.01, 0.08}, 0.3f * r.tone, layerSeed(seed, 3));
}

void skid(Buffer& out, const EffectRecipe& r, uint64_t seed) {
    Buffer scrape(out.size(), 0.0f);
    addNoiseSweep(scrape, r.pitch, r.pitch * r.sweep, 2.0, {0.01, 0.4 * r.seconds}, 1.0f, layerSeed(seed, 0));
    // The grain of the surface: the scrape catches and lets go.
    Noise grain(layerSeed(seed, 1));
    OnePole slow;
    slow.setCutoff(60.0);
    for (size_t i = 0; i < out.size(); ++i) out[i] += scrape[i] * (0.4f + 3.0f * std::fabs(slow.lowPass(grain.next())));
    addClick(out, 0.003, 800.0, 0.5f, layerSeed(seed, 2));
    addBody(out, 160.0, 90.0, 0.03, {0.002, 0.06}, 0.4f * r.weight);
}

void shot(Buffer& out, const EffectRecipe& r, uint64_t seed) {
    const Envelope env{0.002, 0.06 + 0.1 * r.weight};
    addTone(out, Wave::Square, r.pitch, r.pitch * r.sweep, env, 0.5f);
    addTone(out, Wave::Saw, r.pitch * 1.01, r.pitch * r.sweep * 1.01, env, 0.35f);
    addClick(out, 0.002, 2500.0, 0.5f, layerSeed(seed, 0));
    addNoiseSweep(out, 3000.0, 1000.0, 1.0, {0.001, 0.04}, 0.5f, layerSeed(seed, 1));
    addBody(out, 150.0, 60.0, 0.03, {0.001, 0.08}, 0.6f * r.weight);
}

void zap(Buffer& out, const EffectRecipe& r, uint64_t seed) {
    const double len = r.seconds;
    addFm(out, r.pitch, r.pitch * r.sweep, 1.5 + r.tone, 3.0 + 4.0 * r.weight, {0.02, 0.35 * len}, 0.8f);
    addNoiseSweep(out, r.pitch * 2.0, r.pitch * r.sweep * 2.0, 2.5, {0.02, 0.3 * len}, 0.6f, layerSeed(seed, 0));
    addBody(out, r.pitch * 0.5, r.pitch * 0.25, 0.05, {0.005, 0.2}, 0.5f * r.weight);
    wobble(out, 14.0 + 10.0 * r.tone, 0.35);
}

void powerUp(Buffer& out, const EffectRecipe& r, uint64_t seed) {
    const double len = r.seconds;
    const Envelope swell{0.6 * len, 0.3 * len};
    for (double interval : {1.0, 1.5, 2.0})
        addTone(out, Wave::Saw, r.pitch * interval, r.pitch * interval * r.sweep, swell, 0.3f, 6.0, 0.01);
    addRumble(out, 300.0, 4000.0, {0.7 * len, 0.2 * len}, 0.8f, layerSeed(seed, 0));
    addFm(out, r.pitch * 4.0, r.pitch * 4.0 * r.sweep, 3.5, 2.0, {0.5 * len, 0.3 * len}, 0.2f * (0.5f + r.tone));
    wobble(out, 16.0, 0.3);
    addBody(out, 180.0, 50.0, 0.05, {0.002, 0.15}, 0.7f * r.weight);
}

// The referee's whistle, its pea rattling in a fast trill of pitch and
// level. Blown with a call, it gives a short chirp and only breathes under
// the words, then sounds in full.
void whistle(Buffer& out, const EffectRecipe& r, uint64_t seed) {
    constexpr double kTrill = 28.0;
    constexpr float kBreath = 0.08f;  // the breath's level under the full blast
    const auto blow = [&](Buffer& into, Envelope env, float gain, int layer) {
        addTone(into, Wave::Sine, r.pitch, r.pitch * r.sweep, env, gain, kTrill, 0.03);
        addNoiseSweep(into, r.pitch, r.pitch * r.sweep, 4.0, env, 0.35f * gain, layerSeed(seed, layer));
    };
    if (r.underCall > 0.0f) {
        blow(out, {0.005, 0.04}, 0.7f, 0);
        blow(out, {0.02, 2.0 * r.underCall}, kBreath, 1);
    }
    addFrom(out, r.underCall, [&](Buffer& blast) { blow(blast, {0.015, r.seconds}, 1.0f, 2); });
    wobble(out, kTrill, 0.3);
}

void blip(Buffer& out, const EffectRecipe& r, uint64_t) {
    addTone(out, Wave::Square, r.pitch, r.pitch * r.sweep, {0.002, 0.025}, 0.8f);
    addTone(out, Wave::Sine, r.pitch * 2.0, r.pitch * 2.0 * r.sweep, {0.001, 0.015}, 0.3f);
}

// A choice confirmed. On the select screen the announcer names the fighter
// on the same frame: the chime is a short bright strike of two notes whose
// ring falls at once to a soft tail under the name. Its notes are nearly
// pure (a light modulation, few overtones), so the strike covers little of
// the band the name is said in besides the notes themselves, and those sit
// over the voice's first formants, where the sounds that tell one name from
// another are.
void chime(Buffer& out, const EffectRecipe& r, uint64_t) {
    constexpr double kSecondNote = 0.07;
    constexpr float kTail = 0.12f;
    constexpr double kStrikeIndex = 1.2, kTailIndex = 0.5;
    const double second = r.pitch * r.sweep;
    addFm(out, r.pitch, r.pitch, 2.0, kStrikeIndex, {0.002, 0.05}, 0.7f);
    addFm(out, second, second, 2.0, kStrikeIndex, {0.002, 0.07}, 0.8f, kSecondNote);
    addFm(out, second, second, 2.0, kTailIndex, {0.01, 0.2}, 0.8f * kTail, kSecondNote);
}

// A fanfare sounds with a call: a bright stab of three quick notes spelling
// a major chord (rising or falling as the sweep says) and its octave, the
// chord held softly under the words, then opened up in full once they are
// said. The brass brightens as it swells.
void stinger(Buffer& out, const EffectRecipe& r, uint64_t seed) {
    constexpr double kChord[] = {1.0, 1.25992, 1.49831};
    constexpr double kNoteGap = 0.04;
    constexpr double kStab = 0.05;    // seconds of each note's bright fall
    constexpr float kStabLevel = 0.5f;  // the stab's level against the full chord's
    constexpr float kHold = 0.05f;      // the hold's level under the full chord's
    constexpr double kOpening = 0.1;  // seconds the full chord takes to come in
    const bool rising = r.sweep >= 1.0;
    const double opened = r.seconds - r.underCall;
    Buffer brass(out.size(), 0.0f);
    const auto note = [&](double ratio, float gain, double at) {
        const double hz = r.pitch * ratio;
        addTone(brass, Wave::Saw, hz, hz, {0.008, kStab}, gain * kStabLevel, 5.0, 0.004, at);
        addTone(brass, Wave::Saw, hz, hz, {0.01, r.underCall + 0.35 * opened}, gain * kHold, 5.0, 0.004, at);
        addFrom(brass, r.underCall,
                [&](Buffer& full) { addTone(full, Wave::Saw, hz, hz, {kOpening, 0.35 * opened}, gain, 5.0, 0.004); });
    };
    for (int n = 0; n < 3; ++n) note(kChord[rising ? n : 2 - n], 0.4f, kNoteGap * n);
    note(2.0, 0.3f, kNoteGap * 3);
    OnePole filter;
    for (size_t i = 0; i < brass.size(); ++i) {
        if (i % 16 == 0) filter.setCutoff(600.0 + 3000.0 * std::min(1.0, double(i) / kRate / 0.3));
        out[i] += filter.lowPass(brass[i]);
    }
    addNoiseSweep(out, 8000.0, 6000.0, 0.7, {0.002, 0.1}, 0.3f * r.tone, layerSeed(seed, 0));
}

// A sound that does not hold back under words by itself (the goal, the
// whistle and the fanfares do) is held back after its strike: it falls
// quickly to a soft ring while the words are said, then comes back.
void holdUnderWords(Buffer& out, double underWords) {
    constexpr double kStrike = 0.06, kFall = 0.03, kReturn = 0.1;  // seconds
    constexpr double kHold = 0.25;  // the ring's level under the words, -12 dB
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        double gain = 1.0;
        if (t >= kStrike && t < underWords)
            gain = 1.0 - (1.0 - kHold) * std::min(1.0, (t - kStrike) / kFall);
        else if (t >= underWords)
            gain = kHold + (1.0 - kHold) * std::min(1.0, (t - underWords) / kReturn);
        out[i] *= float(gain);
    }
}

struct FamilyRow {
    EffectFamily family;
    Maker make;
    bool holdsUnderWords = false;  // shapes its own hold under a call
};

constexpr FamilyRow kFamilies[] = {
    {EffectFamily::Whoosh, whoosh},   {EffectFamily::Thud, thud},         {EffectFamily::Hit, hit},
    {EffectFamily::Catch, catchSlap}, {EffectFamily::Deflect, deflect},   {EffectFamily::Clang, clang},
    {EffectFamily::Explosion, explosion}, {EffectFamily::Goal, goal, true}, {EffectFamily::Dash, dash},
    {EffectFamily::Skid, skid},       {EffectFamily::Shot, shot},         {EffectFamily::Zap, zap},
    {EffectFamily::PowerUp, powerUp}, {EffectFamily::Whistle, whistle, true}, {EffectFamily::Blip, blip},
    {EffectFamily::Chime, chime},     {EffectFamily::Stinger, stinger, true},
};

}  // namespace

std::vector<float> makeEffect(const EffectRecipe& recipe, uint64_t seed) {
    Buffer out(size_t(framesOf(recipe.seconds)), 0.0f);
    for (const FamilyRow& row : kFamilies)
        if (row.family == recipe.family) {
            row.make(out, recipe, seed);
            if (!row.holdsUnderWords && recipe.underCall > 0.0f) holdUnderWords(out, recipe.underCall);
        }
    // No sound starts or stops with a jump.
    fadeEnds(out, 0.001, std::min(0.05, recipe.seconds * 0.2));
    return out;
}

}  // namespace synth
