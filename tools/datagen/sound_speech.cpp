// The synthesizer keeps running state from one utterance to the next (its
// pitch flutter and wave phase run on), so the same words come out a little
// different each time they are spoken in one process: callers that need a
// cue to be the same whenever it is asked for speak every cue once, in a
// fixed order, and keep them. Its noise comes from the C library's rand(),
// reseeded before each utterance so nothing else that draws from it matters.
#include "tools/datagen/sound_speech.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/datagen/sound_dsp.h"

namespace synth {

namespace {

// No call is longer; anything past it is cut off.
constexpr size_t kMaxSamples = size_t(kRate) * 8;
constexpr unsigned kNoiseSeed = 1;
constexpr int kFormants = 9;
constexpr const char* kVoiceFolder = "/tmp/vorn-speech-";

std::vector<short>* sink = nullptr;

int collect(short* wave, int count, espeak_EVENT*) {
    if (!sink || !wave || count <= 0) return 0;
    const size_t room = kMaxSamples - std::min(kMaxSamples, sink->size());
    sink->insert(sink->end(), wave, wave + std::min(size_t(count), room));
    return sink->size() >= kMaxSamples ? 1 : 0;  // 1 stops the synthesis
}

bool ready() {
    static const bool initialized = [] {
        if (espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT) != kRate) {
            std::fprintf(stderr, "espeak-ng could not start: the calls and voices need libespeak-ng1 and "
                                 "espeak-ng-data (scripts/deps.sh installs them)\n");
            return false;
        }
        espeak_SetSynthCallback(collect);
        return true;
    }();
    return initialized;
}

void writeVoice(FILE* file, const SpeechVoice& voice) {
    std::fprintf(file, "name vorn\nlanguage en\ngender %s\n", voice.female ? "female" : "male");
    std::fprintf(file, "pitch %d %d\nroughness %d\n", voice.pitchLowHz, voice.pitchHighHz, voice.roughness);
    for (int formant = 0; formant < kFormants; ++formant)
        std::fprintf(file, "formant %d %d 100 100\n", formant, voice.formantPercent);
    if (voice.breath > 0) {
        std::fprintf(file, "breath 0");
        for (int formant = 1; formant < kFormants - 1; ++formant) std::fprintf(file, " %d", voice.breath);
        std::fprintf(file, "\n");
    }
}

// The synthesizer reads voices from files only; this one lives in a private
// folder just long enough to be loaded. The synthesizer lower-cases the path
// it is given and keeps 60 characters of it, so the path is short and in
// lower case.
bool loadVoice(const SpeechVoice& voice) {
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const std::string folder =
            std::string(kVoiceFolder) + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        if (::mkdir(folder.c_str(), 0700) != 0) continue;
        const std::string path = folder + "/voice";
        bool loaded = false;
        if (FILE* file = std::fopen(path.c_str(), "w")) {
            writeVoice(file, voice);
            loaded = std::fclose(file) == 0 && espeak_ng_SetVoiceByFile(path.c_str()) == ENS_OK;
            std::remove(path.c_str());
        }
        ::rmdir(folder.c_str());
        return loaded;
    }
    return false;
}

bool say(const std::string& words, std::vector<short>& out) {
    sink = &out;
    const bool ok = espeak_Synth(words.c_str(), words.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                                 nullptr) == EE_OK &&
                    espeak_Synchronize() == EE_OK;
    sink = nullptr;
    return ok;
}

}  // namespace

std::vector<float> speak(const std::string& words, const SpeechVoice& voice) {
    std::vector<float> samples;
    if (!ready() || !loadVoice(voice)) return samples;
    if (espeak_SetParameter(espeakRATE, voice.wordsPerMinute, 0) != EE_OK ||
        espeak_SetParameter(espeakRANGE, voice.liveliness, 0) != EE_OK)
        return samples;
    std::vector<short> spoken;
    std::srand(kNoiseSeed);
    if (!say(words, spoken)) return samples;
    samples.resize(spoken.size());
    std::transform(spoken.begin(), spoken.end(), samples.begin(), [](short s) { return float(s) / 32768.0f; });
    return samples;
}

std::string phonemes(const std::string& words) {
    std::string out;
    if (!ready() || espeak_SetVoiceByName("en") != EE_OK) return out;
    const void* rest = words.c_str();
    while (rest) {
        const char* clause = espeak_TextToPhonemes(&rest, espeakCHARS_UTF8, espeakPHONEMES_IPA);
        if (!clause) break;
        if (!out.empty()) out += ' ';
        out += clause;
    }
    return out;
}

}  // namespace synth
