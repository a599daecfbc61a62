#pragma once
// The game's sound system. (Stand-in: stores the two volumes until the real
// engine lands.)
#include <cstdint>

class SoundSystem {
public:
    SoundSystem() = default;
    void setVolumes(int32_t effectVolume, int32_t musicVolume) {
        effectVolume_ = effectVolume;
        musicVolume_ = musicVolume;
    }
    int32_t effectVolume() const { return effectVolume_; }
    int32_t musicVolume() const { return musicVolume_; }

private:
    int32_t effectVolume_ = 100;
    int32_t musicVolume_ = 100;
};
