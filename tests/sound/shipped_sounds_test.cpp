// The shipped sound files as the game decodes them: the referee's and the
// announcer's calls are spoken words of a sensible length, every looping
// piece of music runs a minute to a minute and a half, centred on zero, and
// its end joins its start like any other pair of samples, the piece that
// plays once fades out, and effects sound in their own part of the spectrum.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "sound/sound_ids.h"
#include "sound/sound_system.h"
#include "sound_test_support.h"
#include "support/demo_data.h"

namespace {

struct Decoded {
    int channels = 0;
    int rate = 0;
    std::vector<int16_t> samples;  // interleaved
    size_t frames() const { return channels ? samples.size() / size_t(channels) : 0; }
    double seconds() const { return rate ? double(frames()) / rate : 0.0; }
};

int32_t idNamed(const std::string& name) {
    for (int32_t id : allSoundIds())
        if (name == soundFileName(id)) return id;
    return -1;
}

class ShippedSoundsTest : public soundtest::SoundFixture {
protected:
    // The file of `id` in the generator's data folder, through the game's
    // own loading and decoding.
    Decoded decode(int32_t id) {
        SoundSystem sound({{false, 22050}, demoDataFolder().string() + "/"});
        const std::string path = sound.soundPath(id);
        sound.engine().load(path);
        Decoded out;
        const SoundEntry* entry = sound.engine().find(path);
        if (!entry || !entry->segment) return out;
        const std::vector<uint8_t>& image = entry->image;
        uint16_t channels;
        uint32_t rate;
        std::memcpy(&channels, image.data() + 22, 2);
        std::memcpy(&rate, image.data() + 24, 4);
        out.channels = channels;
        out.rate = int(rate);
        out.samples.resize((image.size() - kWaveHeaderSize) / 2);
        std::memcpy(out.samples.data(), image.data() + kWaveHeaderSize, out.samples.size() * 2);
        return out;
    }
};

TEST_F(ShippedSoundsTest, SpokenCallsLastBetweenAThirdOfASecondAndThreeSeconds) {
    const char* kCalls[] = {"vs",   "time_up", "draw",  "sudden_death", "next_fight", "continue",
                            "game_point", "game_set", "set_ready", "shoot", "select_fighter", "3_point",
                            "4_point", "5_point", "jet", "ravi", "d", "tajio", "achi", "maguna", "w", "a", "b2"};
    for (const char* name : kCalls) {
        const int32_t id = idNamed(name);
        ASSERT_GE(id, 0) << name;
        const Decoded call = decode(id);
        ASSERT_EQ(call.channels, 1) << name;
        EXPECT_GE(call.seconds(), 0.3) << name;
        EXPECT_LE(call.seconds(), 3.0) << name;
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(ShippedSoundsTest, LoopingMusicRunsAMinuteOrMoreCentredOnZeroAndJoinsItsEndToItsStart) {
    for (int32_t id = kFirstMusicId; id <= kLastMusicId; ++id) {
        if (!musicLoops(id)) continue;
        const Decoded music = decode(id);
        ASSERT_EQ(music.channels, 2) << id;
        EXPECT_GE(music.seconds(), 60.0) << id;
        EXPECT_LE(music.seconds(), 90.0) << id;
        const size_t frames = music.frames();
        for (int c = 0; c < music.channels; ++c) {
            const auto at = [&](size_t frame) { return int(music.samples[frame * 2 + size_t(c)]); };
            double sum = 0.0;
            for (size_t i = 0; i < frames; ++i) sum += at(i);
            EXPECT_LT(std::abs(sum / double(frames) / 32768.0), 0.002) << id << " channel " << c;
            // A normal step: what nine in ten of the piece's own neighbouring
            // samples differ by at most. (Notes cut off at the end instead of
            // ringing on into the start leave a larger one in several pieces.)
            std::vector<int> steps;
            steps.reserve(frames);
            for (size_t i = 1; i < frames; ++i) steps.push_back(std::abs(at(i) - at(i - 1)));
            const size_t ninety = steps.size() * 9 / 10;
            std::nth_element(steps.begin(), steps.begin() + long(ninety), steps.end());
            const int normal = steps[ninety];
            EXPECT_LE(std::abs(at(0) - at(frames - 1)), normal) << id << " channel " << c;
        }
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(ShippedSoundsTest, MusicThatPlaysOnceFadesToSilence) {
    for (int32_t id = kFirstMusicId; id <= kLastMusicId; ++id) {
        if (musicLoops(id)) continue;
        const Decoded music = decode(id);
        ASSERT_GT(music.frames(), size_t(music.rate)) << id;
        int loudest = 0, lastTenth = 0;
        for (size_t i = 0; i < music.samples.size(); ++i) {
            const int magnitude = std::abs(int(music.samples[i]));
            loudest = std::max(loudest, magnitude);
            if (i >= music.samples.size() - size_t(music.rate / 10) * 2) lastTenth = std::max(lastTenth, magnitude);
        }
        EXPECT_LT(lastTenth, loudest / 20) << id;
    }
    EXPECT_TRUE(messages.empty());
}

// The share of a cue's energy below about 250 Hz, measured with a plain
// one-pole low-pass.
double lowShare(const Decoded& cue) {
    const double coefficient = 1.0 - std::exp(-2.0 * 3.14159265358979 * 250.0 / cue.rate);
    double low = 0.0, lowEnergy = 0.0, energy = 0.0;
    for (int16_t s : cue.samples) {
        low += coefficient * (double(s) - low);
        lowEnergy += low * low;
        energy += double(s) * double(s);
    }
    return energy > 0.0 ? lowEnergy / energy : 0.0;
}

TEST_F(ShippedSoundsTest, ThumpsAreDeepAndWhistlesAndTicksAreHigh) {
    struct Row {
        const char* name;
        bool deep;
    };
    const Row kRows[] = {
        {"tyakuti", true},   {"down", true},    {"m_baku", true},   {"goal", true},  {"d_thw_d_1", true},
        {"shoot_on", false}, {"cursor", false}, {"kettei", false},  {"hajiki", false},
    };
    for (const Row& row : kRows) {
        const Decoded cue = decode(idNamed(row.name));
        ASSERT_GT(cue.frames(), 0u) << row.name;
        if (row.deep) {
            EXPECT_GT(lowShare(cue), 0.3) << row.name;
        } else {
            EXPECT_LT(lowShare(cue), 0.1) << row.name;
        }
    }
}

}  // namespace
