// The cut-in portrait every fighter's super special shows.
#include "fighters/machine/shared_steps.h"

// It slides in from the side's own edge of the screen.
void startSuperCutIn(FighterCopy& c)
{
    CutInSlot& cut = c.world.cutIns[c.side];
    cut.active = 1;
    cut.x = c.isLeft() ? -120.0f : 760.0f;
    cut.y = 330.0f;
    cut.z = 0.0f;
    cut.angle = 0.0f;
    cut.timer = 0;
}
