// What happens between catching the disc and throwing it: the catch slides,
// the ground and air holds with their timing ramps, the dash-charge off the
// own goal line, and the deflect with its recoil.
#include <cmath>

#include "fighters/c/fighter_c_steps.h"
#include "shell/game_random.h"

// ---- catch slides (48, 49, 52, 55-58) ----

// Whether the fighter's outer box (of the frame entry) lies more than 4
// pixels beyond its own goal line.
bool pastOwnGoalLine(const FighterCopy& c)
{
    const CourtBounds& court = c.world.court;
    if (c.isLeft()) return c.p.outerBox.left < court.left - 4.0f;
    return c.p.outerBox.right > court.right + 4.0f;
}

// Knocked down over the own goal line: the fall carries the fighter back
// into the court (heading is -knockX on both sides) and the disc goes to the
// goal end, where the stage gives the point to the opponent.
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

void fighterCCatchSlide(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    DiscState& d = c.disc;
    const ActionState state = p.actionState;
    // The slides after a dash count up and slide on moveSpeed; the others
    // count their slide down through stateFrames.
    const bool dashSlide = state == Action::HeavyDashSlide || isDashSlide(state);
    // The slides may escape over the goal line with the dash-charge, except
    // after a heavy catch.
    const bool canEscape = state == Action::CatchSlide || isDashSlide(state);

    c.controlCall(Context::RecordOnly);
    if (dashSlide) p.stateFrames += 1;
    if (dashSlide ? p.moveSpeed <= 0.0f : p.stateFrames <= 0) {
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

// ---- holds ----

// The hold's timing factor before this frame's count: 1.0, then 1.2, then
// growing by `step` a frame up to exactly 1.8.
static void rampTimingFactor(PlayerRecord& p, double step)
{
    if (p.stateFrames <= 1) {
        p.timingFactor = 1.0f;
    } else if (p.stateFrames == 2) {
        p.timingFactor = 1.2f;
    } else if (p.timingFactor < 1.8f) {
        const float next = static_cast<float>(p.timingFactor + step);
        p.timingFactor = next > 1.8f ? 1.8f : next;
    }
}

void fighterCGroundHold(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    if (p.stateFrames == 0) c.ownEffect(EffectImpactRing, 0, c.angle(10.0f), p.x, p.y, p.z, 10, {1.0f, 0.8f, 0.6f});
    rampTimingFactor(p, 0.02f);
    c.controlCall(Context::ReadyToThrow);
    // Counted whatever the reader did, so a throw it started begins at 1.
    p.stateFrames += 1;
    if (p.stateFrames == 80) {
        // Held too long: the plain throw at the factor the ramp has reached.
        p.actionState = Action::Throw;
        p.stateFrames = 0;
        c.world.discTrail.length = 0;
        c.world.discTrail.step = 1;
    }
}

void fighterCAirHold(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    rampTimingFactor(p, 0.04f);
    c.world.discTrail.length = 0;
    c.world.discTrail.step = 1;
    p.stateFrames += 1;
    // The first frame records nothing.
    if (p.stateFrames >= 2) c.controlCall(Context::AirHold);
}

void fighterCDashCharge(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    p.stateFrames += 1;
    c.controlCall(Context::RecordOnly);
    if (p.stateFrames == 18) c.stopSliding(Action::ReadyToThrow);
}

// ---- deflect (50) and its recoil (53) ----

static void deflectEffects(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    const float s = c.s;
    for (int i = 0; i < 40; ++i) {
        const int a = gameRand() % 360;
        const int vz = -(gameRand() % 5 + 5);
        const int speed = gameRand() % 10;
        c.world.spawnDotParticle(p.x + s * 60.0f, p.y, 0.0f, 0.4f, 0.8f, 1.0f, static_cast<float>(speed),
                                 static_cast<float>(vz), static_cast<float>(a));
    }
    c.ownEffect(EffectFlashRing, 0, c.angle(80.0f), p.x, p.y - 30.0f, 0.0f, 0, {1.0f, 0.6f, 0.2f});
    c.ownEffect(EffectBackSmear, 0, c.angle(0.0f), p.x, p.y - 30.0f, 0.0f, 0, {0.0f, 0.0f, 0.0f});
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(gameRand() % 360);
        c.ownEffect(EffectSpinningSpark, 0, a, p.x + s * 10.0f, p.y - 25.0f, 0.0f, 0, {0.5f, 1.0f, 0.3f});
    }
    // The right copy swaps the heights of the two sparks: its 160-degree one
    // sits at y - 10 and its 200-degree one at y - 20.
    const float upperY = c.isLeft() ? p.y - 20.0f : p.y - 10.0f;
    const float lowerY = c.isLeft() ? p.y - 10.0f : p.y - 20.0f;
    c.ownEffect(EffectSlashFlash, 0, c.angle(20.0f), p.x, upperY, 0.0f, 0, {1.0f, 0.4f, 0.2f});
    c.ownEffect(EffectSlashFlash, 0, c.angle(-20.0f), p.x, lowerY, 0.0f, 0, {1.0f, 0.4f, 0.2f});
    c.ownEffect(EffectCatchFlash, 0, c.angle(0.0f), p.x + s * 50.0f, p.y - 10.0f, 0.0f, 0, {0.2f, 0.2f, 1.0f});
    for (int i = 0; i < 20; ++i) {
        const int a = gameRand() % 360;
        const int speed = gameRand() % 10 + 2;
        c.world.spawnStreakParticle(p.x, p.y, p.z, 0.1f, 0.5f, 1.0f, static_cast<float>(speed), static_cast<float>(a));
    }
}

static void deflect(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    DiscState& d = c.disc;
    MatchWorld& w = c.world;
    const float angle = static_cast<float>(gameRand() % 360);
    w.spawnSystemEffect(SystemDeflectSpark, d.x, d.y + d.z + 20.0f, 0.0f, angle, 0.0f, 0.0f, 0.0f);
    c.sound(Sound::Deflect);
    p.stateFrames = 0;
    p.actionState = Action::DeflectRecoil;
    w.timers.hitStopFrames += 5;
    w.screenShake.active = 1;
    w.screenShake.framesLeft = 4;
    w.screenShake.amplitude = 15;
    deflectEffects(c);
    p.powerGauge = static_cast<float>(p.powerGauge + (std::fabs(static_cast<double>(d.vx)) + std::fabs(d.vy)) * 1.5);

    // Recoil from the knock-back the disc arrived with.
    const float kx = d.knockX, ky = d.knockY, kz = d.knockZ;
    p.heading = kx;
    p.aimAngle = ky;
    p.moveSpeed = kz;
    const int32_t n = static_cast<int32_t>(static_cast<double>(knockSum(kx, ky, kz)) * static_cast<double>(0.3f));
    p.stateFrames = n;
    if (n == 0) {
        p.vx = p.vy = p.vz = 0.0f;
    } else {
        p.vx = kx / static_cast<float>(n);
        p.vy = ky / static_cast<float>(n);
        p.vz = kz / static_cast<float>(n);
    }

    if (d.phase == 133 || (d.phase == 134 && d.speed <= 100.0f)) {
        // Another fighter's special throw parks; its heading follows the side.
        d.phase = 134;
        d.timer = 0;
        d.vx = d.vy = 0.0f;
        d.z = -10.0f;
        d.heading = c.side == 0 ? -10.0f : 10.0f;
        return;
    }
    const int rx = gameRand() % 35;
    d.vx = static_cast<float>(-(rx * static_cast<double>(0.01f) * d.knockX));
    d.knockX = -d.knockX;
    const int ry = gameRand() % 35;
    d.vy = static_cast<float>(ry * static_cast<double>(0.01f) * d.knockY);
    d.vz = static_cast<float>(static_cast<double>(d.knockZ) * 0.55f);
    d.knockZ = static_cast<float>(static_cast<double>(d.knockZ) * 0.3f);
    // The strength is summed in the fighter's timing factor, one float step at a time.
    p.timingFactor = 1.0f;
    p.timingFactor += std::fabs(d.knockX);
    p.timingFactor += std::fabs(d.knockY);
    p.timingFactor += std::fabs(d.knockZ);
    d.phase = p.timingFactor >= 25.0f ? Disc::KnockedOffHard : Disc::KnockedOff;
    p.timingFactor = 1.0f;
    d.knockX = static_cast<float>(static_cast<double>(d.knockX) * 0.3f);
    d.knockY = static_cast<float>(static_cast<double>(d.knockY) * 0.3f);
}

void fighterCDeflect(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    c.controlCall(Context::RecordOnly);
    p.stateFrames += 1;
    // Left by time the counter is handed on to the stand.
    if (p.stateFrames >= 19) p.actionState = Action::Stand;
    if (p.stateFrames == 2) c.sound(Sound::VoiceCDeflect);
    if (p.stateFrames <= 9)
        p.catchBox = c.boxAround(-40, -55, 40, 20);
    else
        c.hitTest();
    if (c.disc.events[DiscEvent::NoDeflect]) return;
    if (boxesOverlap(p.catchBox, p.z, c.disc.hitBox, c.disc.z, 30.0f)) deflect(c);
}

void fighterCDeflectRecoil(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    c.controlCall(Context::RecordOnly);
    if (p.stateFrames <= 0) c.stopSliding(Action::Stand);
}
