// Walking, jumping, throws from the air, the held slides and the falls.
#include "fighters/control/movement_rules.h"
#include "shell/input_record.h"

namespace {

constexpr float kAirNudge = 1.5f;

// Fighter C steers a little in the air with the held directions. The keys are
// read as they are on both sides: up is up and left is left.
void nudgeInAir(MovementStep& s) {
    const InputRecord& in = s.world.controlInput(s.record);
    if (in.up) s.p.y -= kAirNudge;
    if (in.down) s.p.y += kAirNudge;
    if (in.right) s.p.x += kAirNudge;
    if (in.left) s.p.x -= kAirNudge;
}

// The flight of the airborne states and of a refused special: move, keep in
// the half by the centre, fall; on touching the ground the fighter lands (10).
// True when it landed this frame.
bool flyAndLand(MovementStep& s) {
    PlayerRecord& p = s.p;
    p.x += p.vx;
    p.y += p.vy;
    s.centreClamp();
    if (!fallOneFrame(p)) return false;
    p.z = 0;
    p.stateFrames = 0;
    p.vz = 0;
    p.actionState = Action::Landing;
    return true;
}

}  // namespace

bool fallOneFrame(PlayerRecord& p) {
    p.vz -= kFighterGravity;
    p.z -= p.vz;
    return p.z >= 0;
}

void moveWalk(MovementStep& s) {
    s.p.x += s.p.vx;
    s.p.y += s.p.vy;
    s.centreClamp();
}

void moveAirborne(MovementStep& s) {
    if (s.family.airNudge) nudgeInAir(s);
    if (!flyAndLand(s)) return;
    if (s.family.landingShake) s.shakeScreen(4, 4);
    s.dust();
    s.sound(Sound::Landing);
}

void moveJumpThrow(MovementStep& s, bool landingSound) {
    PlayerRecord& p = s.p;
    DiscState& disc = s.world.disc;
    p.x += p.vx;
    p.y += p.vy;
    s.boxClamp(s.family.landingBoxTest);
    const bool landed = fallOneFrame(p);
    // Until the throw leaves the hand the disc rides with the fighter.
    if (p.stateFrames < 11) {
        disc.x = p.x;
        disc.y = p.y;
    }
    if (!landed) return;
    p.z = 0;
    p.vz = 0;
    s.dust();
    if (p.stateFrames >= 12) {
        p.actionState = Action::Landing;
        p.timingFactor = 1.0f;
    } else {
        // Landed before throwing: the fighter stands holding the disc.
        p.actionState = Action::ReadyToThrow;
        disc.z = -10.0f;
        disc.y = p.y;
        disc.phase = Disc::Held;
        p.timingFactor = 1.0f;
    }
    if (landingSound) s.sound(Sound::Landing);
}

void moveFall(MovementStep& s, float dustAngle) {
    if (!flyAndLand(s)) return;
    s.dust(dustAngle);
}

// HeavyDashSlide and the DashSlides: the fighter slides with the disc in hand, slowing by the
// amounts the state machine left in heading and aimAngle.
void moveHeldSlide(MovementStep& s) {
    PlayerRecord& p = s.p;
    p.x += p.vx;
    p.y += p.vy;
    s.boxClamp();
    p.vx -= p.heading;
    p.vy -= p.aimAngle;
    s.discToFighter();
    p.moveSpeed -= 1;
}

void moveAirCatch(MovementStep& s) {
    PlayerRecord& p = s.p;
    DiscState& disc = s.world.disc;
    p.x += p.vx;
    p.y += p.vy;
    s.boxClamp(s.family.landingBoxTest);
    disc.x = p.x;
    disc.y = p.y;
    const bool landed = fallOneFrame(p);
    disc.z = p.z;
    if (!landed) return;
    p.actionState = Action::ReadyToThrow;
    p.z = 0;
    p.stateFrames = 0;
    p.timingFactor = 1.0f;
    disc.y = p.y;
    disc.z = -10.0f;
    disc.phase = Disc::Held;
    s.dust();
    if (s.family.airCatchLandingSound) s.sound(Sound::Landing);
}

void moveDashCharge(MovementStep& s) {
    PlayerRecord& p = s.p;
    p.x += p.vx;
    p.y += p.vy;
    s.boxClamp();
    s.discToFighter();
    p.vx -= p.heading;
    p.vy -= p.aimAngle;
}
