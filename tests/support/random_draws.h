#pragma once
// Counting what a step took from the one shared generator.
#include <cstdint>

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
