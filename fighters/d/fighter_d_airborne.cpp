// The airborne states that follow fighter D's jump once it stops catching:
// open to the hit test every frame, catching nothing. The movement step
// moves them like the jump and lands them.
#include "fighters/d/fighter_d_steps.h"

void fighterDAirborne(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    c.soundLatch = 0;
    c.controlCall(Context::RecordOnly);
    p.stateFrames += 1;
    c.hitTest();
}
