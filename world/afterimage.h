#pragma once
#include <cstdint>

// One sample of a position ring, newest first. y = -1000 marks an empty entry.
struct AfterimageEntry {
    int32_t state = 0;
    float x = 0, y = 0, z = 0;
    int32_t frame = 0;
};
constexpr float kEmptyAfterimageY = -1000.0f;
constexpr AfterimageEntry kEmptyAfterimage{0, 0.0f, kEmptyAfterimageY, 0.0f, 0};

// Marks every entry of a ring empty (nothing of it is drawn).
template <int N>
void emptyAfterimageRing(AfterimageEntry (&ring)[N]) {
    for (AfterimageEntry& entry : ring) entry = kEmptyAfterimage;
}

// How a ring is drawn: length afterimages, step entries apart.
struct AfterimageTrail {
    int32_t length = 0;   // 0 draws nothing
    int32_t step = 0;
    uint8_t enabled = 0;  // fighters only: record this frame
};

constexpr int kPlayerAfterimageCount = 51;
constexpr int kDiscAfterimageCount = 130;  // 0-49 the disc, 50 + 20k.. extra disc k
constexpr int kDiscOwnAfterimageCount = 50;
constexpr int kExtraDiscAfterimageCount = 20;
