// The shipped sound files as the game decodes and plays them: the referee's
// and the announcer's calls are spoken words of a sensible length that stand
// well over the music they are called over and over whatever starts with
// them, the sounds of play keep up with the match music, an effect that
// starts with a call rings under it, every looping piece of music runs a
// minute to a minute and a half, centred on zero, its end joins its start
// like any other pair of samples and its loudness carries on across the
// wrap, the piece that plays once fades out, and effects sound in their own
// part of the spectrum, small speakers included.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "shell/control_settings.h"
#include "sound/sound_ids.h"
#include "sound/sound_system.h"
#include "sound_test_support.h"
#include "support/demo_data.h"
#include "tools/datagen/sound_catalog.h"
#include "tools/datagen/sound_composer.h"
#include "tools/datagen/sound_loudness.h"
#include "world/sound_id.h"

namespace {

struct Decoded {
    int channels = 0;
    int rate = 0;
    std::vector<int16_t> samples;  // interleaved
    size_t frames() const { return channels ? samples.size() / size_t(channels) : 0; }
    double seconds() const { return rate ? double(frames()) / rate : 0.0; }
};

// Integrated loudness (LUFS) of interleaved stereo, measured as the
// generator masters: with its own meter.
double lufsOf(const std::vector<float>& stereo, int rate) {
    synth::LoudnessMeter meter(2, rate);
    for (size_t i = 0; i + 1 < stereo.size(); i += 2) meter.add(&stereo[i]);
    return meter.integrated();
}

int32_t idNamed(const std::string& name) {
    for (int32_t id : allSoundIds())
        if (name == soundFileName(id)) return id;
    return -1;
}

class ShippedSoundsTest : public soundtest::SoundFixture {
protected:
    // The file of `id` in the generator's data folder, through the game's
    // own loading and decoding.
    Decoded decode(int32_t id) {
        SoundSystem sound({{false, 22050}, demoDataFolder().string() + "/"});
        const std::string path = sound.soundPath(id);
        sound.engine().load(path);
        Decoded out;
        const SoundEntry* entry = sound.engine().find(path);
        if (!entry || !entry->segment) return out;
        const std::vector<uint8_t>& image = *entry->image;
        uint16_t channels;
        uint32_t rate;
        std::memcpy(&channels, image.data() + 22, 2);
        std::memcpy(&rate, image.data() + 24, 4);
        out.channels = channels;
        out.rate = int(rate);
        out.samples.resize((image.size() - kWaveHeaderSize) / 2);
        std::memcpy(out.samples.data(), image.data() + kWaveHeaderSize, out.samples.size() * 2);
        return out;
    }

    // The file of `id` as the game plays it at the default volumes: through
    // its path and the master volume, a mono cue on both sides, one pass of a
    // piece of music. Stereo at kMixRate.
    std::vector<float> played(int32_t id) {
        SoundSystem sound({{false, kMixRate}, demoDataFolder().string() + "/"});
        sound.setVolumes(kDefaultControlSettings.effectVolume, kDefaultControlSettings.musicVolume);
        const std::string path = sound.soundPath(id);
        sound.engine().load(path);
        const SoundEntry* entry = sound.engine().find(path);
        if (!entry || !entry->segment) return {};
        const size_t frames = entry->segment->frameCount();
        sound.play(id);
        std::vector<float> out(frames * 2);
        sound.engine().audio().mix(out.data(), int32_t(frames));
        return out;
    }
    double playedLufs(int32_t id) { return lufsOf(played(id), kMixRate); }
    // The loudest of the looping pieces that play in a match.
    double loudestMatchMusicLufs() {
        double loudest = -100.0;
        for (int32_t id = Sound::MusicStage0; id <= kLastMusicId; ++id)
            if (musicLoops(id)) loudest = std::max(loudest, playedLufs(id));
        return loudest;
    }

    static constexpr int32_t kMixRate = 22050;
};

TEST_F(ShippedSoundsTest, SpokenCallsLastBetweenAThirdOfASecondAndThreeSeconds) {
    const char* kCalls[] = {"vs",   "time_up", "draw",  "sudden_death", "next_fight", "continue",
                            "game_point", "game_set", "set_ready", "shoot", "select_fighter", "3_point",
                            "4_point", "5_point", "jet", "ravi", "d", "tajio", "achi", "maguna", "w", "a", "b2"};
    for (const char* name : kCalls) {
        const int32_t id = idNamed(name);
        ASSERT_GE(id, 0) << name;
        const Decoded call = decode(id);
        ASSERT_EQ(call.channels, 1) << name;
        EXPECT_GE(call.seconds(), 0.3) << name;
        EXPECT_LE(call.seconds(), 3.0) << name;
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(ShippedSoundsTest, LoopingMusicRunsAMinuteOrMoreCentredOnZeroAndJoinsItsEndToItsStart) {
    for (int32_t id = kFirstMusicId; id <= kLastMusicId; ++id) {
        if (!musicLoops(id)) continue;
        const Decoded music = decode(id);
        ASSERT_EQ(music.channels, 2) << id;
        EXPECT_GE(music.seconds(), 60.0) << id;
        EXPECT_LE(music.seconds(), 90.0) << id;
        const size_t frames = music.frames();
        for (int c = 0; c < music.channels; ++c) {
            const auto at = [&](size_t frame) { return int(music.samples[frame * 2 + size_t(c)]); };
            double sum = 0.0;
            for (size_t i = 0; i < frames; ++i) sum += at(i);
            EXPECT_LT(std::abs(sum / double(frames) / 32768.0), 0.002) << id << " channel " << c;
            // A normal step: what nine in ten of the piece's own neighbouring
            // samples differ by at most. (Notes cut off at the end instead of
            // ringing on into the start leave a larger one in several pieces.)
            std::vector<int> steps;
            steps.reserve(frames);
            for (size_t i = 1; i < frames; ++i) steps.push_back(std::abs(at(i) - at(i - 1)));
            const size_t ninety = steps.size() * 9 / 10;
            std::nth_element(steps.begin(), steps.begin() + long(ninety), steps.end());
            const int normal = steps[ninety];
            EXPECT_LE(std::abs(at(0) - at(frames - 1)), normal) << id << " channel " << c;
        }
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(ShippedSoundsTest, MusicThatPlaysOnceFadesToSilence) {
    for (int32_t id = kFirstMusicId; id <= kLastMusicId; ++id) {
        if (musicLoops(id)) continue;
        const Decoded music = decode(id);
        ASSERT_GT(music.frames(), size_t(music.rate)) << id;
        int loudest = 0, lastTenth = 0;
        for (size_t i = 0; i < music.samples.size(); ++i) {
            const int magnitude = std::abs(int(music.samples[i]));
            loudest = std::max(loudest, magnitude);
            if (i >= music.samples.size() - size_t(music.rate / 10) * 2) lastTenth = std::max(lastTenth, magnitude);
        }
        EXPECT_LT(lastTenth, loudest / 20) << id;
    }
    EXPECT_TRUE(messages.empty());
}

// The share of a cue's energy below about 250 Hz, measured with a plain
// one-pole low-pass.
double lowShare(const Decoded& cue) {
    const double coefficient = 1.0 - std::exp(-2.0 * 3.14159265358979 * 250.0 / cue.rate);
    double low = 0.0, lowEnergy = 0.0, energy = 0.0;
    for (int16_t s : cue.samples) {
        low += coefficient * (double(s) - low);
        lowEnergy += low * low;
        energy += double(s) * double(s);
    }
    return energy > 0.0 ? lowEnergy / energy : 0.0;
}

TEST_F(ShippedSoundsTest, ThumpsAreDeepAndWhistlesAndTicksAreHigh) {
    struct Row {
        const char* name;
        bool deep;
    };
    const Row kRows[] = {
        {"tyakuti", true},   {"down", true},    {"m_baku", true},   {"goal", true},  {"d_thw_d_1", true},
        {"shoot_on", false}, {"cursor", false}, {"kettei", false},  {"hajiki", false},
    };
    for (const Row& row : kRows) {
        const Decoded cue = decode(idNamed(row.name));
        ASSERT_GT(cue.frames(), 0u) << row.name;
        if (row.deep) {
            EXPECT_GT(lowShare(cue), 0.3) << row.name;
        } else {
            EXPECT_LT(lowShare(cue), 0.1) << row.name;
        }
    }
}

// Two one-pole stages in a row at `hz` on each channel of interleaved
// stereo: a two-pole low-pass, or the matching high-pass.
enum class Keep { Lows, Highs };
std::vector<float> twoPoles(std::vector<float> stereo, double hz, int rate, Keep keep) {
    const double coefficient = 1.0 - std::exp(-2.0 * 3.14159265358979 * hz / rate);
    for (int c = 0; c < 2; ++c) {
        double low[2] = {0.0, 0.0};
        for (size_t i = size_t(c); i < stereo.size(); i += 2) {
            double x = stereo[i];
            for (double& stage : low) {
                stage += coefficient * (x - stage);
                x = keep == Keep::Highs ? x - stage : stage;
            }
            stereo[i] = float(x);
        }
    }
    return stereo;
}

// What a laptop's small speakers leave of a played cue: nothing under about
// 250 Hz.
std::vector<float> smallSpeakers(std::vector<float> stereo, int rate) {
    return twoPoles(std::move(stereo), 250.0, rate, Keep::Highs);
}

// Every effect keeps most of its loudness on small speakers: the thuds and
// hits carry a knock above the sub-bass, the booms do not lean on it alone.
TEST_F(ShippedSoundsTest, EveryEffectStillSoundsOnSmallSpeakers) {
    constexpr double kMostLost = 3.0;  // LU
    int effects = 0;
    for (int32_t id : allSoundIds()) {
        if (synth::describeSound(id).kind != synth::CueKind::Effect) continue;
        ++effects;
        const std::vector<float> effect = played(id);
        ASSERT_FALSE(effect.empty()) << soundFileName(id);
        const double full = lufsOf(effect, kMixRate);
        EXPECT_GE(lufsOf(smallSpeakers(effect, kMixRate), kMixRate), full - kMostLost) << soundFileName(id);
    }
    EXPECT_GT(effects, 0);
}

// Loudness in LU that a call stands over the music under it, at the least;
// the sounds of play may fall this far under the match music, at most; and
// an effect that starts with a call stays this far under it while the call
// is said, after its first strike.
constexpr double kCallOverMusic = 4.0;
constexpr double kActionUnderMusic = 2.0;
constexpr double kTailUnderCall = 8.0;
constexpr double kStrikeSeconds = 0.15;

const char* const kRefereeCalls[] = {"time_up", "draw",    "game_point", "game_set", "set_ready",
                                     "shoot",   "3_point", "4_point",    "5_point"};
const char* const kAnnouncerCalls[] = {"vs",   "sudden_death", "next_fight", "continue", "select_fighter",
                                       "jet",  "ravi",         "d",          "tajio",    "achi",
                                       "maguna", "w",          "a",          "b2"};
const char* const kActions[] = {"throw_0", "throw_1", "throw_2", "kyatti", "goal"};
// The fighters' name calls.
const char* const kNames[] = {"jet", "ravi", "d", "tajio", "achi", "maguna", "w", "a", "b2"};

TEST_F(ShippedSoundsTest, CallsStandOverTheMusicAndThrowsCatchesAndTheGoalKeepUpWithIt) {
    // The referee calls over the match music, whichever looping piece after
    // the select music plays; the announcer over the select music.
    const double matchMusic = loudestMatchMusicLufs();
    const double selectMusic = playedLufs(Sound::MusicSelect);
    ASSERT_GT(matchMusic, -30.0);
    ASSERT_GT(selectMusic, -30.0);
    for (const char* name : kRefereeCalls) EXPECT_GE(playedLufs(idNamed(name)), matchMusic + kCallOverMusic) << name;
    for (const char* name : kAnnouncerCalls)
        EXPECT_GE(playedLufs(idNamed(name)), selectMusic + kCallOverMusic) << name;
    for (const char* name : kActions) EXPECT_GE(playedLufs(idNamed(name)), matchMusic - kActionUnderMusic) << name;
    EXPECT_TRUE(messages.empty());
}

TEST_F(ShippedSoundsTest, AnEffectThatStartsWithACallRingsUnderItsWords) {
    struct Pair {
        const char* effect;
        const char* call;
    };
    const Pair kTogether[] = {
        {"goal", "3_point"}, {"goal", "4_point"}, {"goal", "5_point"}, {"game_point_on", "game_point"},
    };
    for (const Pair& pair : kTogether) {
        const std::vector<float> call = played(idNamed(pair.call));
        const std::vector<float> effect = played(idNamed(pair.effect));
        ASSERT_FALSE(call.empty()) << pair.call;
        const size_t from = size_t(kStrikeSeconds * kMixRate) * 2;
        const size_t to = std::min(call.size(), effect.size());
        ASSERT_GT(to, from) << pair.effect;
        const std::vector<float> tail(effect.begin() + long(from), effect.begin() + long(to));
        EXPECT_LE(lufsOf(tail, kMixRate), lufsOf(call, kMixRate) - kTailUnderCall)
            << pair.effect << " under " << pair.call;
    }
}

// A call and what the game starts with it, mixed as played: each sound the
// same frame or a few frames after the call (or before it, still ringing),
// over the music of the screen (as loud as the piece sounds on the whole,
// or, for a call said as the music starts, its opening as played). Over its
// first second (or all of it, if shorter) the call stands this far over
// everything else.
constexpr double kCallOverEverything = 4.0;
constexpr double kFrameSeconds = 1.0 / 60.0;

// Adds `sound` into `mix` (both interleaved stereo), started `later` sample
// frames after the mix starts (less than 0: before it, still sounding).
void addStarted(std::vector<float>& mix, const std::vector<float>& sound, long later) {
    for (size_t i = 0; i < mix.size() / 2; ++i) {
        const long at = long(i) - later;  // in the sound
        if (at < 0 || at >= long(sound.size() / 2)) continue;
        for (size_t c = 0; c < 2; ++c) mix[i * 2 + c] += sound[size_t(at) * 2 + c];
    }
}

TEST_F(ShippedSoundsTest, EveryCallStandsOverWhatStartsWithItAndTheMusic) {
    struct Started {
        std::string name;
        int framesLater;  // less than 0: started before the call
    };
    // The music playing on under the call, besides what starts with it.
    enum class Under { MatchMusic, SelectMusic, NoMore };
    struct Together {
        std::string call;
        std::vector<Started> with;
        Under under;
    };
    std::vector<Together> together = {
        {"3_point", {{"goal", 0}}, Under::MatchMusic},   {"4_point", {{"goal", 0}}, Under::MatchMusic},
        {"5_point", {{"goal", 0}}, Under::MatchMusic},   {"shoot", {{"shoot_on", 7}}, Under::MatchMusic},
        // The goal that wins a set sounds on under "Game point!".
        {"game_point", {{"game_point_on", 0}, {"goal", -50}}, Under::MatchMusic},
        // The select screen's call starts in the frame its music starts,
        // whose first beat is louder than the piece on the whole.
        {"select_fighter", {{"bgm_charasel", 0}}, Under::NoMore},
    };
    // "Game set!" over the goal that won the match, with the fanfare and,
    // once the winner has posed for half a second, one of the winner's two
    // lines of a won match.
    for (const char* fighter : {"j_", "c_", "d_", "t_", "h_", "b_", "w_", "a_", "b2_"})
        for (const char* line : {"13", "14"})
            together.push_back({"game_set",
                                {{"goal", -72}, {"game_set_on", 13}, {std::string(fighter) + line, 30}},
                                Under::MatchMusic});
    for (const char* name : kNames) together.push_back({name, {{"kettei", 0}}, Under::SelectMusic});

    const double matchMusic = loudestMatchMusicLufs();
    const double selectMusic = playedLufs(Sound::MusicSelect);
    const auto powerOf = [](double lufs) { return std::pow(10.0, lufs / 10.0); };
    for (const Together& row : together) {
        const std::vector<float> call = played(idNamed(row.call));
        ASSERT_FALSE(call.empty()) << row.call;
        const size_t frames = std::min(call.size() / 2, size_t(kMixRate));
        std::vector<float> underCall(frames * 2, 0.0f);
        std::string names;
        for (const Started& other : row.with) {
            const std::vector<float> sound = played(idNamed(other.name));
            ASSERT_FALSE(sound.empty()) << other.name;
            addStarted(underCall, sound, std::lround(other.framesLater * kFrameSeconds * kMixRate));
            names += " " + other.name;
        }
        const std::vector<float> callStart(call.begin(), call.begin() + long(frames * 2));
        const double music = row.under == Under::MatchMusic    ? powerOf(matchMusic)
                             : row.under == Under::SelectMusic ? powerOf(selectMusic)
                                                               : 0.0;
        const double everythingElse = 10.0 * std::log10(powerOf(lufsOf(underCall, kMixRate)) + music);
        EXPECT_GE(lufsOf(callStart, kMixRate), everythingElse + kCallOverEverything) << row.call << " with" << names;
    }
    EXPECT_TRUE(messages.empty());
}

// The loudness of the seconds just before a looping piece wraps and of the
// seconds just after (its end and its start) stay this close: the loop does
// not slump from its last chorus into a quiet intro.
TEST_F(ShippedSoundsTest, LoopingMusicKeepsItsLoudnessAcrossTheWrap) {
    constexpr double kMostMoved = 2.0;  // LU
    constexpr double kAroundWrapSeconds = 3.0;
    for (int32_t id = kFirstMusicId; id <= kLastMusicId; ++id) {
        if (!musicLoops(id)) continue;
        const std::vector<float> music = played(id);
        const size_t span = size_t(kAroundWrapSeconds * kMixRate) * 2;
        ASSERT_GT(music.size(), 2 * span) << id;
        const std::vector<float> start(music.begin(), music.begin() + long(span));
        const std::vector<float> end(music.end() - long(span), music.end());
        EXPECT_NEAR(lufsOf(start, kMixRate), lufsOf(end, kMixRate), kMostMoved) << soundFileName(id);
    }
    EXPECT_TRUE(messages.empty());
}

// How far two bars' samples correlate (Pearson's r).
double correlation(const std::vector<double>& a, const std::vector<double>& b) {
    const double n = double(a.size());
    double sa = 0.0, sb = 0.0, saa = 0.0, sbb = 0.0, sab = 0.0;
    for (size_t i = 0; i < a.size(); ++i) {
        sa += a[i];
        sb += b[i];
        saa += a[i] * a[i];
        sbb += b[i] * b[i];
        sab += a[i] * b[i];
    }
    const double va = saa - sa * sa / n, vb = sbb - sb * sb / n;
    return va > 0.0 && vb > 0.0 ? (sab - sa * sb / n) / std::sqrt(va * vb) : 1.0;
}

// A looping piece keeps its variety as it plays round: at least 30 of every
// 44 bars have no near-copy elsewhere in the loop (no other bar whose samples
// correlate with theirs over 0.9), and its loudness moves, six LU or more
// between its quietest and its loudest three seconds.
TEST_F(ShippedSoundsTest, LoopingMusicVariesFromBarToBarAndInLoudness) {
    constexpr double kNearCopy = 0.9;
    constexpr double kLeastDistinctShare = 30.0 / 44.0;
    constexpr double kLeastRange = 6.0;  // LU
    constexpr double kWindowSeconds = 3.0, kWindowStepSeconds = 0.5;
    for (int32_t id = kFirstMusicId; id <= kLastMusicId; ++id) {
        if (!musicLoops(id)) continue;
        const std::vector<float> music = played(id);
        const int frames = int(music.size() / 2);
        // The bars of the score whose length the file has.
        const synth::Score score = synth::composeScore(synth::describeSound(id).music, true, 61.0,
                                                       [frames](int length) { return length == frames; });
        ASSERT_EQ(score.totalFrames, frames) << soundFileName(id);
        const size_t bars = size_t(frames / score.barFrames), barFrames = size_t(score.barFrames);
        std::vector<std::vector<double>> mono(bars, std::vector<double>(barFrames));
        for (size_t bar = 0; bar < bars; ++bar)
            for (size_t i = 0; i < barFrames; ++i) {
                const size_t at = (bar * barFrames + i) * 2;
                mono[bar][i] = double(music[at]) + double(music[at + 1]);
            }
        size_t distinct = 0;
        for (size_t a = 0; a < bars; ++a) {
            bool copied = false;
            for (size_t b = 0; b < bars && !copied; ++b) copied = b != a && correlation(mono[a], mono[b]) > kNearCopy;
            if (!copied) ++distinct;
        }
        EXPECT_GE(double(distinct), kLeastDistinctShare * double(bars)) << soundFileName(id) << ": " << distinct
                                                                         << " of " << bars << " bars";
        const size_t window = size_t(kWindowSeconds * kMixRate) * 2, step = size_t(kWindowStepSeconds * kMixRate) * 2;
        double quietest = 0.0, loudest = -100.0;
        for (size_t from = 0; from + window <= music.size(); from += step) {
            const double lufs =
                lufsOf(std::vector<float>(music.begin() + long(from), music.begin() + long(from + window)), kMixRate);
            quietest = std::min(quietest, lufs);
            loudest = std::max(loudest, lufs);
        }
        EXPECT_GE(loudest - quietest, kLeastRange) << soundFileName(id);
    }
    EXPECT_TRUE(messages.empty());
}

// Where a played cue sounds: from its first to its last sample within 40 dB
// of its peak, in frames.
struct Sounding {
    size_t first = 0, last = 0;
};

Sounding soundingOf(const std::vector<float>& stereo) {
    float peak = 0.0f;
    for (float s : stereo) peak = std::max(peak, std::fabs(s));
    const auto loud = [&](float s) { return std::fabs(s) >= peak * 0.01f; };
    const auto first = std::find_if(stereo.begin(), stereo.end(), loud);
    const auto last = std::find_if(stereo.rbegin(), stereo.rend(), loud);
    if (first == stereo.end()) return {};
    return {size_t(first - stereo.begin()) / 2, size_t(stereo.rend() - last - 1) / 2};
}

// Calls the match flow and the screens start one after another, at the
// frames between them that they keep: each is said before the next one
// starts, a tenth of a second to spare.
TEST_F(ShippedSoundsTest, CallsStartedOneAfterAnotherDoNotOverlap) {
    constexpr double kSpare = 0.1;  // seconds
    struct Sequence {
        const char* first;
        const char* then;
        int framesLater;
    };
    std::vector<Sequence> sequences = {
        // A goal that wins a set: its point call, then "Game point!" or "Game set!".
        {"3_point", "game_point", 50}, {"4_point", "game_point", 50}, {"5_point", "game_point", 50},
        {"3_point", "game_set", 72},   {"4_point", "game_set", 72},   {"5_point", "game_set", 72},
        // Time up, then the set to the side ahead, the match, or a draw.
        {"time_up", "game_point", 71}, {"time_up", "game_set", 73}, {"time_up", "draw", 70},
        // A drawn set at two all, then the sudden death and its introduction.
        {"draw", "sudden_death", 110}, {"draw", "vs", 110}, {"vs", "sudden_death", 0},
        {"sudden_death", "set_ready", 40}, {"vs", "set_ready", 40},
        // A set's introduction, and the next set after a set won on points.
        {"set_ready", "shoot", 135}, {"game_point", "set_ready", 190},
        // The pre-match screen after a choice, and the versus screen after it.
        {"next_fight", "vs", 141},
        // A match taken up again at once on the continue screen: its first set's introduction.
        {"continue", "set_ready", 40},
    };
    // A fighter chosen, then the pre-match screen's call; in the two-player
    // game (fighters J, C and D) the versus screen may follow the last name.
    for (const char* name : kNames) sequences.push_back({name, "next_fight", 61});
    for (const char* name : {"jet", "ravi", "d"}) sequences.push_back({name, "vs", 41});
    for (const Sequence& sequence : sequences) {
        const std::vector<float> first = played(idNamed(sequence.first));
        const std::vector<float> then = played(idNamed(sequence.then));
        ASSERT_FALSE(first.empty()) << sequence.first;
        ASSERT_FALSE(then.empty()) << sequence.then;
        const double firstEnds = double(soundingOf(first).last) / kMixRate;
        const double thenStarts = sequence.framesLater * kFrameSeconds + double(soundingOf(then).first) / kMixRate;
        EXPECT_LE(firstEnds + kSpare, thenStarts) << sequence.first << " then " << sequence.then;
    }
    EXPECT_TRUE(messages.empty());
}

// A fighter's shout stands over what the game starts with it, mixed as
// played, while the shout sounds: over the special's sound, and the lines of
// a won match over the fanfare, the crowd of the goal that won it and the
// referee's call.
TEST_F(ShippedSoundsTest, EveryShoutStandsOverWhatStartsWithIt) {
    constexpr double kShoutOver = 2.0;  // LU
    struct Started {
        const char* name;
        int framesLater;  // less than 0: started before the shout
    };
    struct Shout {
        std::string shout;
        std::vector<Started> with;
    };
    std::vector<Shout> shouts = {
        {"j_00", {{"throw_2", 0}}},     {"j_01", {{"throw_2", 0}}},
        {"j_03", {{"j_hissatu_1", 0}}}, {"j_04", {{"j_hissatu_1", 0}}},
        {"j_05", {{"j_hissatu_2", 0}}}, {"j_06", {{"j_hissatu_2", 0}}},
        {"j_07", {{"j_hissatu_3", 0}}}, {"j_08", {{"j_hissatu_3", 0}}},
        {"j_09", {{"tyouhissatu", 0}, {"thw_j_0", 42}}},
        {"j_10", {{"k_hit", 0}, {"hit", 0}, {"thw_j_1", 35}}},
        {"j_11", {{"tyouhissatu", 0}, {"thw_j_0", 37}}},
        {"c_00", {{"throw_2", 0}}},     {"c_01", {{"throw_2", 0}}},
        {"c_03", {{"c_hissatu_2", 0}}}, {"c_04", {{"c_hissatu_2", 0}}},
        {"c_05", {{"c_hissatu_3", 0}, {"c_hissatu_d_0", 5}}},
        {"c_06", {{"c_hissatu_3", 0}, {"c_hissatu_d_0", 5}}},
        {"c_07", {{"throw_1", 0}}},     {"c_08", {{"throw_1", 0}}},
        {"c_09", {{"tyouhissatu", 0}, {"thw_c_0", 42}}},
        {"c_11", {{"tyouhissatu", 0}}},
        {"d_00", {{"throw_2", 0}}},     {"d_01", {{"throw_2", 0}}},
        {"d_03", {{"d_hissatu_0", 0}}}, {"d_04", {{"d_hissatu_0", 0}}},
        {"d_05", {{"d_hissatu_1", 0}}}, {"d_06", {{"d_hissatu_1", 0}}},
        {"d_07", {{"d_hissatu_2", 5}}}, {"d_08", {{"d_hissatu_2", 5}}},
        {"d_09", {{"d_hissatu_1", 0}}}, {"d_10", {{"d_thw_d_1", 0}}},
        {"d_11", {{"tyouhissatu", 0}}},
    };
    // The winner's line, half a second into the pose after "Game set!".
    for (const char* fighter : {"j_", "c_", "d_", "t_", "h_", "b_", "w_", "a_", "b2_"})
        for (const char* line : {"13", "14"})
            shouts.push_back({std::string(fighter) + line, {{"game_set", -30}, {"game_set_on", -17}, {"goal", -102}}});
    for (const Shout& row : shouts) {
        const std::vector<float> shout = played(idNamed(row.shout));
        ASSERT_FALSE(shout.empty()) << row.shout;
        const Sounding sounding = soundingOf(shout);
        std::vector<float> others(shout.size(), 0.0f);
        for (const Started& other : row.with) {
            const std::vector<float> sound = played(idNamed(other.name));
            ASSERT_FALSE(sound.empty()) << other.name;
            addStarted(others, sound, std::lround(other.framesLater * kFrameSeconds * kMixRate));
        }
        const auto span = [&](const std::vector<float>& stereo) {
            return std::vector<float>(stereo.begin() + long(sounding.first * 2), stereo.begin() + long(sounding.last * 2 + 2));
        };
        EXPECT_GE(lufsOf(span(shout), kMixRate), lufsOf(span(others), kMixRate) + kShoutOver) << row.shout;
    }
    EXPECT_TRUE(messages.empty());
}

double meanPower(const std::vector<float>& stereo, size_t fromFrame, size_t frames) {
    double sum = 0.0;
    size_t count = 0;
    for (size_t i = fromFrame * 2; i < std::min(stereo.size(), (fromFrame + frames) * 2); ++i, ++count)
        sum += double(stereo[i]) * stereo[i];
    return count ? sum / double(count) : 0.0;
}

// The first sounds of a name (its consonant and the turn into its vowel)
// are what tell it from the others: its first fifth of a second stands this
// far over what plays under it between 250 and 1500 Hz, where the voicing
// and the vowels' first two formants lie.
constexpr double kNameOnsetOverDb = 4.0;
constexpr double kNameOnsetSeconds = 0.2;

std::vector<float> vowelBand(const std::vector<float>& stereo, int rate) {
    constexpr double kHighestHz = 1500.0;
    return twoPoles(smallSpeakers(stereo, rate), kHighestHz, rate, Keep::Lows);
}

// How far (dB) a name's onset stands over `under` (laid from the name's
// start) in the vowel band; `underPower`, a power, plays on under both.
double nameOnsetOver(const std::vector<float>& name, const std::vector<float>& under, double underPower, int rate) {
    const size_t from = soundingOf(name).first;
    const size_t onset = size_t(kNameOnsetSeconds * rate);
    return 10.0 * std::log10(meanPower(vowelBand(name, rate), from, onset) /
                             (meanPower(vowelBand(under, rate), from, onset) + underPower));
}

// Each name's start stands over the confirm chime struck on the same frame
// and the select music, as loud in the vowel band as it is on the whole.
TEST_F(ShippedSoundsTest, EachNameStartsClearOfTheConfirmChimeAndTheSelectMusicInTheVowelBand) {
    const std::vector<float> chime = played(idNamed("kettei"));
    const std::vector<float> music = vowelBand(played(Sound::MusicSelect), kMixRate);
    ASSERT_FALSE(chime.empty());
    ASSERT_FALSE(music.empty());
    const double musicPower = meanPower(music, 0, music.size() / 2);
    for (const char* name : kNames) {
        const std::vector<float> call = played(idNamed(name));
        ASSERT_FALSE(call.empty()) << name;
        EXPECT_GE(nameOnsetOver(call, chime, musicPower, kMixRate), kNameOnsetOverDb) << name;
    }
    EXPECT_TRUE(messages.empty());
}

// A player may confirm a fighter while the select screen's opening call is
// still said: a name called a quarter of a second after the call and the
// music start (time to hear the call and press) starts as clear of the
// call's rest, the confirm chime and the music's opening as played.
TEST_F(ShippedSoundsTest, ANameCalledJustAfterTheOpeningCallStartsClearOfIt) {
    constexpr int kFramesLater = 15;
    const long later = std::lround(kFramesLater * kFrameSeconds * kMixRate);
    const std::vector<float> opening = played(idNamed("select_fighter"));
    const std::vector<float> chime = played(idNamed("kettei"));
    const std::vector<float> music = played(Sound::MusicSelect);
    ASSERT_FALSE(opening.empty());
    ASSERT_FALSE(chime.empty());
    ASSERT_FALSE(music.empty());
    for (const char* name : kNames) {
        const std::vector<float> call = played(idNamed(name));
        ASSERT_FALSE(call.empty()) << name;
        std::vector<float> under(call.size(), 0.0f);
        addStarted(under, chime, 0);
        addStarted(under, opening, -later);
        addStarted(under, music, -later);
        EXPECT_GE(nameOnsetOver(call, under, 0.0, kMixRate), kNameOnsetOverDb) << name;
    }
    EXPECT_TRUE(messages.empty());
}

}  // namespace
