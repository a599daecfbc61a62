// Whole headless bouts with fighter D, driven by scripted players: against
// fighters J and C, and a human against the CPU copy of D, each to the end
// of a set.
#include "fighter_d_fixture.h"
#include "support/scripted_bout.h"

namespace {

TEST_F(FighterDWorld, TwoPlayerBoutsRunToASetEnd)
{
    for (const FighterKind opponent : {Fighter::J, Fighter::C}) {
        SCOPED_TRACE(::testing::Message() << "D against kind " << opponent);
        ScriptedBout bout(world, inputs);
        bout.run(Fighter::D, opponent, 20000);
        if (HasFatalFailure()) return;
        expectAFullSet(bout, world);
    }
}

// The one-player game: a human D against the CPU copy of D.
TEST_F(FighterDWorld, OnePlayerBoutsAgainstTheCpuRunToASetEnd)
{
    for (const CpuLevel level : {20, 7}) {
        SCOPED_TRACE(::testing::Message() << "CPU level " << level);
        ScriptedBout bout(world, inputs);
        bout.run(Fighter::D, Fighter::D, 20000, level);
        if (HasFatalFailure()) return;
        EXPECT_GE(world.score.setsWon[0] + world.score.setsWon[1], 1) << "no set ended in " << bout.frames << " frames";
        // Three 5-point goals end a set; the winning one resets the points
        // in its own frame, so two raises are seen.
        EXPECT_GE(bout.pointsSeen, 2);
        EXPECT_GT(bout.throwsMade[0], 0);
        EXPECT_GT(bout.catches[1], 0) << "the CPU catches";
    }
}

} // namespace
