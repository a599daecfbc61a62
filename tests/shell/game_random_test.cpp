/*
 * Checks that gameRand, reseeded by setGameRandomState(1), gives a fixed opening sequence and a
 * fixed ten-thousandth value.
 */
#include "shell/game_random.h"

#include <gtest/gtest.h>

TEST(GameRandom, FirstValuesFromSeedOneAndFarIn) {
    setGameRandomState(1);
    // The classic rule's well-known opening sequence.
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358};
    for (int e : expected) EXPECT_EQ(gameRand(), e);
    setGameRandomState(1);
    int v = 0;
    for (int i = 0; i < 10000; ++i) v = gameRand();
    EXPECT_EQ(v, 18796);
}
