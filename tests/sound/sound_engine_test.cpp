#include "sound/sound_engine.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>

#include "sound_test_support.h"
#include "support/held_pipe.h"
#include "support/scratch_folder.h"

namespace {

using soundtest::kFileMissing;
using soundtest::kNoStream;
using soundtest::kTitle;
using soundtest::Message;
using soundtest::writeSukClaiming;
using soundtest::writeSukTone;

uint32_t u32(const std::vector<uint8_t>& image, size_t at) {
    uint32_t v;
    std::memcpy(&v, image.data() + at, 4);
    return v;
}
uint16_t u16(const std::vector<uint8_t>& image, size_t at) {
    uint16_t v;
    std::memcpy(&v, image.data() + at, 2);
    return v;
}

class SoundEngineTest : public soundtest::SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        ASSERT_EQ(bindVorbisLibrary(nullptr), kVorbisBound);
    }
    std::string file(const std::string& name) { return dataFolder + name + ".suk"; }

    // Loads a file that holds no usable stream and checks the outcome of
    // any such file: the one message, the decoder unbound, nothing kept
    // open or playing. The entry, for what a case checks beyond that.
    const SoundEntry* loadRefused(const std::string& path, const std::string& label) {
        if (!isVorbisLibraryBound()) {
            EXPECT_EQ(bindVorbisLibrary(nullptr), kVorbisBound);
        }
        messages.clear();
        engine.load(path);
        EXPECT_EQ(messages, (std::vector<Message>{{kNoStream, kTitle}})) << label;
        EXPECT_FALSE(isVorbisLibraryBound()) << label;
        const SoundEntry* entry = engine.find(path);
        EXPECT_NE(entry, nullptr) << label;
        if (!entry) return nullptr;
        EXPECT_EQ(entry->segment, nullptr) << label;
        EXPECT_EQ(entry->file, nullptr) << label;
        return entry;
    }

    SukSoundEngine engine{{false, 22050}};
};

TEST_F(SoundEngineTest, DecodedImageCarriesTheWaveHeaderAndTheWholeStream) {
    const struct {
        int channels;
        int rate;
        int frames;
    } cases[] = {{2, 22050, 33075}, {1, 8000, 12000}};  // both exactly 1.5 s
    for (const auto& c : cases) {
        const std::string path = file("tone" + std::to_string(c.channels));
        writeSukTone(path, c.channels, c.rate, c.frames);
        engine.load(path);
        SoundEntry* entry = engine.find(path);
        ASSERT_TRUE(entry && entry->segment) << path;
        const std::vector<uint8_t>& image = *entry->image;
        const uint32_t pcm = uint32_t(3 * c.channels * c.rate);  // 1.5 x (channels x rate) x 2
        ASSERT_EQ(image.size(), pcm + 46);
        EXPECT_EQ(std::memcmp(image.data(), "RIFF", 4), 0);
        EXPECT_EQ(u32(image, 4), pcm + 38);
        EXPECT_EQ(std::memcmp(image.data() + 8, "WAVEfmt ", 8), 0);
        EXPECT_EQ(u32(image, 16), 18u);
        EXPECT_EQ(u16(image, 20), 1u);
        EXPECT_EQ(u16(image, 22), c.channels);
        EXPECT_EQ(u32(image, 24), uint32_t(c.rate));
        EXPECT_EQ(u32(image, 28), uint32_t(c.rate * c.channels * 2));
        EXPECT_EQ(u16(image, 32), c.channels * 2);
        EXPECT_EQ(u16(image, 34), 16u);
        EXPECT_EQ(u16(image, 36), 18u);
        EXPECT_EQ(std::memcmp(image.data() + 38, "data", 4), 0);
        EXPECT_EQ(u32(image, 42), pcm);
        // The tone really went through the shift and the decoder, and the
        // decoding ran to the end of the data chunk, not just its first reads.
        auto peakFrom = [&](size_t from) {
            int16_t peak = 0;
            for (size_t i = from; i + 1 < image.size(); i += 2) {
                int16_t s;
                std::memcpy(&s, image.data() + i, 2);
                peak = std::max<int16_t>(peak, int16_t(std::abs(s)));
            }
            return peak;
        };
        EXPECT_GT(peakFrom(46), 6000);
        EXPECT_GT(peakFrom(image.size() - (pcm / 10 & ~size_t(3))), 6000);
        EXPECT_EQ(entry->file, nullptr);  // closed once decoding ended
        EXPECT_EQ(entry->mode, 0);
        EXPECT_EQ(entry->format, 2);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(SoundEngineTest, LoadingTwiceKeepsOneEntryAndOneUnloadRemovesIt) {
    const std::string path = file("hit");
    writeSukTone(path, 1, 8000, 800);
    engine.load(path);
    SoundEntry* first = engine.find(path);
    engine.load(path);
    EXPECT_EQ(engine.find(path), first);
    EXPECT_EQ(engine.entryCount(), 1u);
    engine.unload(path);
    EXPECT_EQ(engine.find(path), nullptr);
    EXPECT_EQ(engine.entryCount(), 0u);
}

TEST_F(SoundEngineTest, MissingFileShowsItsMessageAndStaysSilent) {
    const std::string path = file("missing");
    engine.load(path);
    EXPECT_EQ(messages, (std::vector<Message>{{kFileMissing, kTitle}}));
    ASSERT_NE(engine.find(path), nullptr);
    EXPECT_EQ(engine.find(path)->segment, nullptr);
    engine.playEffect(path);
    engine.playMusic(path, true);
    EXPECT_EQ(engine.audio().voiceCount(), 0u);
    EXPECT_TRUE(isVorbisLibraryBound());  // a missing file unbinds nothing
    engine.unload(path);                  // an entry without a segment still goes
    EXPECT_EQ(engine.entryCount(), 0u);
}

TEST_F(SoundEngineTest, APipeOrAFolderReadsAsAMissingFile) {
    std::vector<uint8_t> stream = encodeOggVorbis(soundtest::tone(1, 8000, 800), 1, 8000);
    shiftSukBytes(stream.data(), stream.size());
    const HeldPipe pipe(file("pipe"), stream);  // a playable sound, were it read
    ASSERT_TRUE(pipe.ok());
    std::filesystem::create_directory(file("folder"));
    for (const std::string name : {"pipe", "folder"}) {
        messages.clear();
        engine.load(file(name));
        EXPECT_EQ(messages, (std::vector<Message>{{kFileMissing, kTitle}})) << name;
        ASSERT_NE(engine.find(file(name)), nullptr) << name;
        EXPECT_EQ(engine.find(file(name))->segment, nullptr) << name;
        EXPECT_TRUE(isVorbisLibraryBound()) << name;
    }
    EXPECT_EQ(pipe.unread(), int(stream.size())) << "the pipe was read";
}

TEST_F(SoundEngineTest, LoadingToldToStopLeavesTheFileUnloadedWithoutAMessage) {
    // A second of stereo at 44.1 kHz decodes in three blocks: asked before the
    // file, then before each block.
    const std::string path = file("long");
    writeSukTone(path, 2, 44100, 44100);
    for (const int goOnFor : {0, 1, 2, 3}) {
        SCOPED_TRACE(goOnFor);
        int asked = 0;
        engine.setKeepLoading([&] { return asked++ < goOnFor; });
        engine.load(path);
        if (goOnFor == 0) {
            EXPECT_EQ(engine.find(path), nullptr);
        } else {
            ASSERT_NE(engine.find(path), nullptr);
            EXPECT_EQ(engine.find(path)->segment, nullptr);
            EXPECT_EQ(engine.find(path)->image, nullptr);
            EXPECT_EQ(engine.find(path)->file, nullptr);
        }
        EXPECT_TRUE(messages.empty());
        EXPECT_TRUE(isVorbisLibraryBound());
        engine.unload(path);
    }
    engine.setKeepLoading([] { return true; });
    engine.load(path);
    EXPECT_NE(engine.find(path)->segment, nullptr);
}

TEST_F(SoundEngineTest, CorruptFileUnbindsTheDecoderWhileEarlierSoundsPlayOn) {
    const std::string before = file("before"), corrupt = file("corrupt"), after = file("after");
    writeSukTone(before, 1, 8000, 800);
    writeSukTone(after, 1, 8000, 800);
    soundtest::writeBytes(corrupt, std::vector<uint8_t>(4000, 0x33));
    engine.load(before);
    engine.load(corrupt);
    EXPECT_EQ(messages, (std::vector<Message>{{kNoStream, kTitle}}));
    EXPECT_FALSE(isVorbisLibraryBound());
    EXPECT_EQ(engine.find(corrupt)->segment, nullptr);
    EXPECT_EQ(engine.find(corrupt)->file, nullptr);

    engine.load(after);  // nothing is bound: the load adds nothing
    EXPECT_EQ(engine.find(after), nullptr);
    EXPECT_EQ(messages.size(), 1u);

    engine.playEffect(before);
    EXPECT_EQ(engine.audio().voiceCount(), 1u);
}

TEST_F(SoundEngineTest, EachPlaySetsItsOwnPathVolumeOnly) {
    const std::string effect = file("effect"), music = file("music");
    writeSukTone(effect, 1, 8000, 800);
    writeSukTone(music, 2, 8000, 800);
    engine.load(effect);
    engine.load(music);
    engine.setEffectVolume(50);
    engine.setMusicVolume(100);
    engine.playMusic(music, true);
    engine.playEffect(effect);
    EXPECT_EQ(engine.audio().pathVolume(platform::AudioPath::Effects), -4800);
    EXPECT_EQ(engine.audio().pathVolume(platform::AudioPath::Music), 0);
    engine.setMusicVolume(0);  // takes effect at the next music play
    EXPECT_EQ(engine.audio().pathVolume(platform::AudioPath::Music), 0);
    engine.playMusic(music, true);
    EXPECT_EQ(engine.audio().pathVolume(platform::AudioPath::Music), -9600);
    EXPECT_EQ(engine.audio().pathVolume(platform::AudioPath::Effects), -4800);
}

TEST_F(SoundEngineTest, ANegativeLengthFailsTheLoadAndTheFileIsStillClosed) {
    // A decoder that opens anything, reports a negative length and whose clear
    // does not close the file: the engine fails the load and closes it itself.
    unbindVorbisLibrary();
    platform::setLibraryFolder(soundtest::stubFolder("fake_decoder"));
    ASSERT_EQ(bindVorbisLibrary(nullptr), kVorbisBound);
    const std::string path = file("odd");
    writeSukTone(path, 1, 8000, 800);
    engine.load(path);
    EXPECT_EQ(messages, (std::vector<Message>{{kNoStream, kTitle}}));
    ASSERT_NE(engine.find(path), nullptr);
    EXPECT_EQ(engine.find(path)->segment, nullptr);
    EXPECT_EQ(engine.find(path)->file, nullptr);
    EXPECT_EQ(engine.find(path)->image, nullptr);
    EXPECT_FALSE(isVorbisLibraryBound());
}

TEST_F(SoundEngineTest, AClaimPastTheCapIsRefusedAsCorruptBeforeAnyImageIsMade) {
    // A few seconds at most of real sound behind each claim. The fuzzer's seed is
    // the kind of file found in the field: one second of stereo at 44.1 kHz
    // that claims 529,200,000 frames (12,000 s), a 2.1 GB image.
    const struct {
        const char* name;
        int channels, rate, frames;
        uint64_t claimed;
    } cases[] = {
        {"field", 2, 44100, 44100, 529200000u},
        {"one_frame_past_ten_minutes", 1, 8000, 24000, 600u * 8000u + 1u},
        {"past_the_largest_image", 2, 96000, 48000, 400u * 96000u},  // 6 min 40 s at 96 kHz: 153.6 MB
    };
    const std::string seed = std::string(VORN_SOURCE_DIR) + "/tests/fuzz/seeds/sound_file/forged_length.suk";
    std::vector<std::string> paths = {seed};
    for (const auto& c : cases) {
        paths.push_back(file(c.name));
        writeSukClaiming(paths.back(), c.channels, c.rate, c.frames, c.claimed);
    }
    for (const std::string& path : paths) {
        const SoundEntry* entry = loadRefused(path, path);
        ASSERT_NE(entry, nullptr) << path;
        EXPECT_EQ(entry->image, nullptr) << path << ": nothing was sized from the claim";
    }
}

TEST_F(SoundEngineTest, AFilePastTheSizeCapIsRefusedAsCorruptBeforeTheDecoderScansIt) {
    // A playable stream followed by zeros (a gap that uses no disk): one byte
    // past the cap, and past 4 GiB.
    for (const uintmax_t size : {uintmax_t(kLargestSoundFileBytes) + 1, uintmax_t{5} << 30}) {
        const std::string path = file("oversized_" + std::to_string(size));
        writeSukTone(path, 1, 8000, 8000);
        std::filesystem::resize_file(path, size);
        loadRefused(path, std::to_string(size));
    }
}

TEST_F(SoundEngineTest, AStreamShortOfItsClaimEndsWhereItsSamplesEnd) {
    // The image holds the samples the stream has, not the claim: the same
    // samples as the honest file's, the header's sizes saying so, and no
    // memory kept for the rest. (Without the end trim that an honest last page
    // gives, the decoder also hands over the last block's padding.)
    const struct {
        const char* name;
        int channels, rate, seconds;
        uint64_t claimedFrames;
    } cases[] = {
        {"ten_times", 2, 8000, 2, 20u * 8000u},
        {"field", 1, 8000, 30, 599u * 8000u},  // a 2.3 MB claim, nearly all of it missing
    };
    constexpr size_t kPaddingFrames = 2048;  // the longest block Vorbis has
    for (const auto& c : cases) {
        const std::string honest = file(std::string(c.name) + "_honest"), forged = file(c.name);
        const int frames = c.seconds * c.rate;
        writeSukClaiming(honest, c.channels, c.rate, frames, uint64_t(frames));
        writeSukClaiming(forged, c.channels, c.rate, frames, c.claimedFrames);
        engine.load(honest);
        engine.load(forged);
        EXPECT_TRUE(messages.empty()) << c.name;
        ASSERT_TRUE(engine.find(forged)->segment) << c.name;
        const std::vector<uint8_t>& held = *engine.find(honest)->image;
        const std::vector<uint8_t>& image = *engine.find(forged)->image;
        const size_t frameBytes = size_t(c.channels) * 2;
        ASSERT_EQ(held.size(), 46 + size_t(frames) * frameBytes) << c.name;
        ASSERT_GE(image.size(), held.size()) << c.name;
        EXPECT_LE(image.size(), held.size() + kPaddingFrames * frameBytes) << c.name;
        EXPECT_EQ((image.size() - 46) % frameBytes, 0u) << c.name;
        EXPECT_EQ(u32(image, 42), image.size() - 46) << c.name;
        EXPECT_EQ(u32(image, 4), image.size() - 8) << c.name;
        EXPECT_EQ(image.capacity(), image.size()) << c.name;
        EXPECT_TRUE(std::equal(held.begin() + 46, held.end(), image.begin() + 46)) << c.name;
        // The mixer's copy, at its own rate, is no longer either.
        EXPECT_LT(engine.find(forged)->segment->frameCount(), size_t(c.seconds + 1) * 22050) << c.name;
    }
}

TEST(PcmByteCount, RefusesPastTenMinutesOrTheLargestImage) {
    const struct {
        double seconds;
        int32_t channels, rate;
        std::optional<uint32_t> bytes;
    } cases[] = {
        {600.0, 2, 48000, 115200000u}, {600.0, 1, 8000, 9600000u}, {600.001, 1, 8000, std::nullopt},
        {300.0, 4, 48000, 115200000u}, {300.001, 4, 48000, std::nullopt}, {12000.0, 2, 44100, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(pcmByteCount(c.seconds, c.channels, c.rate), c.bytes) << c.seconds;
}

TEST(PcmByteCount, TruncatesInDoubleAndRefusesLengthsThatCannotBeFormed) {
    const struct {
        double seconds;
        int32_t channels, rate;
        std::optional<uint32_t> bytes;
    } cases[] = {
        {1.5, 2, 22050, 132300u}, {1.5, 1, 8000, 24000u}, {0.0, 2, 44100, 0u},
        {0.29, 1, 100, 57u},  // 57.99999999999999 truncates toward zero
        {-0.5, 2, 44100, std::nullopt}, {1e9, 2, 48000, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(pcmByteCount(c.seconds, c.channels, c.rate), c.bytes) << c.seconds;
}

// Every read goes through the engine's read hook: the game's engine undoes
// the shift, the base hands the bytes on as stored.
TEST(SukCallbacks, ReadGoesThroughTheEnginesHookAndCloseForgetsTheFile) {
    const ScratchFolder folder("suk_callbacks");
    const std::string path = folder / "callbacks.bin";
    soundtest::writeBytes(path, {0x00, 0x7F, 0xFF, 0xA6});
    SukSoundEngine suk{{false, 22050}};
    SoundEngine plain{{false, 22050}};
    struct Case {
        SoundEngine* engine;
        std::vector<uint8_t> expected;
    };
    const std::vector<uint8_t> stored = {uint8_t(0x00 + kSukByteShift), uint8_t(0x7F + kSukByteShift),
                                         uint8_t(0xFF + kSukByteShift), uint8_t(0xA6 + kSukByteShift)};
    for (const Case& c : {Case{&suk, {0x00, 0x7F, 0xFF, 0xA6}}, Case{&plain, stored}}) {
        SoundEntry entry;
        entry.engine = c.engine;
        entry.file = std::fopen(path.c_str(), "rb");
        uint8_t bytes[8] = {};
        EXPECT_EQ(readSukCallback(bytes, 1, 8, &entry), 4u);
        EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 4), c.expected);
        // Offsets keep all their bits: past 2 and 4 GiB too.
        for (const int64_t offset : {int64_t{2}, int64_t{3} << 30, int64_t{5} << 30}) {
            EXPECT_EQ(seekSukCallback(&entry, offset, SEEK_SET), 0) << offset;
            EXPECT_EQ(tellSukCallback(&entry), offset);
        }
        EXPECT_EQ(closeSukCallback(&entry), 0);
        EXPECT_EQ(entry.file, nullptr);
    }
}

}  // namespace
