// Whole headless bouts with fighter D, driven by scripted players: against
// fighters J and C, and a human against the CPU copy of D, each to the end
// of a set.
#include "fighter_d_fixture.h"
#include "support/scripted_bout.h"

namespace {

TEST_F(FighterDWorld, TwoPlayerBoutsRunToASetEnd)
{
    expectTwoPlayerBoutsToASetEnd(world, inputs, Fighter::D, {Fighter::J, Fighter::C});
}

// The one-player game: a human D against the CPU copy of D.
TEST_F(FighterDWorld, OnePlayerBoutsAgainstTheCpuRunToASetEnd)
{
    expectOnePlayerBoutsToASetEnd(world, inputs, Fighter::D);
}

} // namespace
