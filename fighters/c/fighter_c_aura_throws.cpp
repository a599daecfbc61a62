// Fighter C's aura throws: the three throws from the ground hold
// (AuraThrowStraight, AuraThrowUp, AuraThrowDown) and the dive from the air
// hold that drives the disc into the court (AirAuraDive).
#include <cmath>

#include "fighters/c/fighter_c_special_steps.h"
#include "fighters/c/fighter_c_states.h"

namespace {

// ---- the aura throws 102, 103, 104 ----

// One aura throw: its double-pace opening, the release, the disc it sends
// (curves by heading, turn and speed; the right side's values beside the
// left's), the flash behind the fighter and the follow-through hold.
struct AuraThrow {
    ActionState state;
    int32_t doublePaceLast; // f up to this advances by 2
    int32_t releaseFrame;
    float discDx, discDy;   // disc from the fighter, dx × s
    DiscPhase phase;
    float headingLeft, headingRight, turnLeft, turnRight; // curves only
    int16_t dotRise;        // dots rise by -(rand() % 5 + this)
    float flashDy;          // the flash at (x - 20s, y + this, 0)
    int32_t holdFrame;
    float holdLimit;        // the hold lasts while this - 10 x factor > 0
    int32_t endFrame;
};

constexpr AuraThrow kAuraThrows[] = {
    {ActionC::AuraThrowStraight, 9, 11, 45.0f, 0.0f, Disc::Straight, 0, 0, 0, 0, 3, 10.0f, 19, 20.0f, 24},
    {ActionC::AuraThrowUp, 13, 15, 30.0f, -30.0f, Disc::CurveGrowing, -60.0f, -120.0f, 3.5f, -3.5f, 8, 40.0f, 24, 18.0f, 38},
    {ActionC::AuraThrowDown, 13, 15, 30.0f, 30.0f, Disc::CurveGrowing, 60.0f, 120.0f, -3.5f, 3.5f, 8, -90.0f, 25, 18.0f, 38},
};

const AuraThrow& auraThrowOf(ActionState state)
{
    for (const AuraThrow& t : kAuraThrows)
        if (t.state == state) return t;
    return kAuraThrows[0];
}

void releaseAuraThrow(FighterCopy& c, const AuraThrow& t)
{
    PlayerRecord& p = c.p;
    DiscState& d = c.disc;
    const float s = c.s;
    const bool curve = t.phase != Disc::Straight;
    resetDiscRing(c, 20, 2);
    d.x = p.x + t.discDx * s;
    d.y = p.y + t.discDy;
    d.z = -10.0f;
    d.phase = t.phase;
    // The right side starts the disc's timer at 0, the left at 14.
    d.timer = c.isLeft() ? 14 : 0;
    d.vz = 0.0f;
    d.knockZ = 12.0f;
    if (curve) {
        d.heading = c.isLeft() ? t.headingLeft : t.headingRight;
        d.turnRate = c.isLeft() ? t.turnLeft : t.turnRight;
        d.speed = 15.0f;
        d.knockSpeed = 2.0f;
        const float r = d.heading * c.world.degreeFactor;
        d.vx = std::cos(r) * d.speed;
        d.vy = std::sin(r) * d.speed;
        d.knockX = 2.0f * std::cos(r);
        d.knockY = 2.0f * std::sin(r);
        discFollower(c, 0.0f, d.heading);
    } else {
        d.vx = 16.0f * s;
        d.vy = 0.0f;
        d.knockX = 2.0f * s;
        d.knockY = 0.0f;
        discFollower(c, -400.0f, d.vx < 0.0f ? 180.0f : 0.0f);
    }
    const DotRow dots{50, SpecialPoint::FighterOnCourt, kThrowBlue, negDrawn(5, static_cast<int16_t>(-t.dotRise)),
                      drawn(20)};
    const SpecialEffectRow flash[] = {
        {SpecialBand::Own, EffectLineFlash, 0, 0, 180, kFixed, 1, SpecialPoint::FighterOnCourt, -20, t.flashDy, kThrowBlue}};
    // The curves spray their dots before the flash, the straight throw after it.
    if (curve) dotBurst(c, dots);
    spawnEffectRows(c, flash);
    if (!curve) dotBurst(c, dots);
}

} // namespace

void fighterCAuraThrow(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    const AuraThrow& t = auraThrowOf(p.actionState);
    const int32_t f = p.stateFrames;
    c.controlCall(Context::RecordOnly);
    auraTrail(c);
    auraThrowVoice(c, f);
    p.stateFrames += f <= t.doublePaceLast ? 2 : 1;
    if (p.stateFrames == t.releaseFrame) releaseAuraThrow(c, t);
    if (p.stateFrames == t.holdFrame && t.holdLimit - 10.0 * p.timingFactor > 0.0) {
        p.stateFrames -= 1;
        p.timingFactor += 0.1f;
    }
    if (p.stateFrames >= t.endFrame) c.finishThrow(Action::Stand, 0);
    c.hitTest();
}

// ---- the dive 112 ----

namespace {

void releaseDive(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    DiscState& d = c.disc;
    const float s = c.s;
    openAirRelease(c);
    d.z = p.z - 10.0f;
    // The right side leaves the timer as the air hold kept it (0).
    if (c.isLeft()) d.timer = 10;
    // Up is tested first: both keys lean the dive up.
    const float a = c.upHeld() ? -25.0f : c.downHeld() ? 25.0f : 0.0f;
    const float r = a * c.world.degreeFactor;
    d.vx = std::cos(r) * 17.0f / 1.2f * s;
    d.vy = std::sin(r) * 17.0f / 1.2f;
    d.vz = -13.0f / 1.2f;
    d.knockX = 2.0f * std::cos(r) * 1.2f * s;
    d.knockY = 2.0f * std::sin(r) * 1.2f;
    d.knockZ = 10.8f;
    if (c.backHeld()) {
        d.phase = Disc::JumpThrowBounce;
        d.vz = 11.0f;
        d.knockZ = 6.0f;
    } else {
        d.phase = Disc::JumpThrowDown;
    }
    sprayAirRelease(c);
}

} // namespace

void fighterCAirAuraDive(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    const int32_t f = p.stateFrames;
    c.controlCall(Context::RecordOnly);
    auraTrail(c);
    auraThrowVoice(c, f);
    if (f < 10) p.stateFrames += 1;
    if (p.stateFrames == 11) releaseDive(c);
    p.stateFrames += 1;
    if (p.stateFrames >= 24) c.finishThrow(Action::Fall, 0);
    c.hitTest();
}
