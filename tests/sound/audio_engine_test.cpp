#include "platform/audio_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "sound/sound_engine.h"
#include "sound/wave_header.h"

namespace {

using platform::AudioEngine;
using platform::AudioPath;
using platform::MixLimiter;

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
    EXPECT_EQ(segment->floatFrames(), (std::vector<float>{1000 / 32768.0f, 1000 / 32768.0f, -2000 / 32768.0f,
                                                   -2000 / 32768.0f}));

    // Four channels keep the first two; half the rate doubles the length.
    const auto quad = waveImage(4, kRate / 2, {100, 200, 300, 400, 500, 600, 700, 800});
    segment = engine.createSegment(quad.data(), quad.size());
    ASSERT_TRUE(segment);
    ASSERT_EQ(segment->frameCount(), 4u);
    const std::vector<float> frames = segment->floatFrames();
    EXPECT_FLOAT_EQ(frames[0], 100 / 32768.0f);
    EXPECT_FLOAT_EQ(frames[1], 200 / 32768.0f);
    EXPECT_FLOAT_EQ(frames[2], 300 / 32768.0f);  // halfway between frames
    EXPECT_FLOAT_EQ(frames[4], 500 / 32768.0f);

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
        mixFrames(engine, kRate / 50);  // stopped music fades out for a few milliseconds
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

TEST_F(AudioEngineTest, TheMixStaysUnderFullScaleFromItsFirstSample) {
    auto loud = constant(engine, 10, 30000);
    engine.setMasterVolume(SoundEngine::kMasterVolume);
    engine.playSecondary(loud, AudioPath::Effects);
    engine.playSecondary(loud, AudioPath::Effects);
    const auto out = mixFrames(engine, 1);  // 5.8 times full scale before the limiter
    EXPECT_LT(out[0], 1.0f);
    EXPECT_LT(out[1], 1.0f);
    EXPECT_GT(out[0], 0.9f);  // turned down, yet still the loudest the mix can be
}

// The mix as the game hears it: 48 kHz, both paths at their full (default)
// volume under the +10 dB master, each sound mastered to peak at -12 dBFS.
class LoudMixTest : public ::testing::Test {
protected:
    static constexpr int32_t kMixRate = 48000;
    static constexpr double kPi = 3.14159265358979;
    static constexpr double kPeak = 0.25;  // -12 dBFS

    LoudMixTest() { engine.setMasterVolume(SoundEngine::kMasterVolume); }

    // A stereo segment of `seconds` whose both sides are `wave`(t), scaled to 16 bits.
    template <typename Wave>
    std::shared_ptr<platform::AudioSegment> segment(double seconds, Wave wave) {
        std::vector<int16_t> values;
        for (int i = 0; i < int(seconds * kMixRate); ++i) {
            const auto v = int16_t(std::lround(32767.0 * wave(double(i) / kMixRate)));
            values.push_back(v);
            values.push_back(v);
        }
        const auto image = waveImage(2, kMixRate, values);
        return engine.createSegment(image.data(), image.size());
    }
    // A low thud: 55 Hz dying away over a fifth of a second.
    std::shared_ptr<platform::AudioSegment> thud() {
        return segment(0.4, [](double t) { return kPeak * std::exp(-t / 0.2) * std::sin(2 * kPi * 55 * t); });
    }
    // A passage where the music is at its loudest: a chord of three tones.
    std::shared_ptr<platform::AudioSegment> loudMusic() {
        return segment(1.0, [](double t) {
            double v = 0;
            for (double hz : {220.0, 277.0, 330.0}) v += std::sin(2 * kPi * hz * t);
            return kPeak / 3 * v;
        });
    }
    // A voice-like call: a buzz of falling harmonics at 140 Hz.
    std::shared_ptr<platform::AudioSegment> call() {
        return segment(0.6, [](double t) {
            double v = 0;
            for (int h = 1; h <= 8; ++h) v += std::sin(2 * kPi * 140 * h * t) / h;
            return kPeak / 1.9 * v;
        });
    }
    // A cue that leaves the mix below -3 dBFS even at the full +10 dB.
    std::shared_ptr<platform::AudioSegment> quietCue() {
        return segment(0.3, [](double t) { return 0.2 * std::sin(2 * kPi * 660 * t); });
    }

    AudioEngine engine{{false, kMixRate}};
};

TEST_F(LoudMixTest, APileUpOfLoudSoundsStaysUnderFullScaleAndLoud) {
    auto music = loudMusic(), landing = thud(), shout = call();
    engine.setRepeatForever(*music, true);
    engine.playPrimary(music, AudioPath::Music);
    std::vector<float> out = mixFrames(engine, kMixRate / 4);
    // Both fighters land on the same frame while the referee calls.
    engine.playSecondary(landing, AudioPath::Effects);
    engine.playSecondary(landing, AudioPath::Effects);
    engine.playSecondary(shout, AudioPath::Effects);
    const std::vector<float> pileUp = mixFrames(engine, kMixRate);
    out.insert(out.end(), pileUp.begin(), pileUp.end());

    // What the voices add up to before the limiter: far past full scale.
    const float gain = std::pow(10.0f, 0.5f);
    float unlimited = 0.0f;
    const std::vector<float> musicFrames = music->floatFrames(), landingFrames = landing->floatFrames(),
                             shoutFrames = shout->floatFrames();
    for (size_t i = 0; i < 2 * landing->frameCount(); ++i) {
        const float sum = musicFrames[(kMixRate / 4 * 2 + i) % musicFrames.size()] + 2 * landingFrames[i] +
                          (i < shoutFrames.size() ? shoutFrames[i] : 0.0f);
        unlimited = std::max(unlimited, std::fabs(sum * gain));
    }
    ASSERT_GT(unlimited, 1.5f);

    float peak = 0.0f;
    for (float s : out) peak = std::max(peak, std::fabs(s));
    EXPECT_LT(peak, 1.0f);
    EXPECT_GT(peak, 0.85f);
}

TEST_F(LoudMixTest, AQuietCuePassesUntouchedAlsoOnceALoudMomentHasPassed) {
    auto cue = quietCue(), landing = thud();
    const float gain = std::pow(10.0f, 0.5f) * 1.0f;  // master times the path's full volume
    for (int round = 0; round < 2; ++round) {
        engine.playSecondary(cue, AudioPath::Effects);
        const std::vector<float> out = mixFrames(engine, int(cue->frameCount()));
        const std::vector<float> cueFrames = cue->floatFrames();
        for (size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], 0.0f + cueFrames[i] * gain) << round << " " << i;
        // A loud moment, then a second of quiet for the limiter to let go.
        engine.playSecondary(landing, AudioPath::Effects);
        engine.playSecondary(landing, AudioPath::Effects);
        mixFrames(engine, kMixRate * 3 / 2);
    }
}

TEST_F(LoudMixTest, ASingleLoudCueIsTurnedDownAsAWholeNotReshaped) {
    // One steady 55 Hz tone at -12 dBFS, -2 dBFS after the master: once the
    // limiter has settled, each cycle comes out as the same cycle scaled by
    // one gain, with no gain pumping within it and no squared-off tops.
    constexpr int32_t kCycle = kMixRate / 55;
    auto tone = segment(1.0, [](double t) { return kPeak * std::sin(2 * kPi * 55 * t); });
    engine.playSecondary(tone, AudioPath::Effects);
    const std::vector<float> out = mixFrames(engine, kMixRate);
    const std::vector<float> toneFrames = tone->floatFrames();
    const float master = std::pow(10.0f, 0.5f);
    for (int32_t cycle = 10; cycle < 50; cycle += 13) {
        const size_t from = size_t(cycle * kCycle);
        float inPeak = 0.0f, outPeak = 0.0f;
        for (size_t i = from; i < from + kCycle; ++i) {
            inPeak = std::max(inPeak, std::fabs(toneFrames[2 * i] * master));
            outPeak = std::max(outPeak, std::fabs(out[2 * i]));
        }
        const float scale = outPeak / inPeak;
        EXPECT_LT(outPeak, MixLimiter::kThreshold * 1.03f) << cycle;
        float worst = 0.0f;
        for (size_t i = from; i < from + kCycle; ++i)
            worst = std::max(worst, std::fabs(out[2 * i] - toneFrames[2 * i] * master * scale));
        EXPECT_LT(worst, 0.01f * outPeak) << cycle;
    }
}

TEST_F(AudioEngineTest, MusicThatStopsOrGivesWayFadesOutWithinAFewMilliseconds) {
    const int32_t fadeFrames = kRate * AudioEngine::kMusicFadeMilliseconds / 1000;
    auto silence = constant(engine, 1000, 0);
    const struct {
        const char* how;
        bool givesWay;
    } cases[] = {{"stops", false}, {"gives way", true}};
    for (const auto& c : cases) {
        auto music = constant(engine, 1000);
        engine.setRepeatForever(*music, true);
        engine.playPrimary(music, AudioPath::Music);
        EXPECT_FLOAT_EQ(mixFrames(engine, 100)[2 * 99], kLevel) << c.how;
        if (c.givesWay) {
            engine.playPrimary(silence, AudioPath::Music);
        } else {
            engine.stop(*music);
        }
        EXPECT_EQ(engine.voiceCount(*music), 0u) << c.how;
        const std::vector<float> out = mixFrames(engine, 2 * fadeFrames);
        // No step: the first sample after the stop is all but the last one
        // before it, and every next one a little lower, down to silence.
        EXPECT_GT(out[0], kLevel * 0.95f) << c.how;
        for (int32_t i = 1; i < 2 * fadeFrames; ++i) {
            EXPECT_LE(out[2 * i], out[2 * i - 2]) << c.how << " " << i;
            EXPECT_GE(out[2 * i - 2] - out[2 * i], 0.0f) << c.how << " " << i;
        }
        EXPECT_LT(out[2 * (fadeFrames / 2)], kLevel * 0.6f) << c.how;
        EXPECT_EQ(out[2 * fadeFrames - 2], 0.0f) << c.how;
        EXPECT_EQ(out[4 * fadeFrames - 2], 0.0f) << c.how;
        engine.stop(*silence);
        mixFrames(engine, 2 * fadeFrames);
    }
}

// The float stereo frames at `outRate` that a WAVE image's samples make:
// mono to both sides, the first two of more channels, the rate changed by
// linear interpolation, each frame worked out whole in float.
std::vector<float> floatStereo(const std::vector<int16_t>& values, int32_t channels, int32_t rate, int32_t outRate) {
    const size_t frames = values.size() / size_t(channels);
    const double step = double(rate) / double(outRate);
    const size_t outFrames = size_t(double(frames) / step);
    std::vector<float> out(outFrames * 2);
    for (size_t i = 0; i < outFrames; ++i) {
        const double at = double(i) * step;
        const size_t f0 = size_t(at), f1 = std::min(f0 + 1, frames - 1);
        const float t = float(at - double(f0));
        for (size_t side = 0; side < 2; ++side) {
            const size_t channel = side == 1 && channels > 1 ? 1 : 0;
            const float a = float(values[f0 * size_t(channels) + channel]) / 32768.0f;
            const float b = float(values[f1 * size_t(channels) + channel]) / 32768.0f;
            out[i * 2 + side] = a + (b - a) * t;
        }
    }
    return out;
}

TEST(SegmentMix, PlaysTheImagesSamplesAsTheirFloatStereoFramesSampleForSample) {
    // Music that loops at a path volume of -6 dB, mixed in buffers that end
    // anywhere in the segment, then stopped: what comes out is each float
    // frame times the gain, and on the way out times the fade, to the bit.
    constexpr int32_t kMixRate = 48000;
    const struct {
        int32_t channels, rate;
    } cases[] = {{1, 8000}, {2, 22050}, {2, 44100}, {2, 48000}, {3, 32000}, {1, 96000}};
    for (const auto& c : cases) {
        std::vector<int16_t> values(size_t(c.channels) * size_t(c.rate / 20));
        uint32_t noise = 12345;
        for (int16_t& v : values) {
            noise = noise * 1103515245u + 12345u;
            v = int16_t(int32_t(noise >> 16) % 6000 - 3000);
        }
        const std::vector<float> frames = floatStereo(values, c.channels, c.rate, kMixRate);
        AudioEngine engine{{false, kMixRate}};
        const auto image = waveImage(c.channels, c.rate, values);
        auto music = engine.createSegment(image.data(), image.size());
        ASSERT_TRUE(music);
        ASSERT_EQ(music->frameCount() * 2, frames.size()) << c.rate;
        EXPECT_EQ(music->floatFrames(), frames) << c.rate;

        engine.setPathVolume(AudioPath::Music, -600);
        const float gain = 1.0f * platform::gainFromHundredthsDb(-600);  // master times path
        engine.setRepeatForever(*music, true);
        engine.playPrimary(music, AudioPath::Music);
        const size_t length = music->frameCount();
        size_t played = 0;
        for (int32_t chunk : {1000, 777, 4096, 1024, 3001}) {
            const std::vector<float> out = mixFrames(engine, chunk);
            for (size_t i = 0; i < out.size(); ++i)
                ASSERT_EQ(out[i], 0.0f + frames[((played + i / 2) % length) * 2 + i % 2] * gain)
                    << c.channels << " channels at " << c.rate << ", sample " << played * 2 + i;
            played += size_t(chunk);
        }
        engine.stop(*music);
        const int32_t fade = kMixRate * AudioEngine::kMusicFadeMilliseconds / 1000;
        const std::vector<float> out = mixFrames(engine, fade);
        for (int32_t i = 0; i < fade; ++i) {
            const float level = gain * (float(fade - 1 - i) / float(fade));
            for (size_t side = 0; side < 2; ++side)
                ASSERT_EQ(out[size_t(i) * 2 + side], 0.0f + frames[((played + size_t(i)) % length) * 2 + side] * level)
                    << c.channels << " channels at " << c.rate << ", fade frame " << i;
        }
    }
}

// The game thread plays, stops and lets go of segments while a mixer thread
// mixes, as the device's callback would, the buffers the game thread grants
// it; granting keeps the count exact, so a voice started after the last
// wait has been mixed through at most the buffers granted since.
TEST_F(AudioEngineTest, ASegmentLetGoWhileItPlaysLivesUntilItsVoicesEndWhileTheMixerRuns) {
    constexpr int kOnceBuffers = 3;
    constexpr int kRounds = 100;
    engine.setMasterVolume(SoundEngine::kMasterVolume);  // the voices add up far past full scale
    std::atomic<int> granted{0}, mixed{0}, outOfBound{0}, limited{0};
    std::atomic<bool> done{false};
    std::thread mixer([&] {
        std::vector<float> out(2 * AudioEngine::kBufferFrames);
        while (!done) {
            if (mixed == granted) {
                std::this_thread::yield();
                continue;
            }
            engine.mix(out.data(), AudioEngine::kBufferFrames);
            const auto within = [](float s) { return std::isfinite(s) && std::fabs(s) <= MixLimiter::kCeiling; };
            if (!std::all_of(out.begin(), out.end(), within)) ++outOfBound;
            if (std::any_of(out.begin(), out.end(), [](float s) { return std::fabs(s) > MixLimiter::kThreshold; }))
                ++limited;
            ++mixed;
        }
    });
    // Waits until every granted buffer is mixed; false past a generous cap.
    const auto allMixed = [&] {
        const auto cap = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (mixed != granted && std::chrono::steady_clock::now() < cap) std::this_thread::yield();
        return mixed == granted;
    };

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        auto once = constant(engine, kOnceBuffers * AudioEngine::kBufferFrames, 20000);
        auto loop = constant(engine, 300, -20000);
        engine.setRepeatForever(*loop, true);
        const std::weak_ptr<platform::AudioSegment> onceLeft = once, loopLeft = loop;
        const bool stopped = round % 2 == 1;
        // The mixer runs through two buffers while the game thread plays and
        // lets go.
        granted += kOnceBuffers - 1;
        engine.playSecondary(once, AudioPath::Effects);
        engine.playSecondary(once, AudioPath::Effects);
        engine.playPrimary(loop, AudioPath::Music);
        if (stopped) engine.stop(*once);
        once.reset();
        loop.reset();
        // A stop drops the effect voices, and their hold, at once.
        if (stopped) {
            EXPECT_TRUE(onceLeft.expired());
        }
        ASSERT_TRUE(allMixed());
        if (!stopped) {
            EXPECT_FALSE(onceLeft.expired()) << "freed before its voices ended";
        }
        EXPECT_FALSE(loopLeft.expired()) << "freed while it repeats";

        granted += kOnceBuffers;
        ASSERT_TRUE(allMixed());
        EXPECT_TRUE(onceLeft.expired()) << "kept after its voices ended";
        ASSERT_FALSE(loopLeft.expired()) << "freed while it repeats";
        // Stopped, the music fades out within a buffer and is then freed.
        engine.stop(*loopLeft.lock());
        granted += 1;
        ASSERT_TRUE(allMixed());
        EXPECT_TRUE(loopLeft.expired()) << "kept after its fade";
        EXPECT_EQ(engine.voiceCount(), 0u);
    }
    done = true;
    mixer.join();
    EXPECT_EQ(outOfBound, 0) << "buffers with a sample not finite or past full scale";
    EXPECT_GT(limited, 0) << "the voices never reached the limiter";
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
