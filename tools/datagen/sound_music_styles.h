#pragma once
// The composer's vocabulary as data: scales, chord progressions, drum
// grooves, bass lines, melody rhythm cells, the forms a piece can take and
// what plays in each bar of each kind of section.
#include <span>

#include "tools/datagen/sound_music.h"

namespace synth {

constexpr int kStepsPerBar = 16;  // sixteenth notes in 4/4
constexpr int kStepsPerBeat = 4;
constexpr int kBarsPerSection = 8;
constexpr int kDrumLanes = 4;

// Semitones above the tonic: the notes the melody walks on, and the seven
// notes whose triads make the chords (a pentatonic melody takes its chords
// from the major or minor scale around it).
std::span<const int> melodySteps(Scale scale);
std::span<const int> chordSteps(Scale scale);

// The chord of each of the section's eight bars, as a degree of chordSteps.
std::span<const int> progressionDegrees(Progression progression);

// A piece that plays once opens with an intro that brings the band in; a
// looping piece with a run-in that carries the band on from the last chorus,
// so the loop does not slump where it wraps.
enum class SectionKind { Intro, RunIn, Verse, Chorus, Bridge };

struct FormSection {
    SectionKind kind;
    int bars;
};

// The forms a looping piece may take, longest first: the composer takes the
// longest whose length suits the piece's tempo. A piece that plays once has
// a form of its own.
std::span<const std::span<const FormSection>> loopForms();
std::span<const FormSection> onceForm();

// What plays in one bar of a section. Drums: one letter per lane, '-' the
// lane rests, 'x' its pattern, 'p' its pattern only when the section comes
// round again, 'f' the groove's fill, 'q' a pulse on the beats, 'r' and 'R'
// a roll in eighths and in sixteenths that swells to the bar's end. Bass:
// '-' rests, 'x' its line, 'h' the root held through the bar.
struct BarPlan {
    const char* drums;
    char bass;
};

struct SectionPlan {
    SectionKind kind;
    BarPlan bars[kBarsPerSection];  // an intro or run-in uses its first four
    bool lead;        // the melody plays
    bool heldChords;  // the harmony holds each chord instead of its pattern
    bool lift;        // the harmony doubles its chord an octave up
    bool accent;      // the groove's accent marks the section's start
    float harmonyLevel;  // a verse leaves the chorus room to open up
    // The second voice plays from the start (elsewhere it joins a section
    // with a tune when the section comes round again).
    bool counter = false;
};
const SectionPlan& sectionPlan(SectionKind kind);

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
    DrumLane lanes[kDrumLanes];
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
