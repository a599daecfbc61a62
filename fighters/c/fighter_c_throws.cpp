// The throws: the states in which fighter C lets go of the disc it holds
// (the two lobs are the kit's). The five throws run the kit's throw frame,
// each row of fighter C's throw frames (fighter_c_description.cpp) with its
// own release below.
#include <cmath>

#include "fighters/c/fighter_c_steps.h"
#include "fighters/machine/throw_aims.h"
#include "shell/game_random.h"

static const Rgb kFlourishBlue = {0.2f, 0.4f, 1.0f};


// The flourish of a perfect release: 50 dots at the fighter's feet.
static void flourishDots(FighterCopy& c, int vzBase)
{
    c.dotBurst(50, c.p.x, c.p.y, 0.0f, kFlourishBlue, 20, vzBase);
}

// ---- the releases ----

struct PlainThrowAim {
    float angle, speed, knock;
    float effectAngle;      // kind 13
    float effectDx, effectDy;
};

void releaseFighterCThrow(FighterCopy& c, float tf, bool perfect)
{
    PlayerRecord& p = c.p;
    DiscState& d = c.disc;
    // Keys tested in this order; "forward" is toward the opponent.
    PlainThrowAim aim{0.0f, 16.5f, 3.0f, 0.0f, -20.0f, 10.0f};
    if (c.forwardHeld() && c.upHeld())
        aim = {-20.0f, 16.0f, 3.5f, -30.0f, -20.0f, 40.0f};
    else if (c.forwardHeld() && c.downHeld())
        aim = {20.0f, 16.0f, 3.5f, 30.0f, -20.0f, 0.0f};
    else if (c.upHeld())
        aim = {-60.0f, 16.0f, 3.5f, -70.0f, 60.0f, 10.0f};
    else if (c.downHeld())
        aim = {60.0f, 16.0f, 3.5f, 70.0f, 0.0f, 10.0f};

    const double speed = static_cast<double>(aim.speed) / tf;
    const double knock = static_cast<double>(aim.knock) * tf;
    d.x = p.x + c.s * 30.0f;
    d.y = p.y;
    d.z = -10.0f;
    d.vz = 0.0f;
    d.phase = Disc::Straight;
    d.vx = static_cast<float>(c.s * cosDeg(c, aim.angle) * speed);
    d.vy = static_cast<float>(sinDeg(c, aim.angle) * speed);
    d.knockX = static_cast<float>(c.s * cosDeg(c, aim.angle) * knock);
    d.knockY = static_cast<float>(sinDeg(c, aim.angle) * knock);
    d.knockZ = static_cast<float>(8.0 * tf);
    if (perfect) {
        // Kind 5 follows the disc from its first update; it starts out of sight.
        c.neutralEffect(EffectDiscStreak, 0, c.angle(aim.angle), d.x - 400.0f, d.y, 0.0f, 0, {0.0f, 0.0f, 0.0f});
        flourishDots(c, 3);
        c.ownEffect(EffectLineFlash, 0, c.angle(aim.effectAngle), p.x + c.s * aim.effectDx, p.y + aim.effectDy, 0.0f, 0,
                    kFlourishBlue);
    }
}

void releaseFighterCHighLob(FighterCopy& c, float tf, bool perfect)
{
    PlayerRecord& p = c.p;
    DiscState& d = c.disc;
    const int ud = upOrDown(c);
    const double a = 25.0 * ud;
    const double b = 20.0 * ud;
    // The lob's travel and its rise and fall are both paced by T.
    const double t = 25.0 + 12.0 * (tf - 1.0);
    d.x = p.x + c.s * 35.0f;
    d.y = p.y;
    d.z = -20.0f;
    d.timer = 0;
    d.phase = Disc::HighLob;
    d.vx = static_cast<float>(c.s * cosDeg(c, a) * 300.0 / t);
    d.vy = static_cast<float>(sinDeg(c, a) * 300.0 / t);
    d.vz = static_cast<float>(18.0 - 9.0 * (tf - 1.0));
    d.gravity = static_cast<float>(d.vz / (t * static_cast<double>(0.5f)));
    d.knockX = static_cast<float>(c.s * cosDeg(c, b) * tf);
    d.knockY = static_cast<float>(sinDeg(c, b) * tf);
    d.knockZ = static_cast<float>(10.0 * tf);
    if (perfect) {
        c.ownEffect(EffectLineFlash, 0, c.angle(-45.0f), p.x + c.s * 20.0f, p.y - 20.0f, 0.0f, 0, kFlourishBlue);
        flourishDots(c, 8);
    }
}

void releaseFighterCCurve(FighterCopy& c, float tf, bool perfect)
{
    PlayerRecord& p = c.p;
    DiscState& d = c.disc;
    const bool upper = p.actionState == Action::CurveUp; // the other curve starts down the court
    // The perfect curve starts 70 degrees off the forward line; the right
    // side mirrors the heading and turns the other way.
    const double off = 70.0 - 30.0 * (tf - 1.0);
    double h = c.isLeft() ? off : 180.0 - off;
    if (upper) h = -h;
    double r = 5.4 - 2.0 * tf;
    if (!upper) r = -r;
    if (!c.isLeft()) r = -r;
    const double speed = static_cast<double>(17.5f) / tf;
    d.x = p.x + c.s * 30.0f;
    d.y = upper ? p.y - 20.0f : p.y + 20.0f;
    d.z = -10.0f;
    d.vz = 0.0f;
    launchCurve(c, h, r, speed);
    d.knockX = static_cast<float>(cosDeg(c, h) * 2.0 * r);
    d.knockY = static_cast<float>(sinDeg(c, h) * 2.0 * r);
    d.knockSpeed = 2.0f;
    d.knockZ = static_cast<float>(10.0 * tf);
    if (perfect) {
        c.neutralEffect(EffectDiscStreak, 0, d.heading, d.x, d.y, 0.0f, 0, {0.0f, 0.0f, 0.0f});
        flourishDots(c, 8);
        c.ownEffect(EffectLineFlash, 0, c.angle(0.0f), p.x - c.s * 20.0f, upper ? p.y - 90.0f : p.y + 40.0f, 0.0f, 0,
                    kFlourishBlue);
    }
}

void releaseFighterCJumpThrow(FighterCopy& c, float tf, bool /*perfect*/)
{
    PlayerRecord& p = c.p;
    DiscState& d = c.disc;
    const double a = 25.0 * upOrDown(c);
    d.x = p.x + c.s * 40.0f;
    d.y = p.y;
    d.z = p.z;
    d.phase = Disc::JumpThrowDown; // thrown down at the court; neither gravity nor timer written
    d.vx = static_cast<float>(c.s * cosDeg(c, a) * 17.0 / tf);
    d.vy = static_cast<float>(sinDeg(c, a) * 17.0 / tf);
    d.vz = static_cast<float>(-13.0 / tf);
    d.knockX = static_cast<float>(c.s * cosDeg(c, a) * 2.0 * tf);
    d.knockY = static_cast<float>(sinDeg(c, a) * 2.0 * tf);
    d.knockZ = static_cast<float>(9.0 * tf);
    // The jump throw shows no flourish: its own is tied to a timing factor
    // that no starter of the state gives.
}
