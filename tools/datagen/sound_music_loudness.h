#pragma once
// Programme loudness as listeners hear it: the K-weighted, gated measure of
// broadcast meters (LUFS), so pieces of different density can be mastered
// to the level they should sound at rather than to their peaks.
#include <vector>

namespace synth {

// Integrated loudness of interleaved samples at `rate`; -70 for silence.
double integratedLoudness(const std::vector<float>& samples, int channels, int rate);

}  // namespace synth
