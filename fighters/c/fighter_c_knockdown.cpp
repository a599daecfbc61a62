// Knocked down and the refused specials; lying on the court and the reverse
// throws are the kit's shared steps.
#include "fighters/c/fighter_c_steps.h"

void fighterCKnockedDown(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    c.controlCall(Context::RecordOnly);
    c.trail(10, 1);
    if (p.stateFrames == 1) c.sound(Sound::VoiceCKnockedDown);
    // The first 10 frames cannot be hit again; a second hit restarts the state.
    if (p.stateFrames >= 10) c.hitTest();
    p.stateFrames += 1;
    // Frames 19 to 24 repeat until the movement lands the fighter.
    if (p.stateFrames == 25) p.stateFrames = 19;
}

// ---- refused specials (98 on the ground, 99 in the air) ----

void fighterCRefused(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    c.controlCall(Context::RecordOnly);
    p.stateFrames += 1;
    if (p.stateFrames == 16) {
        p.actionState = p.actionState == Action::RefusedSpecial ? Action::Landing : Action::Fall;
        p.stateFrames = 0;
    }
    c.hitTest();
}
