// The generator's description of every sound: each id the game names is a
// spoken call or shout, an effect or a piece of music, as its kind says, and
// making a sound twice gives the same samples.
#include <gtest/gtest.h>

#include <set>

#include "sound/sound_ids.h"
#include "tools/datagen/sound_catalog.h"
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

TEST(SoundCatalogTest, MakingASoundTwiceGivesTheSameSamples) {
    for (int32_t id : {Sound::Catch, Sound::GameSet, Sound::VoiceDKnockedDown, Sound::MusicTitle}) {
        const SynthesizedSound first = synthesizeSound(id);
        const SynthesizedSound second = synthesizeSound(id);
        ASSERT_FALSE(first.samples.empty()) << id;
        EXPECT_EQ(first.samples, second.samples) << id;
    }
}

}  // namespace
