// The referee's state machine: she turns to follow the disc, tosses it for
// every serve, reacts to points and sets, and hands the fighters their poses.
#include "world/match_world.h"

namespace {
constexpr float kFacingDistance = 80.0f;
constexpr int kRingEmptyCount = 1;
constexpr int kTossCount = 28;
constexpr int kTossEnd = 64;
constexpr int kPointWait = 80;
constexpr int kSetWait = 180;
constexpr int kWinPose = 200;
constexpr int kLosePose = 201;
constexpr int kDiscOutOfPlay = 23;
constexpr int kHandBackTimer = 10000;  // makes the disc return to her at once
constexpr int kDiscTossed = 90;
}  // namespace

void MatchWorld::updateReferee() {
    RefereeRecord& r = referee;
    switch (r.state) {
    case 0:
    case 1:
    case 2:
        if (disc.x >= r.x + kFacingDistance)
            r.state = 1;
        else if (disc.x <= r.x - kFacingDistance)
            r.state = 2;
        else
            r.state = 0;
        break;
    case 3:
    case 4:
        if (r.counter == kRingEmptyCount) {
            emptyDiscRing();
            discTrail.length = 0;
            discTrail.step = 1;
        }
        r.counter += 1;
        if (r.counter >= kTossEnd) r.state = 0;  // the counter keeps 64
        break;
    case 5:
    case 6: {
        // 5: the right side scored; 6: the left side scored.
        disc.vx = 0.0f;
        disc.vy = 0.0f;
        disc.vz = 0.0f;
        r.counter += 1;
        const bool rightScored = r.state == 5;
        for (int side = 0; side < 2; ++side) {
            PlayerRecord& p = players[side];
            // Only a fighter idle on the ground takes a pose; the others are
            // checked again next frame.
            if (p.actionState <= 9 && p.z == 0.0f) {
                const bool won = (side == 1) == rightScored;
                p.actionState = won ? kWinPose : kLosePose;
                p.stateFrames = 0;
            }
        }
        if (r.counter >= kPointWait) {
            // The next toss goes to the side that conceded.
            r.state = rightScored ? 4 : 3;
            r.counter = 0;
            players[0].stateFrames = kHandBackTimer;
            players[1].stateFrames = kHandBackTimer;
            disc.phase = kDiscOutOfPlay;
            disc.timer = kHandBackTimer;
        }
        break;
    }
    case 7:
    case 8:
        r.counter += 1;
        if (r.counter >= kSetWait) {
            r.state = 0;
            r.counter = 0;
            disc.phase = kDiscOutOfPlay;
            disc.timer = kHandBackTimer;
        }
        break;
    case 9:
        r.counter += 1;
        break;
    default:
        break;
    }
}

void MatchWorld::tossDiscFromReferee() {
    const RefereeRecord& r = referee;
    if ((r.state != 3 && r.state != 4) || r.counter != kTossCount) return;
    const bool towardRight = r.state == 3;
    disc.x = towardRight ? r.x + 20.0f : r.x - 20.0f;
    disc.y = r.y - 40.0f;
    disc.z = -30.0f;
    disc.phase = kDiscTossed;
    disc.timer = 0;
    disc.vx = towardRight ? 3.0f : -3.0f;
    disc.vy = -((court.bottom - court.top) * 0.5f / 65.0f);
    disc.vz = 8.0f;
    disc.knockY = 0.0f;
    disc.knockX = 0.0f;
    disc.knockZ = 8.0f;
    emptyDiscRing();
    discTrail.length = 21;
    discTrail.step = 4;
}
