// Knocked down and the refused specials, the fighter's values read from its
// description's knock-down rules.
#include "fighters/machine/shared_steps.h"

void knockedDownStep(FighterCopy& c)
{
    const KnockdownRules& rules = c.fighter.knockdown;
    PlayerRecord& p = c.p;
    c.controlCall(Context::RecordOnly);
    c.trail(10, 1);
    if (p.stateFrames == 1) c.sound(rules.voice);
    // The first 10 frames cannot be hit again; a second hit restarts the state.
    if (p.stateFrames >= 10) c.hitTest();
    // The movement step lands the fighter.
    p.stateFrames += 1;
    if (rules.loopLast != 0 && p.stateFrames >= rules.loopLast + 1) p.stateFrames = rules.loopFirst;
}

void refusedStep(FighterCopy& c)
{
    const KnockdownRules& rules = c.fighter.knockdown;
    PlayerRecord& p = c.p;
    c.controlCall(Context::RecordOnly);
    p.stateFrames += 1;
    if (p.stateFrames >= rules.refusedFrames) {
        const bool ground = p.actionState == Action::RefusedSpecial;
        p.actionState = ground ? Action::Landing : rules.refusedAirNext;
        p.stateFrames = ground ? 0 : rules.refusedAirNextFrames;
    }
    c.hitTest();
}
