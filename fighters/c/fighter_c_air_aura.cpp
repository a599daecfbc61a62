// Fighter C's aura catch in the air: the air stance, the push-back through
// the air, the air hold and the dive that drives the disc into the court.
// The fighter floats while it holds the aura; the movement step lands each
// state in its ground twin.
#include <cmath>

#include "fighters/c/fighter_c_special_steps.h"
#include "fighters/machine/count_down.h"
#include "shell/game_random.h"

namespace {

constexpr float kAirSteer = 0.4f;
constexpr Rgb kThrowBlue{0.2f, 0.4f, 1.0f};

// The disc held in the air, 10 above the fighter.
void airDiscToFighter(FighterCopy& c)
{
    discToFighter(c);
    c.disc.z = c.p.z - 10.0f;
}

} // namespace

void fighterCAirAuraStance(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    const int32_t f = p.stateFrames;
    // The start sits on frame 1, never a hum frame.
    auraFrameStart(c, f);
    if (f == 1) c.sound(Sound::CAuraStart);
    p.catchBox = c.boxAround(-50, -50, 50, 50);
    auraGlow(c, f, kAirAura);
    p.stateFrames += 1;
    auraStanceGauge(c, Action::RefusedAirSpecial, Action::Fall);
    auraSteer(c, kAirSteer);
    auraCatch(c, true);
}

void fighterCAirAuraHold(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    const int32_t f = p.stateFrames;
    auraFrameStart(c, f);
    airDiscToFighter(c);
    auraGlow(c, f, kAirAura);
    p.stateFrames += 1;
    if (p.powerGauge < kAuraLowGauge || auraLetGo(c)) {
        // The CPU's dive goes straight, up or down (never back).
        if (c.source == FighterControl::Cpu) c.world.cpu.plan = gameRand() % 3;
        p.actionState = ActionC::AirAuraDive;
        p.timingFactor = 1.0f;
        p.stateFrames = 0;
        p.vz = 6.0f; // a small hop before the dive
    } else {
        p.powerGauge -= kAuraHoldDrain;
    }
    // Already standing when the step began: the hold goes on on the ground.
    if (p.z >= 0.0f) {
        p.actionState = ActionC::AuraHold;
        p.z = 0.0f;
        c.disc.phase = Disc::Held;
    }
    auraSteer(c, kAirSteer);
    auraGoalLineCheck(c, false);
}

void fighterCAirAuraPushBack(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    const int32_t f = p.stateFrames;
    auraFrameStart(c, f);
    airDiscToFighter(c);
    auraGlow(c, f, kAirPushBackAura);
    p.stateFrames -= 1;
    if (countDownRunOut(c)) {
        p.stateFrames = 0;
        p.actionState = ActionC::AirAuraHold;
    }
    // Landed: the push-back goes on on the ground.
    if (p.z >= 0.0f) {
        p.actionState = ActionC::AuraPushBack;
        p.z = 0.0f;
        c.disc.phase = Disc::Held;
    }
    pushBackSteer(c, kAirSteer, 0.4f);
    auraGoalLineCheck(c, false);
}

// ---- the dive 112 ----

namespace {

constexpr DotRow kDiveDots{50, SpecialPoint::FighterAtDiscHeight, kThrowBlue, negDrawn(5, -8), drawn(20)};
constexpr SpecialEffectRow kDiveFlash[] = {
    {SpecialBand::Own, EffectLineFlash, 0, 35, 145, kFixed, 1, SpecialPoint::BehindDiscAtDisc, -20, -40, kThrowBlue},
};

void releaseDive(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    DiscState& d = c.disc;
    const float s = c.s;
    resetDiscRing(c, 20, 2);
    d.x = p.x + 80.0f * s;
    d.y = p.y;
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
    dotBurst(c, kDiveDots);
    spawnEffectRows(c, kDiveFlash);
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
