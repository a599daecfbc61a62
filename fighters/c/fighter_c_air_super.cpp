// Fighter C's air super special: the lob of a disc caught in the air, the
// hover above the court from which the fighter steers the landed disc, fires
// it or lobs it again while the gauge lasts, and the drop.
#include <cmath>

#include "fighters/c/fighter_c_special_steps.h"
#include "fighters/c/fighter_c_states.h"
#include "shell/game_random.h"

namespace {

constexpr float kHoverHeight = -50.0f;
constexpr float kDiscSteer = 0.2f;
constexpr float kDiscTopSpeed = 3.0f;
constexpr float kShotSpeedFactor = 8.0f;
constexpr float kShotCost = 5.0f;
constexpr float kHoverDrain = 0.1f;
constexpr int32_t kDropStartFrames = 10;

void superTrail(FighterCopy& c) { c.trail(15, 1); }

// The special's three disc phases of the side.
struct SuperDiscPhases {
    DiscPhase hover, lob, shot;
};
SuperDiscPhases superDiscPhases(const FighterCopy& c)
{
    if (c.isLeft()) return {Disc::AirSuperHoverLeft, Disc::AirSuperLobLeft, Disc::AirSuperShotLeft};
    return {Disc::AirSuperHoverRight, Disc::AirSuperLobRight, Disc::AirSuperShotRight};
}

void screenShake(MatchWorld& w, int32_t amplitude)
{
    w.shakeScreen(amplitude, 6);
}

// ---- the lob 150 ----

constexpr SpecialEffectRow kLobWhirls[] = {
    // The whirls ride the disc with the same angles on both sides.
    {SpecialBand::Neutral, EffectDiscDarkWhirl, 0, 90, 90, kFixed, 1, SpecialPoint::Disc, 0, 0, {0.6f, 0.3f, 0.1f}},
    {SpecialBand::Neutral, EffectDiscDarkWhirl, 0, -90, -90, kFixed, 1, SpecialPoint::Disc, 0, 0, {0.6f, 0.3f, 0.1f}},
};
constexpr DebrisRow kLobDebris{20, SpecialBand::Own, SpecialPoint::BehindDisc, -20.0f,
                               drawn(180, -90), drawn(180, 90), drawn(15, -6), drawn(15, -9),
                               drawn(10, -5), negDrawn(12), drawn(20, 1)};

void superLob(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    DiscState& d = c.disc;
    const float s = c.s;
    openAirRelease(c);
    d.z = p.z;
    d.vx = 6.0f * s;
    d.vy = 0.0f;
    d.vz = 10.0f;
    d.gravity = 0.7f;
    d.knockX = 10.0f * s;
    d.knockY = 0.0f;
    d.knockZ = 16.0f;
    d.phase = superDiscPhases(c).lob;
    sprayAirRelease(c);
    spawnEffectRows(c, kLobWhirls);
    sprayDebris(c, kLobDebris);
}

// ---- the hover 151 ----

constexpr SpecialEffectRow kHoverGlow[] = {
    {SpecialBand::Own, EffectShrinkingGlow, 0, 0, 0, tenthThenAngle(360), 1, SpecialPoint::Fighter, 0, 0, {0.3f, 0.3f, 0.0f}},
};
constexpr DebrisRow kHoverDebris{2, SpecialBand::Own, SpecialPoint::Fighter, -20.0f,
                                 drawn(180, -90), drawn(180, 90), drawn(4, -2), drawn(4, -2),
                                 drawn(4, -2), negDrawn(20), drawn(20, 1)};
constexpr DotRow kHoverDiscDots{5, SpecialPoint::Disc, {0.8f, 0.6f, 0.2f}, negDrawn(10), drawn(10)};
// The shot and the lob from the court spray the same debris.
constexpr DebrisRow kDiscKickDebris{20, SpecialBand::Neutral, SpecialPoint::Disc, 0.0f,
                                    drawn(180, -90), drawn(180, -90), drawn(10, -5), drawn(10, -5),
                                    drawn(10, -5), negDrawn(12), drawn(20, 1)};
constexpr SpecialEffectRow kShotRing[] = {
    {SpecialBand::Own, EffectImpactRing, 0, 10, 10, kFixed, 1, SpecialPoint::Fighter, 0, 0, {1.0f, 0.8f, 0.6f}},
};
constexpr SpecialEffectRow kKnockLoose[] = {
    {SpecialBand::Neutral, EffectFlashRing, 0, 80, 80, kFixed, 1, SpecialPoint::Disc, 0, 0, {1.0f, 0.6f, 1.0f}},
    {SpecialBand::Neutral, EffectTurningBurst, 0, 0, 0, randomAngle(180, -90), 2, SpecialPoint::Disc, 0, 0, {1.0f, 0.4f, 0.2f}},
};
constexpr SpecialEffectRow kKnockLooseLines[] = {
    {SpecialBand::Own, EffectWideningLine, 0, 0, 0, randomAngle(360), 2, SpecialPoint::Disc, 0, 0, {1.0f, 0.3f, 0.2f}},
};
constexpr SpecialEffectRow kKnockLooseLinesNeutral[] = {
    {SpecialBand::Neutral, EffectWideningLine, 0, 0, 0, randomAngle(360), 2, SpecialPoint::Disc, 0, 0, {1.0f, 0.3f, 0.2f}},
};

// Every live slot of a pool's range moved to a point.
void follow(EffectSlot* pool, const SlotRange& range, float x, float y, float z)
{
    for (int i = range.first; i <= range.last; ++i) {
        if (!pool[i].active) continue;
        pool[i].x = x;
        pool[i].y = y;
        pool[i].z = z;
    }
}

void hoverGlow(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    MatchWorld& w = c.world;
    if (p.stateFrames % 3 == 0) {
        spawnEffectRows(c, kHoverGlow);
        writeAuraWisp(c, {1.0f, 0.6f, 0.2f});
        if (gameRand() % 8 == 0) sprayDebris(c, kHoverDebris);
    }
    const EffectPoolLayout& glow = kEffectPoolLayout[EffectShrinkingGlow];
    follow(w.effectPools.pool(EffectShrinkingGlow), c.isLeft() ? glow.left : glow.right, p.x, p.y, p.z);
    const DiscState& d = c.disc;
    follow(w.effectPools.pool(EffectDiscDarkWhirl), kEffectPoolLayout[EffectDiscDarkWhirl].neutral, d.x, d.y, d.z);
    dotBurst(c, kHoverDiscDots);
}

void hover(PlayerRecord& p)
{
    p.z += p.z > kHoverHeight ? -0.5f : 0.5f;
    if (p.z >= kHoverHeight - 1.0f && p.z <= kHoverHeight + 1.0f) p.z = kHoverHeight;
}

void clampDiscSpeed(float& v)
{
    if (v < -kDiscTopSpeed) v = -kDiscTopSpeed;
    if (v > kDiscTopSpeed) v = kDiscTopSpeed;
}

void shoot(FighterCopy& c, const SuperDiscPhases& phases)
{
    PlayerRecord& p = c.p;
    DiscState& d = c.disc;
    MatchWorld& w = c.world;
    c.sound(Sound::CDiscTurn);
    d.vx *= kShotSpeedFactor;
    d.vy *= kShotSpeedFactor;
    d.phase = phases.shot;
    d.timer = 0;
    w.timers.discDelayFrames += 4;
    p.powerGauge -= kShotCost;
    screenShake(w, 6);
    spawnEffectRows(c, kShotRing);
    sprayDebris(c, kDiscKickDebris);
    for (int i = 0; i < 20; ++i) {
        const int angle = gameRand() % 360;
        const int speed = gameRand() % 26 + 4;
        w.spawnStreakParticle(d.x, d.y, d.z, 1.0f, 0.6f, 0.2f, static_cast<float>(speed), static_cast<float>(angle));
    }
}

void lobAgain(FighterCopy& c, const SuperDiscPhases& phases)
{
    DiscState& d = c.disc;
    c.sound(Sound::CSuperDiscLob);
    sprayDebris(c, kDiscKickDebris);
    d.vz = 10.0f;
    d.gravity = 0.7f;
    d.phase = phases.lob;
}

// The disc on the court follows the stick; A fires it, B lobs it again.
void steerDisc(FighterCopy& c, const SuperDiscPhases& phases)
{
    DiscState& d = c.disc;
    const bool left = c.leftHeld(), right = c.rightHeld(), up = c.upHeld(), down = c.downHeld();
    // The CPU steers by its plan's direction code and never slows the disc.
    const bool cpu = c.source == FighterControl::Cpu;
    if (!cpu && !left && !right) slowToRest(d.vx);
    if (!cpu && !up && !down) slowToRest(d.vy);
    if (left) d.vx -= kDiscSteer;
    if (right) d.vx += kDiscSteer;
    if (up) d.vy -= kDiscSteer;
    if (down) d.vy += kDiscSteer;
    clampDiscSpeed(d.vx);
    clampDiscSpeed(d.vy);
    // The buttons are read before this frame's control call, against the
    // latches the last call left.
    // The CPU shoots on its stop plan and never lobs again.
    if (cpu) {
        if (c.world.cpu.plan == CpuPlans::Stop) shoot(c, phases);
    } else if (c.shootPressed()) {
        shoot(c, phases);
    } else if (c.jumpPressed()) {
        lobAgain(c, phases);
    }
}

void knockDiscLoose(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    DiscState& d = c.disc;
    MatchWorld& w = c.world;
    p.actionState = ActionC::AirSuperDrop;
    p.stateFrames = kDropStartFrames;
    w.timers.discDelayFrames += 4;
    screenShake(w, 15);
    d.phase = Disc::KnockedOff;
    d.vx = 0.0f;
    d.vy = 0.0f;
    d.vz = 12.0f;
    d.knockX = 0.0f;
    d.knockY = 0.0f;
    d.knockZ = 6.0f;
    spawnEffectRows(c, kKnockLoose);
    // The right side puts the last two lines into the neutral band.
    spawnEffectRows(c, c.isLeft() ? std::span(kKnockLooseLines) : std::span(kKnockLooseLinesNeutral));
}

} // namespace

void fighterCAirSuperLob(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    MatchWorld& w = c.world;
    const int32_t f = p.stateFrames;
    c.controlCall(Context::RecordOnly);
    superTrail(c);
    if (f == 1) {
        c.sound(Sound::SuperSpecial);
        c.sound(Sound::VoiceCAirSuper);
        startSuperCutIn(c);
        w.timers.hitStopFrames += 36;
        w.timers.sideFreezeFrames[1 - c.side] += 6;
        w.timers.discDelayFrames += 6;
    }
    if (f == 4) {
        c.sound(Sound::CSuperThrow);
        c.sound(Sound::CAuraStart);
    }
    if (f == 11) superLob(c);
    p.stateFrames += 1;
    if (p.stateFrames >= 12) {
        p.actionState = ActionC::AirSuperHover;
        p.stateFrames = 0;
        p.vx = p.vy = p.vz = 0.0f;
        c.endFrameEarly();
    }
}

void fighterCAirSuperHover(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    const SuperDiscPhases phases = superDiscPhases(c);
    superTrail(c);
    hoverGlow(c);
    hover(p);
    if (c.disc.phase == phases.hover) steerDisc(c, phases);
    c.controlCall(Context::RecordOnly);
    p.stateFrames += 1;
    p.powerGauge -= kHoverDrain;
    const DiscPhase phase = c.disc.phase;
    if (phase != phases.hover && phase != phases.lob && phase != phases.shot) {
        // The disc was caught, scored or struck someone: the rest of the gauge is lost.
        p.powerGauge = 0.0f;
        p.actionState = ActionC::AirSuperDrop;
        p.stateFrames = kDropStartFrames;
        c.endFrameEarly();
        return;
    }
    if (p.powerGauge <= 0.0f) {
        knockDiscLoose(c);
        c.endFrameEarly();
    }
}

void fighterCAirSuperDrop(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    c.controlCall(Context::RecordOnly);
    superTrail(c);
    p.stateFrames += 1;
    if (p.stateFrames >= kDropStartFrames) {
        p.actionState = Action::Fall;
        p.stateFrames = 0;
    }
}
