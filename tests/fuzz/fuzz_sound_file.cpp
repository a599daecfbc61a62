// A sound file (shifted Ogg Vorbis) loaded the way the game loads it: read
// through the unshifting callbacks, decoded whole by libvorbisfile behind
// the decoder shim, made into an audio segment, then unloaded. A file the
// decoder refuses unbinds it, as in the game; it is bound again for the next
// input.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/message_box.h"
#include "sound/sound_engine.h"
#include "sound/vorbis_binding.h"

namespace {

std::string soundFilePath() { return "/tmp/vorn_fuzz_sound_" + std::to_string(::getpid()) + ".suk"; }

// The shim is instrumented like everything else, and libFuzzer keeps
// pointers into its coverage counters: one reference of our own keeps it
// mapped while the game's binding loads and unloads it.
void keepDecoderShimLoaded() {
    char self[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return;
    std::string folder(self, static_cast<size_t>(n));
    folder.erase(folder.rfind('/') + 1);
    dlopen((folder + "libwuvorbis.so").c_str(), RTLD_NOW | RTLD_NODELETE);
}

SukSoundEngine& engine() {
    static std::unique_ptr<SukSoundEngine> made = [] {
        keepDecoderShimLoaded();
        platform::setMessageBoxHook([](const std::string&, const std::string&) {});
        platform::AudioEngineConfig audio;
        audio.openDevice = false;  // mixed by hand: no audio device needed
        return std::make_unique<SukSoundEngine>(audio);
    }();
    return *made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SukSoundEngine& sound = engine();
    if (!isVorbisLibraryBound() && bindVorbisLibrary("wuvorbis.dll") != kVorbisBound) {
        std::fprintf(stderr, "the decoder shim libwuvorbis.so is not beside this program\n");
        std::abort();
    }
    const std::string path = soundFilePath();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);

    sound.load(path);
    if (SoundEntry* entry = sound.find(path); entry && entry->segment) {
        sound.playEffect(path);
        float mixed[2 * 256];
        sound.audio().mix(mixed, 256);
    }
    sound.unload(path);
    std::remove(path.c_str());
    return 0;
}
