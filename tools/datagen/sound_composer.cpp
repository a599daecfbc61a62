#include "tools/datagen/sound_composer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "tools/datagen/sound_dsp.h"
#include "tools/datagen/sound_music_styles.h"

namespace synth {

namespace {

constexpr int kSemitones = 12;
constexpr int kFifth = 7;
constexpr int kStepsPerPhrase = 2 * kStepsPerBar;
constexpr int kPhrasesPerSection = kBarsPerSection / 2;
// The lead walks within these semitones above the bass octave's tonic.
constexpr int kLeadLow = 22;
constexpr int kLeadHigh = 43;
constexpr int kLeadHome = 24;
// Chords are voiced inside this window above the tonic.
constexpr int kVoicingLow = 14;
constexpr int kVoicingHigh = kVoicingLow + kSemitones - 1;
// Bass roots stay within a fifth above or a fourth below the tonic.
constexpr int kBassHighest = 7;
// The counter-melody moves within this window, under the lead's busiest notes.
constexpr int kCounterLow = 26;
// A looping piece runs at most this long: the longest form that fits.
constexpr double kLongestLoopSeconds = 90.0;
// A drum roll swells from this share of its lane's level to the full level.
constexpr float kRollFrom = 0.2f;
constexpr float kBridgeLead = 0.85f;  // the bridge's melody sits back
constexpr float kLiftLevel = 0.6f;
constexpr float kDoubleLevel = 0.5f;  // the lead's octave below, in the last chorus
// The third phrase of a tune is its first sung this many notes of the scale higher.
constexpr int kSequencedPhrase = 2;
constexpr int kSequenceStep = 2;
// Where a section that comes round again pushes the groove with extra hits
// of its first lane: the second time on the last sixteenths before the
// second and fourth beats, from the third time on before the third beat and
// the next bar.
constexpr int kPushSteps[][2] = {{3, 11}, {7, 15}};
constexpr float kPushLevel = 0.7f;

// How many frames a sixteenth may move off the tempo to give a length that fits.
constexpr int kMaxNudge = 8;

constexpr float kHit = 0.7f;
constexpr float kAccent = 1.0f;
constexpr float kMelodyNote = 0.85f;  // the lead's notes off the downbeat
constexpr double kStrumGap = 0.014;    // seconds between a strum's strings

// A track of the arrangement: its loudness, place in the stereo field,
// reverb send and how long its notes are held.
struct Track {
    float level;
    float pan;
    float send;
    double gate;  // the share of a note's time it is held
};
constexpr Track kLead{0.5f, 0.12f, 0.3f, 0.92};
constexpr Track kBass{0.8f, 0.0f, 0.0f, 0.85};
constexpr Track kHarmony{0.34f, 0.4f, 0.25f, 0.97};
constexpr Track kDrums{0.85f, 0.0f, 0.04f, 1.0};
constexpr Track kCounter{0.3f, -0.35f, 0.3f, 0.95};

constexpr const char* kPulse = "a...x...x...x...";
constexpr const char* kEighthRoll = "x.x.x.x.x.x.x.x.";
constexpr const char* kSixteenthRoll = "xxxxxxxxxxxxxxxx";
constexpr const char* kPowerChugs = "a.x.x.x.a.x.x.x.";

// Melody moves in steps of the scale: mostly small ones, now and then a leap.
constexpr int kMoves[] = {1, 1, 1, 1, 2, 2, 2, 3, 0, 4};

class Composer {
public:
    Composer(const MusicPiece& piece, bool loops, double minSeconds, const std::function<bool(int)>& lengthFits)
        : piece_(piece), loops_(loops) {
        const int tempoStep = int(std::lround(kRate * 60.0 / (piece.beatsPerMinute * kStepsPerBeat)));
        for (int nudge = 0; nudge <= kMaxNudge; nudge = nudge > 0 ? -nudge : 1 - nudge) {
            score_.stepFrames = tempoStep + nudge;
            score_.barFrames = score_.stepFrames * kStepsPerBar;
            layOut(chooseForm(minSeconds));
            score_.totalFrames = bars_ * score_.barFrames;
            if (lengthFits(score_.totalFrames)) break;
        }
        const std::span<const int> steps = melodySteps(piece.scale);
        for (int m = piece.tonic + kLeadLow; m <= piece.tonic + kLeadHigh; ++m)
            if (std::find(steps.begin(), steps.end(), (m - piece.tonic) % kSemitones) != steps.end())
                pool_.push_back(m);
    }

    Score run() {
        for (int bar = 0; bar < bars_; ++bar) {
            const int degree = degreeOf(bar);
            writeBass(bar, degree);
            writeHarmony(bar, degree);
            writeDrums(bar);
        }
        for (const Section& section : sections_) {
            const SectionPlan& plan = sectionPlan(section.kind);
            if (plan.lead) writeMelody(section);
            if ((plan.lead && section.pass > 0) || plan.counter) writeCounterMelody(section);
        }
        return std::move(score_);
    }

private:
    struct Section {
        SectionKind kind;
        int firstBar;
        int bars;
        int pass;  // how many sections of its kind came before it
        bool last;  // no section of its kind follows
    };

    double secondsOf(std::span<const FormSection> form) const {
        int bars = 0;
        for (const FormSection& section : form) bars += section.bars;
        return double(bars * score_.barFrames) / kRate;
    }

    // The longest form within the longest loop, or failing that the
    // shortest that still runs `minSeconds`.
    std::span<const FormSection> chooseForm(double minSeconds) const {
        if (!loops_) return onceForm();
        const std::span<const std::span<const FormSection>> forms = loopForms();
        for (const std::span<const FormSection>& form : forms)
            if (secondsOf(form) <= kLongestLoopSeconds && secondsOf(form) >= minSeconds) return form;
        for (auto form = forms.rbegin(); form != forms.rend(); ++form)
            if (secondsOf(*form) >= minSeconds) return *form;
        return forms.front();
    }

    void layOut(std::span<const FormSection> form) {
        sections_.clear();
        bars_ = 0;
        for (const FormSection& part : form) {
            int pass = 0;
            for (Section& before : sections_)
                if (before.kind == part.kind) {
                    ++pass;
                    before.last = false;
                }
            sections_.push_back({part.kind, bars_, part.bars, pass, true});
            bars_ += part.bars;
        }
    }

    const Section& sectionOf(int bar) const {
        for (const Section& section : sections_)
            if (bar < section.firstBar + section.bars) return section;
        return sections_.back();
    }

    bool isLastBar(int bar) const { return bar == bars_ - 1; }

    int degreeOf(int bar) const {
        // A piece that ends comes home to the tonic in its last bar.
        if (!loops_ && isLastBar(bar)) return 0;
        const Section& section = sectionOf(bar);
        const int at = bar - section.firstBar;
        const std::span<const int> verse = progressionDegrees(piece_.verse);
        const std::span<const int> chorus = progressionDegrees(piece_.chorus);
        switch (section.kind) {
        // The intro plays the chorus's closing bars, which lead into the verse.
        case SectionKind::Intro:
        case SectionKind::RunIn: return chorus[size_t(kBarsPerSection - section.bars + at)];
        case SectionKind::Verse: return verse[size_t(at)];
        case SectionKind::Chorus: return chorus[size_t(at)];
        // The bridge slows the verse's second half to a chord every two bars.
        case SectionKind::Bridge: return verse[size_t(kBarsPerSection / 2 + at / 2)];
        }
        return 0;
    }

    const BarPlan& barPlan(int bar) const {
        const Section& section = sectionOf(bar);
        return sectionPlan(section.kind).bars[size_t(bar - section.firstBar)];
    }

    // How a bar differs from the bars of the same chord elsewhere in the
    // loop, so that no stretch of it sounds like a copy of another. Each time
    // a kind of section comes round it pushes the groove in a way of its own,
    // its halves voice their chords in inversions of their own, and the bass
    // plays one half of the section an octave up, the other half the next
    // time; a run-in counts as one more time round of the chorus whose bars
    // it plays. A bar that holds on to the chord of the bar before turns it
    // over once more.
    struct Variation {
        int inversion;  // 0..2: how many of the chord's lowest notes go up an octave
        bool bassUp;
        int push;  // -1 none, else the row of kPushSteps
    };

    Variation variationOf(int bar) const {
        // The inversion of each half, three times round: the halves whose
        // bass is in the same octave all differ, and so do the two halves
        // of each time.
        constexpr int kInversions[3][2] = {{0, 1}, {2, 1}, {2, 0}};
        constexpr int kPushes = int(std::size(kPushSteps));
        const Section& section = sectionOf(bar);
        const int at = bar - section.firstBar;
        const int half = 2 * at >= section.bars ? 1 : 0;
        const int time = section.kind == SectionKind::RunIn ? sectionsOf(SectionKind::Chorus) : section.pass;
        const bool holdsChord = at > 0 && degreeOf(bar) == degreeOf(bar - 1);
        const int inversion = (kInversions[time % 3][half] + (holdsChord ? 1 : 0)) % 3;
        return {inversion, (half == 1) != (time % 2 == 1), std::min(time, kPushes) - 1};
    }

    int sectionsOf(SectionKind kind) const {
        return int(std::count_if(sections_.begin(), sections_.end(), [kind](const Section& s) { return s.kind == kind; }));
    }

    // Semitones above the tonic of the chord's root, third and fifth.
    std::array<int, 3> chordTones(int degree) const {
        const std::span<const int> steps = chordSteps(piece_.scale);
        const int size = int(steps.size());
        std::array<int, 3> tones{};
        for (int i = 0; i < 3; ++i) {
            const int d = degree + 2 * i;
            tones[size_t(i)] = steps[size_t(d % size)] + kSemitones * (d / size);
        }
        return tones;
    }

    bool inChord(int midi, int degree) const {
        for (int tone : chordTones(degree))
            if ((midi - piece_.tonic - tone) % kSemitones == 0) return true;
        return false;
    }

    void add(Instrument instrument, int midi, int step, double steps, float velocity, const Track& track,
             float pan) {
        score_.notes.push_back({instrument, midi, step * score_.stepFrames,
                                std::max(1, int(steps * track.gate * score_.stepFrames)), velocity * track.level, pan,
                                track.send});
    }

    // Semitones of the chord's root above the tonic, in the bass's range.
    int bassRoot(int degree) const {
        int root = chordTones(degree)[0] % kSemitones;
        return root > kBassHighest ? root - kSemitones : root;
    }

    void writeBass(int bar, int degree) {
        const std::array<int, 3> tones = chordTones(degree);
        const int root = bassRoot(degree);
        const char plan = barPlan(bar).bass;
        if (plan == '-') return;
        const char* pattern = plan == 'h' ? bassPattern(BassLine::Drone) : bassPattern(piece_.bassLine);
        // Taken up, the line swaps its roots and their octaves.
        const bool up = plan != 'h' && variationOf(bar).bassUp;
        const int first = bar * kStepsPerBar;
        for (int s = 0; s < kStepsPerBar; ++s) {
            int interval;
            switch (pattern[s]) {
            case 'R': interval = up ? kSemitones : 0; break;
            case 'F': interval = kFifth; break;
            case 'O': interval = up ? 0 : kSemitones; break;
            case 'T': interval = tones[1] - tones[0]; break;
            default: continue;
            }
            int length = 1;
            while (s + length < kStepsPerBar && pattern[s + length] == '.') ++length;
            add(piece_.bass, piece_.tonic + root + interval, first + s, length, s == 0 ? kAccent : kHit, kBass,
                kBass.pan);
        }
    }

    // The chord's notes, each in the voicing window, lowest first.
    std::array<int, 3> voicing(int degree) const {
        std::array<int, 3> notes{};
        int i = 0;
        for (int tone : chordTones(degree)) {
            int midi = piece_.tonic + kVoicingLow + ((tone - kVoicingLow) % kSemitones + kSemitones) % kSemitones;
            if (midi > piece_.tonic + kVoicingHigh) midi -= kSemitones;
            notes[size_t(i++)] = midi;
        }
        std::sort(notes.begin(), notes.end());
        return notes;
    }

    // A root and its fifth, semitones over the root, in the inversion's
    // order: the fifth over the root, the root an octave up over the fifth,
    // or both an octave up.
    static std::array<int, 2> openFifth(int inversion) {
        switch (inversion) {
        case 1: return {kFifth, kSemitones};
        case 2: return {kSemitones, kSemitones + kFifth};
        default: return {0, kFifth};
        }
    }

    void writeHarmony(int bar, int degree) {
        const int inversion = variationOf(bar).inversion;
        std::array<int, 3> notes = voicing(degree);
        for (int i = 0; i < inversion; ++i) {
            notes[0] += kSemitones;
            std::sort(notes.begin(), notes.end());
        }
        const int first = bar * kStepsPerBar;
        const Instrument voice = piece_.harmony;
        const auto panOf = [](int i) { return kHarmony.pan * float(i - 1); };
        const SectionPlan& plan = sectionPlan(sectionOf(bar).kind);
        if (plan.lift)
            for (int i = 0; i < 3; ++i)
                add(voice, notes[size_t(i)] + kSemitones, first, kStepsPerBar, kLiftLevel, kHarmony, -panOf(i));
        Harmony pattern = piece_.harmonyPattern;
        if (plan.heldChords && pattern != Harmony::Drone) pattern = Harmony::Pad;
        const size_t firstNote = score_.notes.size();
        switch (pattern) {
        case Harmony::Pad:
            for (int i = 0; i < 3; ++i) add(voice, notes[size_t(i)], first, kStepsPerBar, kHit, kHarmony, panOf(i));
            break;
        case Harmony::Arpeggio: {
            // Up and down the chord in sixteenths, the root on the beats.
            constexpr int kOrder[] = {0, 1, 2, 3, 2, 1, 2, 1};
            for (int s = 0; s < kStepsPerBar; ++s) {
                const int pick = kOrder[size_t(s) % std::size(kOrder)];
                const int midi = pick == 3 ? notes[0] + kSemitones : notes[size_t(pick)];
                add(voice, midi, first + s, 2, s % kStepsPerBeat == 0 ? kAccent : kHit, kHarmony,
                    panOf(pick % 3));
            }
            break;
        }
        case Harmony::OffbeatStabs:
            for (int s = 2; s < kStepsPerBar; s += kStepsPerBeat)
                for (int i = 0; i < 3; ++i) add(voice, notes[size_t(i)], first + s, 1.5, kHit, kHarmony, panOf(i));
            break;
        case Harmony::Strum:
            for (int s = 0; s < kStepsPerBar; s += kStepsPerBar / 2)
                for (int i = 0; i < 3; ++i) {
                    add(voice, notes[size_t(i)], first + s, kStepsPerBar / 2, s == 0 ? kAccent : kHit, kHarmony,
                        panOf(i));
                    // The strings sound one after another.
                    score_.notes.back().startFrame += i * framesOf(kStrumGap);
                }
            break;
        case Harmony::PowerChords: {
            // The root and its fifth an octave over the bass, chugged in
            // eighths, turned over as the chords are.
            const int root = piece_.tonic + kSemitones + bassRoot(degree);
            const std::array<int, 2> pair = openFifth(inversion);
            for (int s = 0; s < kStepsPerBar; ++s) {
                if (kPowerChugs[s] == '.') continue;
                const float velocity = kPowerChugs[s] == 'a' ? kAccent : kHit;
                add(voice, root + pair[0], first + s, 2, velocity, kHarmony, -kHarmony.pan);
                add(voice, root + pair[1], first + s, 2, velocity, kHarmony, kHarmony.pan);
            }
            break;
        }
        case Harmony::Drone: {
            // The tonic and its fifth whatever the chord, turned over as the
            // chords would be.
            const std::array<int, 2> pair = openFifth(inversion);
            add(voice, piece_.tonic + kSemitones + pair[0], first, kStepsPerBar, kHit, kHarmony, -kHarmony.pan);
            add(voice, piece_.tonic + kSemitones + pair[1], first, kStepsPerBar, kHit, kHarmony, kHarmony.pan);
            break;
        }
        }
        for (size_t n = firstNote; n < score_.notes.size(); ++n) score_.notes[n].velocity *= plan.harmonyLevel;
    }

    void writeDrums(int bar) {
        const GrooveRow& groove = grooveRow(piece_.groove);
        const Section& section = sectionOf(bar);
        const int at = bar - section.firstBar;
        const char* plan = barPlan(bar).drums;
        const int first = bar * kStepsPerBar;
        // A piece that ends stops on one last beat; a loop breaks off its
        // last beat, so it comes round to its downbeat out of a moment's
        // quiet rather than out of the ring of a fill.
        const int lastStep = !isLastBar(bar) ? kStepsPerBar : loops_ ? kStepsPerBar - kStepsPerBeat : 1;
        for (int lane = 0; lane < kDrumLanes; ++lane) {
            const DrumLane& row = groove.lanes[lane];
            const char* steps = nullptr;
            // Where a roll has got to across its two bars, 0 .. 1.
            float rollFrom = -1.0f;
            switch (plan[lane]) {
            case 'x': steps = row.steps; break;
            case 'p': steps = section.pass > 0 ? row.steps : nullptr; break;
            case 'f': steps = groove.fill; break;
            case 'q': steps = kPulse; break;
            case 'r': steps = kEighthRoll, rollFrom = 0.0f; break;
            case 'R': steps = kSixteenthRoll, rollFrom = 0.5f; break;
            default: break;
            }
            if (!steps) continue;
            for (int s = 0; s < lastStep; ++s) {
                if (steps[s] == '.') continue;
                float velocity = (steps[s] == 'a' ? kAccent : kHit) * row.gain;
                if (rollFrom >= 0.0f) {
                    const float progress = rollFrom + 0.5f * float(s) / kStepsPerBar;
                    velocity = row.gain * (kRollFrom + (1.0f - kRollFrom) * progress);
                }
                add(row.voice, 0, first + s, 1, velocity, kDrums, row.pan);
            }
        }
        // A section comes in on the groove's accent; a chorus that comes
        // round again marks its second half too.
        const bool marked = sectionPlan(section.kind).accent &&
                            (at == 0 || (section.kind == SectionKind::Chorus && section.pass > 0 &&
                                         at == kBarsPerSection / 2));
        if (marked || (!loops_ && isLastBar(bar))) add(groove.accent, 0, first, 1, kHit, kDrums, 0.0f);
        const DrumLane& lead = groove.lanes[0];
        const int push = variationOf(bar).push;
        if (plan[0] == 'x' && push >= 0)
            for (int s : kPushSteps[push])
                if (lead.steps[s] == '.') add(lead.voice, 0, first + s, 1, kPushLevel * lead.gain, kDrums, lead.pan);
    }

    struct Motif {
        std::string rhythm;  // two bars of 'x', '.', 'r'
        std::vector<int> moves;  // one per 'x'
    };

    Motif makeMotif(Noise& choice, Density density) const {
        Motif motif;
        const std::span<const char* const> cells = rhythmCells(density);
        constexpr int kBeats = kStepsPerPhrase / kStepsPerBeat;
        for (int beat = 0; beat < kBeats; ++beat) {
            std::string cell = cells[size_t(choice.uniform() * double(cells.size())) % cells.size()];
            // Every phrase opens on its downbeat and breathes at its end.
            if (beat == 0) cell[0] = 'x';
            if (beat == kBeats - 1) cell = "x.r.";
            motif.rhythm += cell;
        }
        const int notes = int(std::count(motif.rhythm.begin(), motif.rhythm.end(), 'x'));
        for (int at = 0; at < notes; ++at) {
            const size_t size = std::size(kMoves);
            const int move = kMoves[size_t(choice.uniform() * double(size)) % size];
            // Phrases rise in their first half and fall back in their second.
            const bool rising = at < notes / 2;
            const bool withContour = choice.uniform() < 0.7;
            motif.moves.push_back(withContour == rising ? move : -move);
        }
        return motif;
    }

    int nearestIndex(int midi) const {
        int best = 0;
        for (int i = 0; i < int(pool_.size()); ++i)
            if (std::abs(pool_[size_t(i)] - midi) < std::abs(pool_[size_t(best)] - midi)) best = i;
        return best;
    }

    // Keeps a walk inside the lead's range by turning back at its edges.
    int reflect(int index) const {
        const int last = int(pool_.size()) - 1;
        if (index < 0) index = -index;
        if (index > last) index = 2 * last - index;
        return std::clamp(index, 0, last);
    }

    // The pool note nearest `index` whose pitch passes `fits`, the higher one
    // on a tie.
    template <typename Fits>
    int nearestWhere(int index, Fits fits) const {
        for (int distance = 0; distance < int(pool_.size()); ++distance)
            for (int candidate : {index + distance, index - distance})
                if (candidate >= 0 && candidate < int(pool_.size()) && fits(pool_[size_t(candidate)]))
                    return candidate;
        return index;
    }

    // Each kind of section that carries the tune draws its motif from a seed of its own.
    static uint64_t motifSeed(SectionKind kind) {
        switch (kind) {
        case SectionKind::Chorus: return 1;
        case SectionKind::Bridge: return 2;
        default: return 0;
        }
    }

    // The answer: the motif's second half turned over, nudged a step.
    static Motif answerTo(const Motif& motif, Noise& choice) {
        Motif answer = motif;
        for (size_t i = answer.moves.size() / 2; i < answer.moves.size(); ++i)
            answer.moves[i] = -answer.moves[i] + (choice.uniform() < 0.5 ? 1 : -1);
        return answer;
    }

    void writeMelody(const Section& section) {
        // Each kind of section has its motif, so a verse that comes round
        // again is recognised; its answers are drawn afresh each time.
        Noise choice(piece_.seed * 4 + motifSeed(section.kind));
        const bool bridge = section.kind == SectionKind::Bridge;
        const Density density = bridge ? Density::Sparse : piece_.melodyDensity;
        const Motif motif = makeMotif(choice, density);
        Motif answer;
        for (int pass = 0; pass <= section.pass; ++pass) answer = answerTo(motif, choice);
        const float level = bridge ? kBridgeLead : 1.0f;
        // The last chorus of a piece that has several doubles its tune an octave down.
        const bool doubled = section.kind == SectionKind::Chorus && section.pass > 0 && section.last;

        std::string rhythm;
        std::vector<int> moves;
        for (int phrase = 0; phrase < kPhrasesPerSection; ++phrase) {
            const Motif& use = phrase % 2 == 1 ? answer : motif;
            if (phrase < kPhrasesPerSection - 1) {
                const size_t firstMove = moves.size();
                rhythm += use.rhythm;
                moves.insert(moves.end(), use.moves.begin(), use.moves.end());
                // The motif's second statement is sung higher, as a sequence.
                if (phrase == kSequencedPhrase) moves[firstMove] += kSequenceStep;
                continue;
            }
            // The closing phrase: the motif's first bar, then one long note.
            const std::string opening = use.rhythm.substr(0, kStepsPerBar);
            rhythm += opening + "x...........r...";
            const size_t openingNotes = size_t(std::count(opening.begin(), opening.end(), 'x'));
            moves.insert(moves.end(), use.moves.begin(), use.moves.begin() + long(openingNotes));
            moves.push_back(0);
        }

        const int first = section.firstBar * kStepsPerBar;
        int index = nearestIndex(piece_.tonic + kLeadHome);
        size_t next = 0;
        for (int s = 0; s < int(rhythm.size()); ++s) {
            if (rhythm[size_t(s)] != 'x') continue;
            const int bar = (first + s) / kStepsPerBar;
            const int degree = degreeOf(bar);
            index = reflect(index + moves[next++]);
            const bool closing = s >= int(rhythm.size()) - kStepsPerBar;
            // Strong beats sit on the chord; the last note lands on its root,
            // or in a verse, which leads on, on its fifth.
            if (s % (2 * kStepsPerBeat) == 0)
                index = nearestWhere(index, [&](int midi) { return inChord(midi, degree); });
            if (closing) {
                const int home = chordTones(degree)[section.kind == SectionKind::Verse ? 2 : 0];
                index = nearestWhere(index, [&](int midi) { return (midi - piece_.tonic - home) % kSemitones == 0; });
            }
            int length = 1;
            while (s + length < int(rhythm.size()) && rhythm[size_t(s + length)] == '.') ++length;
            const float velocity = (s % kStepsPerBar == 0 ? kAccent : kMelodyNote) * level;
            add(piece_.lead, pool_[size_t(index)], first + s, length, velocity, kLead, kLead.pan);
            if (doubled)
                add(piece_.lead, pool_[size_t(index)] - kSemitones, first + s, length, velocity * kDoubleLevel, kLead,
                    -kLead.pan);
        }
    }

    // A second voice in half notes on the chord's third and fifth (its root
    // every other bar), where a section comes round again.
    void writeCounterMelody(const Section& section) {
        for (int bar = section.firstBar; bar < section.firstBar + section.bars; ++bar) {
            const int degree = degreeOf(bar);
            const std::array<int, 3> tones = chordTones(degree);
            const int second = bar % 2 == 0 ? tones[2] : tones[0];
            for (int half = 0; half < 2; ++half) {
                const int tone = half == 0 ? tones[1] : second;
                const int midi =
                    piece_.tonic + kCounterLow + ((tone - kCounterLow) % kSemitones + kSemitones) % kSemitones;
                add(piece_.counter, midi, bar * kStepsPerBar + half * kStepsPerBar / 2, kStepsPerBar / 2, kHit,
                    kCounter, kCounter.pan);
            }
        }
    }

    const MusicPiece& piece_;
    const bool loops_;
    std::vector<Section> sections_;
    int bars_ = 0;
    std::vector<int> pool_;  // the lead's notes, ascending
    Score score_;
};

}  // namespace

Score composeScore(const MusicPiece& piece, bool loops, double minSeconds,
                   const std::function<bool(int frames)>& lengthFits) {
    return Composer(piece, loops, minSeconds, lengthFits).run();
}

}  // namespace synth
