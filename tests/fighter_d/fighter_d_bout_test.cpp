// Whole headless bouts with fighter D, driven by scripted players: against
// fighters J and C, each to the end of a set.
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

} // namespace
