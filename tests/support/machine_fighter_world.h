#pragma once
// A headless match world with one machine fighter on both sides, the real
// readers, disc and movement, and scripted keys.
#include <gtest/gtest.h>

#include <vector>

#include "shell/game_random.h"
#include "shell/input_manager.h"
#include "shell/input_record.h"
#include "support/first_court.h"
#include "world/fighter_drivers.h"
#include "world/match_world.h"

template <FighterKind Kind>
class MachineFighterWorld : public ::testing::Test {
public:
    MatchWorld world;
    InputManager inputs{nullptr};

    void SetUp() override
    {
        world.resetAll();
        setGameRandomState(1);
        world.setInputManager(&inputs);
        inputs.clearRecords();
        world.players[0].fighterKind = Kind;
        world.players[1].fighterKind = Kind;
        world.initCommands();
        setCourt();
        // One standing frame on each side clears the copies' throw-sound
        // latches, which outlive the world's resets.
        world.disc.hitBox = CollisionBox{};
        placeStanding(0, 160.0f, 240.0f);
        placeStanding(1, 480.0f, 240.0f);
        runMachine(0);
        runMachine(1);
        // Both fighters standing in the middle of their halves, the disc out of the way.
        placeStanding(0, 160.0f, 240.0f);
        placeStanding(1, 480.0f, 240.0f);
        world.players[0].powerGauge = 0.0f;
        world.players[1].powerGauge = 0.0f;
        setGameRandomState(1);
        world.disc = DiscState{};
        world.disc.x = 320.0f;
        world.disc.y = 40.0f;
        world.disc.z = -10.0f;
        world.timers.discDelayFrames = -1;
        takeSounds();
    }

    // The court of the first stage: goal lines 17 and 623, walls 140 and 420.
    void setCourt()
    {
        layOutFirstCourt(world.court);
        world.court.barrier = CollisionBox{310, 140, 330, 420};
    }

    PlayerRecord& player(int side) { return world.players[side]; }
    InputRecord& keys(int side) { return *inputs.record(side); }

    void placeStanding(int side, float x, float y)
    {
        PlayerRecord& p = world.players[side];
        p.x = x;
        p.y = y;
        p.z = 0.0f;
        p.vx = p.vy = p.vz = 0.0f;
        p.actionState = 0;
        p.stateFrames = 0;
        p.timingFactor = 1.0f;
    }

    // The disc held by a side at its hand, as after a catch.
    void holdDisc(int side)
    {
        PlayerRecord& p = world.players[side];
        world.disc.x = p.x;
        world.disc.y = p.y;
        world.disc.z = -10.0f;
        world.disc.phase = 6;
        world.disc.hitBox = CollisionBox{};
    }

    // A flying disc at (x, y, z) with its box around it.
    void flyDiscAt(float x, float y, float z, int phase = 1)
    {
        DiscState& d = world.disc;
        d.x = x;
        d.y = y;
        d.z = z;
        d.phase = phase;
        const int ix = static_cast<int>(x), iy = static_cast<int>(y);
        d.hitBox = CollisionBox{ix - 18, iy - 18, ix + 18, iy + 18};
    }

    // One frame of a side's state machine alone.
    void runMachine(int side)
    {
        const FighterDrivers& drivers = *fighterDrivers(Kind);
        (world.*(side == 0 ? drivers.machineLeft : drivers.machineRight))(side);
    }

    // One frame of the CPU copy of the machine (the right side's in a
    // one-player match).
    void runCpuMachine(int side)
    {
        const FighterDrivers& drivers = *fighterDrivers(Kind);
        (world.*drivers.machineCpu)(side);
    }

    // One frame of a side's machine and its movement step.
    void runFighter(int side)
    {
        runMachine(side);
        const FighterDrivers& drivers = *fighterDrivers(Kind);
        (world.*(side == 0 ? drivers.moveLeft : drivers.moveRight))(side);
    }

    // The sounds requested since the last call, in slot order; the queue is emptied.
    std::vector<int> takeSounds()
    {
        std::vector<int> ids;
        for (int i = 0; i < kMusicSoundSlot; ++i) {
            if (world.soundQueue[i].pending) ids.push_back(world.soundQueue[i].soundId);
            world.soundQueue[i].pending = 0;
        }
        return ids;
    }
};
