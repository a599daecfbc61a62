/*
 * Makes a catch once tryCatch finds the disc catchable and overlapping the catch box. performCatch
 * plays the sound, may empty the disc's box, feeds the power gauge and runs the variant's burst.
 * It then parks the disc in the variant's held phase, adds hit-stop and sends the fighter into a
 * slide, an air hold or a dash slide. Slide lengths come from catchPushFrames applied to knockSum
 * of the disc's knock-back, scaled by the fighter's hold-length factor. The disc's phase at the
 * catch is saved on the player record before it is overwritten.
 */
#include "fighters/machine/catch_reactions.h"

#include <cmath>
#include <cstdlib>

#include "shell/game_random.h"

int32_t catchPushFrames(int32_t count, float factor)
{
    // The cast truncates toward zero; e.g. a count of 2000 with factor 0.3 gives 600.00002 in
    // double, so 600.
    return static_cast<int32_t>(static_cast<double>(count) * static_cast<double>(factor));
}

int32_t knockSum(float kx, float ky, float kz)
{
    // Each component is truncated before its absolute value, so fractions never add up: knock-back
    // (6.5, -3.2, 10) gives 6 + 3 + 10 = 19.
    return std::abs(static_cast<int32_t>(kx)) + std::abs(static_cast<int32_t>(ky)) + std::abs(static_cast<int32_t>(kz));
}

// Sparks, dots and streaks at the catching hand. dz is the disc's height at
// the catch; the air burst shifts its points by it (mirrored with the hand).
void catchBurst(FighterCopy& c, const CatchVariant& v)
{
    PlayerRecord& p = c.p;
    const CatchBurstPoints& at = c.fighter.burst;
    const float s = c.s;
    const float dz = c.disc.z;
    // Only the Air burst shifts x by the disc height and lifts the flash and sparks to it;
    // otherwise they sit at z 0.
    const bool air = v.burst == CatchBurst::Air;
    const float shift = air ? -dz : 0.0f; // x - dz on the left, x + dz on the right
    const float z = air ? dz : 0.0f;

    c.ownEffect(EffectCatchFlash, 0, c.angle(0.0f), p.x + s * (at.handDx + shift), p.y + (air ? at.airHandDy : at.handDy), z, 0,
                {0.2f, 0.2f, 1.0f});
    for (int i = 0; i < 2; ++i) {
        const float a = static_cast<float>(gameRand() % 360);
        c.ownEffect(EffectSpinningSpark, 0, a, p.x + s * (air ? shift : at.sparkDx), p.y + at.sparkDy, z, 0, {0.5f, 1.0f, 0.3f});
    }
    for (int i = 0; i < 50; ++i) {
        // Fifty dots, each drawing angle, then vertical speed 0 to -4, then speed, in that order;
        // without dotFullCircle the angle spans -90 to 89.
        const int a = v.dotFullCircle ? gameRand() % 360 : gameRand() % 180 - 90;
        const int vz = -(gameRand() % 5);
        const int speed = gameRand() % v.dotSpeedMod;
        // Dots use the particle x, mirrored only if the fighter mirrors particles, and the disc
        // height dz whatever the burst kind.
        c.world.spawnDotParticle(c.particleX(at.handDx + shift), p.y + at.handDy, dz, 0.2f, 0.4f, 1.0f,
                                 static_cast<float>(speed), static_cast<float>(vz), static_cast<float>(a));
    }
    // Eight streaks with speed 2 to 7, at the hand offset without the air shift.
    for (int i = 0; i < 8; ++i) {
        const int a = gameRand() % 360;
        const int speed = gameRand() % 6 + 2;
        c.world.spawnStreakParticle(c.particleX(at.handDx), p.y + at.handDy, dz, 0.0f, 0.3f, 0.3f,
                                    static_cast<float>(speed), static_cast<float>(a));
    }
}

// The dash's own slide state by its direction, from the fighter's dash catch
// (the same numbers on both sides). Only the dashes catch with this variant;
// anything else slides downward rather than read past the row.
static ActionState dashSlideState(const CatchVariant& v, ActionState dash)
{
    if (!isDash(dash)) return Action::DashSlideDown;
    // The row index is the dash state's distance from DashLeft.
    return v.slides[dash - Action::DashLeft];
}

static bool backwardDash(const FighterCopy& c, ActionState state)
{
    // Backward is leftward for the left copy and rightward for the right copies.
    if (c.isLeft()) return state == Action::DashLeft || state == Action::DashUpLeft || state == Action::DashDownLeft;
    return state == Action::DashRight || state == Action::DashUpRight || state == Action::DashDownRight;
}

static void performCatch(FighterCopy& c, const CatchVariant& v)
{
    PlayerRecord& p = c.p;
    DiscState& d = c.disc;
    const float holdFactor = c.fighter.catches.holdLengthFactor;
    c.sound(Sound::Catch);
    if (v.emptyDiscBox) d.hitBox = CollisionBox{0, 0, 0, 0};
    // The disc's velocity is made non-negative for good, and the gauge gains (|vx| + |vy|) x
    // factor; e.g. velocity (-9, 3) with factor 0.5 adds 6.
    if (v.gaugeFactor > 0.0f) {
        d.vx = std::fabs(d.vx);
        d.vy = std::fabs(d.vy);
        p.powerGauge = static_cast<float>(p.powerGauge + (static_cast<double>(d.vx) + d.vy) * v.gaugeFactor);
    }
    if (v.burst != CatchBurst::None) catchBurst(c, v);
    // The phase the disc had when caught is kept on the player before the held phase replaces it.
    p.caughtDiscPhase = d.phase;
    d.phase = v.heldPhase;
    if (v.discToHand) d.z = -10.0f;
    if (v.outcome == CatchOutcome::DashSlide) d.y = p.y;
    // Hit-stop adds to any already pending rather than replacing it.
    c.world.timers.hitStopFrames += v.hitStop;

    // The HeavyCatch event picks the heavy state in both slide outcomes.
    const bool heavy = d.events[DiscEvent::HeavyCatch] != 0;
    switch (v.outcome) {
    case CatchOutcome::Slide: {
        p.actionState = heavy ? Action::HeavySlide : Action::CatchSlide;
        p.heading = d.knockX;
        p.aimAngle = d.knockY;
        p.moveSpeed = d.knockZ;
        // E.g. knock-back (6.5, 0, 10) sums to 16; with hold factor 0.32 that gives 5 frames, and
        // each frame's velocity is knock x push / 5.
        const int32_t n = catchPushFrames(knockSum(d.knockX, d.knockY, d.knockZ), holdFactor);
        p.stateFrames = n;
        // A zero count would divide by zero, so the fighter stays still; countDownRunOut then ends
        // the slide at once.
        if (n == 0) {
            p.vx = p.vy = p.vz = 0.0f;
        } else {
            p.vx = static_cast<float>(static_cast<double>(d.knockX) * v.push / n);
            p.vy = static_cast<float>(static_cast<double>(d.knockY) * v.push / n);
            p.vz = static_cast<float>(static_cast<double>(d.knockZ) * v.push / n);
        }
        break;
    }
    // The knock-back adds to the current velocity; z uses its own pushZ scale, and a zero z knock
    // clears vertical speed.
    case CatchOutcome::AirHold:
        p.actionState = Action::AirHold;
        p.stateFrames = 0;
        if (d.knockX != 0.0f) p.vx = static_cast<float>(p.vx + static_cast<double>(d.knockX) * v.push);
        if (d.knockY != 0.0f) p.vy = static_cast<float>(p.vy + static_cast<double>(d.knockY) * v.push);
        if (d.knockZ != 0.0f)
            p.vz = static_cast<float>(p.vz + static_cast<double>(d.knockZ) * v.pushZ);
        else
            p.vz = 0.0f;
        break;
    case CatchOutcome::DashSlide: {
        // The dash state is read before actionState is overwritten; both the slowdown test and the
        // slide row need it.
        const ActionState dash = p.actionState;
        if (backwardDash(c, dash)) {
            p.vx = static_cast<float>(p.vx * static_cast<double>(v.backwardSlowdown));
            p.vy = static_cast<float>(p.vy * static_cast<double>(v.backwardSlowdown));
        }
        p.actionState = heavy ? Action::HeavyDashSlide : dashSlideState(v, dash);
        // The slide carries on from the dash's own count.
        p.heading = d.knockX;
        p.aimAngle = d.knockY;
        p.moveSpeed = d.knockZ;
        // E.g. a dash at frame 4 with knock sum 16 and factor 0.32 gives n = trunc(20 x 0.32) = 6.
        const int32_t n = catchPushFrames(p.stateFrames + knockSum(d.knockX, d.knockY, d.knockZ), holdFactor);
        if (n == 0) {
            p.vx = p.vy = p.vz = 0.0f;
        } else {
            // push x knock is added to the dash velocity; heading and aimAngle then become that
            // velocity spread over the n frames.
            p.vx = static_cast<float>(p.vx + static_cast<double>(v.push) * d.knockX);
            p.vy = static_cast<float>(p.vy + static_cast<double>(v.push) * d.knockY);
            p.heading = static_cast<float>(static_cast<double>(p.vx) / n);
            p.aimAngle = static_cast<float>(static_cast<double>(p.vy) / n);
        }
        // moveSpeed holds the count and stateFrames restarts at 0, unlike the Slide case, which
        // stores n in stateFrames.
        p.moveSpeed = static_cast<float>(n);
        p.stateFrames = 0;
        break;
    }
    }
}

bool tryCatch(FighterCopy& c, const CatchVariant& v)
{
    // A disc flagged NoCatch fails before any overlap test.
    if (c.discDangerous()) return false;
    if (!c.discOverlaps(v.tolerance)) return false;
    performCatch(c, v);
    return true;
}
