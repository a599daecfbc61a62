#pragma once
// A world with the stage-0 court and helpers that play the part of a fighter's
// state machine around one movement call: write the outer box from the
// position, run the side's movement, count the frame.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "shell/game_random.h"
#include "support/first_court.h"
#include "world/match_world.h"

constexpr int kJ = 1, kC = 2, kD = 3;

class MovementTest : public ::testing::Test {
protected:
    std::unique_ptr<MatchWorld> world = std::make_unique<MatchWorld>();
    MatchWorld& w = *world;

    void SetUp() override {
        setGameRandomState(1);
        layOutFirstCourt(w.court);
    }

    static int marginOf(int kind) { return kind == kJ ? 30 : kind == kC ? 25 : 35; }

    PlayerRecord& place(int side, int kind, float x, float y, int state, int frames = 0) {
        PlayerRecord& p = w.players[side];
        p.fighterKind = kind;
        p.x = x;
        p.y = y;
        p.actionState = state;
        p.stateFrames = frames;
        writeOuterBox(side);
        return p;
    }

    // What every state machine does at the start of its frame.
    void writeOuterBox(int side) {
        PlayerRecord& p = w.players[side];
        const int m = marginOf(p.fighterKind);
        p.outerBox = {static_cast<int>(p.x) - m, static_cast<int>(p.y) - m, static_cast<int>(p.x) + m,
                      static_cast<int>(p.y) + m};
    }

    // The side's movement operation (left operation for side 0).
    void move(int side) {
        switch (w.players[side].fighterKind) {
        case kJ: side == 0 ? w.moveFighterJLeft(side) : w.moveFighterJRight(side); break;
        case kC: side == 0 ? w.moveFighterCLeft(side) : w.moveFighterCRight(side); break;
        case kD: side == 0 ? w.moveFighterDLeft(side) : w.moveFighterDRight(side); break;
        }
    }

    // One frame as the machine and the movement run it: box, movement.
    void frame(int side) {
        writeOuterBox(side);
        move(side);
    }

    std::vector<int> sounds() const {
        std::vector<int> ids;
        for (int i = 0; i < 31; ++i) {
            if (w.soundQueue[i].pending) ids.push_back(w.soundQueue[i].soundId);
        }
        return ids;
    }

    int activeEffects(int kind) const {
        int n = 0;
        const EffectSlot* pool = w.effectPools.pool(kind);
        for (int i = 0; i < effectPoolSize(kind); ++i) n += pool[i].active ? 1 : 0;
        return n;
    }

    const EffectSlot& effectSlot(int kind, int slot) const { return w.effectPools.pool(kind)[slot]; }
};
