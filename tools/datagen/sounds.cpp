// Writes every sound file of the SoundId table: a synthesized cue encoded as
// Ogg Vorbis, its bytes shifted as sound files are stored.
#include <cstdio>

#include "sound/sound_ids.h"
#include "sound/suk_file.h"
#include "tools/datagen/datagen.h"
#include "tools/datagen/sound_encode.h"
#include "tools/datagen/sound_synth.h"

bool writeSoundFiles(const std::string& dir) {
    const std::string folder = dir.empty() || dir.back() == '/' ? dir : dir + "/";
    for (int32_t id : allSoundIds()) {
        const SynthesizedSound sound = synthesizeSound(id);
        if (sound.samples.empty()) return false;
        std::vector<uint8_t> bytes = encodeOggVorbis(sound.samples, sound.channels, sound.rate, sound.quality, id + 1);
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
