#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "effects/effect_pass_walk.h"
#include "effects/effect_rules.h"

namespace {

using Visit = std::tuple<PassPool, int, int>;  // pool, kind (effects only), slot

std::vector<Visit> walk(const MatchWorld& w, std::span<const EffectPassStep> steps) {
    std::vector<Visit> seen;
    forEachLiveSlot(w, steps, [&](const EffectPassStep& step, int32_t slot) {
        seen.emplace_back(step.pool, step.pool == PassPool::Effect ? static_cast<int>(step.kind) : -1, slot);
    });
    return seen;
}

// Which band passes advance each kind's slots: L, R, N as in the pool table.
// Kinds 24, 25 and 27 move only in the hit-stop pass.
const char* const kAdvancedBy[kEffectKindCount] = {
    "N",   "LR",  "LR",  "LR",  "N",   "N",   "LR",  "LRN", "LRN", "LRN",  // 0-9
    "LRN", "LR",  "LRN", "LRN", "LRN", "LRN", "LR",  "LR",  "LR",  "LRN",  // 10-19
    "LR",  "LRN", "LR",  "LRN", "",    "",    "LRN", "",    "LRN", "LRN",  // 20-29
    "N",   "LR",  "N",   "N",   "LR",  "N",   "LRN", "N",   "LR",  "LRN",  // 30-39
    "N",   "N",   "LRN", "LRN", "LR",  "LR",  "LRN", "N",   "N",   "LR",   // 40-49
    "LR",  "LR",  "LR",  "LR",  "LR",  "LR",  "LR",  "LR",  "LR",  "LR",   // 50-59
    "LR",  "LRN", "LRN", "N",   "N",   "LRN", "LRN", "LRN", "N",           // 60-68
};

std::set<int> kindsVisited(std::span<const EffectPassStep> steps) {
    std::set<int> kinds;
    for (const EffectPassStep& s : steps)
        if (s.pool == PassPool::Effect) kinds.insert(s.kind);
    return kinds;
}

TEST(EffectPasses, EachKindIsAdvancedByTheBandPassesOfThePoolTable) {
    const std::set<int> left = kindsVisited(kLeftPassSteps);
    const std::set<int> right = kindsVisited(kRightPassSteps);
    const std::set<int> neutral = kindsVisited(kNeutralPassSteps);
    for (int kind = 0; kind < kEffectKindCount; ++kind) {
        // The second kind of a shared pool rides in its partner's step.
        const int stepKind = kEffectPoolLayout[kind].poolKind;
        const bool inFront = stepKind != kind;
        std::string by;
        if (left.count(stepKind)) by += "L";
        if (right.count(stepKind)) by += "R";
        if (neutral.count(stepKind) && !inFront) by += "N";
        EXPECT_EQ(by, kAdvancedBy[kind]) << "kind " << kind;
    }
}

// Every slot of every pool is advanced by at most one pass, within its pool.
TEST(EffectPasses, NoSlotIsAdvancedTwice) {
    std::map<std::pair<PassPool, int>, std::set<int>> taken;  // (pool, owning kind) -> slots
    auto claim = [&](std::span<const EffectPassStep> steps, const char* pass) {
        for (const EffectPassStep& s : steps) {
            const int owner = s.pool == PassPool::Effect ? static_cast<int>(kEffectPoolLayout[s.kind].poolKind) : -1;
            const int size = s.pool == PassPool::Effect ? effectPoolSize(s.kind)
                             : s.pool == PassPool::Debris ? kDebrisCount
                             : s.pool == PassPool::GoalConfetti ? kConfettiCount
                                                               : 2;
            ASSERT_FALSE(s.slots.empty()) << pass << " kind " << owner;
            for (int i = s.slots.first; i <= s.slots.last; ++i) {
                ASSERT_LT(i, size) << pass << " kind " << owner;
                const bool fresh = taken[{s.pool, owner}].insert(i).second;
                EXPECT_TRUE(fresh) << pass << " kind " << owner << " slot " << i;
            }
        }
    };
    claim(kLeftPassSteps, "left");
    claim(kRightPassSteps, "right");
    claim(kNeutralPassSteps, "neutral");
    claim(kHitStopPassSteps, "hit-stop");
    const EffectPassStep systemSlice[] = {{PassPool::Effect, EffectFlashRing, kFlashRingSystemSlice}};
    claim(systemSlice, "system");
    EXPECT_EQ((taken[{PassPool::Debris, -1}].size()), 150u);
    EXPECT_EQ((taken[{PassPool::Effect, EffectFlareBehind}].size()), 110u);
    EXPECT_EQ((taken[{PassPool::Effect, EffectFlashRing}].size()), 100u);
}

TEST(EffectPasses, WalkVisitsLiveSlotsInTheListedOrder) {
    auto w = std::make_unique<MatchWorld>();
    w->debris[0].active = 1;
    w->effectPools.pool(EffectLineFlash)[0].active = 1;   // kind 13, listed second
    w->effectPools.smallPool(EffectGrowingBloom)[1].active = 1;  // kind 1, listed first
    w->effectPools.pool(EffectSwingFlash)[0].active = 1;  // kind 6, third
    w->effectPools.pool(EffectFlashRing)[20].active = 1;  // a ring in front, walked with kind 21
    w->effectPools.pool(EffectCourtMarker)[0].active = 1;
    w->effectPools.pool(EffectCourtMarker)[1].active = 1;
    w->effectPools.pool(EffectCatchFlash)[6].active = 1;  // neutral band: no pass advances it
    w->cutIns[1].active = 1;
    w->screenFlashes[0].active = 1;
    w->effectPools.pool(EffectCutInSweep)[3].active = 1;

    const std::vector<Visit> left = walk(*w, kLeftPassSteps);
    const std::vector<Visit> expectLeft = {
        {PassPool::Effect, 1, 1},  {PassPool::Effect, 13, 0}, {PassPool::Effect, 6, 0},
        {PassPool::Effect, 21, 20}, {PassPool::Effect, 60, 0}, {PassPool::Debris, -1, 0},
    };
    EXPECT_EQ(left, expectLeft);
    const std::vector<Visit> expectRight = {{PassPool::Effect, 60, 1}};
    EXPECT_EQ(walk(*w, kRightPassSteps), expectRight);
    EXPECT_TRUE(walk(*w, kNeutralPassSteps).empty());
    const std::vector<Visit> expectHitStop = {
        {PassPool::ScreenFlash, -1, 0}, {PassPool::CutIn, -1, 1}, {PassPool::Effect, 25, 3}};
    EXPECT_EQ(walk(*w, kHitStopPassSteps), expectHitStop);
}

// Liveness is read when the walk reaches a slot: a slot filled by an earlier
// visit is advanced in the same pass only if its range comes later.
TEST(EffectPasses, ASlotFilledDuringTheWalkIsVisitedOnlyLaterInTheList) {
    auto w = std::make_unique<MatchWorld>();
    w->effectPools.pool(EffectLineFlash)[0].active = 1;
    std::vector<Visit> seen;
    forEachLiveSlot(*w, std::span<const EffectPassStep>(kLeftPassSteps), [&](const EffectPassStep& s, int32_t slot) {
        seen.emplace_back(s.pool, s.kind, slot);
        if (s.kind == EffectLineFlash) {
            w->effectPools.smallPool(EffectGrowingBloom)[0].active = 1;  // listed before: waits a frame
            w->effectPools.pool(EffectSwingFlash)[1].active = 1;         // listed after: moves now
            w->effectPools.pool(EffectLineFlash)[0].active = 0;
            w->effectPools.pool(EffectLineFlash)[1].active = 1;          // same range, later slot
        }
    });
    const std::vector<Visit> expect = {
        {PassPool::Effect, 13, 0}, {PassPool::Effect, 13, 1}, {PassPool::Effect, 6, 1}};
    EXPECT_EQ(seen, expect);
}

// The rule rows that the effects' own update will read, spot-checked where a
// wrong column would change a life or a direction.
TEST(EffectRules, RowsHoldTheLifeAndMotionOfTheirKind) {
    EXPECT_EQ(kEffectRules[EffectCatchFlash].frames, 8);
    EXPECT_EQ(kEffectRules[EffectBackSmear].motion, EffectMotion::Retreat);
    EXPECT_EQ(kEffectRules[EffectShrinkingFlash].life, EffectLife::CountDown);
    EXPECT_EQ(kEffectRules[EffectSlowingSpark].life, EffectLife::CountDownToZero);
    EXPECT_EQ(kEffectRules[EffectDiscJitterGlow].phases.size(), 8u);
    EXPECT_EQ(kEffectRules[EffectDiscJitterGlow].phases.back(), 110);
    EXPECT_EQ(kEffectRules[EffectCourtMarker].ownerState, 150);
    EXPECT_EQ(kEffectRules[EffectRisingPuff].b, -4.0f);
    EXPECT_EQ(kGoalConfettiRule.frames, 11);
    // The kind that shares a pool runs its partner's pair.
    for (EffectKind kind : {EffectFlareInFront, EffectFlashRingInFront}) {
        const EffectRule& own = kEffectRules[kind];
        const EffectRule& partner = kEffectRules[kEffectPoolLayout[kind].poolKind];
        EXPECT_EQ(own.frames, partner.frames);
        EXPECT_EQ(own.motion, partner.motion);
    }
}

}  // namespace
