// The throws: the states in which fighter J lets go of the disc it holds
// (the two lobs are the kit's). The five throws run the kit's throw frame,
// each row of fighter J's throw frames (fighter_j_description.cpp) with its
// own release below.
#include <cmath>

#include "fighters/j/fighter_j_steps.h"
#include "fighters/machine/throw_aims.h"

static const Rgb kFlourishBlue = {0.2f, 0.4f, 1.0f};

// The flourish of a perfect release: 50 dots at the fighter's feet (or at
// the height given).
static void flourishDots(FighterCopy& c, float z, int riseBase)
{
    c.dotBurst(50, c.p.x, c.p.y, z, kFlourishBlue, 20, riseBase);
}

// What every release writes first besides the kit's ring and trail.
static void startRelease(FighterCopy& c) { c.disc.timer = 0; }

// ---- the releases ----

// A straight throw's aim by the keys held: angle, speed, knock length and
// where the perfect release's flash shows.
struct PlainThrowAim {
    float angle, speed, knock;
    float flashAngle, flashDx, flashDy;
};

void releaseFighterJThrow(FighterCopy& c, float tf, bool perfect)
{
    PlayerRecord& p = c.p;
    DiscState& d = c.disc;
    const bool up = c.upHeld();
    const bool down = c.downHeld();
    const bool forward = c.forwardHeld();
    // Keys tested in this order; "forward" is toward the opponent.
    PlainThrowAim aim{0.0f, 20.0f, 4.0f, 0.0f, -20.0f, 10.0f};
    if (forward && up)
        aim = {-30.0f, 18.0f, 4.2f, -30.0f, -20.0f, 40.0f};
    else if (forward && down)
        aim = {30.0f, 18.0f, 4.2f, 30.0f, -20.0f, 0.0f};
    else if (up)
        aim = {-55.0f, 18.0f, 4.2f, -70.0f, 60.0f, 10.0f};
    else if (down)
        aim = {55.0f, 18.0f, 4.2f, 70.0f, 0.0f, 10.0f};

    startRelease(c);
    d.x = p.x + c.s * 45.0f;
    d.y = p.y;
    d.z = -10.0f;
    d.vz = 0.0f;
    d.phase = Disc::Straight;
    d.vx = static_cast<float>(c.s * cosDeg(c, aim.angle) * aim.speed / tf);
    d.vy = static_cast<float>(sinDeg(c, aim.angle) * aim.speed / tf);
    d.knockX = static_cast<float>(c.s * cosDeg(c, aim.angle) * aim.knock * tf);
    d.knockY = static_cast<float>(sinDeg(c, aim.angle) * aim.knock * tf);
    d.knockZ = static_cast<float>(10.0 * tf);
    if (!perfect) return;
    // Kind 5 follows the disc from its first update.
    c.neutralEffect(EffectDiscStreak, 0, c.angle(aim.angle), d.x, d.y, 0.0f, 0, {0.0f, 0.0f, 0.0f});
    float flashAngle = c.angle(aim.flashAngle);
    // The right copy's forward-and-up flash is turned to 150, not to the mirrored 210.
    if (!c.isLeft() && forward && up) flashAngle = 150.0f;
    c.ownEffect(EffectLineFlash, 0, flashAngle, p.x + c.s * aim.flashDx, p.y + aim.flashDy, 0.0f, 0, kFlourishBlue);
    flourishDots(c, 0.0f, 3);
}

void releaseFighterJHighLob(FighterCopy& c, float tf, bool perfect)
{
    PlayerRecord& p = c.p;
    DiscState& d = c.disc;
    const int ud = upOrDown(c);
    const double a = 15.0 * ud;
    const double b = 20.0 * ud;
    // The flight time: the disc covers 300 pixels in T frames and comes back
    // to its starting height after about as long.
    const double t = (tf - 1.0) * 14.0 + 23.0;
    startRelease(c);
    d.x = p.x + c.s * 50.0f;
    d.y = p.y - 10.0f;
    d.z = -20.0f;
    d.phase = Disc::HighLob;
    d.vx = static_cast<float>(c.s * cosDeg(c, a) * 300.0 / t);
    d.vy = static_cast<float>(sinDeg(c, a) * 300.0 / t);
    d.vz = static_cast<float>(10.0 - (tf - 1.0) * 4.0);
    d.gravity = static_cast<float>(d.vz / (t * 0.5));
    d.knockX = static_cast<float>(c.s * cosDeg(c, b) * 2.5 * tf);
    d.knockY = static_cast<float>(sinDeg(c, b) * 2.5 * tf);
    d.knockZ = static_cast<float>(13.0 * tf);
    if (!perfect) return;
    c.ownEffect(EffectLineFlash, 0, c.angle(-45.0f), p.x - c.s * 60.0f, p.y - 20.0f, 0.0f, 0, kFlourishBlue);
    flourishDots(c, 0.0f, 8);
}

void releaseFighterJCurve(FighterCopy& c, float tf, bool perfect)
{
    PlayerRecord& p = c.p;
    DiscState& d = c.disc;
    const bool upper = p.actionState == Action::CurveUp; // the other curve starts below
    // A perfect curve leaves straight at the opponent; a later one starts
    // tilted away and bends less. The right side mirrors the heading and
    // turns the other way.
    const double tilt = 20.0 * (tf - 1.0);
    double h = upper ? -tilt : tilt;
    double r = 2.5 - tf + 0.6;
    if (!upper) r = -r;
    if (!c.isLeft()) {
        h = std::fmod(180.0 - h + 360.0, 360.0);
        r = -r;
    }
    const double speed = 17.0 / tf;
    startRelease(c);
    d.x = p.x + c.s * (upper ? 60.0f : 30.0f);
    d.y = upper ? p.y - 30.0f : p.y + 30.0f;
    d.z = -10.0f;
    d.phase = Disc::CurveGrowing;
    d.heading = static_cast<float>(h);
    d.turnRate = static_cast<float>(r);
    d.speed = static_cast<float>(speed);
    d.vx = static_cast<float>(cosDeg(c, h) * speed);
    d.vy = static_cast<float>(sinDeg(c, h) * speed);
    d.vz = 0.0f;
    d.knockSpeed = 2.0f;
    d.knockZ = static_cast<float>(10.0 * tf);
    if (!perfect) return;
    c.neutralEffect(EffectDiscStreak, 0, d.heading, d.x, d.y, 0.0f, 0, {0.0f, 0.0f, 0.0f});
    flourishDots(c, 0.0f, 8);
    // Both copies show this flash at x - 20 with angle 0: behind the left
    // fighter, in front of the right one.
    c.ownEffect(EffectLineFlash, 0, 0.0f, p.x - 20.0f, upper ? p.y - 90.0f : p.y + 40.0f, 0.0f, 0, kFlourishBlue);
}

void releaseFighterJJumpThrow(FighterCopy& c, float tf, bool perfect)
{
    PlayerRecord& p = c.p;
    DiscState& d = c.disc;
    const double a = 18.0 * upOrDown(c);
    startRelease(c);
    d.x = p.x + c.s * 80.0f;
    d.y = p.y;
    d.z = p.z;
    d.phase = Disc::JumpThrowDown;
    d.vx = static_cast<float>(c.s * cosDeg(c, a) * 16.0 / tf);
    d.vy = static_cast<float>(sinDeg(c, a) * 16.0 / tf);
    d.vz = static_cast<float>(-9.0 / tf);
    d.knockX = static_cast<float>(c.s * cosDeg(c, a) * 2.5 * tf);
    d.knockY = static_cast<float>(sinDeg(c, a) * 2.5 * tf);
    d.knockZ = static_cast<float>(7.0 * tf);
    if (!perfect) return;
    const float dz = d.z;
    flourishDots(c, dz, 8);
    c.ownEffect(EffectLineFlash, 0, c.angle(35.0f), p.x - c.s * (20.0f + dz), p.y - 40.0f, dz, 0, kFlourishBlue);
}
