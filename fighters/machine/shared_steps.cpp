#include "fighters/machine/shared_steps.h"

#include <cmath>

#include "fighters/machine/catch_reactions.h"
#include "fighters/machine/count_down.h"
#include "shell/game_random.h"

// ---- catch slides (HeavyDashSlide, HeavySlide, CatchSlide, the DashSlides) ----

bool pastOwnGoalLine(const FighterCopy& c)
{
    const CourtBounds& court = c.world.court;
    const float margin = c.fighter.catches.pushOutMargin;
    if (c.isLeft()) return c.p.outerBox.left < court.left - margin;
    return c.p.outerBox.right > court.right + margin;
}

void catchSlideStep(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    DiscState& d = c.disc;
    const ActionState state = p.actionState;
    // The slides after a dash count up and slide on moveSpeed; the others
    // count their slide down through stateFrames, which ends them before the
    // movement slides by a count written past any push.
    const bool dashSlide = state == Action::HeavyDashSlide || isDashSlide(state);
    // The slides may escape over the goal line with the dash-charge, except
    // after a heavy catch.
    const bool canEscape = state == Action::CatchSlide || isDashSlide(state);

    c.controlCall(Context::RecordOnly);
    if (dashSlide) p.stateFrames += 1;
    if (dashSlide ? p.moveSpeed <= 0.0f : countDownRunOut(c)) {
        c.stopSliding(Action::ReadyToThrow);
        d.phase = Disc::Held;
        d.timer = 0;
    }
    // Tested even on the frame the slide ended.
    if (!pastOwnGoalLine(c)) return;
    if (canEscape) {
        c.controlCall(Context::PastGoalLine);
        if (p.actionState == Action::DashCharge) return;
    }
    knockDownPastGoalLine(c);
}

// Knocked down over the own goal line: the fall carries the fighter back
// into the court (heading is -knockX on both sides) and the disc goes to
// the goal end, where the stage gives the point to the opponent.
void knockDownPastGoalLine(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    DiscState& d = c.disc;
    p.vx = p.vy = p.vz = 0.0f;
    p.actionState = Action::KnockedDown;
    p.stateFrames = 0;
    p.heading = -d.knockX;
    p.aimAngle = d.knockY;
    p.moveSpeed = d.knockZ == 0.0f ? 0.0f : static_cast<float>(static_cast<double>(d.knockZ) * 0.5);
    c.world.timers.hitStopFrames += 10;
    d.x = c.isLeft() ? 0.0f : 640.0f;
}

// ---- ready states ----

void rampReadyFactor(FighterCopy& c, double step)
{
    PlayerRecord& p = c.p;
    const ThrowRules& rules = c.fighter.throws;
    if (p.stateFrames <= 1) {
        p.timingFactor = 1.0f;
    } else if (p.stateFrames == 2) {
        p.timingFactor = rules.readyFactorThird;
    } else if (p.timingFactor < rules.readyFactorCap) {
        const float next = static_cast<float>(p.timingFactor + step);
        p.timingFactor = next > rules.readyFactorCap ? rules.readyFactorCap : next;
    }
}

void airHoldStep(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    rampReadyFactor(c, 0.04f);
    c.world.discTrail.length = 0;
    c.world.discTrail.step = 1;
    p.stateFrames += 1;
    // The first frame records nothing.
    if (p.stateFrames >= 2) c.controlCall(Context::AirHold);
}

// ---- Deflect and its DeflectRecoil ----

static void deflectEffects(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    const DeflectRules& rules = c.fighter.deflect;
    const float s = c.s;
    c.dotBurst(40, c.particleX(60.0f), p.y, 0.0f, {0.4f, 0.8f, 1.0f}, 10, 5);
    const float ringAngle = rules.ringAngleUnmirrored ? 80.0f : c.angle(80.0f);
    c.ownEffect(EffectFlashRing, 0, ringAngle, p.x, p.y - 30.0f, 0.0f, 0, {1.0f, 0.6f, 0.2f});
    c.ownEffect(EffectBackSmear, 0, c.angle(0.0f), p.x, p.y - 30.0f, 0.0f, 0, {0.0f, 0.0f, 0.0f});
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(gameRand() % 360);
        c.ownEffect(EffectSpinningSpark, 0, a, p.x + s * 10.0f, p.y - 25.0f, 0.0f, 0, {0.5f, 1.0f, 0.3f});
    }
    const bool swap = !c.isLeft() && rules.rightSwapsSlashHeights;
    const float upperY = swap ? p.y - 10.0f : p.y - 20.0f;
    const float lowerY = swap ? p.y - 20.0f : p.y - 10.0f;
    c.ownEffect(EffectSlashFlash, 0, c.angle(20.0f), p.x, upperY, 0.0f, 0, {1.0f, 0.4f, 0.2f});
    c.ownEffect(EffectSlashFlash, 0, c.angle(-20.0f), p.x, lowerY, 0.0f, 0, {1.0f, 0.4f, 0.2f});
    c.ownEffect(EffectCatchFlash, 0, c.angle(0.0f), p.x + s * 50.0f, p.y - 10.0f, 0.0f, 0, {0.2f, 0.2f, 1.0f});
    for (int i = 0; i < 20; ++i) {
        const int a = gameRand() % 360;
        const int speed = gameRand() % 10 + 2;
        c.world.spawnStreakParticle(p.x, p.y, p.z, 0.1f, 0.5f, 1.0f, static_cast<float>(speed), static_cast<float>(a));
    }
}

bool stopDrainingRebound(FighterCopy& c)
{
    DiscState& d = c.disc;
    if (!(d.phase == Disc::HSuperCorkscrew || (d.phase == Disc::HDrainingRebound && d.speed <= 100.0f))) return false;
    // Stopped in place for the disc logic to throw at the side its heading
    // names: below 0 to the right, else to the left.
    d.phase = Disc::HDrainingRebound;
    d.timer = 0;
    d.vx = d.vy = 0.0f;
    d.z = -10.0f;
    d.heading = c.isLeft() ? -10.0f : 10.0f;
    return true;
}

// The rebound every deflect makes: the flash, the recoil from the disc's
// knock-back and the disc knocked up. `gaugeGain` is the gain per unit of the
// disc's speed; a deflect that may meet another fighter's special throw stops
// it in place instead of knocking it up.
static void deflectRebound(FighterCopy& c, double gaugeGain, bool stopsSuperCorkscrew)
{
    PlayerRecord& p = c.p;
    DiscState& d = c.disc;
    MatchWorld& w = c.world;
    const DeflectRules& rules = c.fighter.deflect;
    const float angle = static_cast<float>(gameRand() % 360);
    w.spawnSystemEffect(SystemDeflectSpark, d.x, d.y + d.z + 20.0f, 0.0f, angle, 0.0f, 0.0f, 0.0f);
    c.sound(Sound::Deflect);
    p.stateFrames = 0;
    p.actionState = Action::DeflectRecoil;
    w.timers.hitStopFrames += 5;
    w.shakeScreen(15, 4);
    deflectEffects(c);
    p.powerGauge = static_cast<float>(p.powerGauge + (std::fabs(static_cast<double>(d.vx)) + std::fabs(d.vy)) * gaugeGain);

    // Recoil from the knock-back the disc arrived with.
    const float kx = d.knockX, ky = d.knockY, kz = d.knockZ;
    p.heading = kx;
    p.aimAngle = ky;
    p.moveSpeed = kz;
    const int32_t n = catchPushFrames(knockSum(kx, ky, kz), kRecoilFactor);
    p.stateFrames = n;
    if (n == 0) {
        p.vx = p.vy = p.vz = 0.0f;
    } else {
        p.vx = kx / static_cast<float>(n);
        p.vy = ky / static_cast<float>(n);
        p.vz = kz / static_cast<float>(n);
    }

    if (stopsSuperCorkscrew && stopDrainingRebound(c)) return;
    const int rx = gameRand() % rules.knockRandomMod;
    d.vx = static_cast<float>(-(rx * static_cast<double>(0.01f) * d.knockX));
    d.knockX = -d.knockX;
    const int ry = gameRand() % rules.knockRandomMod;
    d.vy = static_cast<float>(ry * static_cast<double>(0.01f) * d.knockY);
    d.vz = static_cast<float>(static_cast<double>(d.knockZ) * rules.bounceZ);
    d.knockZ = static_cast<float>(static_cast<double>(d.knockZ) * rules.keepZ);
    // The strength is summed in the fighter's timing factor, one float step at a time.
    p.timingFactor = 1.0f;
    p.timingFactor += std::fabs(d.knockX);
    p.timingFactor += std::fabs(d.knockY);
    p.timingFactor += std::fabs(d.knockZ);
    d.phase = p.timingFactor >= 25.0f ? Disc::KnockedOffHard : Disc::KnockedOff;
    p.timingFactor = 1.0f;
    d.knockX = static_cast<float>(static_cast<double>(d.knockX) * rules.keepXY);
    d.knockY = static_cast<float>(static_cast<double>(d.knockY) * rules.keepXY);
}

static void deflect(FighterCopy& c) { deflectRebound(c, 1.5, true); }

void dashDeflect(FighterCopy& c)
{
    // The dash's deflect knocks any disc up, a special throw too; the right
    // copies gain less gauge from it.
    const DashRules& rules = c.fighter.body.dash;
    deflectRebound(c, c.isLeft() ? rules.deflectGauge : rules.rightDeflectGauge, false);
}

void deflectStep(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    const DeflectRules& rules = c.fighter.deflect;
    c.controlCall(Context::RecordOnly);
    p.stateFrames += 1;
    // Left by time the counter is handed on to the stand.
    if (p.stateFrames >= 19) p.actionState = Action::Stand;
    // A fighter whose right copies deflect in silence plays its voice on the left only.
    if (p.stateFrames == 2 && (c.isLeft() || !rules.rightSilent)) c.sound(rules.voice);
    if (p.stateFrames <= rules.lastBoxFrame)
        p.catchBox = c.boxAround(rules.box);
    else
        c.hitTest();
    if (c.disc.events[DiscEvent::NoDeflect]) return;
    if (boxesOverlap(p.catchBox, p.z, c.disc.hitBox, c.disc.z, 30.0f)) deflect(c);
}

void deflectRecoilStep(FighterCopy& c)
{
    c.controlCall(Context::RecordOnly);
    if (countDownRunOut(c)) c.stopSliding(Action::Stand);
}

// ---- Lying ----

void lyingStep(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    c.controlCall(Context::RecordOnly);
    // A fighter may lie without afterimages on the left; the right copies show them.
    if (!c.isLeft() || !c.fighter.body.leftLiesWithoutTrail) c.trail(10, 1);
    c.hitTest();
    // The movement step gets the fighter up when the knock-back's time is up.
    p.stateFrames += 1;
}

// ---- reverse throws (ReverseThrow on the ground, AirReverseThrow in the air) ----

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

// The opening frames both reverse throws share: the wind-up on frame 1, the
// throw sound (and the fighter's voice) on frame 2, and from frame 3 to 9 an
// extra count, so the wind-up runs at double pace.
static void reverseOpening(FighterCopy& c, bool air)
{
    PlayerRecord& p = c.p;
    const int32_t f = p.stateFrames;
    c.controlCall(Context::RecordOnly);
    if (f == 1) reverseWindUp(c, air);
    if (f == 2) {
        c.sound(Sound::ThrowPerfect);
        if (c.fighter.reverse.perfectVoice) c.sound(c.fighter.throws.perfectVoices[gameRand() % 2]);
    }
    if (f > 2 && f < 10) p.stateFrames += 1;
}

// The recovery pose after a reverse throw waits at the hold frame while the
// factor climbs to just above 2.0.
static void reverseRecoveryHold(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    if (p.stateFrames == c.fighter.reverse.holdFrame && 20.0 - p.timingFactor * 10.0 > 0.0) {
        p.stateFrames -= 1;
        p.timingFactor = static_cast<float>(p.timingFactor + static_cast<double>(0.1f));
    }
}

void groundReverseStep(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    DiscState& d = c.disc;
    const ReverseRules& rules = c.fighter.reverse;
    reverseOpening(c, false);
    p.stateFrames += 1;
    if (p.stateFrames == 11) {
        // Kind 3 keeps no angle: its flag says which way it faces.
        c.ownEffect(EffectRisingPuff, c.isLeft() ? 1 : 0, 0.0f, p.x + c.s * 70.0f, p.y - 20.0f, 0.0f, 0, {0.0f, 0.0f, 0.0f});
        c.ownEffect(EffectLineFlash, 0, c.angle(0.0f), p.x - c.s * 20.0f, p.y + 10.0f, 0.0f, 0, {0.2f, 0.4f, 1.0f});
        c.ownEffect(EffectDashBlast, 0, c.angle(0.0f), p.x, p.y, 0.0f, 0, {1.0f, 0.7f, 0.4f});
        d.x = p.x + c.s * rules.groundHandDx;
        d.y = p.y;
        d.z = -10.0f;
        d.timer = 0;
        c.relaunch(false);
        p.timingFactor = rules.afterFactor;
        c.dotBurst(50, p.x, p.y, 0.0f, {0.2f, 0.4f, 1.0f}, 20, 3);
    }
    reverseRecoveryHold(c);
    if (p.stateFrames >= 24) c.finishThrow(Action::Stand, 0);
}

void airReverseStep(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    DiscState& d = c.disc;
    const ReverseRules& rules = c.fighter.reverse;
    reverseOpening(c, true);
    // The release comes before this frame's count.
    if (p.stateFrames == 11) {
        d.x = p.x + c.s * rules.airHandDx;
        d.y = p.y;
        d.z = p.z;
        d.timer = 0;
        c.relaunch(true);
        p.timingFactor = rules.afterFactor;
        const float dz = d.z; // the height the relaunch left the disc at
        c.dotBurst(50, p.x, p.y, dz, {0.2f, 0.4f, 1.0f}, 20, 8);
        float flashX = p.x - c.s * (20.0f + dz);
        if (!c.isLeft() && rules.airFlashUnmirrored) flashX = p.x - 20.0f - dz;
        c.ownEffect(EffectLineFlash, 0, c.angle(35.0f), flashX, p.y - 40.0f, dz, 0, {0.2f, 0.4f, 1.0f});
    }
    p.stateFrames += 1;
    if (p.stateFrames >= 24) c.finishThrow(Action::JumpStraight, 13);
}
