#pragma once
// Mastering of the short cues (calls, shouts, effects) by loudness rather
// than by peak: a cue is brought to the loudness a player should hear it at
// in the game, measured the broadcast way (ITU-R BS.1770 integrated loudness,
// LUFS), while a look-ahead limiter keeps its peaks under the master ceiling.
#include <vector>

namespace synth {

// The loudness of a mono cue as the game plays it at the default volumes: on
// both sides of the stereo mix, through the +10 dB master volume, with its
// path at full level.
double playedLoudness(const std::vector<float>& mono);

// Evens out a spoken cue so it can be loud without its peaks reaching the
// ceiling: the rumble under the voice goes, the presence band that carries
// the consonants comes forward, and a compressor rides the syllables.
void levelSpeech(std::vector<float>& mono);

// How much quieter a mono cue sounds on small speakers, which play nothing
// under about 250 Hz, than on full-range ones, in LU.
double smallSpeakerLoss(const std::vector<float>& mono);

// Turns an effect's bass down, as far as it takes, until what small
// speakers play of it (nothing under about 250 Hz) is at most `mostLost` LU
// quieter than the whole: a boom keeps its weight on large speakers and is
// still heard on a laptop's.
void fitSmallSpeakers(std::vector<float>& mono, double mostLost);

// Scales a mono cue to `playedLufs` (as `playedLoudness` measures it); peaks
// that would pass `ceiling` are held under it by a look-ahead limiter.
void masterCue(std::vector<float>& mono, double playedLufs, float ceiling);

}  // namespace synth
