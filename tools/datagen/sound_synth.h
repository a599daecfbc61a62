#pragma once
// The sound of every id of the SoundId table, made from what the sound
// catalog says it is: spoken calls and fighter shouts, layered effects, and
// composed music. Every short cue is mastered to the loudness its kind plays
// at, its peaks under -12 dBFS.
#include <cstdint>
#include <vector>

struct SynthesizedSound {
    std::vector<float> samples;  // interleaved
    int channels = 1;
    int rate = 22050;
    float quality = 0.2f;  // the Vorbis encoder's, -0.1 .. 1
};

// Empty samples when the id names nothing or its sound cannot be made (the
// speech synthesizer is missing).
SynthesizedSound synthesizeSound(int32_t soundId);
