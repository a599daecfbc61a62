#include "tools/datagen/sound_voices.h"

#include <algorithm>
#include <cmath>

#include "tools/datagen/sound_dsp.h"
#include "tools/datagen/sound_layers.h"
#include "tools/datagen/sound_mastering.h"
#include "tools/datagen/sound_speech.h"

namespace synth {

namespace {

struct SpeakerRow {
    Speaker speaker;
    SpeechVoice voice;
    double grit;       // saturation drive, 1 = clean
    double hallDelay;  // seconds between the echoes of a large hall, 0 = none
    double hallLevel;  // the first echo's level; each next one takes as much again
};

// The referee calls dry and clear; the announcer a little slower and
// livelier, as dry: an echo or a grit on the names blurs the consonants that
// tell them apart. Each fighter shouts fast with a throat, pitch and grit of
// its own. The two highest voices stand well apart: C low, husky and
// breathy, H high (though not so high, nor her throat so small, that her
// words are lost), bright and clean.
// voice: female, pitch at rest and at the top (Hz), throat size %, roughness,
// breath, words a minute, liveliness.
constexpr SpeakerRow kSpeakers[] = {
    {Speaker::Referee, {false, 95, 135, 100, 1, 0, 150, 70}, 1.0, 0.0, 0.0},
    {Speaker::Announcer, {false, 90, 140, 100, 1, 0, 140, 80}, 1.0, 0.0, 0.0},
    {Speaker::FighterJ, {false, 115, 190, 102, 1, 0, 215, 90}, 1.6, 0.0, 0.0},
    {Speaker::FighterC, {true, 165, 245, 104, 1, 4, 205, 80}, 1.6, 0.0, 0.0},
    {Speaker::FighterD, {false, 58, 95, 86, 5, 0, 180, 70}, 2.6, 0.0, 0.0},
    {Speaker::FighterT, {false, 100, 160, 97, 2, 1, 200, 80}, 1.8, 0.0, 0.0},
    {Speaker::FighterH, {true, 215, 325, 110, 0, 0, 240, 90}, 1.2, 0.0, 0.0},
    {Speaker::FighterB, {false, 75, 120, 90, 6, 2, 190, 75}, 2.2, 0.0, 0.0},
    {Speaker::FighterW, {true, 170, 260, 106, 2, 3, 210, 85}, 1.5, 0.0, 0.0},
    {Speaker::FighterA, {false, 130, 210, 104, 0, 0, 235, 95}, 1.7, 0.0, 0.0},
    {Speaker::FighterB2, {false, 45, 75, 80, 7, 0, 170, 60}, 3.2, 0.05, 0.22},
};

constexpr int kHallEchoes = 3;
// The synthesizer's slowest pace, in words a minute.
constexpr int kSlowestPace = 80;
// What counts as sound when trimming: this far below the cue's peak.
constexpr float kTrimLevel = 0.02f;
constexpr double kTrimMargin = 0.01;
constexpr double kLongestPause = 0.08;

const SpeakerRow& rowOf(Speaker speaker) {
    for (const SpeakerRow& row : kSpeakers)
        if (row.speaker == speaker) return row;
    return kSpeakers[0];
}

void trimSilence(std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    const float floor = peak * kTrimLevel;
    const auto loud = [floor](float s) { return std::fabs(s) > floor; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    if (first == samples.end()) {
        samples.clear();
        return;
    }
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    const long margin = framesOf(kTrimMargin);
    const long from = std::max(0L, long(first - samples.begin()) - margin);
    const long to = std::min(long(samples.size()), long(last - samples.begin()) + margin);
    samples = std::vector<float>(samples.begin() + from, samples.begin() + to);
}

// A pause between words longer than `longest` seconds is cut down to it:
// the words stay apart, and the call does not sag in the middle.
void tightenPauses(std::vector<float>& samples, double longest) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    const float floor = peak * kTrimLevel;
    const size_t keep = size_t(framesOf(longest));
    std::vector<float> tight;
    tight.reserve(samples.size());
    size_t quiet = 0;
    for (float s : samples) {
        quiet = std::fabs(s) > floor ? 0 : quiet + 1;
        if (quiet <= keep) tight.push_back(s);
    }
    samples = std::move(tight);
}

void applyHall(std::vector<float>& samples, double delay, double level) {
    if (delay <= 0.0 || level <= 0.0) return;
    const size_t step = size_t(framesOf(delay));
    const std::vector<float> dry = samples;
    // Each echo is darker than the one before, as far walls swallow the highs.
    OnePole darken;
    darken.setCutoff(2500.0);
    std::vector<float> echo = dry;
    double gain = level;
    for (int e = 1; e <= kHallEchoes; ++e) {
        for (float& s : echo) s = darken.lowPass(s);
        mixInto(samples, echo, step * size_t(e), float(gain));
        gain *= level * 2.0;
    }
}

}  // namespace

std::vector<float> voiceCue(Speaker speaker, const std::string& words, int pacePercent) {
    const SpeakerRow& row = rowOf(speaker);
    SpeechVoice voice = row.voice;
    voice.wordsPerMinute = std::max(kSlowestPace, voice.wordsPerMinute * pacePercent / 100);
    std::vector<float> samples = speak(words, voice);
    trimSilence(samples);
    tightenPauses(samples, kLongestPause);
    levelSpeech(samples);
    saturate(samples, row.grit);
    applyHall(samples, row.hallDelay, row.hallLevel);
    fadeEnds(samples, 0.004, 0.03);
    return samples;
}

}  // namespace synth
