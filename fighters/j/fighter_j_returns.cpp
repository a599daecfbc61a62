// Fighter J's returns: for a few frames a catch box that sends the disc back
// at once instead of catching it: from the ground at double speed straight
// at the opponent's side (GroundReturn, then GroundReturnFollow), from the
// air as a short lob that slides on after it lands (AirReturn, then
// AirReturnFollow).
#include <cmath>

#include "effects/effect_kind.h"
#include "fighters/control/command_context.h"
#include "fighters/control/returned_speed.h"
#include "fighters/j/fighter_j_special_kit.h"
#include "fighters/j/fighter_j_steps.h"
#include "fighters/machine/shared_steps.h"
#include "shell/game_random.h"

namespace {

constexpr int32_t kReturnEnd = 58;
constexpr int32_t kAirReturnEnd = 28;
constexpr int32_t kJumpResumeFrames = 16;  // the jump goes on from its falling part
constexpr float kGroundReturnTolerance = 10.0f;
constexpr float kAirReturnTolerance = 30.0f;

constexpr Rgb kBlue{0.2f, 0.4f, 1.0f};
constexpr Rgb kBlack{0.0f, 0.0f, 0.0f};

void count(FighterCopy& c) { c.p.stateFrames += 1; }

void voiceOneOf(FighterCopy& c, SoundId a, SoundId b) { c.sound(gameRand() % 2 == 0 ? a : b); }

// ---- GroundReturn ----

void groundWindUp(FighterCopy& c)
{
    const PlayerRecord& p = c.p;
    if (c.isLeft()) {
        c.ownEffect(EffectDashBlast, 0, 0.0f, p.x, p.y, p.z, 0, {1.0f, 0.7f, 0.4f});
        c.ownEffect(EffectImpactRing, 0, 0.0f, p.x, p.y, p.z, 0, {1.0f, 0.8f, 0.6f});
        c.ownEffect(EffectLineFlash, 0, 0.0f, p.x, p.y - 20.0f, 0.0f, 0, kBlue);
        c.ownEffect(EffectFlareBehind, 0, -60.0f, p.x - 20.0f, p.y - 50.0f, 0.0f, 0, kBlue);
        sprayStreaks(c, 10, {p.x - 30.0f, p.y, p.z, 60, 0, {0.8f, 0.4f, 0.2f}, 2, 10, 165, 60});
        return;
    }
    // The right copy's wind-up has no ring, its flare falls in front or
    // behind by chance, and its streaks are turned the other way.
    c.ownEffect(EffectDashBlast, 0, 180.0f, p.x, p.y, p.z, 0, {1.0f, 0.7f, 0.4f});
    c.ownEffect(EffectLineFlash, 0, 180.0f, p.x, p.y - 20.0f, 0.0f, 0, kBlue);
    c.ownEffect(flareBehindOrInFront(), 0, -120.0f, p.x + 20.0f, p.y - 50.0f, 0.0f, 0, kBlue);
    sprayStreaks(c, 10, {p.x - 30.0f, p.y, p.z, 60, 0, {0.8f, 0.4f, 0.2f}, 2, 10, -45, 60});
}

void groundSwing(FighterCopy& c)
{
    const PlayerRecord& p = c.p;
    const float s = c.s;
    c.ownEffect(EffectSwingFlash, 0, c.angle(0.0f), p.x, p.y - 20.0f, 0.0f, 0, kBlack);
    c.ownEffect(EffectSwingFlash, 0, c.angle(0.0f), p.x, p.y - 20.0f, 0.0f, 0, kBlack);
    c.ownEffect(EffectSlashFlash, 0, c.angle(0.0f), p.x + s * 10.0f, p.y - 20.0f, 0.0f, 0, {0.6f, 0.1f, 0.0f});
    c.ownEffect(EffectFadingBloom, c.isLeft() ? 1 : 0, 0.0f, p.x - s * 50.0f, p.y - 20.0f, 0.0f, 0, kBlack);
    // The ring keeps its angle on both sides.
    c.ownEffect(EffectImpactRing, 0, 100.0f, p.x, p.y, p.z, 0, {0.6f, 0.6f, 0.6f});
}

// The disc sent back: doubled in speed, its y motion kept and its x motion
// turned at the opponent's side, 10 above the court. A disc that came with
// no speed over the court goes straight across instead (angle 0: the side's
// sign below turns it at the opponent on every copy).
void sendBackStraight(FighterCopy& c)
{
    MatchWorld& w = c.world;
    DiscState& d = c.disc;
    d.z = -10.0f;
    const ReturnedSpeed back = returnedSpeed(w.computeDistance(d.x, d.y, d.x + d.vx, d.y + d.vy), 2.0f);
    const float a = back.fromStill ? 0.0f : w.computeAngle(d.x, d.y, d.x + d.vx, d.y + d.vy);
    const float speed = back.speed;
    d.vx = c.s * std::fabs(static_cast<float>(cosDeg(c, a) * speed));
    d.vy = static_cast<float>(sinDeg(c, a) * speed);
    d.vz = 0.0f;
    const float k = w.computeDistance(d.x, d.y, d.x + d.knockX, d.y + d.knockY);
    d.knockX = c.s * std::fabs(static_cast<float>(cosDeg(c, a) * k * 1.6));
    d.knockY = static_cast<float>(sinDeg(c, a) * k * 1.6);
    d.knockZ = static_cast<float>(d.knockZ * 1.4);
    d.phase = Disc::SpecialStraightFast;
    d.timer = 0;
}

void groundReturnHit(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    DiscState& d = c.disc;
    const float dx = d.x, dy = d.y, dz = d.z;
    if (c.isLeft()) {
        c.sound(Sound::SpecialImpact);
        c.sound(Sound::SpecialThrowJB);
        c.sound(Sound::SpecialThrowJB);
        impactBurst(c, dx, dy, dz);
    } else {
        // The right copy bursts before its sounds.
        impactBurst(c, dx, dy, dz);
        c.sound(Sound::SpecialImpact);
        c.sound(Sound::SpecialThrowJB);
        c.sound(Sound::SpecialThrowJB);
    }
    p.actionState = ActionJ::GroundReturnFollow;
    c.world.timers.hitStopFrames += 4;
    restartDiscTrail(c, 30, 1);
    shakeScreen(c, 40, 4);

    // The dots are the same on both sides.
    c.dotBurst(80, dx, dy, 0.0f, {1.0f, 0.4f, 0.1f}, 20, 8);
    for (int i = 0; i < 6; ++i) {
        // The right copy's sparks fan out over 135..224, not the mirror of -45..44.
        const int a = c.isLeft() ? gameRand() % 90 - 45 : 135 + gameRand() % 90;
        c.ownEffect(EffectFlyingSpark, 0, static_cast<float>(a), dx, dy, p.z, 0, {1.0f, 0.4f, 0.2f});
    }
    for (int i = 0; i < 3; ++i)
        c.ownEffect(EffectBackSmear, 0, c.angle(180.0f), p.x + c.s * 40.0f, p.y - 20.0f, 0.0f, 0, kBlack);
    c.neutralEffect(EffectDiscStreak, 0, 0.0f, dx, dy, 0.0f, 0, kBlack);

    if (stopDrainingRebound(c)) return;
    sendBackStraight(c);
}

// ---- AirReturn ----

void airSwing(FighterCopy& c)
{
    const PlayerRecord& p = c.p;
    const float s = c.s;
    const uint8_t frontFlag = c.isLeft() ? 1 : 0;
    c.ownEffect(EffectGrowingBloom, frontFlag, 0.0f, p.x + s * 30.0f, p.y, p.z - 50.0f, 0, kBlack);
    c.ownEffect(EffectGrowingBloom, frontFlag, 0.0f, p.x + s * 30.0f, p.y, p.z - 50.0f, 0, kBlack);
    const float lineX = p.x + s * (40.0f - 0.4f * p.z);
    const float lineY = p.y - 20.0f - 0.2f * p.z;
    if (c.isLeft()) {
        c.ownEffect(EffectLineFlash, 0, -45.0f, lineX, lineY, p.z, 0, kBlue);
        c.ownEffect(EffectFlareBehind, 0, -45.0f, lineX, lineY, p.z, 0, kBlue);
    } else {
        // The right copy's flare sits 40 further back and 20 lower, in front
        // or behind by chance.
        c.ownEffect(EffectLineFlash, 0, -135.0f, lineX, lineY, p.z, 0, kBlue);
        c.ownEffect(flareBehindOrInFront(), 0, -135.0f, p.x + 0.4f * p.z, p.y - 0.2f * p.z, p.z, 0, kBlue);
    }
}

void airReturnHit(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    DiscState& d = c.disc;
    impactBurst(c, d.x, d.y, d.z);
    c.sound(Sound::SpecialImpact);
    c.world.timers.hitStopFrames += 10;
    shakeScreen(c, 15, 6);
    restartDiscTrail(c, 30, 1);
    if (c.isLeft()) {
        d.x = p.x + 70.0f;
        d.y = p.y;
        d.z = p.z;
    }
    // The right copy leaves the disc where the catch box met it.
    d.heading = c.upHeld() ? -10.0f : c.downHeld() ? 10.0f : 0.0f;
    d.phase = Disc::JLob;
    d.timer = 0;
    d.vx = c.s * static_cast<float>(cosDeg(c, d.heading) * 15.0);
    d.vy = static_cast<float>(sinDeg(c, d.heading) * 15.0);
    d.vz = 12.0f;
    d.gravity = 1.6f;
    d.knockX = c.s * 3.0f;
    d.knockY = 0.0f;
    d.knockZ = 13.0f;
    p.actionState = ActionJ::AirReturnFollow;
    c.dotBurst(50, d.x, d.y, d.z, {0.0f, 0.4f, 1.0f}, 20, 8);
}

void endAirReturn(FighterCopy& c)
{
    if (c.p.stateFrames < kAirReturnEnd) return;
    c.p.actionState = Action::JumpStraight;
    c.p.stateFrames = kJumpResumeFrames;
}

}  // namespace

void fighterJGroundReturn(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    // Read as each step runs: a hit test or a return may change the counter.
    const int32_t& f = p.stateFrames;
    c.controlCall(Context::RecordOnly);
    if (!c.isLeft()) {
        // The right copy tests the hit before its count, from the frame that
        // begins at 13, so never in the frame of a return.
        c.trail(15, 1);
        if (f >= 13) c.hitTest();
    }
    if (f == 2) {
        c.sound(Sound::SpecialJB);
        voiceOneOf(c, Sound::VoiceJGroundReturnA, Sound::VoiceJGroundReturnB);
    }
    if (f >= 8 && f <= 12) p.catchBox = c.boxAround(-50, -40, 50, 40);
    if (f == 8) shakeScreen(c, 20, 4);
    if (c.isLeft()) c.trail(15, 1);
    if (f == 4) groundWindUp(c);
    if (f == 8) groundSwing(c);
    if (discReturnable(c, kGroundReturnTolerance)) groundReturnHit(c);
    count(c);
    if (p.stateFrames >= kReturnEnd) {
        p.actionState = Action::Stand;
        p.stateFrames = 0;
    }
    if (c.isLeft() && p.stateFrames >= 13) c.hitTest();
}

void fighterJGroundReturnFollow(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    count(c);
    c.controlCall(Context::RecordOnly);
    c.trail(15, 1);
    if (p.stateFrames >= kReturnEnd) {
        p.actionState = Action::Stand;
        p.stateFrames = 0;
    }
    if (p.stateFrames >= 20) c.hitTest();
}

void fighterJAirReturn(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    const int32_t& f = p.stateFrames;  // read as each step runs
    if (f == 2) {
        c.sound(Sound::SpecialJC);
        voiceOneOf(c, Sound::VoiceJAirReturnA, Sound::VoiceJAirReturnB);
    }
    c.controlCall(Context::RecordOnly);
    c.trail(15, 1);
    if (f >= 7 && f <= 15) p.catchBox = facingBox(c, 0, -30, 80, 30);
    if (f == 7) airSwing(c);
    if (discReturnable(c, kAirReturnTolerance)) airReturnHit(c);
    count(c);
    endAirReturn(c);
    if (p.stateFrames >= 16) c.hitTest();
}

void fighterJAirReturnFollow(FighterCopy& c)
{
    c.controlCall(Context::RecordOnly);
    c.trail(15, 1);
    count(c);
    endAirReturn(c);
    // The right copies cannot be knocked down here.
    if (c.isLeft()) c.hitTest();
}
