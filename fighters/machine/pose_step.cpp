// The poses between points, sets and at the end of a match. They are set
// from outside the machine and end on the frame after the match flow or the
// referee writes 10000 into the frame counter.
#include "fighters/machine/shared_steps.h"
#include "shell/game_random.h"

void poseStep(FighterCopy& c)
{
    const PoseRules& pose = c.fighter.pose;
    PlayerRecord& p = c.p;
    c.controlCall(Context::RecordOnly); // no command can start from a pose
    if (p.actionState == Action::SetWinnerPose && p.stateFrames == pose.flashFrame) {
        c.ownEffect(EffectLineFlash, 0, c.angle(pose.flashAngle), p.x + c.s * pose.flashDx, p.y - 10.0f, 0.0f, 0,
                    {0.4f, 0.4f, 0.4f});
    } else if (p.actionState == Action::MatchWinnerPose && p.stateFrames == 30) {
        c.sound(gameRand() % 2 == 0 ? pose.winVoices[0] : pose.winVoices[1]);
    }
    p.stateFrames += 1;
    if (p.stateFrames >= kPoseEndFrames) {
        p.actionState = Action::Landing;
        p.stateFrames = 0;
        // The CPU copy's frame end does not run after the pose.
        c.endFrameEarly();
    }
}
