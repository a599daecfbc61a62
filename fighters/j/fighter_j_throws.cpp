// The throws: the states in which fighter J lets go of the disc it holds
// (the two lobs are the kit's). The five throws run the kit's throw frame,
// each row of fighter J's throw frames (fighter_j_description.h) with its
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

// A straight throw's aim by the keys held: angle, speed and knock length
// from the fighter's shapes, and where the perfect release's flash shows.
struct PlainThrowAim {
    PlainThrowShape shape;
    float flashAngle, flashDx, flashDy;
};

// The releases below are the one throw script of every fighter that throws
// from this template; the fighter's ThrowShapes give its flight values.
void releaseFighterJThrow(FighterCopy& c, float tf, bool perfect)
{
    PlayerRecord& p = c.p;
    DiscState& d = c.disc;
    const ThrowShapes& sh = c.fighter.throws.shapes;
    const bool up = c.upHeld();
    const bool down = c.downHeld();
    const bool forward = c.forwardHeld();
    // Keys tested in this order; "forward" is toward the opponent.
    PlainThrowAim aim{sh.straight, 0.0f, -20.0f, 10.0f};
    if (forward && up)
        aim = {sh.forwardUp, -30.0f, -20.0f, 40.0f};
    else if (forward && down)
        aim = {sh.forwardDown, 30.0f, -20.0f, 0.0f};
    else if (up)
        aim = {sh.up, -70.0f, 60.0f, 10.0f};
    else if (down)
        aim = {sh.down, 70.0f, 0.0f, 10.0f};

    startRelease(c);
    d.x = p.x + c.s * sh.throwHandDx;
    d.y = p.y;
    d.z = -10.0f;
    d.vz = 0.0f;
    d.phase = Disc::Straight;
    const PlainThrowShape& a = aim.shape;
    d.vx = static_cast<float>(c.s * cosDeg(c, a.angle) * a.speed / tf);
    d.vy = static_cast<float>(sinDeg(c, a.angle) * a.speed / tf);
    d.knockX = static_cast<float>(c.s * cosDeg(c, a.angle) * a.knock * tf);
    d.knockY = static_cast<float>(sinDeg(c, a.angle) * a.knock * tf);
    d.knockZ = static_cast<float>(sh.throwKnockZ * tf);
    if (!perfect) return;
    // Kind 5 follows the disc from its first update.
    c.neutralEffect(EffectDiscStreak, 0, c.angle(a.angle), d.x, d.y, 0.0f, 0, {0.0f, 0.0f, 0.0f});
    float flashAngle = c.angle(aim.flashAngle);
    // Fighter J's right copy turns its forward-and-up flash to 150, not to
    // the mirrored 210; a fighter without that quirk mirrors it.
    if (!c.isLeft() && forward && up && sh.rightKeepsFlourishFlashes) flashAngle = 150.0f;
    c.ownEffect(EffectLineFlash, 0, flashAngle, p.x + c.s * aim.flashDx, p.y + aim.flashDy, 0.0f, 0, kFlourishBlue);
    flourishDots(c, 0.0f, 3);
}

void releaseFighterJHighLob(FighterCopy& c, float tf, bool perfect)
{
    PlayerRecord& p = c.p;
    DiscState& d = c.disc;
    const ThrowShapes& sh = c.fighter.throws.shapes;
    const int ud = upOrDown(c);
    const double a = static_cast<double>(sh.highLobAngle) * ud;
    const double b = 20.0 * ud;
    // The flight time: the disc covers its distance in T frames and comes
    // back to its starting height after about as long.
    const double t = (tf - 1.0) * sh.highLobTimeSlope + sh.highLobTimeBase;
    startRelease(c);
    d.x = p.x + c.s * sh.highLobHandDx;
    d.y = p.y + sh.highLobHandDy;
    d.z = -20.0f;
    d.phase = Disc::HighLob;
    d.vx = static_cast<float>(c.s * cosDeg(c, a) * sh.highLobDistance / t);
    d.vy = static_cast<float>(sinDeg(c, a) * sh.highLobDistance / t);
    d.vz = static_cast<float>(sh.highLobVzBase - (tf - 1.0) * sh.highLobVzSlope);
    d.gravity = static_cast<float>(d.vz / (t * 0.5));
    d.knockX = static_cast<float>(c.s * cosDeg(c, b) * sh.highLobKnock * tf);
    d.knockY = static_cast<float>(sinDeg(c, b) * sh.highLobKnock * tf);
    d.knockZ = static_cast<float>(sh.highLobKnockZ * tf);
    if (!perfect) return;
    c.ownEffect(EffectLineFlash, 0, c.angle(-45.0f), p.x - c.s * 60.0f, p.y - 20.0f, 0.0f, 0, kFlourishBlue);
    flourishDots(c, 0.0f, 8);
}

void releaseFighterJCurve(FighterCopy& c, float tf, bool perfect)
{
    PlayerRecord& p = c.p;
    DiscState& d = c.disc;
    const ThrowShapes& sh = c.fighter.throws.shapes;
    const bool upper = p.actionState == Action::CurveUp; // the other curve starts below
    // A perfect curve leaves at the fighter's base heading; a later one
    // starts turned by the slope and bends less. The lower curve is the
    // upper one turned over; the right side mirrors the heading and turns
    // the other way.
    const double h0 = sh.curveHeadingBase - sh.curveHeadingSlope * (tf - 1.0);
    double h = upper ? h0 : -h0;
    double r = sh.curveTurnA - tf + sh.curveTurnB;
    if (!upper) r = -r;
    if (!c.isLeft()) {
        h = std::fmod(180.0 - h + 360.0, 360.0);
        r = -r;
    }
    const double speed = sh.curveSpeed / tf;
    startRelease(c);
    d.x = p.x + c.s * (upper ? sh.curveUpDx : sh.curveDownDx);
    d.y = p.y + (upper ? sh.curveUpDy : sh.curveDownDy);
    d.z = -10.0f;
    launchCurve(c, h, r, speed);
    d.vz = 0.0f;
    d.knockSpeed = sh.curveKnockSpeed;
    d.knockZ = static_cast<float>(sh.curveKnockZ * tf);
    if (!perfect) return;
    c.neutralEffect(EffectDiscStreak, 0, d.heading, d.x, d.y, 0.0f, 0, {0.0f, 0.0f, 0.0f});
    flourishDots(c, 0.0f, 8);
    const float flashY = upper ? p.y - 90.0f : p.y + 40.0f;
    // Fighter J's copies both show this flash at x - 20 with angle 0: behind
    // the left fighter, in front of the right one. A fighter without that
    // quirk mirrors it.
    if (sh.rightKeepsFlourishFlashes)
        c.ownEffect(EffectLineFlash, 0, 0.0f, p.x - 20.0f, flashY, 0.0f, 0, kFlourishBlue);
    else
        c.ownEffect(EffectLineFlash, 0, c.angle(0.0f), p.x - c.s * 20.0f, flashY, 0.0f, 0, kFlourishBlue);
}

void releaseFighterJJumpThrow(FighterCopy& c, float tf, bool perfect)
{
    PlayerRecord& p = c.p;
    DiscState& d = c.disc;
    const ThrowShapes& sh = c.fighter.throws.shapes;
    const double a = static_cast<double>(sh.jumpThrowAngle) * upOrDown(c);
    startRelease(c);
    d.x = p.x + c.s * 80.0f;
    d.y = p.y;
    d.z = p.z;
    d.phase = Disc::JumpThrowDown;
    d.vx = static_cast<float>(c.s * cosDeg(c, a) * sh.jumpThrowSpeed / tf);
    d.vy = static_cast<float>(sinDeg(c, a) * sh.jumpThrowSpeed / tf);
    d.vz = static_cast<float>(-sh.jumpThrowVz / tf);
    d.knockX = static_cast<float>(c.s * cosDeg(c, a) * sh.jumpThrowKnock * tf);
    d.knockY = static_cast<float>(sinDeg(c, a) * sh.jumpThrowKnock * tf);
    d.knockZ = static_cast<float>(sh.jumpThrowKnockZ * tf);
    if (!perfect) return;
    const float dz = d.z;
    flourishDots(c, dz, 8);
    c.ownEffect(EffectLineFlash, 0, c.angle(35.0f), p.x - c.s * (20.0f + dz), p.y - 40.0f, dz, 0, kFlourishBlue);
}
