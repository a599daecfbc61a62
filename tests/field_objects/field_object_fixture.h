#pragma once
// A world with the first court laid out and an empty field-object list,
// stepped one field-object pass at a time as the world's frame runs it.
#include <gtest/gtest.h>

#include <memory>

#include "shell/game_random.h"
#include "support/first_court.h"
#include "support/world_counts.h"
#include "world/match_world.h"

// Its helpers are public: the table of cases calls them from outside.
class FieldObjectTest : public ::testing::Test {
public:
    std::unique_ptr<MatchWorld> owner = std::make_unique<MatchWorld>();
    MatchWorld& world = *owner;

    void SetUp() override {
        setGameRandomState(1);
        world.resetAll();
        layOutFirstCourt(world.court);
    }

    // Appends through the world's scratch record, as the creators do.
    void add(const FieldObject& object) {
        world.fieldObjectScratch = object;
        world.fieldObjects.push_back(world.fieldObjectScratch);
    }
    FieldObject& object(int i) { return world.fieldObjects[static_cast<size_t>(i)]; }

    // The field-object loop of the world's frame: the count is read again
    // before every object.
    void fieldFrames(int frames) {
        for (int f = 0; f < frames; ++f)
            for (int i = 0; i < world.fieldObjectCount(); ++i) world.updateFieldObject(i);
    }

    void placeDisc(DiscPhase phase, float x, float y, float z, float vx = 0, float vy = 0) {
        DiscState& d = world.disc;
        d.phase = phase;
        d.x = x;
        d.y = y;
        d.z = z;
        d.vx = vx;
        d.vy = vy;
        const int ix = static_cast<int>(x), iy = static_cast<int>(y);
        d.hitBox = CollisionBox{ix - 18, iy - 18, ix + 18, iy + 18};
    }

    // A fighter standing at (x, y) with boxes of a standing body.
    PlayerRecord& placeFighter(Side side, float x, float y, float z = 0) {
        PlayerRecord& p = world.players[side];
        p.x = x;
        p.y = y;
        p.z = z;
        const int ix = static_cast<int>(x), iy = static_cast<int>(y);
        p.hitBox = CollisionBox{ix - 15, iy - 60, ix + 15, iy};
        p.outerBox = CollisionBox{ix - 15, iy - 10, ix + 15, iy};
        p.actionState = Action::Stand;
        return p;
    }

    int pendingSounds(SoundId id) const { return pendingSoundCount(world, id); }
    int activeDots() const { return activeCount(world.dots); }
    int activeRubble() const { return activeCount(world.rubble); }
};
