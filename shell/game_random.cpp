/*
 * Keeps the generator's one state word; each gameRand call steps it and returns bits 16..30.
 */
#include "shell/game_random.h"

namespace {
uint32_t g_state = 1;
}

int gameRand() {
    g_state = g_state * 214013u + 2531011u;
    return static_cast<int>((g_state >> 16) & 0x7FFFu);
}

void setGameRandomState(uint32_t state) { g_state = state; }
uint32_t gameRandomState() { return g_state; }
