// The sequencer's mixing desk: every note of the score rendered once per
// distinct note, panned into the stereo loop, an echo on the send, and the
// master: centred on zero, driven into a soft limiter as hard as it takes to
// sound as loud as the piece should, and peaking where every sound peaks. In a looping piece everything that rings past the end is
// wrapped to the start, and the echo runs over the loop twice so that its
// tail at the end is what it feeds into the start.
#include "tools/datagen/sound_music.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

#include "sound/wave_header.h"

#include "tools/datagen/sound_composer.h"
#include "tools/datagen/sound_dsp.h"
#include "tools/datagen/sound_instruments.h"
#include "tools/datagen/sound_loudness.h"

namespace synth {

namespace {

constexpr int kEchoSteps = 3;  // a dotted eighth
constexpr float kEchoFeedback = 0.35f;
constexpr float kEchoLevel = 0.5f;
constexpr double kEchoDarkHz = 3000.0;
// How hard the mix may be driven into the soft limiter, and how closely the
// drive that gives the piece its loudness is sought (in LU).
constexpr double kUsualDrive = 1.6;
constexpr double kLeastDrive = 0.5;
constexpr double kMostDrive = 6.0;
constexpr double kDriveProbe = 0.2;
constexpr int kDriveSearchSteps = 6;
constexpr double kLoudnessTolerance = 0.03;
// The codec lifts a piece's loudness by 0.1 to 0.25 LU: the mastering aims
// that much under the row, so the decoded piece lands on it.
constexpr double kCodecLift = 0.2;
constexpr int kFadeBars = 2;
constexpr float kCodecHeadroom = 0.89f;  // -1 dB
// The music peaks 3 dB under every other sound: a call said over it adds
// its peaks to the music's, and the sum should leave the mix limiter little
// to take off the words.
constexpr float kUnderCues = 0.708f;  // -3 dB
constexpr float kMusicPeak = kMasterPeak * kCodecHeadroom * kUnderCues;

// The stereo mix, interleaved, and the mono send to the echo.
struct Mix {
    std::vector<float> stereo, send;
};

// Equal-power panning.
void panGains(float pan, float& left, float& right) {
    const double angle = (double(pan) + 1.0) * kPi / 4.0;
    left = float(std::cos(angle));
    right = float(std::sin(angle));
}

void placeNotes(const Score& score, bool loops, Mix& mix) {
    using Key = std::tuple<Instrument, int, int, float>;
    std::map<Key, std::vector<float>> rendered;
    const size_t total = size_t(score.totalFrames);
    for (const NoteEvent& note : score.notes) {
        const Key key{note.instrument, note.midi, note.lengthFrames, note.velocity};
        auto found = rendered.find(key);
        if (found == rendered.end())
            found = rendered
                        .emplace(key, renderNote(note.instrument, note.midi, double(note.lengthFrames) / kRate,
                                                 note.velocity))
                        .first;
        const std::vector<float>& samples = found->second;
        float gainLeft, gainRight;
        panGains(note.pan, gainLeft, gainRight);
        for (size_t i = 0; i < samples.size(); ++i) {
            size_t at = size_t(note.startFrame) + i;
            if (at >= total) {
                if (!loops) break;
                at %= total;
            }
            mix.stereo[2 * at] += samples[i] * gainLeft;
            mix.stereo[2 * at + 1] += samples[i] * gainRight;
            mix.send[at] += samples[i] * note.send;
        }
    }
}

// A ping-pong echo of the send, each repeat darker, bouncing left and right.
void addEcho(const Score& score, bool loops, Mix& mix) {
    const size_t total = size_t(score.totalFrames);
    std::vector<float> lineLeft(size_t(score.stepFrames * kEchoSteps), 0.0f);
    std::vector<float> lineRight(lineLeft.size(), 0.0f);
    OnePole dark;
    dark.setCutoff(kEchoDarkHz);
    size_t head = 0;
    const int passes = loops ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        const bool audible = pass == passes - 1;
        for (size_t i = 0; i < total; ++i) {
            const float outLeft = lineLeft[head], outRight = lineRight[head];
            lineLeft[head] = dark.lowPass(mix.send[i] + kEchoFeedback * outRight);
            lineRight[head] = kEchoFeedback * outLeft;
            head = (head + 1) % lineLeft.size();
            if (audible) {
                mix.stereo[2 * i] += kEchoLevel * outLeft;
                mix.stereo[2 * i + 1] += kEchoLevel * outRight;
            }
        }
    }
}

// Centres each channel on zero. A looping piece shifted by a constant still
// joins its end to its start.
void removeOffset(std::vector<float>& stereo) {
    const size_t frames = stereo.size() / kMusicChannels;
    for (size_t c = 0; c < kMusicChannels; ++c) {
        double sum = 0.0;
        for (size_t i = 0; i < frames; ++i) sum += stereo[i * kMusicChannels + c];
        const float mean = float(sum / double(frames));
        for (size_t i = 0; i < frames; ++i) stereo[i * kMusicChannels + c] -= mean;
    }
}

// Cuts the mix by `cutDb` in a broad band round the middle of where words
// are understood (their second and third formants and the consonants'
// bursts), a bell that leaves the bass, the drums' weight and the air above
// as they were. A looping piece is run through the filter once before, so
// the filter starts where the loop's end leaves it and the join stays whole.
void cutSpeechBand(std::vector<float>& stereo, double cutDb, bool loops) {
    if (cutDb <= 0.0) return;
    constexpr double kCentreHz = 1800.0;
    constexpr double kWidth = 0.5;  // the bell's Q: about two octaves wide
    const float removed = float(1.0 - std::pow(10.0, -cutDb / 20.0));
    const size_t frames = stereo.size() / kMusicChannels;
    for (size_t c = 0; c < kMusicChannels; ++c) {
        StateVariable bell;
        bell.set(kCentreHz, kWidth);
        // The band output scaled by 1/Q is the input at the centre.
        const auto cut = [&](float x) { return x - removed * float(1.0 / kWidth) * bell.step(x).band; };
        if (loops)
            for (size_t i = 0; i < frames; ++i) cut(stereo[i * kMusicChannels + c]);
        for (size_t i = 0; i < frames; ++i) {
            float& sample = stereo[i * kMusicChannels + c];
            sample = cut(sample);
        }
    }
}

// Holds the opening down by `dipDb` for `seconds`, while a call said as the
// piece starts is heard, then lets it rise smoothly to its own level. A
// looping piece comes round into the same dip, so it also sinks smoothly
// over its last moments and its end still joins its start.
void dipOpening(std::vector<float>& stereo, double dipDb, double seconds, bool loops) {
    if (dipDb <= 0.0) return;
    constexpr double kRiseSeconds = 0.4, kSinkSeconds = 0.25;
    const double dipped = std::pow(10.0, -dipDb / 20.0);
    const size_t frames = stereo.size() / kMusicChannels;
    const size_t hold = size_t(framesOf(seconds)), rise = size_t(framesOf(kRiseSeconds));
    const size_t sink = loops ? size_t(framesOf(kSinkSeconds)) : 0;
    // 0 dipped, 1 at its own level, along half a cosine.
    const auto eased = [](double along) { return 0.5 - 0.5 * std::cos(kPi * along); };
    const auto gainAt = [&](size_t i) {
        double level = 1.0;
        if (i < hold + rise) level = i < hold ? 0.0 : eased(double(i - hold) / double(rise));
        if (frames - i <= sink) level = std::min(level, eased(double(frames - i) / double(sink + 1)));
        return float(dipped + (1.0 - dipped) * level);
    };
    for (size_t i = 0; i < frames; ++i)
        for (size_t c = 0; c < kMusicChannels; ++c) stereo[i * kMusicChannels + c] *= gainAt(i);
}

// The gain of the fade over the last `fade` frames at `frame`.
float fadeGain(size_t frame, size_t frames, size_t fade) {
    const size_t left = frames - 1 - frame;
    return left < fade ? float(left) / float(fade) : 1.0f;
}

// The mix through the limiter at `drive`, faded over its last `fade`
// frames, unscaled: the loudness it would have at the master peak.
double masteredLoudness(const std::vector<float>& mix, float drive, size_t fade) {
    const size_t frames = mix.size() / kMusicChannels;
    LoudnessMeter meter(kMusicChannels, kRate);
    float peak = 0.0f;
    for (size_t i = 0; i < frames; ++i) {
        float frame[kMusicChannels];
        const float gain = fadeGain(i, frames, fade);
        for (size_t c = 0; c < kMusicChannels; ++c) {
            frame[c] = softClip(mix[i * kMusicChannels + c] * drive) * gain;
            peak = std::max(peak, std::abs(frame[c]));
        }
        meter.add(frame);
    }
    return meter.integrated() + 20.0 * std::log10(kMusicPeak / std::max(peak, 1e-9f));
}

// The mix through the limiter at `drive`, faded, at the master peak.
void master(std::vector<float>& mix, float drive, size_t fade) {
    const size_t frames = mix.size() / kMusicChannels;
    for (size_t i = 0; i < frames; ++i) {
        const float gain = fadeGain(i, frames, fade);
        for (size_t c = 0; c < kMusicChannels; ++c)
            mix[i * kMusicChannels + c] = softClip(mix[i * kMusicChannels + c] * drive) * gain;
    }
    // The codec's noise rides on the limiter's flattened peaks and lifts them
    // by a decibel or two: mastered a decibel low, the decoded music peaks
    // where it should.
    normalizePeak(mix, kMusicPeak);
}

}  // namespace

std::vector<float> composeMusic(const MusicPiece& piece, bool loops, double minSeconds) {
    // The game sizes a decoded file from its length in seconds, rounded down:
    // a length whose seconds fall a hair short would lose its last frame, and
    // the loop would jump where that frame was.
    const auto lengthFits = [](int frames) {
        const std::optional<uint32_t> bytes = pcmByteCount(double(frames) / kRate, kMusicChannels, kRate);
        return bytes && *bytes == uint32_t(frames) * kMusicChannels * sizeof(int16_t);
    };
    const Score score = composeScore(piece, loops, minSeconds, lengthFits);
    const size_t total = size_t(score.totalFrames);
    Mix mix{std::vector<float>(total * 2, 0.0f), std::vector<float>(total, 0.0f)};
    placeNotes(score, loops, mix);
    addEcho(score, loops, mix);
    std::vector<float>& stereo = mix.stereo;
    cutSpeechBand(stereo, piece.speechCutDb, loops);
    removeOffset(stereo);
    normalizePeak(stereo, 1.0f);
    // The limiter tames the drum peaks so the whole mix can sit louder: the
    // drive is the one that makes the mastered piece as loud as it should be.
    const size_t fade = loops ? 0 : size_t(score.barFrames * kFadeBars);
    const auto loudnessAt = [&](double logDrive) { return masteredLoudness(stereo, float(std::exp(logDrive)), fade); };
    // Loudness rises almost in step with the logarithm of the drive: a few
    // secant steps from the usual drive find the one that hits the mark.
    double before = std::log(kUsualDrive), after = before + kDriveProbe;
    const double target = piece.loudness - kCodecLift;
    double missBefore = loudnessAt(before) - target, missAfter = loudnessAt(after) - target;
    for (int step = 0; step < kDriveSearchSteps && std::abs(missAfter) > kLoudnessTolerance; ++step) {
        const double slope = (missAfter - missBefore) / (after - before);
        if (slope <= 0.0) break;
        before = after;
        missBefore = missAfter;
        after = std::clamp(after - missAfter / slope, std::log(kLeastDrive), std::log(kMostDrive));
        missAfter = loudnessAt(after) - target;
    }
    master(stereo, float(std::exp(after)), fade);
    dipOpening(stereo, piece.openingDipDb, piece.openingDipSeconds, loops);
    return std::move(stereo);
}

}  // namespace synth
