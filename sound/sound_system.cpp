/*
 * Wraps a SukSoundEngine and drives it by sound id. Each id becomes a path under the configured
 * data folder, and its SoundKind decides whether it plays as an effect, as preloaded looping
 * music, or as music loaded just before the play. The constructor also binds the decoder library
 * and sets it up; when binding fails it shows a message box and skips that setup.
 */
#include "sound/sound_system.h"

#include <algorithm>

#include "platform/message_box.h"
#include "sound/sound_ids.h"
#include "sound/vorbis_binding.h"

// Delegates with a default config, so the data folder is vorn_data/.
SoundSystem::SoundSystem() : SoundSystem(SoundSystemConfig{}) {}

SoundSystem::SoundSystem(const SoundSystemConfig& config)
    : engine_(std::make_unique<SukSoundEngine>(config.audio)), dataFolder_(config.dataFolder) {
    if (bindVorbisLibrary("wuvorbis.dll") != kVorbisBound) {
        // The game goes on without a decoder: nothing loads, nothing plays.
        platform::showMessageBox("wuvorbis.dll初期化失敗", "メッセージボックス");
        return;
    }
    // CPU detection and output scale are set only after a successful bind.
    const int32_t cpuType = vorbisDetectCpu();
    vorbisSetCpuType(cpuType);
    vorbisScaleOutput(1.0f);
}

void SoundSystem::setVolumes(int32_t effectVolume, int32_t musicVolume) {
    // Kept in 0..100 so the decibel law stays within -96..0 dB.
    engine_->setEffectVolume(std::clamp(effectVolume, 0, 100));
    engine_->setMusicVolume(std::clamp(musicVolume, 0, 100));
}

std::string SoundSystem::soundPath(int32_t soundId) const { return soundFilePath(dataFolder_, soundId); }

void SoundSystem::loadCommonSounds() {
    // Ids load in kCommonLoadOrder's sequence, one engine load per id.
    for (int32_t id : commonSoundIds()) engine_->load(soundPath(id));
}

void SoundSystem::loadFighterSounds(int32_t fighterKind) {
    for (int32_t id : fighterSoundIds(fighterKind)) engine_->load(soundPath(id));
}

void SoundSystem::unloadFighterSounds(int32_t fighterKind) {
    // A kind outside the fighter range yields no ids, so this does nothing; otherwise each sound
    // is stopped before it is unloaded.
    for (int32_t id : fighterSoundIds(fighterKind)) {
        engine_->stop(soundPath(id));
        engine_->unload(soundPath(id));
    }
}

void SoundSystem::play(int32_t soundId) {
    switch (soundKind(soundId)) {
    case SoundKind::None:
        return;
    case SoundKind::Effect:
        engine_->playEffect(soundPath(soundId));
        return;
    case SoundKind::CommonMusic:
        engine_->playMusic(soundPath(soundId), true);
        return;
    case SoundKind::OnDemandMusic:
        // Loaded right before each play; stopMusic unloads it again, so the next play reloads it
        // from its file.
        engine_->load(soundPath(soundId));
        engine_->playMusic(soundPath(soundId), musicLoops(soundId));
        return;
    }
}

// Effects and unnamed ids fall to default and are left alone.
void SoundSystem::stopMusic(int32_t soundId) {
    switch (soundKind(soundId)) {
    case SoundKind::CommonMusic:  // stays loaded for the next time
        engine_->stop(soundPath(soundId));
        return;
    case SoundKind::OnDemandMusic:
        engine_->stop(soundPath(soundId));
        engine_->unload(soundPath(soundId));
        return;
    default:
        return;
    }
}
