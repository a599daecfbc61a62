#pragma once
// The game's one door to sound: it owns the sound engine, binds the decoder
// library at start, and plays, loads and unloads sounds by SoundId.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/audio_engine.h"
#include "sound/sound_engine.h"

struct SoundSystemConfig {
    platform::AudioEngineConfig audio;
    std::string dataFolder = "vorn_data/";  // ends in '/'
};

class SoundSystem {
public:
    SoundSystem();
    explicit SoundSystem(const SoundSystemConfig& config);

    // Both volumes 0..100 (clamped); they take effect at the next play on each path.
    void setVolumes(int32_t effectVolume, int32_t musicVolume);
    int32_t effectVolume() const { return engine_->effectVolume(); }
    int32_t musicVolume() const { return engine_->musicVolume(); }

    // Asked before each sound file is loaded and while a long one decodes:
    // false once loading should stop (the program is ending).
    void setKeepLoading(std::function<bool()> keepLoading) { engine_->setKeepLoading(std::move(keepLoading)); }
    void loadCommonSounds();
    void loadFighterSounds(int32_t fighterKind);
    void unloadFighterSounds(int32_t fighterKind);
    void play(int32_t soundId);
    void stopMusic(int32_t soundId);

    // The file a SoundId names, under this system's data folder ("" for none).
    std::string soundPath(int32_t soundId) const;
    SukSoundEngine& engine() { return *engine_; }

private:
    std::unique_ptr<SukSoundEngine> engine_;
    std::string dataFolder_;
};
