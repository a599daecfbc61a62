// Fighter D's specials: the special throws from the ground (SpecialThrow) and
// from an air catch (AirSpecialThrow), the smash that hits an incoming disc
// back (Smash, SmashFollow) and the dive whose landing throws an incoming
// disc up (Dive, Shockwave, ShockwaveFollow).
#include "effects/effect_kind.h"
#include "fighters/d/fighter_d_steps.h"
#include "fighters/j/fighter_j_special_kit.h"
#include "fighters/machine/shared_steps.h"
#include "shell/game_random.h"

namespace {

constexpr Rgb kBlue{0.2f, 0.4f, 1.0f};
constexpr Rgb kEmber{1.0f, 0.4f, 0.1f};
constexpr Rgb kNone{0.0f, 0.0f, 0.0f};

// fighterDSpecialThrow raises its counter before testing these marks, so the release comes on the
// call that starts at 10. The air throw tests kThrowRelease before raising it, so its release
// comes on the call that starts at 11.
constexpr int32_t kThrowRelease = 11;
constexpr int32_t kThrowHold = 18;
constexpr int32_t kThrowEnd = 24;
// Written into p.timingFactor at the ground release. The hold at kThrowHold then adds 0.1 a frame
// while 20 - 10 × factor stays positive, so holding stops once the factor nears 2.
constexpr float kAfterReleaseFactor = 1.4f;
// Disc speeds along the aimed angle. The ground release splits kSmashSpeed into vx and vy by
// cosine and sine; the air release does the same with kDiveSpeed.
constexpr float kSmashSpeed = 35.0f;
constexpr float kDiveSpeed = 24.0f;

// fighterDSmash sets the catch box on frames 15 to 19 and hit-tests only from 20, so the two
// windows never overlap. Smash and SmashFollow both end at kSmashEnd.
constexpr int32_t kSmashBoxFirst = 15;
constexpr int32_t kSmashBoxLast = 19;
constexpr int32_t kSmashHitTestFrom = 20;
constexpr int32_t kSmashEnd = 44;
constexpr float kSmashTolerance = 60.0f;

// Shockwave frames 0 to kShockBoxLast set the catch box and the later frames hit-test. Shockwave
// and ShockwaveFollow both end at kShockEnd.
constexpr int32_t kShockBoxLast = 6;
constexpr int32_t kShockEnd = 20;
constexpr float kShockTolerance = 100.0f;

// Picks one of the two sounds by the parity of gameRand(), drawing one random number per call.
void voiceOneOf(FighterCopy& c, SoundId a, SoundId b) { c.sound(gameRand() % 2 == 0 ? a : b); }

// A frozen frame of this side only: the disc and the opponent run on.
void slowOwnSide(FighterCopy& c) { c.world.timers.sideFreezeFrames[c.side] += 1; }

// 100's release: 117 at 50 degrees up or down, else 118 straight ahead.
void releaseGroundSpecial(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    DiscState& d = c.disc;
    restartDiscTrail(c, 20, 2);
    d.x = p.x + c.s * 90.0f;
    d.y = p.y;
    c.ownEffect(EffectDashBlast, 0, c.angle(0.0f), p.x, p.y, p.z, 0, {1.0f, 0.7f, 0.4f});
    // The ring keeps its angle on both sides.
    c.ownEffect(EffectImpactRing, 0, 0.0f, p.x, p.y, p.z, 0, {1.0f, 0.8f, 0.6f});
    d.timer = 0;
    // When up and down are both held, up wins; down counts only when up is not held.
    const bool up = c.upHeld();
    const bool down = !up && c.downHeld();
    d.z = -10.0f;
    d.knockZ = 14.0f;
    if (up || down) {
        // With cos 50° ≈ 0.643 and sin 50° ≈ 0.766, up gives vx ≈ 22.5 × c.s and vy ≈ -26.8, and
        // down gives the same vx with vy ≈ +26.8. The knock below uses magnitude 12, about 7.7 and
        // 9.2.
        const double a = up ? -50.0 : 50.0;
        d.phase = Disc::DSmashDiagonal;
        d.vx = c.s * static_cast<float>(cosDeg(c, a) * kSmashSpeed);
        d.vy = static_cast<float>(sinDeg(c, a) * kSmashSpeed);
        d.knockX = c.s * static_cast<float>(cosDeg(c, a) * 12.0);
        d.knockY = static_cast<float>(sinDeg(c, a) * 12.0);
        c.neutralEffect(EffectDiscStreak, 0, c.angle(static_cast<float>(a)), d.x - c.s * 400.0f, d.y, 0.0f, 0, kNone);
        if (up)
            c.ownEffect(EffectLineFlash, 0, c.angle(-70.0f), p.x + c.s * 60.0f, p.y + 10.0f, 0.0f, 0, kBlue);
        else
            c.ownEffect(EffectLineFlash, 0, c.angle(70.0f), p.x, p.y + 10.0f, 0.0f, 0, kBlue);
        if (up) {
            // The right copy puts its puff 180 up.
            const float z = c.isLeft() ? 0.0f : 180.0f;
            c.ownEffect(EffectRisingPuff, 1, 0.0f, p.x + c.s * 100.0f, p.y - 10.0f, z, 0, kNone);
        }
    } else {
        d.phase = Disc::DSmashBarrier;
        d.vx = c.s * kSmashSpeed;
        d.vy = 0.0f;
        d.knockX = c.s * 12.0f;
        d.knockY = 0.0f;
        c.neutralEffect(EffectDiscStreak, 0, c.angle(0.0f), d.x - c.s * 400.0f, d.y, 0.0f, 0, kNone);
        c.ownEffect(EffectLineFlash, 0, c.angle(0.0f), p.x - c.s * 20.0f, p.y + 10.0f, 0.0f, 0, kBlue);
    }
    c.dotBurst(50, p.x, p.y, 0.0f, kBlue, 20, 3);
    // Must come at the release on frame 11, because the hold at kThrowHold reads this factor, and
    // its starting 1.4 decides how many frames are held.
    p.timingFactor = kAfterReleaseFactor;
}

// 101's release: 119, diving from the fighter's height.
void releaseAirSpecial(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    DiscState& d = c.disc;
    p.vz = 5.0f;
    restartDiscTrail(c, 20, 2);
    d.x = p.x + c.s * 80.0f;
    d.y = p.y;
    // The disc leaves at the fighter's own height, unlike the ground release's fixed z of -10.
    d.z = p.z;
    d.timer = 0;
    d.phase = Disc::DDive;
    // Up is tested first, as on the ground. For example, down held gives 20°, so vx ≈ 22.6 × c.s
    // and vy ≈ 8.2 from kDiveSpeed 24.
    const double a = c.upHeld() ? -20.0 : c.downHeld() ? 20.0 : 0.0;
    d.vx = c.s * static_cast<float>(cosDeg(c, a) * kDiveSpeed);
    d.vy = static_cast<float>(sinDeg(c, a) * kDiveSpeed);
    d.vz = -7.0f;
    d.gravity = -0.9f;  // harmless: the dive's flight reads no gravity
    d.knockX = c.s * static_cast<float>(cosDeg(c, a) * 12.0);
    d.knockY = static_cast<float>(sinDeg(c, a) * 12.0);
    d.knockZ = 16.0f;
    // The right copy's puff takes flag 0.
    c.ownEffect(EffectRisingPuff, c.isLeft() ? 1 : 0, 0.0f, p.x + c.s * 100.0f, p.y - 10.0f, p.z, 0, kNone);
    c.dotBurst(1, p.x, p.y, d.z, kBlue, 20, 8);
    // The flash's x moves with the disc's height: at d.z = -100 it lands at p.x + c.s × 80.
    c.ownEffect(EffectLineFlash, 0, c.angle(35.0f), p.x + c.s * (-20.0f - d.z), p.y - 40.0f, d.z, 0, kBlue);
}

void specialThrowVoices(FighterCopy& c)
{
    c.sound(Sound::SpecialDThrow);
    voiceOneOf(c, Sound::VoiceDSpecialThrowA, Sound::VoiceDSpecialThrowB);
}

// The smash's swing at counter 12.
void smashSwing(FighterCopy& c)
{
    const PlayerRecord& p = c.p;
    // Both passes stack the same slash and catch flashes. Only the line flash changes: it leans 10
    // at p.y - 50 on the first pass and 20 at p.y - 80 on the second.
    for (int i = 0; i < 2; ++i) {
        c.ownEffect(EffectSlashFlash, 0, c.angle(0.0f), p.x + c.s * 80.0f, p.y - 30.0f, p.z, 0, {1.0f, 0.2f, 0.1f});
        c.ownEffect(EffectCatchFlash, 0, c.angle(0.0f), p.x + c.s * 180.0f, p.y - 30.0f, 0.0f, 0, {1.0f, 0.6f, 0.2f});
        // The right copy's column leans to -10 and -20, not their mirror.
        const float lean = 10.0f + 10.0f * static_cast<float>(i);
        c.ownEffect(EffectLineFlash, 0, c.isLeft() ? lean : -lean, p.x, p.y - 50.0f - 30.0f * static_cast<float>(i),
                    0.0f, 0, kBlue);
    }
    c.ownEffect(EffectDashBlast, 0, c.angle(0.0f), p.x, p.y, p.z, 0, {1.0f, 0.7f, 0.4f});
    c.ownEffect(EffectImpactRing, 0, 0.0f, p.x, p.y, p.z, 0, {1.0f, 0.8f, 0.6f});
    c.ownEffect(EffectBackSmear, 0, c.angle(0.0f), p.x, p.y - 30.0f, 0.0f, 0, kNone);
}

// The smash meets the disc: fighter H's super corkscrew stops in place,
// anything else leaves as the slowing bolt.
void smashHit(FighterCopy& c)
{
    DiscState& d = c.disc;
    impactBurst(c, d.x, d.y, d.z);
    c.sound(Sound::SpecialImpact);
    // The state switch, hit stop, shake and effects all come before stopDrainingRebound, so they
    // still happen when it returns early and leaves the disc as it set it. Hit stop adds to any
    // pending frames.
    c.p.actionState = ActionD::SmashFollow;
    c.world.timers.hitStopFrames += 20;
    shakeScreen(c, 40, 10);
    restartDiscTrail(c, 100, 3);
    c.dotBurst(80, d.x, d.y, 0.0f, kEmber, 20, 8);
    c.neutralEffect(EffectDiscShadowGlow, 0, 0.0f, d.x, d.y, d.z, 0, {0.4f, 1.0f, 1.0f});
    if (stopDrainingRebound(c)) return;
    // The bolt leaves at 16 along c.s with timer 10, knocking 26 along x and 20 in z.
    d.phase = Disc::DSlowingBolt;
    d.vx = c.s * 16.0f;
    d.vy = 0.0f;
    d.z = -10.0f;
    d.timer = 10;
    d.knockX = c.s * 26.0f;
    d.knockY = 0.0f;
    d.knockZ = 20.0f;
}

// The shockwave meets the disc: thrown up, drifting slowly back to fighter D.
void shockHit(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    DiscState& d = c.disc;
    impactBurst(c, d.x, d.y, d.z);
    c.sound(Sound::Deflect);
    c.sound(Sound::SpecialImpact);
    c.world.timers.hitStopFrames += 10;
    restartDiscTrail(c, 20, 2);
    c.dotBurst(80, d.x, d.y, 0.0f, kEmber, 20, 8);
    p.actionState = ActionD::ShockwaveFollow;
    if (stopDrainingRebound(c)) return;
    // The speed is one hundredth of the gap back to the fighter: a disc 300 to the right of
    // fighter D gets vx = -3.
    d.vx = (p.x - d.x) * 0.01f;
    d.vy = (p.y - d.y) * 0.01f;
    d.vz = 8.0f;
    d.knockX = d.knockY = 0.0f;
    d.knockZ = 10.0f;
    d.phase = Disc::KnockedOffHard;
}

}  // namespace

void fighterDSpecialThrow(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    c.controlCall(Context::RecordOnly);
    c.trail(10, 1);
    if (p.stateFrames == 5) specialThrowVoices(c);
    // Tested before the counter rises, so freezes fall on even starting values. During the hold
    // each call starts at 17, which is odd, so held frames add no freeze.
    if (p.stateFrames % 2 == 0) slowOwnSide(c);
    p.stateFrames += 1;
    if (p.stateFrames == kThrowRelease) releaseGroundSpecial(c);
    // The hold puts the counter back from 18 to 17, so the throw stays on this frame while
    // timingFactor climbs. kThrowEnd is reached only after the hold ends.
    if (p.stateFrames == kThrowHold && 20.0f - p.timingFactor * 10.0f > 0.0f) {
        p.stateFrames -= 1;
        p.timingFactor += 0.1f;
    }
    if (p.stateFrames >= kThrowEnd) c.finishThrow(Action::Stand, 0);
    c.hitTest();
}

void fighterDAirSpecialThrow(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    c.controlCall(Context::RecordOnly);
    c.trail(10, 1);
    if (p.stateFrames == 5) specialThrowVoices(c);
    // Counting from 0, freezes come only at 0, 4 and 8, the values up to 11 that divide by 4.
    if (p.stateFrames <= kThrowRelease && p.stateFrames % 4 == 0) slowOwnSide(c);
    if (p.stateFrames == kThrowRelease) releaseAirSpecial(c);
    p.stateFrames += 1;
    if (p.stateFrames >= kThrowEnd) c.finishThrow(Action::JumpStraight, 13);
    c.hitTest();
}

void fighterDSmash(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    c.controlCall(Context::RecordOnly);
    c.trail(6, 1);
    if (p.stateFrames >= kSmashHitTestFrom) c.hitTest();
    if (p.stateFrames >= kSmashBoxFirst && p.stateFrames <= kSmashBoxLast) p.catchBox = facingBox(c, -50, -40, 80, 40);
    if (p.stateFrames == 6) {
        c.sound(Sound::SpecialDSmash);
        voiceOneOf(c, Sound::VoiceDSmashA, Sound::VoiceDSmashB);
    }
    if (p.stateFrames == 12) smashSwing(c);
    if (p.stateFrames == 14) shakeScreen(c, 30, 6);
    // The catch box is empty outside 15-19, so only those frames smash.
    if (discReturnable(c, kSmashTolerance)) smashHit(c);
    c.countFrameThenGo(kSmashEnd, Action::Landing);
}

void fighterDSmashFollow(FighterCopy& c)
{
    c.controlCall(Context::RecordOnly);
    c.trail(6, 1);
    // Unlike ShockwaveFollow, no hitTest runs in this follow-through.
    c.countFrameThenGo(kSmashEnd, Action::Landing);
}

// The movement rises, plunges and lands it in Shockwave.
void fighterDDive(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    c.controlCall(Context::RecordOnly);
    c.trail(15, 1);
    if (p.stateFrames == 1) voiceOneOf(c, Sound::VoiceDDiveA, Sound::VoiceDDiveB);
    p.stateFrames += 1;
}

void fighterDShockwave(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    c.controlCall(Context::RecordOnly);
    c.trail(15, 1);
    // Frames 0 to 6 take the catch box, spanning -120 to 120 each way around the fighter; only the
    // other frames hit-test.
    if (p.stateFrames >= 0 && p.stateFrames <= kShockBoxLast)
        p.catchBox = c.boxAround(-120, -120, 120, 120);
    else
        c.hitTest();
    if (discReturnable(c, kShockTolerance)) shockHit(c);
    c.countFrameThenGo(kShockEnd, Action::Landing);
}

void fighterDShockwaveFollow(FighterCopy& c)
{
    c.controlCall(Context::RecordOnly);
    c.trail(15, 1);
    c.countFrameThenGo(kShockEnd, Action::Landing);
    c.hitTest();
}
