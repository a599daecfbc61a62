/*
 * Checks the sound system that maps game sound ids to files in a data folder, loads the common set
 * and whole fighter sets, and plays effects and music through its engine. The fixture writes short
 * tone files for chosen ids, runs the mixer so voices can end, and counts voices per id. Cases
 * cover a decoder library that cannot be bound, the id table's paths and kinds, music that
 * replaces itself or loads on demand, overlapping effects, missing and corrupt files, and volume
 * clamping.
 */
#include "sound/sound_system.h"

#include "sound/sound_ids.h"
#include "sound_test_support.h"
#include "world/fighter_kind.h"

namespace {

using soundtest::kBindFailed;
using soundtest::kTitle;
using soundtest::Message;

class SoundSystemTest : public soundtest::SoundFixture {
protected:
    SoundSystemConfig config() { return {{false, 8000}, dataFolder}; }

    // Short files for the given ids: mono blips for effects, stereo for music.
    void writeFiles(std::span<const int32_t> ids, int frames = 400) {
        for (int32_t id : ids) {
            // Ids from kFirstMusicId to kLastMusicId get stereo files and the rest get mono. The
            // last argument, 200.0 plus the id, makes each file's tone differ.
            const bool music = id >= kFirstMusicId && id <= kLastMusicId;
            soundtest::writeSukTone(soundFilePath(dataFolder, id), music ? 2 : 1, 8000, frames, 200.0 + id);
        }
    }

    void mix(SoundSystem& sound, int frames) {
        // The buffer holds two floats per frame. Mixing advances the voices, so a voice that does
        // not loop can run out.
        std::vector<float> out(size_t(frames) * 2);
        sound.engine().audio().mix(out.data(), frames);
    }

    size_t voices(SoundSystem& sound, int32_t id) {
        SoundEntry* entry = sound.engine().find(sound.soundPath(id));
        // Returns zero rather than dereferencing when an id has no entry, or an entry without a
        // segment, as after a missing or corrupt file.
        return entry && entry->segment ? sound.engine().audio().voiceCount(*entry->segment) : 0;
    }
};

TEST_F(SoundSystemTest, AnUnusableDecoderLibraryShowsOneMessageAndTheGameRunsOnSilently) {
    // Each variant is a stub library folder that binding refuses. Building the system must show
    // the bind-failure message exactly once.
    for (const char* variant : {"no_such_folder", "missing_entry", "state_961"}) {
        messages.clear();
        platform::setLibraryFolder(soundtest::stubFolder(variant));
        SoundSystem sound(config());
        EXPECT_EQ(messages, (std::vector<Message>{{kBindFailed, kTitle}})) << variant;
        EXPECT_FALSE(isVorbisLibraryBound()) << variant;

        // No files exist either, yet nothing more is said: loads add nothing.
        sound.loadCommonSounds();
        sound.loadFighterSounds(1);
        sound.play(10);
        sound.play(400);
        sound.play(402);
        sound.stopMusic(402);
        sound.unloadFighterSounds(1);
        // With the decoder unbound, no load creates an entry, so the missing files add no further
        // message.
        EXPECT_EQ(sound.engine().entryCount(), 0u) << variant;
        EXPECT_EQ(sound.engine().audio().voiceCount(), 0u) << variant;
        EXPECT_EQ(messages.size(), 1u) << variant;
    }
}

TEST_F(SoundSystemTest, TheGameStartsWithTheRealDecoderAndNoMessage) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // as ctest runs every test
    SoundSystem sound;                      // as the game builds it
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(isVorbisLibraryBound());
    EXPECT_TRUE(sound.engine().audio().isAudible());
    // The default configuration reads from vorn_data/, so id 300 names goal.suk there.
    EXPECT_EQ(sound.soundPath(300), "vorn_data/goal.suk");
}

TEST_F(SoundSystemTest, TheIdTableNamesEveryFileOfEverySet) {
    // The nine fighter sets hold 211 ids between them (23+23+22+20+21+26+19+21+36).
    EXPECT_EQ(allSoundIds().size(), 268u);
    EXPECT_EQ(commonSoundIds().size(), 48u);
    const size_t setSizes[] = {23, 23, 22, 20, 21, 26, 19, 21, 36};
    for (int kind = Fighter::J; kind <= Fighter::B2; ++kind)
        EXPECT_EQ(fighterSoundIds(kind).size(), setSizes[kind - Fighter::J]) << kind;
    EXPECT_TRUE(fighterSoundIds(Fighter::None).empty());
    EXPECT_TRUE(fighterSoundIds(10).empty());

    const struct {
        int32_t id;
        const char* path;
    } names[] = {
        {0, "vorn_data/throw_0.suk"}, {47, "vorn_data/3_point.suk"}, {57, "vorn_data/j_00.suk"},
        {72, "vorn_data/j_15.suk"}, {99, "vorn_data/c_09.suk"}, {100, "vorn_data/c_11.suk"},
        {127, "vorn_data/d_10.suk"}, {128, "vorn_data/d_11.suk"}, {231, "vorn_data/d_srip.suk"},
        {405, "vorn_data/bgm_ed.suk"}, {533, "vorn_data/a_hissatu_1_1.suk"},
        {566, "vorn_data/b2_hissatu_d_4.suk"}, {595, "vorn_data/b2_18.suk"},
        {20, ""}, {27, ""}, {89, ""}, {302, ""}, {411, ""}, {596, ""}, {-1, ""},
    };
    // Ids that name no file give an empty path, including -1 and 596 past the last. Numbering has
    // gaps: id 99 is c_09 but id 100 is c_11.
    for (const auto& n : names) EXPECT_EQ(soundFilePath("vorn_data/", n.id), n.path) << n.id;

    EXPECT_EQ(soundKind(231), SoundKind::Effect);
    EXPECT_EQ(soundKind(401), SoundKind::CommonMusic);
    EXPECT_EQ(soundKind(405), SoundKind::OnDemandMusic);
    EXPECT_FALSE(musicLoops(405));
    EXPECT_TRUE(musicLoops(402));
}

TEST_F(SoundSystemTest, MusicLoopsReplacesItselfAndOnDemandMusicComesAndGoes) {
    writeFiles(commonSoundIds());
    const int32_t onDemand[] = {402, 405, 408};
    writeFiles(onDemand);
    SoundSystem sound(config());
    sound.loadCommonSounds();
    // All 48 common files exist, so each load adds one entry.
    EXPECT_EQ(sound.engine().entryCount(), 48u);

    sound.play(400);
    sound.play(401);  // replaces the title music, loops without a load
    mix(sound, 4000);
    // 4000 frames is ten times each file's 400 frames, so only a looping voice can still be
    // playing here.
    EXPECT_EQ(voices(sound, 400), 0u);
    EXPECT_EQ(voices(sound, 401), 1u);

    sound.stopMusic(401);  // stays loaded for the next time
    EXPECT_EQ(voices(sound, 401), 0u);
    EXPECT_NE(sound.engine().find(sound.soundPath(401)), nullptr);

    sound.play(408);  // loaded just before it plays, then loops
    mix(sound, 4000);
    EXPECT_EQ(voices(sound, 408), 1u);
    sound.stopMusic(408);
    // Stopping on-demand music unloads it, unlike common music 401, and the next play loads it
    // again.
    EXPECT_EQ(sound.engine().find(sound.soundPath(408)), nullptr);
    sound.play(408);
    EXPECT_EQ(voices(sound, 408), 1u);

    sound.play(405);  // the ending music plays once and ends by itself
    // Playing 405 stops 408. After another 4000 frames, the non-looping 405 has ended and no voice
    // remains.
    EXPECT_EQ(voices(sound, 408), 0u);
    EXPECT_EQ(voices(sound, 405), 1u);
    mix(sound, 4000);
    EXPECT_EQ(sound.engine().audio().voiceCount(), 0u);
    EXPECT_TRUE(messages.empty());
}

TEST_F(SoundSystemTest, EffectsOverlapAndIdsThatNameNothingPlayNothing) {
    writeFiles(commonSoundIds());
    SoundSystem sound(config());
    sound.loadCommonSounds();
    sound.play(6);
    sound.play(6);
    // The same effect played twice gives two voices rather than restarting one.
    EXPECT_EQ(voices(sound, 6), 2u);
    // Ids that name no file add no voice.
    for (int32_t id : {20, 27, 89, 302, 411}) sound.play(id);
    EXPECT_EQ(sound.engine().audio().voiceCount(), 2u);
    sound.stopMusic(6);  // not music: nothing
    EXPECT_EQ(voices(sound, 6), 2u);
}

TEST_F(SoundSystemTest, FighterSetsLoadAndUnloadWhole) {
    writeFiles(fighterSoundIds(2));
    SoundSystem sound(config());
    sound.loadFighterSounds(2);
    // Kind 2's set has 23 ids, and each is loaded into its own entry.
    EXPECT_EQ(sound.engine().entryCount(), 23u);
    sound.play(85);
    sound.unloadFighterSounds(2);  // voices included: c_13 .. c_15 go too
    EXPECT_EQ(sound.engine().entryCount(), 0u);
    EXPECT_EQ(sound.engine().audio().voiceCount(), 0u);
    // Kinds 0 and 10 have no set, so these loads add nothing and show no message.
    sound.loadFighterSounds(0);
    sound.loadFighterSounds(10);
    EXPECT_EQ(sound.engine().entryCount(), 0u);
    EXPECT_TRUE(messages.empty());
}

TEST_F(SoundSystemTest, AMissingFileIsSilentForItsIdOnly) {
    writeFiles(commonSoundIds());
    // Removing one file makes its load show the file-missing message once, while every other id
    // loads and plays.
    std::filesystem::remove(soundFilePath(dataFolder, 6));
    SoundSystem sound(config());
    sound.loadCommonSounds();
    EXPECT_EQ(messages, (std::vector<Message>{{soundtest::kFileMissing, kTitle}}));
    sound.play(6);
    sound.play(7);
    EXPECT_EQ(voices(sound, 6), 0u);
    EXPECT_EQ(voices(sound, 7), 1u);
}

TEST_F(SoundSystemTest, ACorruptCommonFileStopsTheLoadsThatFollowItInTheSetsOrder) {
    writeFiles(commonSoundIds());
    // 4000 bytes of 0x33 hold no stream, so loading id 31 fails and unbinds the decoder.
    soundtest::writeBytes(soundFilePath(dataFolder, 31), std::vector<uint8_t>(4000, 0x33));
    SoundSystem sound(config());
    sound.loadCommonSounds();
    EXPECT_EQ(messages, (std::vector<Message>{{soundtest::kNoStream, kTitle}}));
    // 300, 301, 47-49, 46, 40-45, 38, 39, 36, 37 came before time_up (31);
    // its own entry stays without a segment, and 32 onwards add nothing.
    EXPECT_EQ(sound.engine().entryCount(), 17u);
    for (int32_t id : {300, 301, 47, 49, 46, 40, 45, 38, 39, 36, 37}) {
        const SoundEntry* entry = sound.engine().find(sound.soundPath(id));
        EXPECT_TRUE(entry && entry->segment) << id;
    }
    EXPECT_EQ(sound.engine().find(sound.soundPath(31))->segment, nullptr);
    // These ids come later in the load order, the common music included. They get no entry at all
    // because the decoder is no longer bound.
    for (int32_t id : {32, 35, 10, 28, 0, 9, 231, 400, 401})
        EXPECT_EQ(sound.engine().find(sound.soundPath(id)), nullptr) << id;
    sound.play(47);  // what loaded before still plays
    EXPECT_EQ(voices(sound, 47), 1u);
}

TEST_F(SoundSystemTest, VolumesAreKeptWithinZeroToHundred) {
    SoundSystem sound(config());
    const struct {
        int32_t given, kept;
    } cases[] = {{0, 0}, {50, 50}, {100, 100}, {150, 100}, {-20, 0}, {INT32_MIN, 0}, {INT32_MAX, 100}};
    for (const auto& c : cases) {
        // Music is given 100 minus the expected value, which is always in range. Each case
        // therefore checks that clamping the effect volume leaves the music volume as given. For
        // example, 150 keeps 100 for effects while music stays 0.
        sound.setVolumes(c.given, 100 - c.kept);
        EXPECT_EQ(sound.effectVolume(), c.kept) << c.given;
        EXPECT_EQ(sound.musicVolume(), 100 - c.kept) << c.given;
    }
}

}  // namespace
