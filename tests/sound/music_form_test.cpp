// The composer's forms: a looping piece never plays the same eight bars
// twice, and its drums drop out somewhere and come back, so the loop has a
// shape rather than one texture all through.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "sound/sound_ids.h"
#include "tools/datagen/sound_catalog.h"
#include "tools/datagen/sound_composer.h"

namespace {

constexpr double kLoopSeconds = 61.0;
constexpr int kPhraseBars = 8;

// Every note of a bar, placed relative to the bar's start.
using Bar = std::vector<std::tuple<int, int, int, int, float>>;

std::vector<Bar> barsOf(const synth::Score& score) {
    std::vector<Bar> bars(size_t(score.totalFrames / score.barFrames));
    for (const synth::NoteEvent& note : score.notes) {
        const size_t bar = size_t(note.startFrame / score.barFrames);
        if (bar < bars.size())
            bars[bar].emplace_back(int(note.instrument), note.midi, note.startFrame % score.barFrames,
                                   note.lengthFrames, note.velocity);
    }
    for (Bar& bar : bars) std::sort(bar.begin(), bar.end());
    return bars;
}

synth::Score loopScore(int32_t id) {
    return synth::composeScore(synth::describeSound(id).music, true, kLoopSeconds, [](int) { return true; });
}

TEST(MusicFormTest, NoEightBarsOfALoopingPieceRepeatExactly) {
    for (int32_t id = kFirstMusicId; id <= kLastMusicId; ++id) {
        if (!musicLoops(id)) continue;
        const std::vector<Bar> bars = barsOf(loopScore(id));
        ASSERT_GE(bars.size(), size_t(2 * kPhraseBars)) << id;
        for (size_t a = 0; a + kPhraseBars <= bars.size(); ++a)
            for (size_t b = a + 1; b + kPhraseBars <= bars.size(); ++b)
                EXPECT_FALSE(std::equal(bars.begin() + long(a), bars.begin() + long(a + kPhraseBars),
                                        bars.begin() + long(b)))
                    << id << " bars " << a << " and " << b;
    }
}

TEST(MusicFormTest, DrumsDropOutAndBuildBack) {
    for (int32_t id = kFirstMusicId; id <= kLastMusicId; ++id) {
        if (!musicLoops(id)) continue;
        const synth::Score score = loopScore(id);
        // Drum hits carry no pitch.
        std::vector<int> hits(size_t(score.totalFrames / score.barFrames), 0);
        for (const synth::NoteEvent& note : score.notes)
            if (note.midi == 0) ++hits[size_t(note.startFrame / score.barFrames)];
        std::vector<int> sorted = hits;
        std::sort(sorted.begin(), sorted.end());
        const int typical = sorted[sorted.size() / 2];
        EXPECT_EQ(sorted.front(), 0) << id;
        // A fill or a roll: a bar busier than the groove's usual one.
        EXPECT_GT(sorted.back(), typical) << id;
    }
}

}  // namespace
