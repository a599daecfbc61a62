#pragma once
// Counting what a step took from the one shared generator, and choosing
// where it stands before a step.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "shell/game_random.h"

// The numbers drawn since the generator stood at `before` (-1 past 100000);
// the generator is left where it was found.
inline int drawsSince(uint32_t before) {
    const uint32_t after = gameRandomState();
    setGameRandomState(before);
    int n = 0;
    while (gameRandomState() != after) {
        if (++n > 100000) {
            n = -1;
            break;
        }
        gameRand();
    }
    setGameRandomState(after);
    return n;
}

// One draw as v % mod, wanted within lo..hi.
struct WantedDraw {
    int mod, lo, hi;
};

// Leaves the generator at the first state, from the present one on, whose
// next draws all fall in their ranges, in order.
inline void seekDraws(const std::vector<WantedDraw>& draws) {
    for (int i = 0; i < 1000000; ++i, gameRand()) {
        const uint32_t s = gameRandomState();
        bool all = true;
        for (const WantedDraw& d : draws) {
            const int v = gameRand() % d.mod;
            all = all && v >= d.lo && v <= d.hi;
        }
        setGameRandomState(s);
        if (all) return;
    }
    ADD_FAILURE() << "no such draws";
}
