// The catch slides (HeavySlide, CatchSlide), the recovery slide
// (DeflectRecoil) and the knock-down with its floor bounce (KnockedDown,
// Lying).
#include <cmath>

#include "fighters/control/movement_rules.h"
#include "shell/game_random.h"

namespace {

void puffDust(MovementStep& s, const SlidePuffOffset (&puffs)[2]) {
    PlayerRecord& p = s.p;
    for (const SlidePuffOffset& puff : puffs) {
        const int32_t jitter = gameRand() % 4 - 2;
        const int32_t angle = gameRand() % 360;
        s.spawnEffect(EffectDashDust, static_cast<float>(angle), p.x + puff.dx, p.y + puff.dy + jitter, p.z,
                      1.0f, 0.8f, 0.6f);
    }
}

}  // namespace

// stateFrames counts down here: the catch sets it and the state machine
// leaves the slide once it is no longer positive, so each frame moves by a
// smaller multiple of the velocity.
void moveSlide(MovementStep& s) {
    PlayerRecord& p = s.p;
    DiscState& disc = s.world.disc;
    const bool catchSlide = p.actionState == Action::HeavySlide || p.actionState == Action::CatchSlide;
    const EdgeTest test = catchSlide ? EdgeTest::Strict : s.family.landingBoxTest;

    p.x += p.vx * p.stateFrames;
    if (catchSlide) disc.x = p.x;  // before the clamp
    s.boxClampX(test);
    p.y += p.vy * p.stateFrames;
    if (catchSlide) disc.y = p.y;
    s.boxClampY(test);

    if (p.stateFrames % 2 == 0) puffDust(s, catchSlide ? s.family.catchSlidePuffs : s.family.recoverySlidePuffs);
    p.stateFrames -= 1;
}

// heading, aimAngle and moveSpeed hold the knock-back (x, y, upward).
void moveKnockedDown(MovementStep& s) {
    PlayerRecord& p = s.p;
    p.x += p.heading / 2;
    s.boxClampX();
    p.y += p.aimAngle / 2;
    s.boxClampY();
    p.vz += kFighterGravity;
    p.z -= (p.moveSpeed - p.vz);
    if (p.z < 0) return;
    p.actionState = Action::Lying;
    p.stateFrames = 0;
    p.z = 0;
    p.vz = 0;
    s.dust();
    s.sound(Sound::KnockDown);
}

void moveOnFloor(MovementStep& s) {
    PlayerRecord& p = s.p;
    const int32_t frame = p.stateFrames;
    if (frame == 3 || frame == 4) {
        // The bounce: held at frame 3 until it lands again.
        p.x += p.heading / 6;
        s.boxClampX(s.family.floorBoxTestX);
        p.y += p.aimAngle / 6;
        s.boxClampY(s.family.floorBoxTestY);
        p.vz += kFighterGravity;
        p.z -= (p.moveSpeed / 4 - p.vz);
        p.stateFrames = 3;
        if (p.z >= 0) {
            p.stateFrames = 4;
            p.z = 0;
            s.dust();
        }
    } else if (frame == 10) {
        // The harder the knock, the longer the fighter lies on the floor.
        p.heading = static_cast<float>(std::fabs(static_cast<double>(p.heading)) +
                                       std::fabs(static_cast<double>(p.aimAngle)) +
                                       std::fabs(static_cast<double>(p.moveSpeed)));
    } else if (frame >= 11) {
        if (p.stateFrames >= static_cast<int32_t>(p.heading)) {
            p.heading = 0;
            p.aimAngle = 0;
            p.moveSpeed = 0;
            p.actionState = Action::Landing;
            p.stateFrames = 0;
            p.z = 0;
            p.vz = 0;
        }
    }
}
