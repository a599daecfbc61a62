#pragma once
#include <cstdint>

// Names one sound file through the sound system's table; music is 400-410.
using SoundId = int32_t;

struct SoundRequest {
    uint8_t pending = 0;
    SoundId soundId = 0;  // kept after the request is played
};

constexpr int kSoundQueueSize = 32;
constexpr int kMusicSoundSlot = 31;  // slots 0-30 take effects and voices
