#pragma once
// Short synthesized cues for the demo sound files: noise bursts and clicks for
// impacts, pitched blips for voices and calls, looping arpeggios for music.
// Every id sounds different; every cue peaks at about -12 dBFS.
#include <cstdint>
#include <vector>

struct SynthesizedSound {
    std::vector<float> samples;  // interleaved
    int channels = 1;
    int rate = 22050;
};

SynthesizedSound synthesizeSound(int32_t soundId);
