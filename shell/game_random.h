#pragma once
#include <cstdint>

// The one random generator of the whole program: the classic linear
// congruential rule, seeded with 1 and never reseeded. Every "rand() % n" of
// the game is gameRand() % n; each call draws a new value, so where a step
// draws several values each draw must be its own statement.
int gameRand();

// Tests only: put the generator back to its start state (or any state).
void setGameRandomState(uint32_t state);
uint32_t gameRandomState();
