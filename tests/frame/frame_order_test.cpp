// The order of a frame's steps, recorded step by step.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "world/frame_order.h"

namespace {

// Serves as the world for runMatchFrame. Each hook notes its name and slot in log, and the sets
// say which slots are active, so a test reads the frame's order straight from log.
struct FrameRecorder {
    std::vector<std::string> log;
    std::set<int> dots, streaks, rubble, projectiles;
    bool sweep = false;
    std::vector<int> fieldObjects;  // ids; the object with id selfRemoving removes itself
    int selfRemoving = -1;
    int32_t hitStop = 0;
    int32_t discDelay = -1;

    void note(const std::string& step) { log.push_back(step); }
    void note(const std::string& step, int i) { log.push_back(step + " " + std::to_string(i)); }

    void updateSystemEffects() { note("systemEffects"); }
    bool dotActive(int slot) const { return dots.count(slot) != 0; }
    void updateDotParticle(int slot) { note("dot", slot); }
    bool streakActive(int slot) const { return streaks.count(slot) != 0; }
    void tickStreakParticle(int slot) {
        note("tickStreak", slot);
        streaks.erase(slot);  // the tick frees it; the move still runs
    }
    void moveStreakParticle(int slot) { note("moveStreak", slot); }
    void updateHitStopProofEffects() { note("hitStopProofEffects"); }
    // Returned by reference so runMatchFrame can count the stop down in place.
    int32_t& hitStopFrames() { return hitStop; }
    void updateFighters(bool rightIsCpu) { note(rightIsCpu ? "fighters cpu" : "fighters"); }
    void recordAfterimages() { note("afterimages"); }
    void updateExtraDisc(int k) { note("extraDisc", k); }
    void moveExtraDisc(int k) { note("moveExtraDisc", k); }
    bool rubbleActive(int slot) const { return rubble.count(slot) != 0; }
    void tickRubbleChunk(int slot) { note("tickRubble", slot); }
    void moveRubbleChunk(int slot) { note("moveRubble", slot); }
    bool projectileActive(int slot) const { return projectiles.count(slot) != 0; }
    void tickProjectile(int slot) {
        note("tickProjectile", slot);
        projectiles.erase(slot);  // the tick frees it; the move still runs
    }
    void moveProjectile(int slot) { note("moveProjectile", slot); }
    bool sweepObjectActive() const { return sweep; }
    void tickSweepObject() { note("tickSweep"); }
    void moveSweepObject() { note("moveSweep"); }
    void updateReferee() { note("referee"); }
    void tossDiscFromReferee() { note("toss"); }
    // Returned by reference as well. A value of -1 means no delay is pending.
    int32_t& discDelayFrames() { return discDelay; }
    void updateDisc() { note("disc"); }
    void moveDisc() { note("moveDisc"); }
    int fieldObjectCount() const { return static_cast<int>(fieldObjects.size()); }
    // Erasing here shifts the next object into index i, and the frame passes over it until the
    // next frame.
    void updateFieldObject(int i) {
        const int id = fieldObjects[i];
        note("fieldObject", id);
        if (id == selfRemoving) fieldObjects.erase(fieldObjects.begin() + i);
    }
    void updateLeftEffects() { note("leftEffects"); }
    void updateRightEffects() { note("rightEffects"); }
    void updateNeutralEffects() { note("neutralEffects"); }
};

// These steps still run during hit stop, in this order: dots by slot, then each streak ticked and
// moved.
const std::vector<std::string> kHitStopProofSteps = {
    "systemEffects", "dot 3", "dot 499", "tickStreak 7", "moveStreak 7", "hitStopProofEffects"};

TEST(FrameOrder, AFullFrameRunsEveryStepInItsOrder) {
    FrameRecorder r;
    r.dots = {3, 499};
    r.streaks = {7};
    r.rubble = {2, 99};
    r.projectiles = {0, 49};
    r.sweep = true;
    // The four extra discs run although none is marked active. Rubble and projectiles run only for
    // active slots, each ticked and then moved.
    r.fieldObjects = {10, 11};
    // Passing true marks the right side as CPU, which is logged as "fighters cpu".
    runMatchFrame(r, true);

    std::vector<std::string> expected = kHitStopProofSteps;
    const std::vector<std::string> rest = {
        "fighters cpu", "afterimages",
        "extraDisc 0", "moveExtraDisc 0", "extraDisc 1", "moveExtraDisc 1",
        "extraDisc 2", "moveExtraDisc 2", "extraDisc 3", "moveExtraDisc 3",
        "tickRubble 2", "moveRubble 2", "tickRubble 99", "moveRubble 99",
        "tickProjectile 0", "moveProjectile 0", "tickProjectile 49", "moveProjectile 49",
        "tickSweep", "moveSweep",
        "referee", "toss", "disc", "moveDisc",
        "fieldObject 10", "fieldObject 11",
        "leftEffects", "rightEffects", "neutralEffects"};
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(r.log, expected);
    // With no delay pending, the counter stays at -1 and the disc runs.
    EXPECT_EQ(r.discDelay, -1);
}

TEST(FrameOrder, HitStopRunsOnlyParticlesAndHitStopProofEffects) {
    FrameRecorder r;
    r.dots = {3, 499};
    // One frame of hit stop runs only the proof steps and counts the stop down to 0.
    r.hitStop = 1;
    r.streaks = {7};
    r.projectiles = {5};
    r.sweep = true;
    runMatchFrame(r, false);
    EXPECT_EQ(r.log, kHitStopProofSteps);
    EXPECT_EQ(r.hitStop, 0);

    // The next frame runs in full, the projectile and the sweep band with it.
    r.log.clear();
    runMatchFrame(r, false);
    // The 25 steps are: 4 proof steps (streak 7 was freed by the last tick), fighters and
    // afterimages, 8 for the extra discs, 2 for projectile 5, 2 for the sweep, 4 for referee, toss
    // and disc, and 3 effects.
    EXPECT_EQ(r.log.size(), 4u + 2 + 8 + 2 + 2 + 4 + 3);
    EXPECT_EQ(r.log[4], "fighters");
}

TEST(FrameOrder, DiscDelaySuspendsTheDiscForExactlyItsFrames) {
    FrameRecorder r;
    // Each held frame counts the delay down by one, from 3 to -1 over four frames, so the disc
    // first runs on the fifth frame.
    r.discDelay = -1 + 4;
    std::vector<bool> discRan;
    for (int frame = 0; frame < 6; ++frame) {
        r.log.clear();
        runMatchFrame(r, false);
        bool ran = false;
        for (const std::string& step : r.log) ran = ran || step == "disc";
        discRan.push_back(ran);
    }
    EXPECT_EQ(discRan, (std::vector<bool>{false, false, false, false, true, true}));
    EXPECT_EQ(r.discDelay, -1);

    // After a reset the counter is 0: only the second frame runs the disc.
    FrameRecorder fresh;
    // Even a counter of 0 holds the disc for one frame.
    fresh.discDelay = 0;
    runMatchFrame(fresh, false);
    EXPECT_EQ(std::count(fresh.log.begin(), fresh.log.end(), "disc"), 0);
    fresh.log.clear();
    runMatchFrame(fresh, false);
    EXPECT_EQ(std::count(fresh.log.begin(), fresh.log.end(), "disc"), 1);
}

TEST(FrameOrder, AFieldObjectThatRemovesItselfMakesTheNextWait) {
    FrameRecorder r;
    r.fieldObjects = {10, 11, 12};
    // Object 10 removes itself, so 11 moves into its index and is skipped this frame.
    r.selfRemoving = 10;
    runMatchFrame(r, false);
    std::vector<std::string> fieldSteps;
    for (const std::string& step : r.log) {
        if (step.rfind("fieldObject", 0) == 0) fieldSteps.push_back(step);
    }
    EXPECT_EQ(fieldSteps, (std::vector<std::string>{"fieldObject 10", "fieldObject 12"}));
}

}  // namespace
