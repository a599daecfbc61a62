// Fighter J's super specials. The ground super (GroundSuper) catches the
// disc and kicks it straight up (SuperCatch waits while it rises), the player
// mashes A while it falls (SuperCharge) and the fighter smashes it at the
// opponent (SuperSmash). The air super (AirSuper) catches the disc in the air
// and slams it into the court (AirSuperFollow), where the disc logic splits
// it into three lobs.
#include "effects/effect_kind.h"
#include "fighters/control/command_context.h"
#include "fighters/j/fighter_j_special_kit.h"
#include "fighters/j/fighter_j_steps.h"
#include "shell/game_random.h"
#include "shell/input_record.h"

namespace {

constexpr SuperStart kGroundSuperStart{.voice = Sound::VoiceJGroundSuper, .hitStop = 35, .opponentFreeze = 10,
                                       .discDelay = 10};
constexpr SuperStart kAirSuperStart{.voice = Sound::VoiceJAirSuper, .hitStop = 30, .opponentFreeze = 15,
                                    .discDelay = 20};

constexpr float kGroundSuperTolerance = 30.0f;
constexpr float kAirSuperTolerance = 50.0f;
// The right copies reach 10 less high with the air super's catch.
constexpr float kAirSuperToleranceRight = 40.0f;
constexpr int32_t kGroundSuperEnd = 46;
constexpr int32_t kKickedUpWaitEnd = 36;
constexpr int32_t kSmashEnd = 50;
constexpr int32_t kAirSuperEnd = 26;
constexpr int32_t kJumpResumeFrames = 10;
// The smash comes once the falling disc is this high.
constexpr float kSmashHeight = -120.0f;
constexpr float kPressCharge = 3.0f;
// Slots 0-29 of the own half of the flare pool (30-59 on the right).
constexpr int kFlareBandSlots = 30;

constexpr Rgb kBlue{0.2f, 0.4f, 1.0f};
constexpr Rgb kBlack{0.0f, 0.0f, 0.0f};
constexpr Rgb kEmber{1.0f, 0.4f, 0.2f};

void count(FighterCopy& c) { c.p.stateFrames += 1; }

void recordAndTrail(FighterCopy& c)
{
    c.controlCall(Context::RecordOnly);
    c.trail(15, 1);
}

void endInto(FighterCopy& c, ActionState next, int32_t frames)
{
    c.p.actionState = next;
    c.p.stateFrames = frames;
}

// ---- GroundSuper ----

void groundSuperSwing(FighterCopy& c)
{
    const PlayerRecord& p = c.p;
    const float s = c.s;
    // The dots are the same on both sides.
    for (int i = 0; i < 100; ++i) {
        const int angle = gameRand() % 280 - 140;
        const int rise = gameRand() % 20;
        const int speed = gameRand() % 300;
        c.world.spawnDotParticle(p.x + 60.0f, p.y, 0.0f, 1.0f, 1.0f, 0.4f, static_cast<float>(speed * 0.01),
                                 static_cast<float>(-(1 + rise)), static_cast<float>(angle));
    }
    for (int i = 0; i < 3; ++i) {
        c.ownEffect(EffectLineFlash, 0, 270.0f, p.x + s * (40.0f + 5.0f * i), p.y - 40.0f * i, 0.0f, 0,
                    {1.0f, 0.4f, 0.1f});
    }
    // The right copy's flares turn to 150 and 110, not to the mirrored 330 and 290.
    c.ownEffect(EffectFlareBehind, 0, c.isLeft() ? 210.0f : 150.0f, p.x + s * 60.0f, p.y - 50.0f, 0.0f, 0,
                {1.0f, 0.6f, 0.2f});
    c.ownEffect(EffectFlareBehind, 0, c.isLeft() ? 250.0f : 110.0f, p.x + s * 100.0f, p.y - 30.0f, 0.0f, 0,
                {1.0f, 0.2f, 0.1f});
    if (c.isLeft()) {
        c.ownEffect(EffectImpactRing, 0, 50.0f, p.x, p.y, p.z, 0, {0.8f, 0.4f, 0.2f});
        sprayStreaks(c, 20, {p.x + 20.0f, p.y, p.z, 100, 80, {0.4f, 0.2f, 0.6f}, 2, 10, 250, 40});
    } else {
        // The right copy's ring sits 60 in front of it, and its streaks
        // spread up the court instead of down.
        c.ownEffect(EffectImpactRing, 0, 130.0f, p.x - 60.0f, p.y, p.z, 0, {0.8f, 0.4f, 0.2f});
        sprayStreaks(c, 20, {p.x + 20.0f, p.y, p.z, 100, -80, {0.4f, 0.2f, 0.6f}, 2, 10, 250, 40});
    }
}

void groundSuperCatch(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    DiscState& d = c.disc;
    if (c.isLeft()) {
        // A mark on the ground; the right copies leave none.
        const int angle = gameRand() % 360;
        c.world.spawnSystemEffect(SystemDeflectSpark, d.x, d.y + d.z, 0.0f, static_cast<float>(angle), 0, 0, 0);
    }
    c.sound(Sound::Deflect);
    // Into the hand and kicked straight up; timer, knock-back and box stay.
    d.x = p.x + c.s * 30.0f;
    d.y = p.y - 20.0f;
    d.z = -10.0f;
    d.phase = Disc::KnockedOffHard;
    d.vx = d.vy = 0.0f;
    d.vz = 13.0f;
    c.world.timers.hitStopFrames += 20;
    impactBurst(c, d.x, d.y, d.z);
    topLayerRing(c, c.angle(100.0f));
    p.actionState = ActionJ::SuperCatch;
    if (c.source == FighterControl::Cpu) {
        // The CPU copy cannot press A: its smash gets a random charge here.
        p.timingFactor = static_cast<float>(gameRand() % 30);
    } else {
        p.timingFactor = 0.0f;
    }
    shakeScreen(c, 30, 12);
}

// ---- SuperCharge ----

// A spark written straight into a random slot of the own flare band, left
// alone when that slot is busy.
void chargeSpark(FighterCopy& c)
{
    const PlayerRecord& p = c.p;
    const int slot = (c.isLeft() ? 0 : kFlareBandSlots) + gameRand() % kFlareBandSlots;
    EffectSlot& e = c.world.effectPools.pool(EffectFlareBehind)[slot];
    if (e.active) return;
    e.active = 1;
    e.timer = 0;
    e.x = p.x;
    e.y = p.y - 40.0f;
    e.z = 0.0f;
    const int angle = gameRand() % 359;
    e.angle = static_cast<float>(angle);
    e.red = 0.6f;
    e.green = 0.6f;
    e.blue = 0.8f;
}

// ---- SuperSmash ----

void smashBurst(FighterCopy& c)
{
    const PlayerRecord& p = c.p;
    const DiscState& d = c.disc;
    impactBurst(c, d.x, d.y, d.z);
    if (c.isLeft()) {
        c.ownEffect(EffectSlashFlash, 0, 55.0f, p.x, p.y - 40.0f, 0.0f, 0, {1.0f, 0.2f, 0.0f});
        c.ownEffect(EffectSlashFlash, 0, -35.0f, p.x, p.y - 30.0f, 0.0f, 0, {1.0f, 0.2f, 0.0f});
    } else {
        // The right copy's slashes are at the disc.
        c.ownEffect(EffectSlashFlash, 0, 125.0f, d.x, d.y - 40.0f, 0.0f, 0, {1.0f, 0.2f, 0.0f});
        c.ownEffect(EffectSlashFlash, 0, -145.0f, d.x, d.y - 30.0f, 0.0f, 0, {1.0f, 0.2f, 0.0f});
    }
    c.ownEffect(EffectImpactRing, 0, c.angle(50.0f), p.x, p.y, p.z, 0, {1.0f, 0.7f, 0.4f});
}

void smashFlourish(FighterCopy& c)
{
    const PlayerRecord& p = c.p;
    const DiscState& d = c.disc;
    const float s = c.s;
    c.ownEffect(EffectLineFlash, 0, c.angle(10.0f), p.x - s * 40.0f, p.y - 65.0f, 0.0f, 0, kBlue);
    c.ownEffect(flareBehindOrInFront(), 0, c.angle(10.0f), p.x + s * 80.0f, p.y - 35.0f, 0.0f, 0,
                {1.0f, 0.4f, 0.1f});
    sprayStreaks(c, 40, {d.x, d.y, d.z, 0, 0, kEmber, 2, 30, 0, 360});
}

// ---- AirSuper ----

void airSuperSwing(FighterCopy& c)
{
    const PlayerRecord& p = c.p;
    const float z = p.z;
    if (c.isLeft()) {
        c.ownEffect(EffectLineFlash, 0, 60.0f, p.x + 40.0f - 0.5f * z, p.y - 100.0f, z, 0, kEmber);
        c.ownEffect(EffectLineFlash, 0, 60.0f, p.x + 10.0f - 0.5f * z, p.y - 160.0f, z, 0, {1.0f, 0.2f, 0.05f});
        c.ownEffect(EffectGrowingBloom, 1, 0.0f, p.x, p.y, z - 20.0f, 0, kBlack);
        c.ownEffect(flareBehindOrInFront(), 0, 240.0f, p.x + 60.0f - 0.5f * z, p.y + 10.0f, z - 100.0f, 0, kEmber);
    } else {
        // The right copy's first flash is unturned (0, not 120) and its
        // flare sits level with the fighter (not 10 lower).
        c.ownEffect(EffectLineFlash, 0, 0.0f, p.x - 40.0f + 0.5f * z, p.y - 100.0f, z, 0, kEmber);
        c.ownEffect(EffectLineFlash, 0, 120.0f, p.x - 10.0f + 0.5f * z, p.y - 160.0f, z, 0, {1.0f, 0.2f, 0.05f});
        c.ownEffect(EffectGrowingBloom, 0, 0.0f, p.x, p.y, z - 20.0f, 0, kBlack);
        c.ownEffect(flareBehindOrInFront(), 0, 300.0f, p.x - 60.0f + 0.5f * z, p.y, z - 100.0f, 0, kEmber);
    }
}

void airSuperCatch(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    DiscState& d = c.disc;
    impactBurst(c, d.x, d.y, d.z);
    topLayerRing(c, c.angle(50.0f));
    c.world.timers.hitStopFrames += 20;
    p.actionState = ActionJ::AirSuperFollow;
    c.sound(Sound::VoiceJSlam);
    // Slammed from in front of the fighter; the timer, the afterimages and
    // the trail are kept, so the split comes 60 frames after the disc's phase
    // timer last started.
    d.x = p.x + c.s * 80.0f;
    d.y = p.y;
    d.z = p.z;
    d.phase = c.isLeft() ? Disc::JDiveLeft : Disc::JDiveRight;
    d.vx = c.s * 32.0f;
    d.vy = 0.0f;
    d.vz = 0.0f;
    d.knockX = c.s * 5.0f;
    d.knockY = 0.0f;
    d.knockZ = 7.0f;
}

CollisionBox airSuperBox(const FighterCopy& c)
{
    // The CPU copy reaches 10 further forward.
    if (c.source == FighterControl::Cpu) return c.boxAround(-80, -50, 30, 50);
    return facingBox(c, -30, -50, 70, 50);
}

}  // namespace

void fighterJGroundSuper(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    recordAndTrail(c);
    if (p.stateFrames == 1) startSuper(c, kGroundSuperStart);
    if (p.stateFrames == 8) {
        c.sound(Sound::SpecialThrowJA);
        groundSuperSwing(c);
    }
    if (p.stateFrames >= 10 && p.stateFrames <= 20) p.catchBox = facingBox(c, -30, -40, 50, 40);
    if (discReturnable(c, kGroundSuperTolerance)) groundSuperCatch(c);
    // Also in the frame of the catch, against the disc's new height.
    if (p.stateFrames >= 20) c.hitTest();
    count(c);
    if (p.stateFrames >= kGroundSuperEnd) endInto(c, Action::Landing, 0);
}

void fighterJSuperCatch(FighterCopy& c)
{
    recordAndTrail(c);
    count(c);
    if (c.p.stateFrames >= kKickedUpWaitEnd) endInto(c, ActionJ::SuperCharge, 0);
}

void fighterJSuperCharge(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    // A new press of A (the command reading below latches it until A is let
    // go). The CPU copy has no button and keeps the charge it drew.
    if (c.source == FighterControl::Human && !p.buttonLatch[0] && c.input && c.input->buttons[0])
        p.timingFactor += kPressCharge;
    recordAndTrail(c);
    sprayStreaks(c, 2, {p.x - 50.0f, p.y - 50.0f, p.z, 100, 100, {1.0f, 0.4f, 0.1f}, 2, 18, 250, 40});
    sprayStreaks(c, 2, {p.x, p.y, p.z, 0, 0, {0.1f, 0.2f, 0.8f}, 2, 10, 0, 360});
    if (p.stateFrames % 4 == 0) {
        chargeSpark(c);
        // The burst's angle is not turned on the right side.
        const int angle = gameRand() % 180 - 90;
        c.ownEffect(EffectTurningBurst, 0, static_cast<float>(angle), p.x, p.y, 0.0f, 0, {0.8f, 0.4f, 0.2f});
    }
    // The shake runs on as long as the charge lasts.
    ScreenShake& shake = c.world.screenShake;
    shake.amplitude = 4;
    shake.active = 1;
    shake.framesLeft += 1;
    // The opponent runs only about one frame in five.
    if (p.stateFrames % 5 == 0) freezeOpponent(c, 4);
    count(c);
    if (c.disc.z >= kSmashHeight) {
        endInto(c, ActionJ::SuperSmash, 0);
        c.sound(Sound::SpecialImpact);
        c.sound(Sound::Hit);
        c.sound(Sound::VoiceJSmash);
    }
}

void fighterJSuperSmash(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    recordAndTrail(c);
    if (p.stateFrames == 5) smashBurst(c);
    if (p.stateFrames == 6) {
        c.sound(Sound::SpecialThrowJB);
        c.sound(Sound::SpecialThrowJB);
    }
    if (p.stateFrames == 10) smashFlourish(c);
    count(c);
    if (p.stateFrames >= kSmashEnd) endInto(c, Action::Landing, 0);
}

void fighterJAirSuper(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    recordAndTrail(c);
    if (p.stateFrames == 1) startSuper(c, kAirSuperStart);
    if (p.stateFrames >= 15 && p.stateFrames <= 20) p.catchBox = airSuperBox(c);
    if (p.stateFrames == 10) c.sound(Sound::SpecialThrowJA);
    if (p.stateFrames == 14) {
        airSuperSwing(c);
        p.vx *= 0.5f;
        p.vy *= 0.5f;
    }
    const float tolerance = c.isLeft() ? kAirSuperTolerance : kAirSuperToleranceRight;
    if (discReturnable(c, tolerance)) airSuperCatch(c);
    count(c);
    if (p.stateFrames >= kAirSuperEnd) endInto(c, Action::JumpStraight, kJumpResumeFrames);
}

void fighterJAirSuperFollow(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    recordAndTrail(c);
    // The jump states clear the latch every frame, so the throw sound comes
    // in the first frame here.
    if (!c.soundLatch) {
        c.sound(Sound::SpecialThrowJB);
        c.soundLatch = 1;
    }
    if (p.stateFrames == 20) {
        const DiscState& d = c.disc;
        sprayStreaks(c, 40, {d.x, d.y, d.z, 0, 0, kEmber, 2, 30, 0, 360});
    }
    count(c);
    if (p.stateFrames >= kAirSuperEnd) endInto(c, Action::JumpStraight, kJumpResumeFrames);
}
