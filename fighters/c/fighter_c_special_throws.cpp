// Fighter C's air throw special (a hop back and a low forward arc) and its
// steered throw (a disc that flies straight while a button is held and turns
// when both are let go; the turn is the disc's own).
#include <cmath>

#include "fighters/c/fighter_c_special_steps.h"
#include "shell/game_random.h"

namespace {

constexpr Rgb kAirThrowBlue{0.2f, 0.6f, 1.0f};

// ---- AirThrowSpecial ----

// The flash and ring behind the thrown disc; d is the disc's new height.
constexpr SpecialEffectRow kAirThrowFlash[] = {
    {SpecialBand::Own, EffectLineFlash, 0, -70, 250, kFixed, 1, SpecialPoint::BehindDiscAtDisc, 0, -40, kThrowBlue},
    {SpecialBand::Own, EffectImpactRing, 0, 30, 30, kFixed, 1, SpecialPoint::BehindDisc, 0, 0, kAirThrowBlue},
};
// Then one of the two flash rings, chosen by rand() % 2.
constexpr SpecialEffectRow kAirThrowRing[] = {
    {SpecialBand::Own, EffectFlashRing, 0, 20, 160, kFixed, 1, SpecialPoint::BehindDisc, 0, 0, kAirThrowBlue},
    {SpecialBand::Own, EffectFlashRingInFront, 0, 20, 160, kFixed, 1, SpecialPoint::BehindDisc, 0, 0, kAirThrowBlue},
};
// The right side's debris leans its own way forward.
constexpr DebrisRow kAirThrowDebris{10, SpecialBand::Own, SpecialPoint::BehindDisc, -20.0f,
                                    drawn(180, -90), drawn(180, -90), drawn(15, -6), drawn(15, -9),
                                    drawn(10, -5), negDrawn(12), drawn(20, 1)};

void airThrow(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    DiscState& d = c.disc;
    const float s = c.s;
    p.vz = 5.0f;
    p.vx = -4.0f * s;
    resetDiscRing(c, 20, 2);
    d.x = p.x + 80.0f * s;
    d.y = p.y;
    d.z = p.z - 10.0f;
    // The right side keeps the disc's timer running.
    if (c.isLeft()) d.timer = 10;
    d.vx = (c.backHeld() ? 2.0f : c.forwardHeld() ? 6.0f : 4.0f) * s;
    d.vy = 0.0f;
    d.vz = 2.0f;
    d.knockX = 5.0f * s;
    d.knockY = 0.0f;
    d.knockZ = 12.0f;
    d.phase = Disc::SpecialFalling;
    // The streaks start beside the fighter at x + 20 on both sides.
    for (int i = 0; i < 20; ++i) {
        const int angle = gameRand() % 360;
        const int speed = gameRand() % 30;
        c.world.spawnStreakParticle(p.x + 20.0f, p.y, p.z, 0.4f, 0.2f, 0.6f, static_cast<float>(speed),
                                    static_cast<float>(angle));
    }
    spawnEffectRows(c, kAirThrowFlash);
    const int ring = gameRand() % 2;
    spawnEffectRows(c, std::span(&kAirThrowRing[ring], 1));
    sprayDebris(c, kAirThrowDebris);
}

// ---- SteeredThrow ----

constexpr DotRow kReleaseDots{50, SpecialPoint::FighterOnCourt, kThrowBlue, negDrawn(5, -8), drawn(20)};
constexpr SpecialEffectRow kSteeredRelease[] = {
    {SpecialBand::Own, EffectRisingPuff, 1, 0, 0, kFixed, 1, SpecialPoint::FighterOnCourt, 60, -10, {0, 0, 0}},
    {SpecialBand::Own, EffectLineFlash, 0, 0, 180, kFixed, 1, SpecialPoint::FighterOnCourt, -20, 10, kThrowBlue},
    {SpecialBand::Own, EffectDashBlast, 0, 0, 180, kFixed, 1, SpecialPoint::FighterOnCourt, 0, 0, {1.0f, 0.7f, 0.4f}},
    {SpecialBand::Own, EffectTurningBeam, 0, 180, 0, kFixed, 1, SpecialPoint::FighterOnCourt, 0, 0, {1.0f, 1.0f, 0.8f}},
    {SpecialBand::Own, EffectTurningBeam, 0, 0, 180, kFixed, 1, SpecialPoint::FighterOnCourt, 0, 0, {0.8f, 0.7f, 0.5f}},
};
constexpr SpecialEffectRow kSteeredDiscGlow[] = {
    {SpecialBand::Neutral, EffectSuperThrowGlow, 0, 0, 180, kFixed, 1, SpecialPoint::Disc, 0, 0, {1.0f, 0.8f, 0.4f}},
};
constexpr SpecialEffectRow kSteeredAfterFlash[] = {
    {SpecialBand::Own, EffectLineFlash, 0, 0, 180, kFixed, 1, SpecialPoint::FighterOnCourt, 40, 20, kThrowBlue},
};

void steeredRelease(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    DiscState& d = c.disc;
    const float s = c.s;
    p.timingFactor = 1.0f;
    dotBurst(c, kReleaseDots);
    spawnEffectRows(c, kSteeredRelease);
    resetDiscRing(c, 30, 2);
    d.x = p.x + 45.0f * s;
    d.y = p.y;
    d.z = -10.0f;
    d.phase = c.isLeft() ? Disc::SteeredLeft : Disc::SteeredRight;
    spawnEffectRows(c, kSteeredDiscGlow);
    const float r = 20.0f * c.world.degreeFactor;
    if (c.upHeld()) {
        d.vx = 4.0f * s * std::cos(r);
        d.vy = -4.0f * std::sin(r);
        d.knockX = 3.0f * s * std::cos(r);
        d.knockY = -3.0f * std::sin(r);
    } else if (c.downHeld()) {
        d.vx = 4.0f * s * std::cos(r);
        d.vy = 4.0f * std::sin(r);
        d.knockX = 3.0f * s * std::cos(r);
        d.knockY = 3.0f * std::sin(r);
    } else {
        d.vx = 4.0f * s;
        d.vy = 0.0f;
        d.knockX = 3.0f * s;
        d.knockY = 0.0f;
    }
    d.knockZ = 15.0f;
}

} // namespace

void fighterCAirThrowSpecial(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    const int32_t f = p.stateFrames;
    c.controlCall(Context::RecordOnly);
    c.trail(15, 1);
    if (f == 6) soundAndVoice(c, Sound::CAirThrowSpecial, Sound::VoiceCAirThrowA, Sound::VoiceCAirThrowB);
    if (f == 11) airThrow(c);
    p.stateFrames += 1;
    if (p.stateFrames >= 28) c.finishThrow(Action::Fall, 0);
    c.hitTest();
}

void fighterCSteeredThrow(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    const int32_t f = p.stateFrames;
    c.controlCall(Context::RecordOnly);
    c.trail(10, 1);
    if (f == 4) soundAndVoice(c, Sound::CSteeredThrow, Sound::VoiceCSteeredA, Sound::VoiceCSteeredB);
    if (f == 10) steeredRelease(c);
    if (f == 12) spawnEffectRows(c, kSteeredAfterFlash);
    p.stateFrames += 1;
    // The follow-through pause: update 18 repeats while the factor climbs to 2.
    if (p.stateFrames == 19 && 20.0 - 10.0 * p.timingFactor > 0.0) {
        p.stateFrames = 18;
        p.timingFactor += 0.1f;
    }
    if (p.stateFrames >= 24) c.finishThrow(Action::Stand, 0);
    c.hitTest();
}
