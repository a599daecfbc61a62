// Knocked down and the refused specials; lying on the court, the reverse
// throws and the poses are the kit's shared steps.
#include "fighters/j/fighter_j_steps.h"

void fighterJKnockedDown(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    c.controlCall(Context::RecordOnly);
    c.trail(10, 1);
    if (p.stateFrames == 1) c.sound(Sound::VoiceJKnockedDown);
    // The first 10 frames cannot be hit again; a second hit restarts the state.
    if (p.stateFrames >= 10) c.hitTest();
    // The movement step lands the fighter.
    p.stateFrames += 1;
}

void fighterJRefused(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    c.controlCall(Context::RecordOnly);
    p.stateFrames += 1;
    if (p.stateFrames >= 16) {
        // In the air the fall goes on as a jump past its catching frames.
        const bool ground = p.actionState == Action::RefusedSpecial;
        p.actionState = ground ? Action::Landing : Action::JumpStraight;
        p.stateFrames = ground ? 0 : 13;
    }
    c.hitTest();
}
