// Whole headless bouts with fighter J, driven by scripted players: against
// itself and against fighter C, and against the CPU copy of J, each to the
// end of a set.
#include "fighter_j_fixture.h"
#include "support/scripted_bout.h"

namespace {

TEST_F(FighterJWorld, TwoPlayerBoutsRunToASetEnd)
{
    expectTwoPlayerBoutsToASetEnd(world, inputs, Fighter::J, {Fighter::J, Fighter::C});
}

// The one-player game: a human J against the CPU copy of J.
TEST_F(FighterJWorld, OnePlayerBoutsAgainstTheCpuRunToASetEnd)
{
    expectOnePlayerBoutsToASetEnd(world, inputs, Fighter::J);
}

} // namespace
