// The demo sound files: every id of the table gets a file that the game's own
// decoding path reads without a message, each one different, effects and
// calls of a few seconds at most, music of at least half a minute; music
// peaks around -15 dBFS, 3 dB under the cues, which are mastered by loudness
// and peak no higher than -12 dBFS (the coder may overshoot by a decibel and
// a half) and are never near silent.
#include <cmath>
#include <cstring>
#include <set>
#include <string_view>

#include "sound/sound_ids.h"
#include "sound/sound_system.h"
#include "sound_test_support.h"
#include "tools/datagen/datagen.h"

namespace {

using DemoSoundsTest = soundtest::SoundFixture;

TEST_F(DemoSoundsTest, EveryIdDecodesDistinctAtTheMasteredLevel) {
    ASSERT_TRUE(writeSoundFiles(dataFolder));
    SoundSystem sound({{false, 22050}, dataFolder});
    sound.loadCommonSounds();
    for (int kind = 1; kind <= 9; ++kind) sound.loadFighterSounds(kind);
    for (int32_t id = 402; id <= kLastMusicId; ++id) sound.engine().load(sound.soundPath(id));
    EXPECT_TRUE(messages.empty());
    ASSERT_EQ(sound.engine().entryCount(), allSoundIds().size());

    std::set<size_t> distinct;  // hashes of the decoded images
    for (int32_t id : allSoundIds()) {
        const SoundEntry* entry = sound.engine().find(sound.soundPath(id));
        ASSERT_TRUE(entry && entry->segment) << id;
        const std::vector<uint8_t>& image = *entry->image;
        distinct.insert(std::hash<std::string_view>{}(
            std::string_view(reinterpret_cast<const char*>(image.data()), image.size())));
        uint16_t channels;
        uint32_t rate, bytes;
        std::memcpy(&channels, image.data() + 22, 2);
        std::memcpy(&rate, image.data() + 24, 4);
        std::memcpy(&bytes, image.data() + 42, 4);
        const double seconds = double(bytes) / (2.0 * channels * rate);
        if (soundKind(id) == SoundKind::Effect) {
            EXPECT_LT(seconds, 3.0) << id;
        } else {
            EXPECT_EQ(channels, 2) << id;
            EXPECT_GE(seconds, 30.0) << id;
        }
        int peak = 0;
        for (size_t at = kWaveHeaderSize; at + 1 < image.size(); at += 2) {
            int16_t s;
            std::memcpy(&s, image.data() + at, 2);
            peak = std::max(peak, std::abs(int(s)));
        }
        const double peakDb = 20.0 * std::log10(peak / 32768.0);
        if (soundKind(id) == SoundKind::Effect) {
            EXPECT_GT(peakDb, -24.0) << id;
            EXPECT_LT(peakDb, -10.5) << id << " " << soundFileName(id);
        } else {
            EXPECT_GT(peakDb, -17.0) << id;
            EXPECT_LT(peakDb, -13.0) << id;
        }
    }
    EXPECT_EQ(distinct.size(), allSoundIds().size());
}

}  // namespace
