#pragma once
// The sound engine: turns sound files into audio segments and plays them.
// Each file is decoded whole at load (through the run-time bound decoder
// library) into 16-bit PCM behind an in-memory WAVE header; effects play as
// overlapping voices on the effects path, music as the one primary voice on
// the music path, each path at its own volume.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio_engine.h"
#include "sound/vorbis_binding.h"
#include "sound/wave_header.h"

// The decoder's per-stream state and the WAVE header of one file.
struct OggWaveRecord {
    alignas(16) uint8_t state[kVorbisStateLimit];
    uint8_t header[kWaveHeaderSize];
};

class SoundEngine;

// One loaded file.
struct SoundEntry {
    std::shared_ptr<platform::AudioSegment> segment;  // null until the load succeeds
    int32_t mode = 0;    // 0: decoded whole in memory (the only mode in use)
    int32_t format = 0;  // 2: Ogg Vorbis
    FILE* file = nullptr;  // open from the start of the load until decoding ends
    SoundEngine* engine = nullptr;  // whose read hook treats the bytes read
    std::unique_ptr<OggWaveRecord> record;
    platform::WaveImage image;  // the WAVE image, shared with the segment that plays it
};

class SoundEngine {
public:
    explicit SoundEngine(const platform::AudioEngineConfig& audioConfig = {});
    virtual ~SoundEngine();
    SoundEngine(const SoundEngine&) = delete;
    SoundEngine& operator=(const SoundEngine&) = delete;

    // Every byte read from a sound file passes through here, in place, before
    // the decoder sees it. The base leaves the bytes alone.
    virtual void processReadBytes(uint8_t* bytes, size_t count);

    void setEffectVolume(int32_t volume) { effectVolume_ = volume; }
    void setMusicVolume(int32_t volume) { musicVolume_ = volume; }
    int32_t effectVolume() const { return effectVolume_; }
    int32_t musicVolume() const { return musicVolume_; }

    void load(const std::string& path);
    // Asked before each file is loaded (also when the decoder is unbound and
    // the file is skipped), after a message box and between the blocks of its
    // decoding: false once loading should stop (the program is ending). A file
    // whose decoding stops there is left without a segment, and no message.
    void setKeepLoading(std::function<bool()> keepLoading) { keepLoading_ = std::move(keepLoading); }
    void playEffect(const std::string& path);
    void playMusic(const std::string& path, bool loop);
    void stop(const std::string& path);
    void unload(const std::string& path);
    SoundEntry* find(const std::string& path);
    size_t entryCount() const { return entries_.size(); }

    platform::AudioEngine& audio() { return *performance_; }

    // The master volume of the performance: +10 dB.
    static constexpr int32_t kMasterVolume = 1000;

private:
    // Shows a failed load's message box, then reads the program's events.
    void reportFailure(const char* text);
    bool prepareDecoder(SoundEntry& entry);
    bool openOgg(SoundEntry& entry);
    bool decodeAll(SoundEntry& entry, uint32_t pcmBytes);
    void closeFileOnce(SoundEntry& entry);
    bool keepLoading() const { return !keepLoading_ || keepLoading_(); }

    std::unique_ptr<platform::AudioEngine> performance_;
    std::map<std::string, std::unique_ptr<SoundEntry>> entries_;
    VorbisCallbacks callbacks_;
    int32_t effectVolume_ = 100;
    int32_t musicVolume_ = 100;
    std::function<bool()> keepLoading_;
};

// The engine the game creates: its read hook undoes the sound files' shift.
class SukSoundEngine : public SoundEngine {
public:
    using SoundEngine::SoundEngine;
    void processReadBytes(uint8_t* bytes, size_t count) override;
};

// The largest sound file the decoder is given. It finds a stream's length by
// stepping back from the file's end a block at a time and reading each time
// from there to the end, so bytes after the stream's last page cost time with
// their square: 16 MiB of them take about a second, a gigabyte hours. No
// sound of the game comes near (ten minutes at 200 kbit/s fit).
constexpr long kLargestSoundFileBytes = 16L << 20;

// v x 96 - 9600 hundredths of a decibel: 100 is full level, 0 is -96 dB.
constexpr int32_t volumeToHundredthsDb(int32_t volume) { return volume * 96 - 9600; }

// The decoder callbacks. Their datasource is the file's SoundEntry: reading
// hands the bytes to the entry's engine's read hook, and closing marks the
// file closed so nobody closes it a second time.
size_t readSukCallback(void* buffer, size_t itemSize, size_t itemCount, void* datasource);
int seekSukCallback(void* datasource, int64_t offset, int origin);
int closeSukCallback(void* datasource);
long tellSukCallback(void* datasource);
