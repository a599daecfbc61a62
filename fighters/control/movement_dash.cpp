// The dash (Action::DashLeft to DashDownRight), its crash into the edges of
// the own half, and the crashed states (CrashGoalLine to CrashBottomWall)
// that hold the fighter against the edge it hit.
#include "fighters/control/movement_rules.h"

namespace {

constexpr int32_t kCrashLowX = 30;
constexpr int32_t kCrashHighX = 31;
constexpr int32_t kCrashTop = 32;
constexpr int32_t kCrashBottom = 33;

// Frames of a dash in which it can still crash.
constexpr int32_t kCrashWindowLastFrame = 10;
// A dash does not move in its first frames.
constexpr int32_t kDashFirstMovingFrame = 2;

// Only dashes that head for an x edge crash into it.
bool headsForLowX(int32_t state) {
    return state == Action::DashLeft || state == Action::DashUpLeft || state == Action::DashDownLeft;
}
bool headsForHighX(int32_t state) {
    return state == Action::DashRight || state == Action::DashUpRight || state == Action::DashDownRight;
}

void crash(MovementStep& s, int32_t crashState) {
    s.p.actionState = crashState;
    s.p.stateFrames = 0;
    s.sound(Sound::DiscWall);
    // The barrier edge is the high-x edge of the left half and the low-x edge
    // of the right half; a crash into a back line shakes nothing.
    const int32_t barrierCrash = s.rightSide() ? kCrashLowX : kCrashHighX;
    if (crashState == barrierCrash) s.shakeStage(StageShakeIndex::Barrier);
}

// The x edges. The first edge that is out ends the test, whether or not the
// dash's direction lets it crash there. True when an edge was out.
bool crashIntoXEdge(MovementStep& s) {
    const CollisionBox& box = s.p.outerBox;
    const int32_t state = s.p.actionState;
    if (static_cast<float>(box.left) < s.lowX) {
        if (headsForLowX(state)) {
            s.p.x = s.lowX + s.margin;
            crash(s, kCrashLowX);
        }
        return true;
    }
    if (static_cast<float>(box.right) > s.highX) {
        if (headsForHighX(state)) {
            s.p.x = s.highX - s.margin;
            crash(s, kCrashHighX);
        }
        return true;
    }
    return false;
}

void crashIntoWall(MovementStep& s) {
    const CollisionBox& box = s.p.outerBox;
    if (static_cast<float>(box.top) < s.top) {
        s.p.y = s.top + s.margin;
        crash(s, kCrashTop);
        s.shakeStage(StageShakeIndex::TopWall);
    } else if (static_cast<float>(box.bottom) > s.bottom) {
        s.p.y = s.bottom - s.margin;
        crash(s, kCrashBottom);
        s.shakeStage(StageShakeIndex::BottomWall);
    }
}

}  // namespace

void moveDash(MovementStep& s) {
    PlayerRecord& p = s.p;
    if (p.stateFrames >= kDashFirstMovingFrame) {
        p.vx *= s.family.dashFriction;
        p.vy *= s.family.dashFriction;
        s.boxClamp();
        p.x += p.vx;
        p.y += p.vy;
    }
    if (p.stateFrames > kCrashWindowLastFrame) return;
    if (s.family.splitCrashChains) {
        // Right side: the x edges, then the walls on their own, so a dash into
        // a corner crashes twice in one frame and the wall's state wins.
        crashIntoXEdge(s);
        crashIntoWall(s);
    } else {
        // Left side: one chain; an x edge that is out skips the walls.
        if (!crashIntoXEdge(s)) crashIntoWall(s);
    }
}

// One inclusive test on the edge the fighter crashed into.
void moveCrashed(MovementStep& s) {
    PlayerRecord& p = s.p;
    const CollisionBox& box = p.outerBox;
    switch (p.actionState) {
    case kCrashLowX:
        if (static_cast<float>(box.left) <= s.lowX) p.x = s.lowX + s.margin;
        break;
    case kCrashHighX:
        if (static_cast<float>(box.right) >= s.highX) p.x = s.highX - s.margin;
        break;
    case kCrashTop:
        if (static_cast<float>(box.top) <= s.top) p.y = s.top + s.margin;
        break;
    case kCrashBottom:
        if (static_cast<float>(box.bottom) >= s.bottom) p.y = s.bottom - s.margin;
        break;
    default: break;
    }
}
