#pragma once
// Programme loudness as listeners hear it: the K-weighted, gated measure of
// broadcast meters (LUFS), so cues and pieces of different density can be
// mastered to the level they should sound at rather than to their peaks.
#include <cstddef>
#include <vector>

namespace synth {

class LoudnessMeter {
public:
    // What silence (or nothing) measures.
    static constexpr double kSilence = -70.0;

    LoudnessMeter(int channels, int rate);
    // One frame: a sample of each channel.
    void add(const float* frame);
    // The loudness of everything added so far; kSilence for silence. A
    // programme shorter than one block is measured as one block of its own
    // length.
    double integrated() const;

private:
    struct Biquad {
        double b0, b1, b2, a1, a2;
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        double step(double x);
    };
    int channels_;
    size_t hop_;  // frames in a quarter of a block
    size_t inHop_ = 0;
    size_t frames_ = 0;
    double sum_ = 0.0;    // the weighted power of the hop being filled
    double total_ = 0.0;  // and of everything
    std::vector<Biquad> weighting_;  // two per channel
    std::vector<double> hops_;       // the weighted power of each whole hop
};

}  // namespace synth
