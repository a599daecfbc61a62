#pragma once
// A match world laid out on the first court with the CPU on the right and a
// set random generator; the pause is counted instead of slept.
#include <gtest/gtest.h>

#include "cpu/cpu_turn.h"
#include "fighters/machine/cpu_controls.h"
#include "shell/game_random.h"
#include "shell/input_manager.h"
#include "support/first_court.h"
#include "support/random_draws.h"
#include "world/match_world.h"

inline int g_pauses = 0;
inline int g_pausedMs = 0;
inline void countPause(int32_t ms)
{
    ++g_pauses;
    g_pausedMs += ms;
}

class CpuWorld : public ::testing::Test {
protected:
    MatchWorld w;
    InputManager inputs{nullptr};

    void SetUp() override
    {
        w.resetAll();
        // No keys held: a human fighter on the left stands wherever it is put.
        w.setInputManager(&inputs);
        inputs.clearRecords();
        layOutFirstCourt(w.court);
        w.pauseHook = countPause;
        g_pauses = 0;
        g_pausedMs = 0;
        w.cpu.level = 10;
        place(kLeftSide, 160.0f, 280.0f);
        place(kRightSide, 480.0f, 280.0f);
        w.players[kLeftSide].fighterKind = Fighter::C;
        w.players[kRightSide].fighterKind = Fighter::C;
        // The disc far away on the left, still, at throw height.
        w.disc = DiscState{};
        w.disc.x = 100.0f;
        w.disc.y = 280.0f;
        w.disc.z = -10.0f;
        w.disc.phase = Disc::Straight;
        setGameRandomState(1);
    }

    // One frame of the one-player match, the CPU on the right. Each side's
    // fighter kind is taken as it stands; a kind without a machine stays put.
    void frame()
    {
        w.initCommands();
        w.update(true);
    }

    // A fresh disc of the phase at (x, y, z): still, without a box, its timer 0.
    DiscState& putDisc(DiscPhase phase, float x, float y, float z = -10.0f)
    {
        w.disc = DiscState{};
        w.disc.phase = phase;
        w.disc.x = x;
        w.disc.y = y;
        w.disc.z = z;
        return w.disc;
    }

    PlayerRecord& cpu() { return w.players[kRightSide]; }
    PlayerRecord& opp() { return w.players[kLeftSide]; }

    void place(int side, float x, float y)
    {
        PlayerRecord& p = w.players[side];
        p.x = x;
        p.y = y;
        p.z = 0.0f;
        p.vx = p.vy = p.vz = 0.0f;
        p.actionState = Action::Stand;
        p.stateFrames = 0;
        p.timingFactor = 1.0f;
    }

    // The next call of the fighter's control will be its first tick after
    // `ticks` calls (so the prologue draws only on the 10th and 240th).
    void setTicks(FighterKind kind, uint32_t ticks) { w.programState.cpuCountersOf(kind).ticks = ticks; }

    // How many draws separate two states of the generator.
    static int drawsBetween(uint32_t before, uint32_t after)
    {
        const uint32_t keep = gameRandomState();
        setGameRandomState(before);
        int n = 0;
        while (gameRandomState() != after && n < 100000) {
            gameRand();
            ++n;
        }
        setGameRandomState(keep);
        return n;
    }

    // The value the next draw will give, without drawing it.
    static int peekDraw()
    {
        const uint32_t s = gameRandomState();
        const int v = gameRand();
        setGameRandomState(s);
        return v;
    }

    // The next draws, in order, as v % mod within lo..hi (seekDraws).
    using Draw = WantedDraw;

    // A generator state whose next draw passes `test`, searched from the
    // present one; the generator is left there.
    template <class Test>
    static void seekDraw(Test test)
    {
        for (int i = 0; i < 100000 && !test(peekDraw()); ++i) gameRand();
    }
};

// The profiles' controls by kind, for table rows.
inline CpuControlStep controlOf(FighterKind kind)
{
    return kind == Fighter::J ? &cpuControlJ : kind == Fighter::D ? &cpuControlD : &cpuControlC;
}
inline const CpuProfile& profileOf(FighterKind kind)
{
    return kind == Fighter::J ? kCpuJ : kind == Fighter::D ? kCpuD : kCpuC;
}
