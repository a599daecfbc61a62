// The generator's description of every sound: each id the game names is a
// spoken call or shout, an effect or a piece of music, as its kind says, every
// call and shout is said as words, and making a sound twice gives the same
// samples.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "sound/sound_ids.h"
#include "tools/datagen/sound_catalog.h"
#include "tools/datagen/sound_speech.h"
#include "tools/datagen/sound_synth.h"
#include "world/player_record.h"
#include "world/sound_id.h"

namespace {

TEST(SoundCatalogTest, EveryIdIsDescribedAsWhatItsKindPlays) {
    for (int32_t id : allSoundIds()) {
        const synth::SoundCue cue = synth::describeSound(id);
        if (soundKind(id) == SoundKind::Effect) {
            EXPECT_TRUE(cue.kind == synth::CueKind::Spoken || cue.kind == synth::CueKind::Effect) << id;
        } else {
            EXPECT_EQ(cue.kind, synth::CueKind::Music) << id;
        }
        if (cue.kind == synth::CueKind::Spoken) {
            EXPECT_FALSE(cue.words.empty()) << id;
        }
    }
    // Ids that name no file are described as nothing.
    for (int32_t id : {20, 89, 302, 411}) EXPECT_EQ(synth::describeSound(id).kind, synth::CueKind::None) << id;
}

TEST(SoundCatalogTest, EachFighterShoutsInAVoiceOfItsOwnAndTheCallsAreTheOfficials) {
    std::set<synth::Speaker> fighterVoices;
    for (FighterKind kind = Fighter::J; kind <= Fighter::B2; ++kind) {
        std::set<synth::Speaker> own;
        for (int32_t id : fighterSoundIds(kind)) {
            const synth::SoundCue cue = synth::describeSound(id);
            if (cue.kind == synth::CueKind::Spoken) own.insert(cue.speaker);
        }
        ASSERT_EQ(own.size(), 1u) << kind;
        fighterVoices.insert(*own.begin());
    }
    EXPECT_EQ(fighterVoices.size(), size_t(Fighter::B2));
    for (int32_t id : commonSoundIds()) {
        const synth::SoundCue cue = synth::describeSound(id);
        if (cue.kind == synth::CueKind::Spoken) {
            EXPECT_TRUE(cue.speaker == synth::Speaker::Referee || cue.speaker == synth::Speaker::Announcer) << id;
        }
    }
}

// The phonemes without stress marks or gaps, to compare two readings.
std::string bareSounds(const std::string& words) {
    std::string bare;
    for (size_t i = 0; i < words.size();) {
        if (words.compare(i, 2, "\u02C8") == 0 || words.compare(i, 2, "\u02CC") == 0) {  // ˈ ˌ
            i += 2;
        } else {
            if (words[i] != ' ') bare += words[i];
            ++i;
        }
    }
    return bare;
}

// The synthesizer spells out a word it cannot read ("Hmph" as "H M P H");
// every word of more than one letter in a call or shout must come out as
// something else than its letters.
TEST(SoundCatalogTest, EveryCallAndShoutIsSaidAsWordsNotSpeltOut) {
    ASSERT_FALSE(synth::phonemes("Draw!").empty());
    std::set<std::string> words;
    for (int32_t id : allSoundIds()) {
        const synth::SoundCue cue = synth::describeSound(id);
        if (cue.kind != synth::CueKind::Spoken) continue;
        std::string word;
        for (char c : cue.words + " ") {
            if (std::isalnum(static_cast<unsigned char>(c))) {
                word += c;
            } else {
                words.insert(word);
                word.clear();
            }
        }
    }
    int checked = 0;
    for (const std::string& word : words) {
        if (word.size() < 2 || std::any_of(word.begin(), word.end(), [](char c) { return std::isdigit(c); }))
            continue;  // a lone letter, or a name like "B2", is read as letters
        std::string letters;
        for (char c : word) letters += std::string(1, c) + " ";
        EXPECT_NE(bareSounds(synth::phonemes(word)), bareSounds(synth::phonemes(letters))) << word;
        ++checked;
    }
    EXPECT_GT(checked, 30);
}

TEST(SoundCatalogTest, MakingASoundTwiceGivesTheSameSamples) {
    for (int32_t id : {Sound::Catch, Sound::GameSet, Sound::VoiceDKnockedDown, Sound::MusicTitle}) {
        const SynthesizedSound first = synthesizeSound(id);
        const SynthesizedSound second = synthesizeSound(id);
        ASSERT_FALSE(first.samples.empty()) << id;
        EXPECT_EQ(first.samples, second.samples) << id;
    }
}

}  // namespace
