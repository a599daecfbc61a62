#pragma once
// The headless fighter C world with helpers for the specials: a frame of one
// side with the real disc after it, and the specials entered directly.
#include <algorithm>

#include "fighter_c_fixture.h"

class FighterCSpecials : public FighterCWorld {
protected:
    // The disc's frame, or one frame of its start delay.
    void discStep()
    {
        if (world.timers.discDelayFrames >= 0) {
            --world.timers.discDelayFrames;
            return;
        }
        world.updateDisc();
        world.moveDisc();
    }

    // One frame of a side (machine and movement), then the disc.
    void step(int side)
    {
        runFighter(side);
        discStep();
    }

    void enter(int side, int state, int frames = 0)
    {
        PlayerRecord& p = player(side);
        p.actionState = state;
        p.stateFrames = frames;
        p.timingFactor = 1.0f;
    }

    void press(int side, int button, bool on = true) { keys(side).buttons[button] = on ? 1 : 0; }

    // Forward and back as the side sees them.
    void forward(int side, bool on = true) { (side == 0 ? keys(side).right : keys(side).left) = on ? 1 : 0; }
    void back(int side, bool on = true) { (side == 0 ? keys(side).left : keys(side).right) = on ? 1 : 0; }

    static bool has(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

    float s(int side) const { return side == 0 ? 1.0f : -1.0f; }
};
