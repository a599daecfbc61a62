// Fighter J's own steps between catching the disc and throwing it: the
// ground hold and the dash-charge off the own goal line. The catch slides,
// the air hold, the deflect and its recoil are the kit's shared steps.
#include "fighters/j/fighter_j_steps.h"
#include "fighters/machine/shared_steps.h"

void fighterJGroundHold(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    // The ring keeps its angle 10 on both sides.
    if (p.stateFrames == 0) c.ownEffect(EffectImpactRing, 0, 10.0f, p.x, p.y, p.z, 10, {1.0f, 0.8f, 0.6f});
    rampReadyFactor(c, 0.02f);
    c.controlCall(Context::ReadyToThrow);
    // Counted whatever the reader did, so a throw it started begins at 1.
    p.stateFrames += 1;
    if (p.stateFrames >= 80) {
        // Held too long: the plain throw at the factor the ramp has reached.
        p.actionState = Action::Throw;
        p.stateFrames = 0;
        c.world.discTrail.length = 0;
        c.world.discTrail.step = 1;
    }
}

void fighterJDashCharge(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    // The CPU copy makes no control call in the dash-charge.
    if (c.source == FighterControl::Human) c.controlCall(Context::RecordOnly);
    p.stateFrames += 1;
    if (p.stateFrames >= 18) c.stopSliding(Action::ReadyToThrow);
}
