// Knocked down, the refused specials and the poses; lying on the court and
// the reverse throws are the kit's shared steps.
#include "fighters/j/fighter_j_steps.h"
#include "shell/game_random.h"

void fighterJKnockedDown(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    c.controlCall(Context::RecordOnly);
    c.trail(10, 1);
    if (p.stateFrames == 1) c.sound(c.fighter.body.knockDownVoice);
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

// The poses between sets and at the end of a match. The match flow ends
// them by writing 10000 into the frame counter.
void fighterJPose(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    c.controlCall(Context::RecordOnly); // no command can start from a pose
    if (p.actionState == Action::SetWinnerPose && p.stateFrames == 9) {
        c.ownEffect(EffectLineFlash, 0, c.angle(-70.0f), p.x + c.s * 5.0f, p.y - 10.0f, 0.0f, 0, {0.4f, 0.4f, 0.4f});
    } else if (p.actionState == Action::MatchWinnerPose && p.stateFrames == 30) {
        c.sound(c.fighter.body.matchWinVoices[gameRand() % 2 == 0 ? 0 : 1]);
    }
    p.stateFrames += 1;
    if (p.stateFrames >= kPoseEndFrames) {
        p.actionState = Action::Landing;
        p.stateFrames = 0;
    }
}
