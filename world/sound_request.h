#pragma once
#include <cstdint>

#include "world/sound_id.h"

struct SoundRequest {
    uint8_t pending = 0;
    SoundId soundId = 0;  // kept after the request is played
};

constexpr int kSoundQueueSize = 32;
constexpr int kMusicSoundSlot = 31;  // slots 0-30 take effects and voices
