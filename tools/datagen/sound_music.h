#pragma once
// Music composed in code: a piece is a key, a scale, a tempo, a groove, two
// chord progressions, the instruments that play them and the loudness it is
// mastered to. The composer lays the piece out in sections (an intro or a run-in, verses,
// choruses, a bridge) and writes melody, counter-melody, bass, harmony and
// drums bar by bar; the sequencer renders them into a loop whose end joins
// its start.
#include <cstdint>
#include <vector>

namespace synth {

enum class Scale {
    Major,
    Minor,
    Dorian,
    Mixolydian,
    HarmonicMinor,
    PhrygianDominant,
    MajorPentatonic,
    MinorPentatonic,
    DoubleHarmonic,
};

// Eight bars of chords, each a degree of the scale.
enum class Progression {
    Anthem,       // I IV V I vi IV V V
    AnthemLift,   // vi IV I V vi IV V V
    Pop,          // I V vi IV
    Bouncy,       // I vi ii V
    BouncyTurn,   // IV V iii vi ii V I V
    MixoRock,     // I bVII IV I
    MixoTurn,     // IV IV I I bVII bVII V V
    MinorRise,    // i VI III VII
    MinorDrive,   // i i VI VI iv iv v v
    MinorBoss,    // i VI iv V
    MinorBossTurn,// VI VII i i iv V i V
    Ballad,       // I iii vi IV ii V I I
    BalladTurn,   // IV V iii vi ii IV V V
    Modal,        // i i bII i, twice
    ModalTurn,    // bVII bVII bII bII i bVII bII i
    Pentatonic,   // I V vi IV with open fifths
    PentatonicTurn,
};

enum class Groove {
    Rock,
    Bounce,
    Drive,
    HalfTime,
    Ballad,
    Breakbeat,
    Tabla,
    Maqsum,
    Temple,
};

enum class Instrument {
    // Leads.
    PulseLead,
    SawLead,
    Brass,
    Flute,
    Bell,
    Pluck,
    Sitar,
    Koto,
    Reed,
    Guitar,  // overdriven
    // Basses.
    SawBass,
    SubBass,
    PluckBass,
    // Harmony.
    WarmPad,
    StringPad,
    Organ,
    Drone,
    // Drums and percussion.
    Kick,
    Snare,
    Clap,
    Hat,
    OpenHat,
    Crash,
    Shaker,
    TablaLow,
    TablaHigh,
    Doum,
    Tek,
    Woodblock,
    Gong,
};

enum class Density { Sparse, Medium, Busy };
enum class BassLine { Eighths, Octaves, Sixteenths, Rock, HalfNotes, Drone, Maqsum };
enum class Harmony { Pad, Arpeggio, OffbeatStabs, Strum, Drone, PowerChords };

struct MusicPiece {
    int tonic;  // MIDI note of the key's tonic in the bass octave
    Scale scale;
    double beatsPerMinute;
    Groove groove;
    Progression verse;   // the bridge slows its second half down
    Progression chorus;  // the intro or run-in plays its last four bars
    Instrument lead;
    Instrument bass;
    Instrument harmony;
    BassLine bassLine;
    Harmony harmonyPattern;
    Density melodyDensity;
    uint64_t seed;      // the composer's choices: motifs and rhythms
    Instrument counter;  // the second voice of a verse or chorus that comes round again
    double loudness;     // LUFS, integrated over the whole piece
    // For a piece the announcer calls over: how far (dB) the mix is cut in
    // the band where words are understood, so the calls sit in a pocket of
    // their own. 0 for none.
    double speechCutDb = 0.0;
    // For a piece that a call is said over as it starts: how far (dB) its
    // opening is held down under the call, and for how long (seconds). 0
    // for none.
    double openingDipDb = 0.0;
    double openingDipSeconds = 0.0;
};

constexpr int kMusicChannels = 2;

// Stereo, interleaved, at synth::kRate; a whole number of bars. A looping
// piece runs at least `minSeconds` and, where its tempo allows, at most a
// minute and a half; one that plays once is an intro, a verse and a chorus. A looping
// piece's notes ring past its end into its start, so played end to start it
// has no seam; one that plays once ends with a fade to silence. The mix has
// no offset from zero, peaks 3 dB under every other sound and sounds as
// loud as the piece's `loudness`.
std::vector<float> composeMusic(const MusicPiece& piece, bool loops, double minSeconds);

}  // namespace synth
