#pragma once
// The band: one note of any instrument as mono samples at synth::kRate.
#include <cstdint>
#include <vector>

#include "tools/datagen/sound_music.h"

namespace synth {

// `midi` is the pitch (drums ignore it), `seconds` how long the note is held
// before its release, `velocity` 0..1. The samples include the release and
// any ring after it.
std::vector<float> renderNote(Instrument instrument, double midi, double seconds, float velocity);

}  // namespace synth
