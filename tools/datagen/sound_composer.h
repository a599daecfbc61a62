#pragma once
// The composer: turns a piece's description into the notes of every part,
// placed on a grid of sixteenth notes.
#include <functional>
#include <vector>

#include "tools/datagen/sound_music.h"

namespace synth {

struct NoteEvent {
    Instrument instrument;
    int midi;
    int startFrame;
    int lengthFrames;  // how long the note is held
    float velocity;
    float pan;   // -1 left .. 1 right
    float send;  // how much goes to the echo
};

struct Score {
    int stepFrames = 0;  // one sixteenth note
    int barFrames = 0;
    int totalFrames = 0;  // a whole number of bars
    std::vector<NoteEvent> notes;
};

// The sections of the longest form that suits the piece's tempo (an intro,
// verses and choruses, a bridge), each repeat of a section varied. A piece
// that does not loop closes its last bar on the tonic.
// The sixteenth note is the piece's tempo rounded to whole frames, moved by a
// frame or two where `lengthFits` refuses the whole piece's length.
Score composeScore(const MusicPiece& piece, bool loops, double minSeconds,
                   const std::function<bool(int frames)>& lengthFits);

}  // namespace synth
