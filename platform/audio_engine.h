#pragma once
// The game's audio performance: two paths (effects, music), segments made from
// in-memory WAVE images, effect voices that may overlap themselves, one music
// voice at a time, per-path volume in hundredths of a decibel and a master
// volume, all mixed in float into an SDL audio device.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio_segment.h"
#include "platform/mix_limiter.h"

namespace platform {

enum class AudioPath : int32_t { Effects = 0, Music = 1 };

struct AudioEngineConfig {
    // false: no device is opened; the caller mixes with mix() (tests, benchmarks).
    bool openDevice = true;
    int32_t mixRate = 48000;  // the rate asked of the device, or used when mixing by hand
};

class AudioEngine {
public:
    static constexpr int32_t kBufferFrames = 1024;
    // How long music that stops, or gives way to another piece, takes to fade
    // out: short enough to count as stopping, long enough not to click.
    static constexpr int32_t kMusicFadeMilliseconds = 8;

    explicit AudioEngine(const AudioEngineConfig& config = {});
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // True when the engine makes sound: a device is open, or the caller mixes.
    // When no device could be opened the engine is silent and every play does
    // nothing.
    bool isAudible() const { return audible_; }
    int32_t mixRate() const { return mixRate_; }

    // A segment that plays the samples of a WAVE image, or null when the
    // image is not 16-bit PCM. The segment shares the image.
    std::shared_ptr<AudioSegment> createSegment(WaveImage image) const;
    // The same from a copy of the bytes.
    std::shared_ptr<AudioSegment> createSegment(const uint8_t* image, size_t size) const;

    // Sticky repeat setting of a segment: forever, or once.
    void setRepeatForever(AudioSegment& segment, bool forever);

    // A secondary play starts one more voice of the segment on the path.
    void playSecondary(const std::shared_ptr<AudioSegment>& segment, AudioPath path);
    // A primary play replaces the one primary voice with this segment.
    void playPrimary(const std::shared_ptr<AudioSegment>& segment, AudioPath path);
    // Halts every voice of the segment. Once this returns the mixer holds no
    // reference to the segment's samples but the voices' own shared ones.
    // A primary voice that is halted, here or by the next primary play, is no
    // voice any more but fades out over kMusicFadeMilliseconds.
    void stop(const AudioSegment& segment);

    // Path volume in hundredths of a decibel, applied as gain 10^(mB / 2000)
    // to every voice on the path; the master volume likewise to the whole mix.
    void setPathVolume(AudioPath path, int32_t hundredthsDb);
    int32_t pathVolume(AudioPath path) const;
    void setMasterVolume(int32_t hundredthsDb);

    // Mixes `frames` stereo frames into `out` (interleaved, overwritten),
    // through the soft limiter that keeps it under full scale. The device
    // callback runs this too.
    void mix(float* out, int32_t frames);

    size_t voiceCount() const;
    size_t voiceCount(const AudioSegment& segment) const;

private:
    struct Voice {
        std::shared_ptr<AudioSegment> segment;
        AudioPath path;
        size_t position = 0;
        bool repeatForever = false;
        bool primary = false;
        int32_t fadeLeft = 0;  // frames left of the fade-out of a halted primary voice
    };

    static void deviceCallback(void* self, uint8_t* stream, int len);
    void startVoice(const std::shared_ptr<AudioSegment>& segment, AudioPath path, bool primary);
    // Moves the voices that `halted` picks out of the playing ones: primary
    // voices go on to fade out, the others end at once.
    template <typename Halted>
    void haltVoices(Halted halted);
    void mixVoice(Voice& voice, float* out, size_t frames) const;
    void mixFadingVoice(Voice& voice, float* out, size_t frames) const;

    mutable std::mutex mutex_;  // guards everything the mixer reads
    std::vector<Voice> voices_;
    std::vector<Voice> fading_;  // halted primary voices on their way out
    float pathGain_[2] = {1.0f, 1.0f};
    int32_t pathVolume_[2] = {0, 0};
    float masterGain_ = 1.0f;
    int32_t mixRate_;
    int32_t fadeFrames_;
    MixLimiter limiter_;
    bool audible_ = false;
    uint32_t device_ = 0;
};

// 10^(hundredthsDb / 2000).
float gainFromHundredthsDb(int32_t hundredthsDb);

}  // namespace platform
