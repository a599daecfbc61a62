// A whole headless bout: fighter C on both sides, driven by scripted players.
// The referee serves, points are scored and a set ends, and nothing leaves
// its valid range.
#include "fighter_c_fixture.h"
#include "support/scripted_bout.h"

namespace {

TEST_F(FighterCWorld, ThrowsGoBackAndForthUntilASetEnds)
{
    ScriptedBout bout(world, inputs);
    bout.run(Fighter::C, Fighter::C, 20000);
    if (HasFatalFailure()) return;
    expectAFullSet(bout, world);
}

} // namespace
