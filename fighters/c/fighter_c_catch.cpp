/*
 * Fighter C's disc catch. tryCatch refuses a dangerous disc, tests the caller's catch box at the
 * variant's height tolerance, and hands the catch to performCatch. performCatch always runs the
 * same order: sound, clearing the disc's box, turning disc speed into gauge, the burst, saving the
 * caught phase and setting the held one, moving the disc, hit-stop, and last the fighter's next
 * state and push-back. The five variants are plain data read by that one sequence.
 */
#include "fighters/c/fighter_c_catch.h"

#include <cmath>
#include <cstdlib>

#include "shell/game_random.h"

//                                   tol    gauge  burst              dots  full   held  hand   empty hit outcome                   push
const CatchVariant kStandCatch = {30.0f, 0.5f, CatchBurst::Ground, 10, false, 6, true, true, 3, CatchOutcome::Slide, 1.1f};
// Against the stand catch this row gains less gauge, sprays faster dots and pushes harder.
const CatchVariant kWalkCatch = {30.0f, 0.4f, CatchBurst::Ground, 20, false, 6, true, true, 3, CatchOutcome::Slide, 1.6f};
// AirHold and DashSlide never read push, so the air and dash rows leave it at 0. Their knock-back
// fractions are written out in performCatch.
const CatchVariant kAirCatch = {20.0f, 0.5f, CatchBurst::Air, 20, false, 50, false, true, 3, CatchOutcome::AirHold, 0.0f};
const CatchVariant kDashCatch = {30.0f, 0.3f, CatchBurst::Ground, 20, true, 6, false, true, 3, CatchOutcome::DashSlide, 0.0f};
// A crashed dash takes the disc without gain or burst and leaves its box.
const CatchVariant kCrashCatch = {30.0f, 0.0f, CatchBurst::None, 0, false, 6, true, false, 2, CatchOutcome::Slide, 2.0f};

// Example: 50 x 0.32f is 15.99999964 in double, so this returns 15, not 16.
int32_t catchPushFrames(int32_t count)
{
    return static_cast<int32_t>(static_cast<double>(count) * static_cast<double>(0.32f));
}

// Example: (-2.7, 0.5, 12) gives 2 + 0 + 12 = 14.
int32_t knockSum(float kx, float ky, float kz)
{
    return std::abs(static_cast<int32_t>(kx)) + std::abs(static_cast<int32_t>(ky)) + std::abs(static_cast<int32_t>(kz));
}

// Sparks, dots and streaks at the catching hand. dz is the disc's height at
// the catch; the air burst shifts its points by it (mirrored with the hand).
static void catchBurst(FighterCCopy& c, const CatchVariant& v)
{
    PlayerRecord& p = c.p;
    const float s = c.s;
    // performCatch calls this before it moves the disc to the hand, so dz is still the height at
    // which the disc was caught.
    const float dz = c.disc.z;
    const bool air = v.burst == CatchBurst::Air;
    const float shift = air ? -dz : 0.0f; // x - dz on the left, x + dz on the right
    const float z = air ? dz : 0.0f;

    c.ownEffect(11, 0, c.angle(0.0f), p.x + s * (40.0f + shift), air ? p.y + 10.0f : p.y - 10.0f, z, 0, {0.2f, 0.2f, 1.0f});
    for (int i = 0; i < 2; ++i) {
        const float a = static_cast<float>(gameRand() % 360);
        c.ownEffect(8, 0, a, p.x + s * (air ? shift : 10.0f), p.y - 25.0f, z, 0, {0.5f, 1.0f, 0.3f});
    }
    // The crash variant's dotSpeedMod of 0 never reaches this modulo, since its burst is None.
    for (int i = 0; i < 50; ++i) {
        const int a = v.dotFullCircle ? gameRand() % 360 : gameRand() % 180 - 90;
        const int vz = -(gameRand() % 5);
        const int speed = gameRand() % v.dotSpeedMod;
        c.world.spawnDotParticle(p.x + s * (40.0f + shift), p.y - 10.0f, dz, 0.2f, 0.4f, 1.0f,
                                 static_cast<float>(speed), static_cast<float>(vz), static_cast<float>(a));
    }
    for (int i = 0; i < 8; ++i) {
        const int a = gameRand() % 360;
        const int speed = gameRand() % 6 + 2;
        c.world.spawnStreakParticle(p.x + s * 40.0f, p.y - 10.0f, dz, 0.0f, 0.3f, 0.3f,
                                    static_cast<float>(speed), static_cast<float>(a));
    }
}

// The dash's own slide state by its direction (the same numbers on both sides).
static int32_t dashSlideState(int32_t dash)
{
    switch (dash) {
    case 22: return 55;
    case 21: case 25: case 27: return 56;
    case 23: case 26: return 57;
    default: return 58; // 24, 28
    }
}

static bool backwardDash(const FighterCCopy& c, int32_t state)
{
    // Backward is leftward for the left copy and rightward for the right copies.
    if (c.isLeft()) return state == 21 || state == 25 || state == 27;
    return state == 22 || state == 26 || state == 28;
}

static void performCatch(FighterCCopy& c, const CatchVariant& v)
{
    PlayerRecord& p = c.p;
    DiscState& d = c.disc;
    c.sound(5);
    if (v.emptyDiscBox) d.hitBox = CollisionBox{0, 0, 0, 0};
    // The speeds are made positive in the disc itself before the gain. Example: vx -8 and vy 4 at
    // factor 0.5 add 6 to the gauge.
    if (v.gaugeFactor > 0.0f) {
        d.vx = std::fabs(d.vx);
        d.vy = std::fabs(d.vy);
        p.powerGauge = static_cast<float>(p.powerGauge + (static_cast<double>(d.vx) + d.vy) * v.gaugeFactor);
    }
    if (v.burst != CatchBurst::None) catchBurst(c, v);
    // Saved here because the next line overwrites the disc's phase with the held one.
    p.caughtDiscPhase = d.phase;
    d.phase = v.heldPhase;
    if (v.discToHand) d.z = -10.0f;
    if (v.outcome == CatchOutcome::DashSlide) d.y = p.y;
    c.world.timers.hitStopFrames += v.hitStop;

    const bool heavy = d.events[DiscEvent::HeavyCatch] != 0;
    switch (v.outcome) {
    case CatchOutcome::Slide: {
        // Stand catch example: a knock of (10, 0, 16) sums to 26, so n = 8. That gives vx = 10 x
        // 1.1 / 8 = 1.375 and vz = 16 x 1.1 / 8 = 2.2, and the slide counts 8 frames.
        p.actionState = heavy ? 49 : 52;
        p.heading = d.knockX;
        p.aimAngle = d.knockY;
        p.moveSpeed = d.knockZ;
        const int32_t n = catchPushFrames(knockSum(d.knockX, d.knockY, d.knockZ));
        p.stateFrames = n;
        // A knock sum of 3 or less gives n = 0, because 3 x 0.32 is below 1. The fighter then
        // stops instead of dividing by zero.
        if (n == 0) {
            p.vx = p.vy = p.vz = 0.0f;
        } else {
            p.vx = static_cast<float>(static_cast<double>(d.knockX) * v.push / n);
            p.vy = static_cast<float>(static_cast<double>(d.knockY) * v.push / n);
            p.vz = static_cast<float>(static_cast<double>(d.knockZ) * v.push / n);
        }
        break;
    }
    case CatchOutcome::AirHold:
        p.actionState = 54;
        p.stateFrames = 0;
        // A zero knock component leaves the flight velocity as it is, except on z, where a zero
        // knock stops vertical motion. Example: knock z 16 with vz -3 gives 0.2.
        if (d.knockX != 0.0f) p.vx = static_cast<float>(p.vx + static_cast<double>(d.knockX) * 0.1f);
        if (d.knockY != 0.0f) p.vy = static_cast<float>(p.vy + static_cast<double>(d.knockY) * 0.1f);
        if (d.knockZ != 0.0f)
            p.vz = static_cast<float>(p.vz + static_cast<double>(d.knockZ) * 0.2f);
        else
            p.vz = 0.0f;
        break;
    case CatchOutcome::DashSlide: {
        // The dash state is read before the state is overwritten below, both for the backward test
        // and for picking the slide.
        const int32_t dash = p.actionState;
        if (backwardDash(c, dash)) {
            p.vx = static_cast<float>(p.vx * static_cast<double>(0.6f));
            p.vy = static_cast<float>(p.vy * static_cast<double>(0.6f));
        }
        p.actionState = heavy ? 48 : dashSlideState(dash);
        // The slide carries on from the dash's own count.
        p.heading = d.knockX;
        p.aimAngle = d.knockY;
        p.moveSpeed = d.knockZ;
        // Example: a dash at frame 5 with a knock of (10, 0, 12) gives 5 + 22 = 27, so n = 8. vx
        // then grows by 20 and heading becomes vx / 8.
        const int32_t n = catchPushFrames(p.stateFrames + knockSum(d.knockX, d.knockY, d.knockZ));
        if (n == 0) {
            p.vx = p.vy = p.vz = 0.0f;
        } else {
            p.vx = static_cast<float>(p.vx + 2.0 * d.knockX);
            p.vy = static_cast<float>(p.vy + 2.0 * d.knockY);
            p.heading = static_cast<float>(static_cast<double>(p.vx) / n);
            p.aimAngle = static_cast<float>(static_cast<double>(p.vy) / n);
        }
        // moveSpeed ends as n, replacing the knock z stored above. Heading and aim keep the knock
        // values only when n is 0.
        p.moveSpeed = static_cast<float>(n);
        p.stateFrames = 0;
        break;
    }
    }
}

bool tryCatch(FighterCCopy& c, const CatchVariant& v)
{
    // The danger test comes first, so a dangerous disc is never tested for overlap or caught.
    if (c.discDangerous()) return false;
    if (!c.discOverlaps(v.tolerance)) return false;
    performCatch(c, v);
    return true;
}
