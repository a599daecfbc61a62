// Whole headless bouts with fighter J, driven by scripted players: against
// itself and against fighter C, each to the end of a set.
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

} // namespace
