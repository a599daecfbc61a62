// Between catching the disc and throwing it: the ground hold and the
// dash-charge off the own goal line, the fighter's departures read from its
// description's hold rules.
#include "fighters/machine/shared_steps.h"

void groundHoldStep(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    if (p.stateFrames == 0) {
        const float angle = c.fighter.hold.ringAngleUnmirrored ? 10.0f : c.angle(10.0f);
        c.ownEffect(EffectImpactRing, 0, angle, p.x, p.y, p.z, 10, {1.0f, 0.8f, 0.6f});
    }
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

void dashChargeStep(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    if (c.fighter.hold.dashChargeReadsFirst) {
        // This CPU copy makes no control call in the dash-charge.
        if (c.source == FighterControl::Human) c.controlCall(Context::RecordOnly);
        p.stateFrames += 1;
    } else {
        p.stateFrames += 1;
        c.controlCall(Context::RecordOnly);
    }
    if (p.stateFrames >= 18) c.stopSliding(Action::ReadyToThrow);
}
