// The ground and air lobs (Lob, JumpLob): the disc lobbed at a spot in the
// opponent's half picked by the held keys, the fighter's values read from
// its description's lob rules.
#include "fighters/machine/shared_steps.h"
#include "fighters/machine/throw_aims.h"

// The lob's sideways drift by the keys held.
static void aimLob(FighterCopy& c)
{
    c.disc.vy = static_cast<float>(c.fighter.lob.drift * upOrDown(c));
}

// The part of a lob's release both lobs share; the caller places the disc
// first and sets vx after.
static void releaseLob(FighterCopy& c)
{
    const LobRules& lob = c.fighter.lob;
    DiscState& d = c.disc;
    c.emptyDiscRing();
    c.world.discTrail.length = 10;
    c.world.discTrail.step = 2;
    d.timer = 0;
    d.phase = Disc::Lob;
    d.vz = lob.rise;
    d.gravity = lob.gravity;
    d.knockX = 0.0f;
    d.knockY = 0.0f;
    d.knockZ = 15.0f;
}

void groundLobStep(FighterCopy& c)
{
    const LobRules& lob = c.fighter.lob;
    PlayerRecord& p = c.p;
    DiscState& d = c.disc;
    c.controlCall(Context::RecordOnly);
    if (p.stateFrames == 9) c.sound(Sound::Lob);
    if (p.stateFrames == 16) {
        d.x = p.x + c.s * lob.groundHandDx;
        d.y = p.y + lob.groundHandDy;
        d.z = -20.0f;
        releaseLob(c);
        aimLob(c);
        // The flight time counts from the fighter, not from the hand.
        d.vx = static_cast<float>((static_cast<double>(lobTargetX(c)) - p.x) / lob.groundFlightFrames);
    }
    p.stateFrames += 1;
    if (p.stateFrames >= 36) c.finishThrow(Action::Stand, 0);
    c.hitTest();
}

void airLobStep(FighterCopy& c)
{
    const LobRules& lob = c.fighter.lob;
    PlayerRecord& p = c.p;
    DiscState& d = c.disc;
    c.controlCall(Context::RecordOnly);
    if (p.stateFrames == 4) c.sound(Sound::Lob);
    if (p.stateFrames == 11) {
        d.x = p.x + c.s * lob.airHandDx;
        d.y = p.y;
        d.z = p.z;
        releaseLob(c);
        if (!lob.airDriftAfterLookahead) aimLob(c);
        // The flight time is the lookahead's, made with the lob's own rise and gravity.
        c.world.predictDiscLanding();
        if (lob.airDriftAfterLookahead) aimLob(c);
        const double frames = c.world.prediction.framesToLand;
        d.vx = static_cast<float>((static_cast<double>(lobTargetX(c)) - d.x) / frames);
    }
    // The frames around the release are not hit-tested; a fighter that counts
    // first shifts them one frame earlier.
    if (lob.airCountsFirst) p.stateFrames += 1;
    if (p.stateFrames < 11 || p.stateFrames > 15) c.hitTest();
    if (!lob.airCountsFirst) p.stateFrames += 1;
    if (p.stateFrames >= 24) c.finishThrow(Action::JumpStraight, 13);
}
