/*
 * Each disc test starts from the same state: the game random seed is fixed at 1, the world is
 * reset, the first court is laid out, the referee is placed and every stage shake is set to -1.
 * Tests place the disc with throwDisc, step it with discFrame and read the results through helpers
 * that count active slots in the world's pools.
 */
#pragma once
// A world with the first court laid out and the disc logic running, driven
// one disc frame at a time.
#include <gtest/gtest.h>

#include "shell/game_random.h"
#include "support/first_court.h"
#include "support/world_counts.h"
#include "world/match_world.h"

class DiscTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed makes every draw the disc logic takes repeat from run to run, and a test
        // that calls SetUp again midway returns to the same sequence.
        setGameRandomState(1);
        world.resetAll();
        layOutFirstCourt(world.court);
        world.referee.x = 320.0f;
        world.referee.y = 494.0f;
        // -1 lets a test tell an untouched shake from one that a frame started with 10 or 20.
        for (StageShake& shake : world.stageShakes) shake.framesLeft = -1;
    }

    // One disc frame: state logic, then flight.
    void discFrame() {
        // The logic runs first, so the flight acts on the event flags and timer that the logic set
        // in this same frame.
        world.updateDisc();
        world.moveDisc();
    }

    // Only the phase, timer, position and velocity are set. Gravity, knock values, heading, turn
    // rate and the hit box keep what the world or the test left there.
    void throwDisc(int phase, float x, float y, float z, float vx, float vy, float vz = 0.0f) {
        DiscState& d = world.disc;
        d.phase = phase;
        d.timer = 0;
        d.x = x;
        d.y = y;
        d.z = z;
        d.vx = vx;
        d.vy = vy;
        d.vz = vz;
    }

    int pendingSounds(int id) const { return pendingSoundCount(world, id); }
    int activeDots() const { return activeCount(world.dots); }
    int activeStreaks() const { return activeCount(world.streaks); }
    int activeRubble() const { return activeCount(world.rubble); }

    // This counts the active slots from first to last inclusive in the pool of the given kind, so
    // last must stay inside that pool.
    int activeEffects(int kind, int first, int last) {
        const EffectSlot* pool = world.effectPools.pool(kind);
        int n = 0;
        for (int slot = first; slot <= last; ++slot) n += pool[slot].active ? 1 : 0;
        return n;
    }

    MatchWorld world;
};
