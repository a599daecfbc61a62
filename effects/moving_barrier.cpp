// The moving barrier: a guard sliding up and down its line that keeps both
// fighters on its centre side and bounces the disc back, then waits.
#include <cmath>

#include "world/match_world.h"

namespace {

constexpr float kScreenMiddleX = 320;  // the side test uses the screen's middle, not the court's centre line
constexpr float kReachY = 50;          // fighters and the disc within this of its y (strictly) meet it
constexpr float kFaceFromLine = 30;    // fighters are kept this far from its line
constexpr float kDiscRadius = 16;
constexpr float kDiscTooHigh = 10;     // a disc at this z or more passes
constexpr int32_t kWaitFrames = 40;    // it slides once its counter is above this
constexpr float kTurnFromWall = 42;

// The disc is left alone while held, lying, scoring or out of play.
bool discPassesBarrier(DiscPhase phase) {
    switch (phase) {
    case Disc::LeftScoredAtGoal:
    case Disc::RightScoredAtGoal:
    case Disc::Held:
    case Disc::Grounded:
    case Disc::OutOfPlay:
    case Disc::LandedInRightHalf:
    case Disc::LandedInLeftHalf:
    case Disc::AirHeld:
        return true;
    default:
        return false;
    }
}

}  // namespace

bool MatchWorld::tickMovingBarrier(int32_t index) {
    FieldObject& barrier = fieldObjects[index];
    barrier.counter += 1;
    for (PlayerRecord& fighter : players) pushFighterOffBarrier(fighter, barrier);
    bounceDiscOffBarrier(barrier);
    return false;
}

void MatchWorld::moveMovingBarrier(int32_t index) {
    FieldObject& barrier = fieldObjects[index];
    if (barrier.counter > kWaitFrames) barrier.y += barrier.vy;
    // Turned back near the walls also while waiting.
    if (barrier.y < court.top + kTurnFromWall) {
        barrier.y = court.top + kTurnFromWall;
        barrier.vy = -barrier.vy;
    } else if (barrier.y > court.bottom - kTurnFromWall) {
        barrier.y = court.bottom - kTurnFromWall;
        barrier.vy = -barrier.vy;
    }
}

// The fighter's boxes are not rebuilt here; its state machine does that in
// its next frame.
void MatchWorld::pushFighterOffBarrier(PlayerRecord& fighter, const FieldObject& barrier) {
    if (!(barrier.y + kReachY > fighter.y && barrier.y - kReachY < fighter.y)) return;
    const float left = static_cast<float>(fighter.outerBox.left);
    const float right = static_cast<float>(fighter.outerBox.right);
    if (barrier.x < kScreenMiddleX) {
        if (barrier.x + kFaceFromLine > left) fighter.x += (barrier.x + kFaceFromLine) - left;
    } else {
        if (barrier.x - kFaceFromLine < right) fighter.x -= right - (barrier.x - kFaceFromLine);
    }
}

void MatchWorld::bounceDiscOffBarrier(FieldObject& barrier) {
    DiscState& d = disc;
    if (discPassesBarrier(d.phase) || d.z >= kDiscTooHigh) return;
    if (!(barrier.y + kReachY > d.y && barrier.y - kReachY < d.y)) return;
    // A barrier in the left half sends the disc back to the right, one in
    // the right half back to the left.
    const bool inLeftHalf = barrier.x < kScreenMiddleX;
    const bool reached = inLeftHalf ? d.x - kDiscRadius + d.vx < barrier.x : d.x + kDiscRadius + d.vx > barrier.x;
    if (!reached) return;
    const float away = inLeftHalf ? 1.0f : -1.0f;
    requestSound(Sound::Barrier);
    d.x = barrier.x + away * kDiscRadius;
    barrier.counter = 0;
    d.knockX = -d.knockX;
    if (d.z == -10) {  // the normal flying height: straight back at full speed
        d.phase = Disc::Straight;
        d.vx = away * std::fabs(d.vx);
        d.vz = 0;
    } else {
        d.phase = Disc::KnockedOffHard;
        d.vx = away * std::fabs(d.vx) * 0.5f;
        d.vz = d.knockZ * 0.5f;
    }
}
