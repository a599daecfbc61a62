#pragma once
// A whole headless bout between two machine fighters, driven by scripted
// players who line up with the disc, catch it and throw it back, until a
// set ends. Every frame checks that nothing has left its valid range.
#include <gtest/gtest.h>

#include <cmath>

#include "shell/input_manager.h"
#include "shell/input_record.h"
#include "world/match_world.h"

class ScriptedBout {
public:
    ScriptedBout(MatchWorld& w, InputManager& in) : world(w), inputs(in) {}

    int throwsMade[2] = {0, 0};
    int catches[2] = {0, 0};
    int pointsSeen = 0;
    int frames = 0;

    // Plays from the serve until a set is won or `maxFrames` have passed.
    // With `cpuLevel` above 0 the right side is the CPU opponent of that level.
    void run(FighterKind left, FighterKind right, int maxFrames, CpuLevel cpuLevel = 0)
    {
        rightIsCpu = cpuLevel > 0;
        world.resetAll();
        world.cpu.level = cpuLevel;
        world.players[0].fighterKind = left;
        world.players[1].fighterKind = right;
        world.initCommands();
        world.setupStage(0);
        world.setMatchPhase(0);
        int lastPoints = 0;
        for (frames = 0; frames < maxFrames && world.score.setsWon[0] + world.score.setsWon[1] == 0; ++frames) {
            const int before[2] = {world.players[0].actionState, world.players[1].actionState};
            frame();
            for (int side = 0; side < 2; ++side) {
                const int now = world.players[side].actionState;
                if (now != before[side] && (now == 52 || now == 49 || now == 54 || (now >= 55 && now <= 58)))
                    ++catches[side];
            }
            const int points = world.score.points[0] + world.score.points[1];
            if (points > lastPoints) ++pointsSeen;
            lastPoints = points;
            expectInRange(frames);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }

private:
    MatchWorld& world;
    InputManager& inputs;
    bool rightIsCpu = false;
    bool pressedLastFrame[2] = {false, false};
    int aim[2] = {0, 0}; // 0 straight, 1 forward and up, 2 forward and down

    // A simple player: lines up with a disc that comes its way, throws soon
    // after a catch (aiming by turns straight, up and down), and otherwise
    // walks back toward its start mark.
    void play(int side)
    {
        InputRecord& in = *inputs.record(side);
        in = InputRecord{};
        const PlayerRecord& p = world.players[side];
        const DiscState& d = world.disc;
        bool& pressed = pressedLastFrame[side];
        const bool forwardIsRight = side == 0;
        auto forward = [&](bool on) { (forwardIsRight ? in.right : in.left) = on; };

        const bool holding = p.actionState == 51 && p.stateFrames >= 8 + side * 3;
        const bool airHolding = p.actionState == 54 && p.stateFrames >= 3;
        // The aim is read on the release frame, so it is held through the throw.
        const bool throwing = (holding || airHolding) || (p.actionState >= 39 && p.actionState <= 46);
        if (throwing) {
            if (aim[side] == 1) in.up = 1;
            if (aim[side] == 2) in.down = 1;
            if (aim[side] != 0) forward(true);
        }
        if ((holding || airHolding) && !pressed) {
            in.buttons[PadA] = 1;
            pressed = true;
            return;
        }
        if (!throwing) aim[side] = ++throwsMade[side] % 3;
        pressed = false;
        if (p.actionState > 8) return;

        const bool discOnMySide = side == 0 ? d.x < world.court.centreX : d.x > world.court.centreX;
        const bool comingMyWay = side == 0 ? d.vx < 0.0f : d.vx > 0.0f;
        const float homeX = side == 0 ? 100.0f : 540.0f;
        // Every fourth throw of the opponent this player does not chase, so
        // some throws get through and points are scored.
        const bool chase = throwsMade[1 - side] % 4 != 3;
        if (chase && (discOnMySide || comingMyWay)) {
            if (d.y < p.y - 6.0f) in.up = 1;
            if (d.y > p.y + 6.0f) in.down = 1;
            // Walk onto a disc that lies still on the own half.
            if (discOnMySide && std::fabs(d.vx) < 0.5f && std::fabs(d.x - p.x) > 10.0f) {
                (d.x < p.x ? in.left : in.right) = 1;
            }
        } else if (!chase && comingMyWay) {
            (d.y < p.y ? in.down : in.up) = 1; // steps out of the disc's way
        } else if (std::fabs(p.x - homeX) > 20.0f) {
            (p.x < homeX ? in.right : in.left) = 1;
        }
    }

    void frame()
    {
        play(0);
        if (!rightIsCpu) play(1);
        world.updateCameraOffset();
        world.updateStage();
        world.update(rightIsCpu);
        world.updateMatchFlow();
        for (SoundRequest& r : world.soundQueue) r.pending = 0;
    }

    void expectInRange(int frame)
    {
        for (int side = 0; side < 2; ++side) {
            const PlayerRecord& p = world.players[side];
            SCOPED_TRACE(::testing::Message() << "frame " << frame << " side " << side << " state " << p.actionState);
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
            ASSERT_GE(p.actionState, 0);
            ASSERT_LE(p.actionState, 202);
            // The movement clamps the gauge to 0..100, but a hit on the other
            // side later in the frame adds 20 to it, and a super disc's wall
            // costs take up to 5 from it.
            ASSERT_GE(p.powerGauge, -5.0f);
            ASSERT_LE(p.powerGauge, 120.0f);
            ASSERT_GE(p.x, 0.0f);
            ASSERT_LE(p.x, 640.0f);
            ASSERT_GE(p.y, world.court.top);
            ASSERT_LE(p.y, world.court.bottom);
        }
        const DiscState& d = world.disc;
        ASSERT_TRUE(std::isfinite(d.x) && std::isfinite(d.y) && std::isfinite(d.z));
        ASSERT_GE(d.x, 0.0f);
        ASSERT_LE(d.x, 640.0f);
    }
};

// What a bout that ran to a set end must have shown.
inline void expectAFullSet(const ScriptedBout& bout, const MatchWorld& world)
{
    EXPECT_GT(bout.frames, 2000);
    EXPECT_GE(world.score.setsWon[0] + world.score.setsWon[1], 1) << "no set ended in " << bout.frames << " frames";
    EXPECT_GT(bout.pointsSeen, 2);
    EXPECT_GT(bout.catches[0], 0);
    EXPECT_GT(bout.catches[1], 0);
    EXPECT_GT(bout.throwsMade[0], 0);
    EXPECT_GT(bout.throwsMade[1], 0);
}

// Two-player bouts of `fighter` against each opponent, each to a set end.
inline void expectTwoPlayerBoutsToASetEnd(MatchWorld& world, InputManager& inputs, FighterKind fighter,
                                          std::initializer_list<FighterKind> opponents)
{
    for (const FighterKind opponent : opponents) {
        SCOPED_TRACE(::testing::Message() << "kind " << fighter << " against kind " << opponent);
        ScriptedBout bout(world, inputs);
        bout.run(fighter, opponent, 20000);
        if (::testing::Test::HasFatalFailure()) return;
        expectAFullSet(bout, world);
    }
}

// The one-player game: a human `fighter` against its own CPU copy, at the
// strongest and the weakest CPU level, each to a set end.
inline void expectOnePlayerBoutsToASetEnd(MatchWorld& world, InputManager& inputs, FighterKind fighter)
{
    for (const CpuLevel level : {20, 7}) {
        SCOPED_TRACE(::testing::Message() << "CPU level " << level);
        ScriptedBout bout(world, inputs);
        bout.run(fighter, fighter, 20000, level);
        if (::testing::Test::HasFatalFailure()) return;
        EXPECT_GE(world.score.setsWon[0] + world.score.setsWon[1], 1) << "no set ended in " << bout.frames << " frames";
        // Three 5-point goals end a set; the winning one resets the points
        // in its own frame, so two raises are seen.
        EXPECT_GE(bout.pointsSeen, 2);
        EXPECT_GT(bout.throwsMade[0], 0);
        EXPECT_GT(bout.catches[1], 0) << "the CPU catches";
    }
}
