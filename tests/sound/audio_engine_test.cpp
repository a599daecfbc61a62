#include "platform/audio_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>
#include <vector>

#include "sound/sound_engine.h"
#include "sound/wave_header.h"

namespace {

using platform::AudioEngine;
using platform::AudioPath;

constexpr int32_t kRate = 8000;

// A WAVE image as the sound engine builds it, holding `values` (one channel
// value per sample, interleaved).
std::vector<uint8_t> waveImage(int32_t channels, int32_t rate, const std::vector<int16_t>& values) {
    std::vector<uint8_t> image(kWaveHeaderSize + values.size() * 2);
    writeWaveHeader(image.data(), channels, rate, uint32_t(values.size() * 2));
    for (size_t i = 0; i < values.size(); ++i) {
        image[kWaveHeaderSize + i * 2] = uint8_t(values[i]);
        image[kWaveHeaderSize + i * 2 + 1] = uint8_t(uint16_t(values[i]) >> 8);
    }
    return image;
}

// A mono segment of `frames` samples at a constant level.
std::shared_ptr<platform::AudioSegment> constant(AudioEngine& engine, int frames, int16_t level = 1024) {
    const auto image = waveImage(1, kRate, std::vector<int16_t>(size_t(frames), level));
    return engine.createSegment(image.data(), image.size());
}

std::vector<float> mixFrames(AudioEngine& engine, int frames) {
    std::vector<float> out(size_t(frames) * 2);
    engine.mix(out.data(), frames);
    return out;
}

class AudioEngineTest : public ::testing::Test {
protected:
    AudioEngine engine{{false, kRate}};
    static constexpr float kLevel = 1024.0f / 32768.0f;
};

TEST_F(AudioEngineTest, WaveImagesConvertToStereoAtTheMixRate) {
    const auto mono = waveImage(1, kRate, {1000, -2000});
    auto segment = engine.createSegment(mono.data(), mono.size());
    ASSERT_TRUE(segment);
    EXPECT_EQ(segment->frames, (std::vector<float>{1000 / 32768.0f, 1000 / 32768.0f, -2000 / 32768.0f,
                                                   -2000 / 32768.0f}));

    // Four channels keep the first two; half the rate doubles the length.
    const auto quad = waveImage(4, kRate / 2, {100, 200, 300, 400, 500, 600, 700, 800});
    segment = engine.createSegment(quad.data(), quad.size());
    ASSERT_TRUE(segment);
    ASSERT_EQ(segment->frameCount(), 4u);
    EXPECT_FLOAT_EQ(segment->frames[0], 100 / 32768.0f);
    EXPECT_FLOAT_EQ(segment->frames[1], 200 / 32768.0f);
    EXPECT_FLOAT_EQ(segment->frames[2], 300 / 32768.0f);  // halfway between frames
    EXPECT_FLOAT_EQ(segment->frames[4], 500 / 32768.0f);

    std::vector<uint8_t> broken = mono;
    broken[20] = 3;  // not PCM
    EXPECT_FALSE(engine.createSegment(broken.data(), broken.size()));
    EXPECT_FALSE(engine.createSegment(mono.data(), 20));
}

TEST_F(AudioEngineTest, EffectPlaysOverlapAndOneStopEndsThemAll) {
    auto hit = constant(engine, 100);
    engine.playSecondary(hit, AudioPath::Effects);
    mixFrames(engine, 10);
    engine.playSecondary(hit, AudioPath::Effects);
    EXPECT_EQ(engine.voiceCount(*hit), 2u);
    const auto out = mixFrames(engine, 10);
    EXPECT_FLOAT_EQ(out[0], 2 * kLevel);  // both voices sound

    engine.stop(*hit);
    EXPECT_EQ(engine.voiceCount(), 0u);
    EXPECT_FLOAT_EQ(mixFrames(engine, 10)[0], 0.0f);
}

TEST_F(AudioEngineTest, OnceVoicesEndByThemselvesAndRepeatingOnesLoop) {
    auto once = constant(engine, 100);
    engine.playPrimary(once, AudioPath::Music);
    mixFrames(engine, 99);
    EXPECT_EQ(engine.voiceCount(), 1u);
    const auto tail = mixFrames(engine, 4);
    EXPECT_FLOAT_EQ(tail[0], kLevel);
    EXPECT_FLOAT_EQ(tail[2], 0.0f);
    EXPECT_EQ(engine.voiceCount(), 0u);

    auto loop = constant(engine, 100);
    engine.setRepeatForever(*loop, true);
    engine.playPrimary(loop, AudioPath::Music);
    const auto out = mixFrames(engine, 1000);
    EXPECT_FLOAT_EQ(out[2 * 999], kLevel);
    EXPECT_EQ(engine.voiceCount(*loop), 1u);
    // The setting sticks to the segment: a later play repeats too.
    engine.stop(*loop);
    engine.playPrimary(loop, AudioPath::Music);
    mixFrames(engine, 1000);
    EXPECT_EQ(engine.voiceCount(*loop), 1u);
}

TEST_F(AudioEngineTest, ANewPrimaryReplacesThePlayingOneButNotTheEffects) {
    auto title = constant(engine, 1000);
    auto select = constant(engine, 1000);
    auto effect = constant(engine, 1000);
    engine.playPrimary(title, AudioPath::Music);
    engine.playSecondary(effect, AudioPath::Effects);
    engine.playPrimary(select, AudioPath::Music);
    EXPECT_EQ(engine.voiceCount(*title), 0u);
    EXPECT_EQ(engine.voiceCount(*select), 1u);
    EXPECT_EQ(engine.voiceCount(*effect), 1u);
}

TEST_F(AudioEngineTest, PathVolumesFollowTheDecibelLawPerPathUnderTheMasterGain) {
    auto effect = constant(engine, 100);
    auto music = constant(engine, 100);
    engine.setMasterVolume(SoundEngine::kMasterVolume);
    const float master = std::pow(10.0f, 0.5f);  // +10 dB
    const struct {
        int32_t volume;
        float gain;
    } cases[] = {{100, 1.0f}, {50, std::pow(10.0f, -4800 / 2000.0f)}, {0, std::pow(10.0f, -9600 / 2000.0f)}};
    for (const auto& c : cases) {
        engine.stop(*effect);
        engine.stop(*music);
        engine.setPathVolume(AudioPath::Effects, volumeToHundredthsDb(c.volume));
        engine.setPathVolume(AudioPath::Music, 0);
        engine.playSecondary(effect, AudioPath::Effects);
        const float effectOut = mixFrames(engine, 1)[0];
        engine.stop(*effect);
        engine.playPrimary(music, AudioPath::Music);
        const float musicOut = mixFrames(engine, 1)[0];
        EXPECT_NEAR(effectOut, kLevel * master * c.gain, 1e-6f) << c.volume;
        EXPECT_NEAR(musicOut, kLevel * master, 1e-6f) << c.volume;  // the music path is untouched
    }
    EXPECT_EQ(volumeToHundredthsDb(50), -4800);
}

TEST_F(AudioEngineTest, TheMixIsClampedToFullScale) {
    auto loud = constant(engine, 10, 30000);
    engine.setMasterVolume(SoundEngine::kMasterVolume);
    engine.playSecondary(loud, AudioPath::Effects);
    engine.playSecondary(loud, AudioPath::Effects);
    const auto out = mixFrames(engine, 1);
    EXPECT_EQ(out[0], 1.0f);
    EXPECT_EQ(out[1], 1.0f);
}

TEST_F(AudioEngineTest, ReleasingASegmentWhileTheMixerRunsIsSafe) {
    // A mixer thread keeps running while the game thread plays, stops and lets
    // go of segments; the sanitizer build catches any read of freed samples.
    std::atomic<bool> running{true};
    std::thread mixer([&] {
        std::vector<float> out(2 * AudioEngine::kBufferFrames);
        while (running) engine.mix(out.data(), AudioEngine::kBufferFrames);
    });
    for (int i = 0; i < 200; ++i) {
        auto segment = constant(engine, 5000);
        engine.playSecondary(segment, AudioPath::Effects);
        engine.playPrimary(segment, AudioPath::Music);
        if (i % 2) engine.stop(*segment);
        segment.reset();
    }
    running = false;
    mixer.join();
    SUCCEED();
}

TEST(AudioDevice, OpensOnTheDummyDriverOrStaysSilent) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // as ctest runs every test
    AudioEngine engine;
    EXPECT_TRUE(engine.isAudible());
    EXPECT_TRUE(engine.mixRate() == 44100 || engine.mixRate() == 48000) << engine.mixRate();

    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    AudioEngine silent;
    EXPECT_FALSE(silent.isAudible());
    const auto image = waveImage(1, kRate, std::vector<int16_t>(100, 1000));
    auto segment = silent.createSegment(image.data(), image.size());
    silent.playSecondary(segment, AudioPath::Effects);
    EXPECT_EQ(silent.voiceCount(), 0u);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
