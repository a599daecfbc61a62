// Standing, walking, landing and the crashed dash: the movement states every
// machine fighter runs alike, its values read from the description's
// movement rules. The control source starts these states and the movement
// step moves the fighter; the steps set boxes, catch, count frames and end
// the states that end by time, at or past their count, so a count written
// past the end from outside still ends the state.
#include "fighters/machine/catch_reactions.h"
#include "fighters/machine/shared_steps.h"

void setBodyCatchBox(FighterCopy& c) { c.p.catchBox = c.boxAround(c.fighter.movement.bodyCatchBox); }

// Stand and walk share one step; the stand also rests on the court.
static void standOrWalk(FighterCopy& c, bool stand)
{
    const MovementRules& rules = c.fighter.movement;
    PlayerRecord& p = c.p;
    c.soundLatch = 0;
    p.timingFactor = 1.0f;
    if (stand) {
        p.z = 0.0f;
        if (rules.standStopsBody) p.vx = p.vy = p.vz = 0.0f;
    }
    c.controlCall(Context::Standing);
    setBodyCatchBox(c);
    if (c.discDangerous())
        c.hitTest();
    else
        tryCatch(c, stand ? c.fighter.catches.stand : c.fighter.catches.walk);
    // Counted after the control call and the catch, so a state started or a
    // hold entered on this frame already reads one more; the wrap restarts
    // the standing and walking pictures.
    p.stateFrames += 1;
    if (p.stateFrames >= (stand ? rules.standCycle : rules.walkCycle)) p.stateFrames = 0;
}

void standStep(FighterCopy& c) { standOrWalk(c, true); }

void walkStep(FighterCopy& c) { standOrWalk(c, false); }

void landingStep(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    c.soundLatch = 0;
    c.controlCall(Context::RecordOnly);
    p.stateFrames += 1;
    if (p.stateFrames >= c.fighter.movement.landingFrames) {
        p.actionState = Action::Stand;
        p.stateFrames = 0;
    }
    c.hitTest();
}

void crashedDashStep(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    c.controlCall(Context::RecordOnly);
    p.stateFrames += 1;
    if (p.stateFrames >= c.fighter.movement.crashedDashFrames) {
        p.actionState = Action::Landing;
        p.stateFrames = 0;
    }
    p.catchBox = c.boxAround(-25, -25, 25, 25);
    // A crashed dash is never hit: a dangerous disc passes it by.
    tryCatch(c, c.fighter.catches.crash);
}
