/*
 * Holds the composer's tables and looks each one up by its enum with a linear scan. The spans and
 * pointers returned refer to static arrays. An enum value with no row gets the table's first row,
 * or the major scale for scales. The form arrays give the section order of each shape a piece can
 * take.
 */
#include "tools/datagen/sound_music_styles.h"

namespace synth {

namespace {

// Semitones above the tonic; the seven-note rows let a chord degree from 0 to 6 index them
// directly.
constexpr int kMajor[] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kMinor[] = {0, 2, 3, 5, 7, 8, 10};
constexpr int kDorian[] = {0, 2, 3, 5, 7, 9, 10};
constexpr int kMixolydian[] = {0, 2, 4, 5, 7, 9, 10};
constexpr int kHarmonicMinor[] = {0, 2, 3, 5, 7, 8, 11};
constexpr int kPhrygianDominant[] = {0, 1, 4, 5, 7, 8, 10};
constexpr int kMajorPentatonic[] = {0, 2, 4, 7, 9};
constexpr int kMinorPentatonic[] = {0, 3, 5, 7, 10};
constexpr int kDoubleHarmonic[] = {0, 1, 4, 5, 7, 8, 11};

// Melody and chords are kept apart so that a five-note pentatonic scale can build its triads from
// a seven-note scale that holds it.
struct ScaleRow {
    Scale scale;
    std::span<const int> melody;
    std::span<const int> chords;
};

// Only the two pentatonic rows differ in their chord column, taking kMajor and kMinor, since
// degree 6 would run past a five-note table.
constexpr ScaleRow kScales[] = {
    {Scale::Major, kMajor, kMajor},
    {Scale::Minor, kMinor, kMinor},
    {Scale::Dorian, kDorian, kDorian},
    {Scale::Mixolydian, kMixolydian, kMixolydian},
    {Scale::HarmonicMinor, kHarmonicMinor, kHarmonicMinor},
    {Scale::PhrygianDominant, kPhrygianDominant, kPhrygianDominant},
    {Scale::MajorPentatonic, kMajorPentatonic, kMajor},
    {Scale::MinorPentatonic, kMinorPentatonic, kMinor},
    {Scale::DoubleHarmonic, kDoubleHarmonic, kDoubleHarmonic},
};

// Lookup matches on the enum field, so rows need not follow the enum's order; a missing row falls
// back to the table's first.
struct ProgressionRow {
    Progression progression;
    // Exactly kBarsPerSection entries, one chord per bar.
    int degrees[kBarsPerSection];
};

// Degrees count from 0 (the tonic's chord). Every B section ends on the
// dominant or a chord that leads home, so a loop turns back to its start.
constexpr ProgressionRow kProgressions[] = {
    {Progression::Anthem, {0, 3, 4, 0, 5, 3, 4, 4}},
    {Progression::AnthemLift, {5, 3, 0, 4, 5, 3, 4, 4}},
    {Progression::Pop, {0, 4, 5, 3, 0, 4, 5, 3}},
    {Progression::Bouncy, {0, 5, 1, 4, 0, 5, 1, 4}},
    {Progression::BouncyTurn, {3, 4, 2, 5, 1, 4, 0, 4}},
    {Progression::MixoRock, {0, 6, 3, 0, 0, 6, 3, 0}},
    {Progression::MixoTurn, {3, 3, 0, 0, 6, 6, 4, 4}},
    {Progression::MinorRise, {0, 5, 2, 6, 0, 5, 2, 6}},
    {Progression::MinorDrive, {0, 0, 5, 5, 3, 3, 4, 4}},
    {Progression::MinorBoss, {0, 5, 3, 4, 0, 5, 3, 4}},
    {Progression::MinorBossTurn, {5, 5, 0, 0, 3, 3, 4, 4}},
    {Progression::Ballad, {0, 2, 5, 3, 1, 4, 0, 0}},
    {Progression::BalladTurn, {3, 4, 2, 5, 1, 3, 4, 4}},
    {Progression::Modal, {0, 0, 1, 0, 0, 3, 1, 0}},
    {Progression::ModalTurn, {3, 3, 1, 1, 0, 3, 1, 0}},
    {Progression::Pentatonic, {0, 4, 5, 3, 0, 4, 5, 0}},
    {Progression::PentatonicTurn, {5, 3, 0, 4, 5, 3, 4, 4}},
};

// Each lane is one bar of sixteen steps, and so is the fill string; the last field is the voice
// struck on a section's first beat. Maqsum lists Tek twice: one loud lane panned right and one
// soft lane panned left.
constexpr GrooveRow kGrooves[] = {
    {Groove::Rock,
     {{Instrument::Kick, "a.......x.x.....", 1.0f, 0.0f},
      {Instrument::Snare, "....a.......a...", 0.8f, 0.05f},
      {Instrument::Hat, "x.x.x.x.x.x.x.x.", 0.35f, 0.3f},
      {Instrument::OpenHat, "..............x.", 0.25f, 0.3f}},
     "....a...x.x.axxx", Instrument::Crash},
    {Groove::Bounce,
     {{Instrument::Kick, "a.....x...x.....", 1.0f, 0.0f},
      {Instrument::Clap, "....a.......a..x", 0.7f, -0.1f},
      {Instrument::OpenHat, "..x...x...x...x.", 0.25f, 0.35f},
      {Instrument::Hat, "x...x...x...x...", 0.2f, -0.3f}},
     "....a.......axax", Instrument::Crash},
    {Groove::Drive,
     {{Instrument::Kick, "a...x...x...x...", 1.0f, 0.0f},
      {Instrument::Snare, "....a.......a...", 0.8f, 0.05f},
      {Instrument::Hat, "axxxaxxxaxxxaxxx", 0.22f, 0.3f},
      {Instrument::Clap, "....x.......x...", 0.3f, -0.2f}},
     "....a...xxxxaaaa", Instrument::Crash},
    {Groove::HalfTime,
     {{Instrument::Kick, "a.........x..x..", 1.0f, 0.0f},
      {Instrument::Snare, "........a.......", 0.8f, 0.05f},
      {Instrument::Hat, "x.x.x.x.x.x.x.x.", 0.3f, 0.3f},
      {Instrument::Shaker, ".x.x.x.x.x.x.x.x", 0.15f, -0.4f}},
     "........a...x.xx", Instrument::Crash},
    {Groove::Ballad,
     {{Instrument::Kick, "a.......x.......", 0.8f, 0.0f},
      {Instrument::Snare, "....x.......x...", 0.45f, 0.05f},
      {Instrument::Shaker, "x.x.x.x.x.x.x.x.", 0.15f, 0.35f},
      {Instrument::Hat, "....x.......x...", 0.12f, -0.3f}},
     "....x.......x.xx", Instrument::Crash},
    {Groove::Breakbeat,
     {{Instrument::Kick, "a.x.......x..x..", 1.0f, 0.0f},
      {Instrument::Snare, "....a..x.x..a...", 0.8f, 0.05f},
      {Instrument::Hat, "x.xxx.x.x.xxx.x.", 0.25f, 0.3f},
      {Instrument::OpenHat, "......x.......x.", 0.2f, -0.3f}},
     "....a..x.xaxaaaa", Instrument::Crash},
    {Groove::Tabla,
     {{Instrument::TablaLow, "a.....x...x.....", 1.0f, -0.15f},
      {Instrument::TablaHigh, "..x.xx.x..x.x.x.", 0.6f, 0.2f},
      {Instrument::Shaker, "x.x.x.x.x.x.x.x.", 0.15f, 0.4f},
      {Instrument::Kick, "a.......x.......", 0.5f, 0.0f}},
     "..x.xxxx.xxxaxax", Instrument::Gong},
    {Groove::Maqsum,
     {{Instrument::Doum, "a.......x.......", 1.0f, -0.1f},
      {Instrument::Tek, "..a...x.....a...", 0.7f, 0.2f},
      {Instrument::Tek, "....x.....x...x.", 0.3f, -0.3f},
      {Instrument::Kick, "a.....x.x.......", 0.5f, 0.0f}},
     "..a.x.x.xxaxaxax", Instrument::Crash},
    {Groove::Temple,
     {{Instrument::Kick, "a.......x.......", 0.9f, 0.0f},
      {Instrument::Woodblock, "..x...x...x.x...", 0.45f, 0.3f},
      {Instrument::Hat, "x...x...x...x...", 0.2f, -0.3f},
      {Instrument::TablaLow, "....a.......a...", 0.5f, -0.1f}},
     "..x...x...xxx.xx", Instrument::Gong},
};

struct BassRow {
    BassLine line;
    // Sixteen characters, one for each sixteenth of a bar. Octaves, for one, sounds the root and
    // the upper octave on alternate eighths, with the fifth on step 12.
    const char* steps;
};

constexpr BassRow kBassLines[] = {
    {BassLine::Eighths, "R.R.R.R.R.R.R.R."},
    {BassLine::Octaves, "R.O.R.O.R.O.F.O."},
    {BassLine::Sixteenths, "R.RRR.RRR.RRF.RR"},
    {BassLine::Rock, "R..R..R.R.-RF.O."},
    {BassLine::HalfNotes, "R.......F...T..."},
    {BassLine::Drone, "R..............."},
    {BassLine::Maqsum, "R.....R.R...F.-."},
};

// Each cell is one beat of four sixteenths. The sparse set lists x... three times among its six
// cells, while the busy cells mostly hold three or four hits.
constexpr const char* kSparseCells[] = {"x...", "x...", "x.x.", "x...", "..x.", "x..x"};
constexpr const char* kMediumCells[] = {"x.x.", "x..x", "x...", "x.xx", ".xx.", "x.x.", "xx.."};
constexpr const char* kBusyCells[] = {"xxxx", "x.xx", "xx.x", "x.x.", "xxx.", ".xxx", "x.x."};

struct CellRow {
    Density density;
    std::span<const char* const> cells;
};

constexpr CellRow kCells[] = {
    {Density::Sparse, kSparseCells},
    {Density::Medium, kMediumCells},
    {Density::Busy, kBusyCells},
};

// The intro brings the band in a part at a time, the run-in keeps the whole
// band going with the second voice in place of the tune; the bridge drops to
// the tune over soft chords, brings the bass back as a held note, then builds
// back with a pulse and a roll: the quietest stretch of a loop.
constexpr SectionPlan kSectionPlans[] = {
    {SectionKind::Intro,
     {{"--x-", '-'}, {"--x-", '-'}, {"x-x-", 'x'}, {"xfx-", 'x'}},
     false, false, false, false, 1.0f},
    {SectionKind::RunIn,
     {{"xxxx", 'x'}, {"xxxx", 'x'}, {"xxxx", 'x'}, {"xfxx", 'x'}},
     false, false, true, true, 1.3f, true},
    {SectionKind::Verse,
     {{"xxxp", 'x'}, {"xxxp", 'x'}, {"xxxp", 'x'}, {"xxxp", 'x'},
      {"xxxp", 'x'}, {"xxxp", 'x'}, {"xxxp", 'x'}, {"xfxp", 'x'}},
     true, false, false, true, 0.6f},
    {SectionKind::Chorus,
     {{"xxxx", 'x'}, {"xxxx", 'x'}, {"xxxx", 'x'}, {"xxxx", 'x'},
      {"xxxx", 'x'}, {"xxxx", 'x'}, {"xxxx", 'x'}, {"xfxx", 'x'}},
     true, false, true, true, 1.0f},
    {SectionKind::Bridge,
     {{"----", '-'}, {"----", '-'}, {"--x-", 'h'}, {"--x-", 'h'},
      {"q-x-", 'x'}, {"q-x-", 'x'}, {"qrx-", 'x'}, {"qRx-", 'x'}},
     true, true, false, false, 0.7f},
};

using K = SectionKind;
// Each loop form starts with a four-bar run-in, whose plan fills only bars 0 to 3 and leaves the
// other four null, so a run-in or intro must stay at four bars. This form is 52 bars: at 120 beats
// a minute, two seconds a bar, that is 104 seconds.
constexpr FormSection kLongForm[] = {{K::RunIn, 4},  {K::Verse, 8},  {K::Chorus, 8}, {K::Verse, 8},
                                     {K::Chorus, 8}, {K::Bridge, 8}, {K::Chorus, 8}};
// 44 bars, or 88 seconds at 120 beats a minute; here the bridge comes before the second verse.
constexpr FormSection kMiddleForm[] = {{K::RunIn, 4},  {K::Verse, 8},  {K::Chorus, 8},
                                       {K::Bridge, 8}, {K::Verse, 8}, {K::Chorus, 8}};
// 36 bars, or 72 seconds at 120 beats a minute, with a single verse.
constexpr FormSection kShortForm[] = {{K::RunIn, 4}, {K::Verse, 8}, {K::Chorus, 8}, {K::Bridge, 8}, {K::Chorus, 8}};
// Intro, verse and chorus once each: 20 bars, with the intro in place of the run-in.
constexpr FormSection kOnceForm[] = {{K::Intro, 4}, {K::Verse, 8}, {K::Chorus, 8}};
// Ordered longest first: 52, 44, then 36 bars.
constexpr std::span<const FormSection> kLoopForms[] = {kLongForm, kMiddleForm, kShortForm};

}  // namespace

// Both return views of the static arrays above, valid for the whole run.
std::span<const std::span<const FormSection>> loopForms() { return kLoopForms; }
std::span<const FormSection> onceForm() { return kOnceForm; }

const SectionPlan& sectionPlan(SectionKind kind) {
    for (const SectionPlan& plan : kSectionPlans)
        if (plan.kind == kind) return plan;
    // An unknown kind falls back to the intro's plan, the first row.
    return kSectionPlans[0];
}

std::span<const int> melodySteps(Scale scale) {
    for (const ScaleRow& row : kScales)
        if (row.scale == scale) return row.melody;
    // An unknown scale walks and builds its chords on the major scale.
    return kMajor;
}

std::span<const int> chordSteps(Scale scale) {
    for (const ScaleRow& row : kScales)
        if (row.scale == scale) return row.chords;
    return kMajor;
}

std::span<const int> progressionDegrees(Progression progression) {
    for (const ProgressionRow& row : kProgressions)
        if (row.progression == progression) return row.degrees;
    // An unknown progression gets Anthem's chords.
    return kProgressions[0].degrees;
}

const GrooveRow& grooveRow(Groove groove) {
    for (const GrooveRow& row : kGrooves)
        if (row.groove == groove) return row;
    // An unknown groove plays Rock.
    return kGrooves[0];
}

const char* bassPattern(BassLine line) {
    for (const BassRow& row : kBassLines)
        if (row.line == line) return row.steps;
    // An unknown line plays Eighths.
    return kBassLines[0].steps;
}

std::span<const char* const> rhythmCells(Density density) {
    for (const CellRow& row : kCells)
        if (row.density == density) return row.cells;
    // An unknown density gets the sparse cells.
    return kCells[0].cells;
}

}  // namespace synth
