// Knocked down and lying, the reverse throws that send a caught special
// throw straight back, and the refused specials.
#include <cmath>

#include "fighters/c/fighter_c_steps.h"
#include "shell/game_random.h"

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

void fighterCLying(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    c.controlCall(Context::RecordOnly);
    c.trail(10, 1);
    c.hitTest();
    // The movement step gets the fighter up when the knock-back's time is up.
    p.stateFrames += 1;
}

// ---- reverse throws (70 on the ground, 71 in the air) ----

// The wind-up of a reverse throw: sound, trail, the freeze of both fighters,
// the flash of effects and streaks converging on the fighter. The ground
// throw lays its effects on the court, the air throw at the fighter's height.
static void reverseWindUp(FighterCopy& c, bool air)
{
    PlayerRecord& p = c.p;
    MatchWorld& w = c.world;
    const float z = air ? p.z : 0.0f;
    c.sound(Sound::Reverse);
    c.trail(10, 1);
    w.timers.sideFreezeFrames[0] += 10;
    w.timers.sideFreezeFrames[1] += 10;
    const float flash = static_cast<float>(gameRand() % 360);
    w.spawnSystemEffect(SystemReverseThrowFlash, p.x, p.y, p.z, flash, 0.0f, 0.0f, 0.0f);
    c.ownEffect(EffectFlashRingInFront, 0, 50.0f, p.x, p.y, z, 0, {1.0f, 1.0f, 0.5f});
    c.ownEffect(EffectShrinkingFlash, 0, 50.0f, p.x, p.y, z, 10, {1.0f, 0.5f, 1.0f});
    if (!air) {
        const float a = static_cast<float>(gameRand() % 360);
        c.ownEffect(EffectFlareBehind, 0, a, p.x, p.y, 0.0f, 0, {0.5f, 0.5f, 1.0f});
    }
    for (int i = 0; i < 6; ++i) c.ownEffect(EffectTurningWisp, 0, 60.0f * i, p.x, p.y + 200.0f, z - 200.0f, 0, {0.6f, 0.6f, 1.0f});
    const double f = w.degreeFactor;
    for (int i = 0; i < 50; ++i) {
        const int a = gameRand() % 360;
        const int r = gameRand() % 20 + 10;
        w.spawnStreakParticle(static_cast<float>(p.x + std::cos(a * f) * r * 18.0),
                              static_cast<float>(p.y + std::sin(a * f) * r * 18.0), z, 0.5f, 0.5f, 1.0f,
                              static_cast<float>(r), static_cast<float>(a + 180));
    }
}

// The recovery pose after a reverse throw waits at frame 19 while the factor
// climbs from -0.4 to just above 2.0.
static void reverseRecoveryHold(PlayerRecord& p)
{
    if (p.stateFrames == 19 && 20.0 - p.timingFactor * 10.0 > 0.0) {
        p.stateFrames -= 1;
        p.timingFactor = static_cast<float>(p.timingFactor + static_cast<double>(0.1f));
    }
}

// The opening frames both reverse throws share: the wind-up on frame 1, the
// throw sound on frame 2, and from frame 3 to 9 an extra count, so the
// wind-up runs at double pace.
static void reverseOpening(FighterCopy& c, bool air)
{
    PlayerRecord& p = c.p;
    const int32_t f = p.stateFrames;
    c.controlCall(Context::RecordOnly);
    if (f == 1) reverseWindUp(c, air);
    if (f == 2) c.sound(Sound::ThrowPerfect);
    if (f > 2 && f < 10) p.stateFrames += 1;
}

void fighterCGroundReverse(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    DiscState& d = c.disc;
    reverseOpening(c, false);
    p.stateFrames += 1;
    if (p.stateFrames == 11) {
        // Kind 3 keeps no angle: its flag says which way it faces.
        c.ownEffect(EffectRisingPuff, c.isLeft() ? 1 : 0, 0.0f, p.x + c.s * 70.0f, p.y - 20.0f, 0.0f, 0, {0.0f, 0.0f, 0.0f});
        c.ownEffect(EffectLineFlash, 0, c.angle(0.0f), p.x - c.s * 20.0f, p.y + 10.0f, 0.0f, 0, {0.2f, 0.4f, 1.0f});
        c.ownEffect(EffectDashBlast, 0, c.angle(0.0f), p.x, p.y, 0.0f, 0, {1.0f, 0.7f, 0.4f});
        d.x = p.x + c.s * 30.0f;
        d.y = p.y;
        d.z = -10.0f;
        d.timer = 0;
        c.relaunch(false);
        p.timingFactor = -0.4f;
        c.dotBurst(50, p.x, p.y, 0.0f, {0.2f, 0.4f, 1.0f}, 20, 3);
    }
    reverseRecoveryHold(p);
    if (p.stateFrames >= 24) c.finishThrow(Action::Stand, 0);
}

void fighterCAirReverse(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    DiscState& d = c.disc;
    reverseOpening(c, true);
    // The release comes before this frame's count.
    if (p.stateFrames == 11) {
        d.x = p.x + c.s * 40.0f;
        d.y = p.y;
        d.z = p.z;
        d.timer = 0;
        c.relaunch(true);
        p.timingFactor = -0.4f;
        const float dz = d.z; // the height the relaunch left the disc at
        c.dotBurst(50, p.x, p.y, dz, {0.2f, 0.4f, 1.0f}, 20, 8);
        c.ownEffect(EffectLineFlash, 0, c.angle(35.0f), p.x - c.s * (20.0f + dz), p.y - 40.0f, dz, 0, {0.2f, 0.4f, 1.0f});
    }
    p.stateFrames += 1;
    if (p.stateFrames >= 24) c.finishThrow(Action::JumpStraight, 13);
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
