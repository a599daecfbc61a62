#include "tools/datagen/sound_synth.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "sound/sound_ids.h"
#include "tools/datagen/sound_catalog.h"
#include "tools/datagen/sound_dsp.h"
#include "tools/datagen/sound_mastering.h"

namespace {

// Every looping piece runs at least this long before it repeats; the margin
// over a minute covers the decoder rounding its length down.
constexpr double kMusicSeconds = 61.0;
// Short cues are coded finely, so their decoded peaks stay near the master
// level; a minute of music would grow too large at that quality.
constexpr float kCueQuality = 0.9f;
constexpr float kMusicQuality = 0.2f;
// What small speakers may take off an effect, in LU: a little under what is
// allowed, for the codec and the mastering after.
constexpr double kMostLostOnSmallSpeakers = 2.5;
constexpr int kSmallSpeakerRounds = 6;

// The words of a call or shout and the silence before them.
struct Spoken {
    std::vector<float> words;
    double leadIn = 0.0;  // seconds
};

// What separates a call from the call it waits for.
constexpr double kBetweenCalls = 0.15;  // seconds
constexpr double kFrameSeconds = 1.0 / 60.0;

int32_t idOfFile(const std::string& name) {
    for (int32_t id : allSoundIds())
        if (name == soundFileName(id)) return id;
    return -1;
}

// The speech synthesizer's state runs on from one utterance to the next, so
// what a call sounds like depends on what was said before it. Every call and
// shout is therefore spoken once, all in id order the first time any is asked
// for, and kept: a cue is the same whichever is asked for first, in every run.
// A call whose words were changed has its former words said in its place,
// unheard, and its own said after all the others, so no other cue changes
// with it. A call that waits for another starts once that one has been said.
const Spoken& spokenCue(int32_t soundId) {
    static const std::map<int32_t, Spoken> spoken = [] {
        std::map<int32_t, Spoken> all;
        std::vector<int32_t> saidLast;
        for (int32_t id : allSoundIds()) {
            const synth::SoundCue cue = synth::describeSound(id);
            if (cue.kind != synth::CueKind::Spoken) continue;
            if (cue.formerWords.empty()) {
                all.emplace(id, Spoken{synth::voiceCue(cue.speaker, cue.words, cue.pacePercent), cue.leadIn});
            } else {
                synth::voiceCue(cue.speaker, cue.formerWords, cue.formerPacePercent);
                saidLast.push_back(id);
            }
        }
        for (int32_t id : saidLast) {
            const synth::SoundCue cue = synth::describeSound(id);
            all.emplace(id, Spoken{synth::voiceCue(cue.speaker, cue.words, cue.pacePercent), cue.leadIn});
        }
        std::map<int32_t, bool> settled;
        const std::function<void(int32_t)> settle = [&](int32_t id) {
            if (settled[id]) return;
            settled[id] = true;
            const synth::SoundCue cue = synth::describeSound(id);
            const auto first = all.find(idOfFile(cue.after));
            if (first == all.end()) return;
            settle(first->first);
            const double firstEnds = first->second.leadIn + double(first->second.words.size()) / synth::kRate;
            Spoken& call = all.at(id);
            call.leadIn = std::max(call.leadIn, firstEnds + kBetweenCalls - cue.framesAfter * kFrameSeconds);
        };
        for (const auto& [id, cue] : all) settle(id);
        return all;
    }();
    static const Spoken none;
    const auto found = spoken.find(soundId);
    return found == spoken.end() ? none : found->second;
}

}  // namespace

SynthesizedSound synthesizeSound(int32_t soundId) {
    const synth::SoundCue cue = synth::describeSound(soundId);
    SynthesizedSound sound;
    sound.rate = synth::kRate;
    sound.quality = cue.kind == synth::CueKind::Music ? kMusicQuality : kCueQuality;
    switch (cue.kind) {
    case synth::CueKind::None: return sound;
    case synth::CueKind::Spoken: {
        const Spoken& spoken = spokenCue(soundId);
        sound.samples.assign(size_t(synth::framesOf(spoken.leadIn)), 0.0f);
        synth::mixInto(sound.samples, spoken.words, sound.samples.size(), 1.0f);
        break;
    }
    // The id seeds the effect's noise, so no two effects sound alike.
    case synth::CueKind::Effect: sound.samples = synth::makeEffect(cue.effect, uint64_t(soundId)); break;
    case synth::CueKind::Music:
        sound.channels = synth::kMusicChannels;
        sound.samples = synth::composeMusic(cue.music, musicLoops(soundId), kMusicSeconds);
        break;
    }
    // The encoder drops what lies near the top of the band, and a hard-edged
    // cue that loses its highs rings past its old peak: rounding the top off
    // first keeps the decoded peak under the master ceiling. Cues are then
    // brought to their loudness, not their peak. (Music is mastered by its own
    // mixing desk; a filter run from silence would also break the join of its
    // loop.) The limiter that holds an effect's peaks under the ceiling
    // bites on its sharp knock more than on its long boom: its bass is
    // balanced for small speakers on the limited effect, then it is mastered
    // again.
    if (cue.kind != synth::CueKind::Music) {
        synth::roundOffHighs(sound.samples, sound.channels);
        synth::masterCue(sound.samples, cue.playedLufs, cue.peak);
        for (int round = 0; cue.kind == synth::CueKind::Effect && round < kSmallSpeakerRounds &&
                            synth::smallSpeakerLoss(sound.samples) > kMostLostOnSmallSpeakers;
             ++round) {
            synth::fitSmallSpeakers(sound.samples, kMostLostOnSmallSpeakers);
            synth::masterCue(sound.samples, cue.playedLufs, cue.peak);
        }
    }
    return sound;
}
