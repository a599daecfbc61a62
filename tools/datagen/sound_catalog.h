#pragma once
// What every sound file is, as data: a call or shout (who says which words),
// an effect (its family and shape), or a piece of music (key, tempo, style),
// and for the short cues how loud the game should play them.
// Rows are found through the file name the sound id names.
#include <cstdint>
#include <string>

#include "tools/datagen/sound_effects.h"
#include "tools/datagen/sound_music.h"
#include "tools/datagen/sound_voices.h"

namespace synth {

enum class CueKind { None, Spoken, Effect, Music };

struct SoundCue {
    CueKind kind = CueKind::None;
    Speaker speaker = Speaker::Referee;  // Spoken
    std::string words;                   // Spoken: what the synthesizer is given
    int pacePercent = 100;               // Spoken: 100 the speaker's own pace, less is slower
    double leadIn = 0.0;                 // Spoken: seconds of silence before the words, at least
    // Spoken: the file of a call that the game starts `framesAfter` frames
    // before this one; the words wait until it has been said. Empty for none.
    std::string after;
    int framesAfter = 0;
    // Spoken: the words (and pace) the synthesizer said in this cue's place
    // before they were changed; it still says them there, unheard, so the
    // cues said after them do not change. Empty for none.
    std::string formerWords;
    int formerPacePercent = 100;
    EffectRecipe effect{};               // Effect
    MusicPiece music{};                  // Music
    // Spoken and Effect: the loudness the cue is mastered to, as the game
    // plays it at the default volumes (LUFS, see sound_mastering.h).
    double playedLufs = 0.0;
    // Spoken and Effect: the peak the cue is held under (full scale 1).
    float peak = 0.0f;
};

// None for an id that names no file, or a file no row describes.
SoundCue describeSound(int32_t soundId);

}  // namespace synth
