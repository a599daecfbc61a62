// The frame every fighter machine runs: the entry that every frame runs
// whatever the state, then the state's step from the fighter's table.
#include "fighters/machine/fighter_copy.h"
#include "fighters/machine/fighter_description.h"

void runFighterMachine(MatchWorld& world, const FighterDescription& fighter, int32_t side, MachineCopy copy)
{
    const FighterControl control = copy == MachineCopy::Cpu ? FighterControl::Cpu : FighterControl::Human;
    FighterCopy c(world, fighter, side, control, world.programState.throwSoundLatch(fighter.kind, copy));
    PlayerRecord& p = c.p;
    // Only a state that writes a catch box this frame can catch.
    p.catchBox = CollisionBox{0, 0, 0, 0};
    p.hitBox = c.boxAround(fighter.hitBox);
    p.outerBox = c.boxAround(fighter.outerBox);
    if (control == FighterControl::Human) c.input = &world.controlInput(side);
    p.powerGauge = static_cast<float>(p.powerGauge + static_cast<double>(0.01f));

    // Unsigned test: a negative state counts as above 202 and runs nothing.
    const ActionState before = p.actionState;
    const uint32_t state = static_cast<uint32_t>(before);
    if (state < static_cast<uint32_t>(kActionStateCount)) {
        if (const FighterStep step = (*fighter.steps)[state]) step(c);
    }
    // The CPU copy's frame end runs after every state, stepless or out of
    // range too, unless the state ended its frame at once: by its own word
    // or by one of the changes the fighter lists.
    if (control != FighterControl::Cpu || !fighter.cpuFrameEnd || c.endedEarly) return;
    for (const StateChange& change : fighter.cpuFrameEndSkips)
        if (before >= change.first && before <= change.last && p.actionState == change.to) return;
    fighter.cpuFrameEnd(c);
}
