#pragma once
// Words spoken by the espeak-ng speech synthesizer (its library), at the
// sound files' rate, in voices described here rather than picked from the
// synthesizer's list.
#include <string>
#include <vector>

namespace synth {

struct SpeechVoice {
    bool female;
    int pitchLowHz;      // the voice's pitch at rest
    int pitchHighHz;     // and at its top
    int formantPercent;  // the size of the throat: below 100 deeper, above brighter
    int roughness;       // 0..7: a creak in the voice
    int breath;          // 0..10: air in the voice
    int wordsPerMinute;  // 80..450
    int liveliness;      // 0..100: how far the pitch moves in a sentence
};

// Mono samples in -1..1 at synth::kRate, silence left on both ends. They
// depend on what this process has spoken before (see the source); a fresh
// process speaking the same cues in the same order gets the same samples.
// Empty when the synthesizer or its data is missing, or it fails.
std::vector<float> speak(const std::string& words, const SpeechVoice& voice);

// What the synthesizer makes of the words in English, as phonemes (IPA,
// stress marks included): a word it cannot read comes back spelt letter by
// letter. Empty when the synthesizer is missing. Not for use while cues are
// being spoken: it changes the synthesizer's voice.
std::string phonemes(const std::string& words);

}  // namespace synth
