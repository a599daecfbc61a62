// Whole headless bouts with fighter J, driven by scripted players: against
// itself and against fighter C, and against the CPU copy of J, each to the
// end of a set.
#include "fighter_j_fixture.h"
#include "support/scripted_bout.h"

namespace {

TEST_F(FighterJWorld, TwoPlayerBoutsRunToASetEnd)
{
    for (const FighterKind opponent : {Fighter::J, Fighter::C}) {
        SCOPED_TRACE(::testing::Message() << "J against kind " << opponent);
        ScriptedBout bout(world, inputs);
        bout.run(Fighter::J, opponent, 20000);
        if (HasFatalFailure()) return;
        expectAFullSet(bout, world);
    }
}

// The one-player game: a human J against the CPU copy of J.
TEST_F(FighterJWorld, OnePlayerBoutsAgainstTheCpuRunToASetEnd)
{
    for (const CpuLevel level : {20, 7}) {
        SCOPED_TRACE(::testing::Message() << "CPU level " << level);
        ScriptedBout bout(world, inputs);
        bout.run(Fighter::J, Fighter::J, 20000, level);
        if (HasFatalFailure()) return;
        EXPECT_GE(world.score.setsWon[0] + world.score.setsWon[1], 1) << "no set ended in " << bout.frames << " frames";
        EXPECT_GT(bout.pointsSeen, 2);
        EXPECT_GT(bout.throwsMade[0], 0);
        EXPECT_GT(bout.catches[1], 0) << "the CPU catches";
    }
}

} // namespace
