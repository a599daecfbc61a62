/*
 * Mixes stereo float audio from shared segments, either for an SDL device whose callback calls mix
 * or for a caller that calls mix itself. Plays add voices; halting a primary voice moves it to a
 * fading list, and halting any other voice drops it. Each mix clears the buffer, adds every
 * playing and fading voice, drops the finished ones and runs the limiter. Every method that reads
 * or changes voices, gains or volumes takes the mutex, so the device thread and callers never see
 * them half-changed.
 */
#include "platform/audio_engine.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

float gainFromHundredthsDb(int32_t hundredthsDb) {
    // For example -600 gives 10^-0.3, about 0.5 amplitude, and 0 gives exactly 1.0.
    return float(std::pow(10.0, double(hundredthsDb) / 2000.0));
}

namespace {

// At 48000 Hz this gives 48000 * 8 / 1000 = 384 frames; the floor of 1 keeps the division in
// mixFadingVoice off zero.
int32_t fadeFramesAt(int32_t rate) { return std::max(1, rate * AudioEngine::kMusicFadeMilliseconds / 1000); }

}  // namespace

AudioEngine::AudioEngine(const AudioEngineConfig& config)
    : mixRate_(config.mixRate), fadeFrames_(fadeFramesAt(mixRate_)), limiter_(mixRate_) {
    // With no device the engine is audible at once, and sound comes only from the caller's mix
    // calls.
    if (!config.openDevice) {
        audible_ = true;
        return;
    }
    // Each early return here leaves audible_ false, so startVoice ignores every play.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec want{};
    want.freq = config.mixRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kBufferFrames;
    want.callback = &AudioEngine::deviceCallback;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // The device may pick another rate, so the fade length and limiter, which depend on the rate,
    // are rebuilt from it.
    mixRate_ = have.freq;
    fadeFrames_ = fadeFramesAt(mixRate_);
    limiter_ = MixLimiter(mixRate_);
    audible_ = true;
    // Unpausing comes last because the callback may call mix as soon as the device runs.
    SDL_PauseAudioDevice(device_, 0);
}

AudioEngine::~AudioEngine() {
    // Only the device path starts the audio subsystem, so only it quits it.
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

std::shared_ptr<AudioSegment> AudioEngine::createSegment(WaveImage image) const {
    WavePcm pcm;
    if (!image || !parseWaveImage(image->data(), image->size(), pcm)) return nullptr;
    return std::make_shared<AudioSegment>(std::move(image), pcm, mixRate_);
}

std::shared_ptr<AudioSegment> AudioEngine::createSegment(const uint8_t* image, size_t size) const {
    if (!image) return nullptr;
    return createSegment(std::make_shared<const std::vector<uint8_t>>(image, image + size));
}

void AudioEngine::setRepeatForever(AudioSegment& segment, bool forever) {
    segment.repeatForever = forever;
}

void AudioEngine::startVoice(const std::shared_ptr<AudioSegment>& segment, AudioPath path, bool primary) {
    if (!audible_ || !segment || segment->frameCount() == 0) return;
    // The repeat setting is copied at start, so a later setRepeatForever changes only voices
    // started after it.
    Voice voice{segment, path, 0, segment->repeatForever.load(), primary};
    std::lock_guard lock(mutex_);
    // The old primary voice leaves voices_ before the new one joins, so voices_ holds at most one
    // primary voice.
    if (primary) haltVoices([](const Voice& v) { return v.primary; });
    voices_.push_back(std::move(voice));
}

template <typename Halted>
void AudioEngine::haltVoices(Halted halted) {
    // The predicate moves a halted primary voice into fading_ before erase_if drops the moved-from
    // entry.
    std::erase_if(voices_, [&](Voice& v) {
        if (!halted(v)) return false;
        if (v.primary) {
            v.fadeLeft = fadeFrames_;
            fading_.push_back(std::move(v));
        }
        return true;
    });
}

void AudioEngine::playSecondary(const std::shared_ptr<AudioSegment>& segment, AudioPath path) {
    startVoice(segment, path, false);
}

void AudioEngine::playPrimary(const std::shared_ptr<AudioSegment>& segment, AudioPath path) {
    startVoice(segment, path, true);
}

void AudioEngine::stop(const AudioSegment& segment) {
    std::lock_guard lock(mutex_);
    haltVoices([&](const Voice& v) { return v.segment.get() == &segment; });
}

void AudioEngine::setPathVolume(AudioPath path, int32_t hundredthsDb) {
    std::lock_guard lock(mutex_);
    pathVolume_[int(path)] = hundredthsDb;
    pathGain_[int(path)] = gainFromHundredthsDb(hundredthsDb);
}

int32_t AudioEngine::pathVolume(AudioPath path) const {
    std::lock_guard lock(mutex_);
    return pathVolume_[int(path)];
}

void AudioEngine::setMasterVolume(int32_t hundredthsDb) {
    std::lock_guard lock(mutex_);
    masterGain_ = gainFromHundredthsDb(hundredthsDb);
}

void AudioEngine::mix(float* out, int32_t frames) {
    const size_t wanted = size_t(std::max(frames, 0));
    // The buffer is cleared first because every voice adds into it.
    std::fill(out, out + wanted * 2, 0.0f);
    std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) mixVoice(voice, out, wanted);
    for (Voice& voice : fading_) mixFadingVoice(voice, out, wanted);
    // A repeating voice wraps to 0 and never ends here; it leaves only when halted, and a fading
    // voice leaves once its fade reaches 0.
    const auto ended = [](const Voice& v) { return v.position >= v.segment->frameCount(); };
    std::erase_if(voices_, ended);
    std::erase_if(fading_, [&](const Voice& v) { return v.fadeLeft == 0 || ended(v); });
    limiter_.process(out, wanted);
}

void AudioEngine::mixVoice(Voice& voice, float* out, size_t frames) const {
    // Gains are read at mix time, so a volume change takes effect at the next mix.
    const float gain = masterGain_ * pathGain_[int(voice.path)];
    const AudioSegment& segment = *voice.segment;
    const size_t length = segment.frameCount();
    size_t done = 0;
    while (done < frames && voice.position < length) {
        // Each run stops at the request's end or the segment's end; a voice that does not repeat
        // leaves the rest of the buffer as silence.
        const size_t run = std::min(frames - done, length - voice.position);
        float* to = out + done * 2;
        for (size_t i = 0; i < run; ++i) {
            float left, right;
            segment.frameAt(voice.position + i, left, right);
            to[i * 2] += left * gain;
            to[i * 2 + 1] += right * gain;
        }
        done += run;
        voice.position += run;
        if (voice.position == length && voice.repeatForever) voice.position = 0;
    }
}

// A straight ramp from the voice's level down to silence.
void AudioEngine::mixFadingVoice(Voice& voice, float* out, size_t frames) const {
    const float gain = masterGain_ * pathGain_[int(voice.path)];
    const AudioSegment& segment = *voice.segment;
    const size_t length = segment.frameCount();
    for (size_t i = 0; i < frames && voice.fadeLeft > 0 && voice.position < length; ++i) {
        --voice.fadeLeft;
        // With 384 fade frames the first frame plays at 383/384 of the gain and the last at 0.
        const float level = gain * (float(voice.fadeLeft) / float(fadeFrames_));
        float left, right;
        segment.frameAt(voice.position, left, right);
        out[i * 2] += left * level;
        out[i * 2 + 1] += right * level;
        ++voice.position;
        if (voice.position == length && voice.repeatForever) voice.position = 0;
    }
}

void AudioEngine::deviceCallback(void* self, uint8_t* stream, int len) {
    // len counts bytes, and each stereo float frame takes 8, so 8192 bytes mix 1024 frames.
    static_cast<AudioEngine*>(self)->mix(reinterpret_cast<float*>(stream), len / int(2 * sizeof(float)));
}

size_t AudioEngine::voiceCount() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

// Only playing voices are counted; fading ones are not.
size_t AudioEngine::voiceCount(const AudioSegment& segment) const {
    std::lock_guard lock(mutex_);
    return size_t(std::count_if(voices_.begin(), voices_.end(),
                                [&](const Voice& v) { return v.segment.get() == &segment; }));
}

}  // namespace platform
