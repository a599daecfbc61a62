// Writes every sound file of the SoundId table: a synthesized cue encoded as
// Ogg Vorbis, its bytes shifted as sound files are stored.
#include <cstdio>
#include <future>
#include <map>

#include "sound/sound_ids.h"
#include "sound/suk_file.h"
#include "tools/datagen/datagen.h"
#include "tools/datagen/sound_encode.h"
#include "tools/datagen/sound_synth.h"

namespace {

// The encoded file of one id; empty when it cannot be made.
std::vector<uint8_t> encodedSound(int32_t id) {
    const SynthesizedSound sound = synthesizeSound(id);
    if (sound.samples.empty()) return {};
    return encodeOggVorbis(sound.samples, sound.channels, sound.rate, sound.quality, id + 1);
}

}  // namespace

bool writeSoundFiles(const std::string& dir) {
    const std::string folder = dir.empty() || dir.back() == '/' ? dir : dir + "/";
    // The pieces of music take longest to make: each is composed and encoded
    // on a thread of its own while the cues are made. Every piece depends on
    // nothing but its id, so the bytes are the same whatever the order.
    std::map<int32_t, std::future<std::vector<uint8_t>>> music;
    for (int32_t id = kFirstMusicId; id <= kLastMusicId; ++id)
        music.emplace(id, std::async(std::launch::async, encodedSound, id));
    for (int32_t id : allSoundIds()) {
        const auto piece = music.find(id);
        std::vector<uint8_t> bytes = piece != music.end() ? piece->second.get() : encodedSound(id);
        if (bytes.empty()) return false;
        shiftSukBytes(bytes.data(), bytes.size());
        const std::string path = soundFilePath(folder, id);
        FILE* file = std::fopen(path.c_str(), "wb");
        if (!file) return false;
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
        if (std::fclose(file) != 0 || !written) return false;
    }
    return true;
}
