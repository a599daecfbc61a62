// Motion of fighter J's special states: the step-in, the air leap, the
// shuffle of 140/143 and the disc launch of 142.
#include "fighters/control/movement_rules.h"
#include "fighters/j/fighter_j_states.h"

namespace {

// 100, 101: a short step back, then forward, then two long strides.
void moveStepIn(MovementStep& s) {
    PlayerRecord& p = s.p;
    const int32_t f = p.stateFrames;
    if (f >= 0 && f <= 2) {
        p.x -= 1.0f * s.dir;
    } else if (f >= 3 && f <= 5) {
        p.x += 2.0f * s.dir;
    } else if (f == 6 || f == 7) {
        p.x += 25.0f * s.dir;
    }
    const CollisionBox& box = p.outerBox;
    if (!s.rightSide()) {
        // The left side tests only the barrier edge, so its back steps are not
        // held at the back line.
        if (static_cast<float>(box.right) >= s.highX) p.x = s.highX - s.margin;
    } else {
        // The right side tests both x edges, strictly.
        if (static_cast<float>(box.left) < s.lowX) p.x = s.lowX + s.margin;
        if (static_cast<float>(box.right) > s.highX) p.x = s.highX - s.margin;
    }
}

// 110, 111: the leap starts one frame later on the right side.
void moveLeap(MovementStep& s) {
    PlayerRecord& p = s.p;
    const int32_t leapFrame = s.rightSide() ? 8 : 7;
    if (p.stateFrames == leapFrame) p.vz = 10.0f;
    p.x += p.vx;
    p.y += p.vy;
    s.centreClamp();
    if (!fallOneFrame(p)) return;
    p.z = 0;
    p.vz = 0;
    p.actionState = Action::Landing;
    s.dust();
}

void moveShuffle(MovementStep& s) {
    PlayerRecord& p = s.p;
    if (p.stateFrames == 12) p.x += 10.0f * s.dir;
    if (p.stateFrames <= 25) p.x += 0.5f * s.dir;
    s.centreClamp();
}

// 142: the fighter lifts the disc in front of itself, freezes the world for
// a moment, then sends the disc at the opponent.
void moveDiscLaunch(MovementStep& s) {
    PlayerRecord& p = s.p;
    MatchWorld& w = s.world;
    DiscState& disc = w.disc;
    if (p.stateFrames == 6) {
        w.timers.hitStopFrames += 30;
        p.x += 20.0f * s.dir;
        disc.x = p.x + 30.0f * s.dir;
        disc.y = p.y - 45.0f;
        disc.z = -10.0f;
        disc.phase = Disc::JFlaming;
        disc.vx = 0;
        disc.vy = 0;
        disc.vz = 0;
        s.shakeScreen(60, 20);
        w.emptyDiscRing();
        w.discTrail.length = 20;
        w.discTrail.step = 1;
    }
    if (p.stateFrames == 7) {
        p.x += 50.0f * s.dir;
        const PlayerRecord& target = s.opponent();
        const float d = w.computeDistance(disc.x, disc.y, target.x, target.y);
        const float ux = (target.x - disc.x) / d;
        const float uy = (target.y - disc.y) / d;
        const float speed = 5.0f + p.timingFactor;
        disc.vx = ux * speed;
        disc.vy = uy * speed;
        disc.vz = 0;
        disc.knockX = ux * 35.0f;
        disc.knockY = uy * 35.0f;
        // The right side's launch knocks the opponent higher.
        disc.knockZ = s.rightSide() ? 30.0f : 20.0f;
    }
    if (p.stateFrames <= 19) p.x += 1.0f * s.dir;
    s.centreClamp();
}

}  // namespace

bool moveSpecialJ(MovementStep& s) {
    switch (s.p.actionState) {
    case ActionJ::GroundReturn:
    case ActionJ::GroundReturnFollow: moveStepIn(s); return true;
    case ActionJ::AirReturn:
    case ActionJ::AirReturnFollow: moveLeap(s); return true;
    case ActionJ::GroundSuper:
    case ActionJ::SuperCatch: moveShuffle(s); return true;
    case ActionJ::SuperSmash: moveDiscLaunch(s); return true;
    case ActionJ::AirSuper:
    case ActionJ::AirSuperFollow: moveFall(s, 10.0f); return true;
    default: return false;
    }
}
