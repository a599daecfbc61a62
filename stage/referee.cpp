// The referee's state machine: she turns to follow the disc, tosses it for
// every serve, reacts to points and sets, and hands the fighters their poses.
#include "world/match_world.h"

namespace {
// How far along x the disc must be from the referee before she turns toward it.
constexpr float kFacingDistance = 80.0f;
constexpr int kRingEmptyCount = 1;
constexpr int kPointWait = 80;
constexpr int kSetWait = 180;
}  // namespace

// Runs once per frame on the referee record; each state's counter counts that state's frames, and
// tossDiscFromReferee also reads the counter of the Serve states.
void MatchWorld::updateReferee() {
    RefereeRecord& r = referee;
    switch (r.state) {
    case Referee::Idle:
    case Referee::FacingRight:
    case Referee::FacingLeft:
        // With the referee at x 320, a disc at 400 turns her right and a disc at 399 returns her
        // to Idle; the test is repeated every frame.
        if (disc.x >= r.x + kFacingDistance)
            r.state = Referee::FacingRight;
        else if (disc.x <= r.x - kFacingDistance)
            r.state = Referee::FacingLeft;
        else
            r.state = Referee::Idle;
        break;
    case Referee::ServeRight:
    case Referee::ServeLeft:
        // On the serve's second frame the disc ring is emptied and the trail cut to nothing,
        // clearing what the last rally left.
        if (r.counter == kRingEmptyCount) {
            emptyDiscRing();
            discTrail.length = 0;
            discTrail.step = 1;
        }
        r.counter += 1;
        if (r.counter >= kRefereeTossEnd) r.state = Referee::Idle;  // the counter keeps 64
        break;
    case Referee::RightScored:
    case Referee::LeftScored: {
        // The disc is held still on every frame of the wait, not just the first.
        disc.vx = 0.0f;
        disc.vy = 0.0f;
        disc.vz = 0.0f;
        r.counter += 1;
        const bool rightScored = r.state == Referee::RightScored;
        for (int side = 0; side < 2; ++side) {
            PlayerRecord& p = players[side];
            // Only a fighter idle on the ground takes a pose; the others are
            // checked again next frame.
            if (canTakePose(p.actionState) && p.z == 0.0f) {
                // Side 1 wins when the right side scored, and side 0 when the left did.
                const bool won = (side == 1) == rightScored;
                p.actionState = won ? Action::SetWinnerPose : Action::LoserPose;
                p.stateFrames = 0;
            }
        }
        if (r.counter >= kPointWait) {
            // The next toss goes to the side that conceded.
            r.state = rightScored ? Referee::ServeLeft : Referee::ServeRight;
            r.counter = 0;
            // Both fighters' frame counters and the disc's timer start the same hand-back wait
            // together.
            players[0].stateFrames = kDiscHandBackTimer;
            players[1].stateFrames = kDiscHandBackTimer;
            disc.phase = Disc::OutOfPlay;
            disc.timer = kDiscHandBackTimer;
        }
        break;
    }
    case Referee::RightWonSet:
    case Referee::LeftWonSet:
        r.counter += 1;
        // A set ends after a longer wait than a point, 180 frames against 80.
        if (r.counter >= kSetWait) {
            setReferee(r, Referee::Idle);
            disc.phase = Disc::OutOfPlay;
            disc.timer = kDiscHandBackTimer;
        }
        break;
    case Referee::MatchOver:
        // This state has no exit; the counter just keeps counting.
        r.counter += 1;
        break;
    default:
        break;
    }
}

void MatchWorld::tossDiscFromReferee() {
    const RefereeRecord& r = referee;
    // Acts only on the one serve frame whose counter equals kRefereeTossCounter, so calling it
    // every frame tosses once per serve.
    if ((r.state != Referee::ServeRight && r.state != Referee::ServeLeft) || r.counter != kRefereeTossCounter) return;
    const bool towardRight = r.state == Referee::ServeRight;
    disc.x = towardRight ? r.x + 20.0f : r.x - 20.0f;
    disc.y = r.y - 40.0f;
    disc.z = -30.0f;
    disc.phase = Disc::Tossed;
    disc.timer = 0;
    disc.vx = towardRight ? 3.0f : -3.0f;
    // The disc travels up-screen by half the court height over 65 frames: on a court from 140 to
    // 420, vy = -140 / 65, about -2.15.
    disc.vy = -((court.bottom - court.top) * 0.5f / 65.0f);
    disc.vz = 8.0f;
    disc.knockY = 0.0f;
    disc.knockX = 0.0f;
    disc.knockZ = 8.0f;
    emptyDiscRing();
    // After the ring is emptied, the trail is set to length 21 and step 4 for the toss's flight.
    discTrail.length = 21;
    discTrail.step = 4;
}
