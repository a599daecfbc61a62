// One frame of the stage: shake offsets, the centre barrier, and the points
// for a disc that reached a goal end or dropped onto the court. The disc's
// flight leaves exact markers for this (x 0 or 640 at a goal end, z 10 on the
// frame it lands), which are consumed here on the following frame.
#include <cmath>

#include "shell/game_random.h"
#include "stage/goal_points.h"
#include "world/match_world.h"

namespace {

constexpr float kLeftGoalMarker = 0;
constexpr float kRightGoalMarker = 640;
constexpr float kLandingMarker = 10;
constexpr int32_t kLandingPoints = 4;
// A disc knocked off the barrier slower than this across the court would come
// down on the barrier again and again (it needs 28 pixels to clear it); it is
// pushed off at kBarrierPush toward the half it is on and lands beside it.
constexpr float kStillAcross = 0.05f;
constexpr float kBarrierPush = 1.0f;

// The amplitude of each stage shake: the goal ends shake twice as far.
constexpr int kShakeRange[kStageShakeCount] = {100, 100, 100, 200, 200};

bool isFighterCSuper(DiscPhase phase) {
    return (phase >= Disc::AirSuperHoverLeft && phase <= Disc::AirSuperHoverRight) || phase == Disc::AirSuperShotRight;
}

float popUpPicture(int32_t points) { return points == 3 ? 0.0f : 2.0f; }

// 100 orange dots from a goal or landing; the angle is drawn first, then the
// vertical speed, then the speed.
void spawnGoalDots(MatchWorld& w, float x, float y, int angleSpread, int angleBase) {
    for (int i = 0; i < 100; ++i) {
        const float angle = static_cast<float>(gameRand() % angleSpread + angleBase);
        const float vz = static_cast<float>(-(gameRand() % 6 + 8));
        const float speed = static_cast<float>(gameRand() % 30);
        w.spawnDotParticle(x, y, 0, 1.0f, 0.6f, 0, speed, vz, angle);
    }
}

void spawnGoalRings(MatchWorld& w, float x, float y) {
    for (const float angle : {60.0f, 70.0f, 80.0f}) w.spawnNeutralEffect(EffectFlashRing, 0, angle, x, y, 0, 0, 1, 1, 1);
}

// Ten pink flashes. A landing in the left half puts them in the left
// player's band; every other goal in the neutral one.
enum class FlashBand { Neutral, Left };
void spawnGoalFlashes(MatchWorld& w, FlashBand band, float x, float y, float z, int angleSpread, int angleBase) {
    for (int i = 0; i < 10; ++i) {
        const float angle = static_cast<float>(gameRand() % angleSpread + angleBase);
        if (band == FlashBand::Left)
            w.spawnLeftEffect(EffectFlyingSpark, 0, angle, x, y, z, 0, 1.0f, 0.4f, 0.6f);
        else
            w.spawnNeutralEffect(EffectFlyingSpark, 0, angle, x, y, z, 0, 1.0f, 0.4f, 0.6f);
    }
}

// The score pop-up: black for a right-side point, white for a left-side one;
// its z picks the picture: 0 three, 1 four, 2 five points.
void spawnScorePopUp(MatchWorld& w, Side scorer, float x, float y, float picture) {
    const float colour = scorer == kLeftSide ? 1.0f : 0.0f;
    w.spawnSystemEffect(SystemScorePopUp, x, y, picture, 360, colour, colour, colour);
}

// What every point does to the referee, the score and the disc, which rolls
// off toward the side that conceded.
void awardPoints(MatchWorld& w, Side scorer, int32_t points, DiscPhase discPhase) {
    setReferee(w.referee, scorer == kLeftSide ? Referee::LeftScored : Referee::RightScored);
    w.score.points[scorer] += points;
    w.disc.phase = discPhase;
    w.disc.knockX = 0;
    const int roll = gameRand() % 3 + 1;
    w.disc.vx = static_cast<float>(scorer == kLeftSide ? roll : -roll);
}

// The celebration of a right-side point, at the disc on the left end or in
// the left half; the left fighter's throw pace is put back to normal.
void celebrateRightPoint(MatchWorld& w, FlashBand flashBand, int flashSpread) {
    const float x = w.disc.x, y = w.disc.y;
    w.shakeScreen(15, 15);
    w.players[kLeftSide].timingFactor = 1.0f;
    spawnGoalFlashes(w, flashBand, x, y, 0, flashSpread, -80);
    spawnGoalRings(w, x, y);
    spawnGoalDots(w, x, y, 120, -60);
}

// The celebration of a left-side point, the same at the right end and in the
// right half. Unlike a right-side point, no fighter's timing is touched.
void celebrateLeftPoint(MatchWorld& w) {
    const float x = w.disc.x, y = w.disc.y;
    spawnGoalDots(w, x, y, 120, 120);
    spawnGoalRings(w, x, y);
    spawnGoalFlashes(w, FlashBand::Neutral, x, y, -10, 180, 90);
    w.shakeScreen(15, 15);
}

}  // namespace

// 3 or 5 points for a disc at a goal end, by its y. On the first court the
// middle of the goal line is worth more, on the second the ends are; the
// bounds belong to the wall-side band on both.
int32_t goalEndPoints(StageType type, const CourtBounds& c, float y) {
    if (type == 0) {
        const double h = c.bottom - c.top;
        const bool nearWall = y <= c.top + 0.3 * h || y >= c.bottom - 0.3 * h;
        return nearWall ? 3 : 5;
    }
    const bool nearWall = y <= c.top + 90 || y >= c.bottom - 90;
    return nearWall ? 5 : 3;
}

void MatchWorld::updateStageType0() { runStageLogic(0); }

void MatchWorld::updateStageType1() { runStageLogic(1); }

void MatchWorld::runStageLogic(StageType type) {
    stageFrames += 1;

    // A shake started with framesLeft N moves for N + 1 frames.
    for (int k = 0; k < kStageShakeCount; ++k) {
        StageShake& s = stageShakes[k];
        if (s.framesLeft < 0) {
            s.offset = 0;
            continue;
        }
        const int sign = gameRand();
        const int amount = gameRand() % kShakeRange[k];
        s.offset = static_cast<float>(sign % 2 == 0 ? amount * 0.1 : -amount * 0.1);
        s.framesLeft -= 1;
    }

    // The limits derived from the centre line follow it every frame.
    court.leftHalfMaxX = court.centreX - 20;
    court.rightHalfMinX = court.centreX + 20;
    court.barrier = CollisionBox{static_cast<int32_t>(court.centreX) - 10, static_cast<int32_t>(court.top),
                                 static_cast<int32_t>(court.centreX) + 10, static_cast<int32_t>(court.bottom)};

    if (boxesOverlap(court.barrier, 0, disc.hitBox, disc.z, 9)) stopDiscAtBarrier();

    referee.x = court.centreX;

    if (disc.x == kLeftGoalMarker) scoreLeftGoalEnd(type);
    if (disc.x == kRightGoalMarker) scoreRightGoalEnd(type);
    if (disc.z == kLandingMarker) scoreLanding();
}

void MatchWorld::stopDiscAtBarrier() {
    // Fighter C's super specials are only put back beside the barrier on their own side.
    if (isFighterCSuper(disc.phase)) {
        disc.x = static_cast<float>(disc.x <= court.centreX ? court.barrier.left - 18 : court.barrier.right + 18);
        return;
    }

    for (int i = 0; i < 30; ++i) {
        const float angle = static_cast<float>(gameRand() % 360);
        const float vz = static_cast<float>(-(gameRand() % 5 + 5));
        const float speed = static_cast<float>(gameRand() % 10);
        spawnDotParticle(disc.x, disc.y, disc.z, 1.0f, 0.6f, 0, speed, vz, angle);
    }
    spawnImpactBursts();

    requestSound(Sound::Barrier);
    shakeScreen(3, 5);
    stageShakes[StageShakeIndex::Barrier].framesLeft = 10;
    disc.z = -10;
    if (disc.phase == Disc::HSkipping || disc.phase == Disc::HZigZag) {
        // These hop over the barrier and keep their phase.
        disc.vx = disc.vx >= 0 ? 7.0f : -7.0f;
        disc.vz = 12;
        disc.knockSpeed -= 0.2;
        return;
    }
    disc.vx = static_cast<float>(disc.knockX * 0.2);
    disc.vy = static_cast<float>(disc.knockY * 0.2);
    disc.vz = static_cast<float>(disc.knockZ * 0.4);
    // The right thrower's air super hop rebounds in place and keeps its
    // phase; everything else is knocked off.
    if (disc.phase == Disc::AirSuperLobRight) return;
    disc.phase = Disc::KnockedOff;
    // Off toward the half the disc is on: the left one from the centre line.
    if (std::fabs(disc.vx) < kStillAcross) disc.vx = disc.x <= court.centreX ? -kBarrierPush : kBarrierPush;
}

// The disc reached the left goal end: the right side scores.
void MatchWorld::scoreLeftGoalEnd(StageType type) {
    camera.kick = 80;
    requestSound(Sound::Goal);
    const int32_t points = goalEndPoints(type, court, disc.y);
    spawnScorePopUp(*this, kRightSide, 60, disc.y + disc.z, popUpPicture(points));
    disc.timer = 0;
    disc.x = 1;  // off the marker, so one goal scores once
    awardPoints(*this, kRightSide, points, Disc::RightScoredAtGoal);
    celebrateRightPoint(*this, FlashBand::Neutral, 160);
}

// The disc reached the right goal end: the left side scores.
void MatchWorld::scoreRightGoalEnd(StageType type) {
    camera.kick = -80;
    requestSound(Sound::Goal);
    const int32_t points = goalEndPoints(type, court, disc.y);
    spawnScorePopUp(*this, kLeftSide, 580, disc.y + disc.z, popUpPicture(points));
    disc.timer = 0;
    disc.x = 639;
    awardPoints(*this, kLeftSide, points, Disc::LeftScoredAtGoal);
    celebrateLeftPoint(*this);
}

// The disc dropped onto the court: 4 points to the side in whose half it did
// not land; on the centre line nobody scores. Timer and position stay.
void MatchWorld::scoreLanding() {
    disc.z = 0;
    if (disc.x < court.centreX) {
        spawnScorePopUp(*this, kRightSide, disc.x, disc.y - 40, 1);
        requestSound(Sound::Goal);
        awardPoints(*this, kRightSide, kLandingPoints, Disc::LandedInLeftHalf);
        celebrateRightPoint(*this, FlashBand::Left, 60);
    } else if (disc.x > court.centreX) {
        spawnScorePopUp(*this, kLeftSide, disc.x, disc.y - 40, 1);
        requestSound(Sound::Goal);
        awardPoints(*this, kLeftSide, kLandingPoints, Disc::LandedInRightHalf);
        celebrateLeftPoint(*this);
    }
}
