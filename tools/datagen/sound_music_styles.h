#pragma once
// The composer's vocabulary as data: scales, chord progressions, drum
// grooves, bass lines and melody rhythm cells.
#include <span>

#include "tools/datagen/sound_music.h"

namespace synth {

constexpr int kStepsPerBar = 16;  // sixteenth notes in 4/4
constexpr int kStepsPerBeat = 4;
constexpr int kBarsPerSection = 8;

// Semitones above the tonic: the notes the melody walks on, and the seven
// notes whose triads make the chords (a pentatonic melody takes its chords
// from the major or minor scale around it).
std::span<const int> melodySteps(Scale scale);
std::span<const int> chordSteps(Scale scale);

// The chord of each of the section's eight bars, as a degree of chordSteps.
std::span<const int> progressionDegrees(Progression progression);

// One drum voice's pattern over a bar: 'x' a hit, 'a' an accented hit,
// '.' nothing.
struct DrumLane {
    Instrument voice;
    const char* steps;
    float gain;
    float pan;  // -1 left .. 1 right
};

struct GrooveRow {
    Groove groove;
    DrumLane lanes[4];
    // Replaces lane 1 in the last bar of every section.
    const char* fill;
    // Marks the first beat of every section.
    Instrument accent;
};
const GrooveRow& grooveRow(Groove groove);

// A bar of bass: 'R' the chord's root, 'F' its fifth, 'O' the root an octave
// up, 'T' its third, '.' the note before goes on, '-' silence.
const char* bassPattern(BassLine line);

// Melody rhythm cells of one beat: 'x' a new note, '.' the note goes on,
// 'r' a rest; denser sets for busier pieces.
std::span<const char* const> rhythmCells(Density density);

}  // namespace synth
