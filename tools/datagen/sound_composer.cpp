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

// How many frames a sixteenth may move off the tempo to give a length that fits.
constexpr int kMaxNudge = 8;

constexpr float kHit = 0.7f;
constexpr float kAccent = 1.0f;
constexpr float kMelodyNote = 0.85f;  // the lead's notes off the downbeat
constexpr double kStrumGap = 0.014;    // seconds between a strum's strings

struct Part {
    float level;
    float pan;
    float send;
    double gate;  // the share of a note's time it is held
};
constexpr Part kLead{0.5f, 0.12f, 0.3f, 0.92};
constexpr Part kBass{0.8f, 0.0f, 0.0f, 0.85};
constexpr Part kHarmony{0.34f, 0.4f, 0.25f, 0.97};
constexpr Part kDrums{0.85f, 0.0f, 0.04f, 1.0};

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
            const int sectionFrames = score_.barFrames * kBarsPerSection;
            sections_ = std::max(2, int(std::ceil(minSeconds * kRate / sectionFrames)));
            bars_ = sections_ * kBarsPerSection;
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
        for (int section = 0; section < sections_; ++section) writeMelody(section);
        return std::move(score_);
    }

private:
    bool isChorus(int section) const { return section % 2 == 1; }
    bool isLastBar(int bar) const { return bar == bars_ - 1; }

    int degreeOf(int bar) const {
        // A piece that ends comes home to the tonic in its last bar.
        if (!loops_ && isLastBar(bar)) return 0;
        const int section = bar / kBarsPerSection;
        const Progression progression = isChorus(section) ? piece_.chorus : piece_.verse;
        return progressionDegrees(progression)[size_t(bar % kBarsPerSection)];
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

    void add(Instrument instrument, int midi, int step, double steps, float velocity, const Part& part,
             float pan) {
        score_.notes.push_back({instrument, midi, step * score_.stepFrames,
                                std::max(1, int(steps * part.gate * score_.stepFrames)), velocity * part.level, pan,
                                part.send});
    }

    void writeBass(int bar, int degree) {
        const std::array<int, 3> tones = chordTones(degree);
        int root = tones[0] % kSemitones;
        if (root > kBassHighest) root -= kSemitones;
        const char* pattern = bassPattern(piece_.bassLine);
        const int first = bar * kStepsPerBar;
        for (int s = 0; s < kStepsPerBar; ++s) {
            int interval;
            switch (pattern[s]) {
            case 'R': interval = 0; break;
            case 'F': interval = kFifth; break;
            case 'O': interval = kSemitones; break;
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

    void writeHarmony(int bar, int degree) {
        const std::array<int, 3> notes = voicing(degree);
        const int first = bar * kStepsPerBar;
        const Instrument voice = piece_.harmony;
        const auto panOf = [](int i) { return kHarmony.pan * float(i - 1); };
        switch (piece_.harmonyPattern) {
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
        case Harmony::Drone:
            // The tonic and its fifth whatever the chord: the drone never moves.
            add(voice, piece_.tonic + kSemitones, first, kStepsPerBar, kHit, kHarmony, -kHarmony.pan);
            add(voice, piece_.tonic + kSemitones + kFifth, first, kStepsPerBar, kHit, kHarmony, kHarmony.pan);
            break;
        }
    }

    void writeDrums(int bar) {
        const GrooveRow& groove = grooveRow(piece_.groove);
        const bool sectionStart = bar % kBarsPerSection == 0;
        const bool sectionEnd = bar % kBarsPerSection == kBarsPerSection - 1;
        const int first = bar * kStepsPerBar;
        // A piece that ends stops on one last beat.
        const int lastStep = !loops_ && isLastBar(bar) ? 1 : kStepsPerBar;
        for (int lane = 0; lane < 4; ++lane) {
            const DrumLane& row = groove.lanes[lane];
            const char* steps = lane == 1 && sectionEnd ? groove.fill : row.steps;
            for (int s = 0; s < lastStep; ++s) {
                if (steps[s] == '.') continue;
                add(row.voice, 0, first + s, 1, (steps[s] == 'a' ? kAccent : kHit) * row.gain, kDrums, row.pan);
            }
        }
        if (sectionStart || (!loops_ && isLastBar(bar))) add(groove.accent, 0, first, 1, kHit, kDrums, 0.0f);
    }

    struct Motif {
        std::string rhythm;  // two bars of 'x', '.', 'r'
        std::vector<int> moves;  // one per 'x'
    };

    Motif makeMotif(Noise& choice) const {
        Motif motif;
        const std::span<const char* const> cells = rhythmCells(piece_.melodyDensity);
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

    void writeMelody(int section) {
        const bool chorus = isChorus(section);
        // Verse and chorus each have their motif; every verse plays the same.
        Noise choice(piece_.seed * 4 + (chorus ? 1 : 0));
        const Motif motif = makeMotif(choice);
        Motif answer = motif;
        for (size_t i = answer.moves.size() / 2; i < answer.moves.size(); ++i)
            answer.moves[i] = -answer.moves[i] + (choice.uniform() < 0.5 ? 1 : -1);

        std::string rhythm;
        std::vector<int> moves;
        for (int phrase = 0; phrase < kPhrasesPerSection; ++phrase) {
            const Motif& use = phrase % 2 == 1 ? answer : motif;
            if (phrase < kPhrasesPerSection - 1) {
                rhythm += use.rhythm;
                moves.insert(moves.end(), use.moves.begin(), use.moves.end());
                continue;
            }
            // The closing phrase: the motif's first bar, then one long note.
            const std::string opening = use.rhythm.substr(0, kStepsPerBar);
            rhythm += opening + "x...........r...";
            const size_t openingNotes = size_t(std::count(opening.begin(), opening.end(), 'x'));
            moves.insert(moves.end(), use.moves.begin(), use.moves.begin() + long(openingNotes));
            moves.push_back(0);
        }

        const int first = section * kBarsPerSection * kStepsPerBar;
        int index = nearestIndex(piece_.tonic + kLeadHome);
        size_t next = 0;
        for (int s = 0; s < int(rhythm.size()); ++s) {
            if (rhythm[size_t(s)] != 'x') continue;
            const int bar = (first + s) / kStepsPerBar;
            const int degree = degreeOf(bar);
            index = reflect(index + moves[next++]);
            const bool closing = s >= int(rhythm.size()) - kStepsPerBar;
            // Strong beats sit on the chord; the last note lands on its root.
            if (s % (2 * kStepsPerBeat) == 0)
                index = nearestWhere(index, [&](int midi) { return inChord(midi, degree); });
            if (closing) {
                const int root = chordTones(degree)[0];
                index = nearestWhere(index, [&](int midi) { return (midi - piece_.tonic - root) % kSemitones == 0; });
            }
            int length = 1;
            while (s + length < int(rhythm.size()) && rhythm[size_t(s + length)] == '.') ++length;
            add(piece_.lead, pool_[size_t(index)], first + s, length, s % kStepsPerBar == 0 ? kAccent : kMelodyNote,
                kLead, kLead.pan);
        }
    }

    const MusicPiece& piece_;
    const bool loops_;
    int sections_ = 0;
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
