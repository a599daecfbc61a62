// The steps the disc's flight handlers share: the hit box, parking at a goal
// end, the wall bounces of straight flights and curves, and the court clamps.
#include "disc/heading_streaks.h"
#include "effects/effect_kind.h"
#include "shell/game_random.h"
#include "world/match_world.h"

namespace {
constexpr float kDiscBoxHalf = 18.0f;
constexpr int kWallShakeFrames = 10;
constexpr int kGoalShakeFrames = 20;
}  // namespace

void MatchWorld::stepDiscBox() { stepDiscBoxSized(static_cast<int>(kDiscBoxHalf)); }

void MatchWorld::stepDiscBoxSized(int half) {
    const int x = static_cast<int>(disc.x);
    const int y = static_cast<int>(disc.y);
    disc.hitBox = {x - half, y - half, x + half, y + half};
}

bool MatchWorld::parkAtGoalEnd() {
    if (disc.x <= court.left) {
        disc.x = 0.0f;
        disc.hitBox = {};
        stageShakes[StageShakeIndex::LeftGoal].framesLeft = kGoalShakeFrames;
        return true;
    }
    if (disc.x >= court.right) {
        disc.x = 640.0f;
        disc.hitBox = {};
        stageShakes[StageShakeIndex::RightGoal].framesLeft = kGoalShakeFrames;
        return true;
    }
    return false;
}

// Sparks where the disc meets a wall; the draws go speed, rise, angle.
void MatchWorld::spawnWallSparks(int speedRange, int riseBase, int angleBase, int angleRange, int count) {
    for (int i = 0; i < count; ++i) {
        const int speedDraw = gameRand() % speedRange;
        const int riseDraw = gameRand() % 5;
        const int angleDraw = gameRand() % angleRange;
        spawnDotParticle(disc.x, disc.y, 0.0f, 1.0f, 0.6f, 0.0f, static_cast<float>(speedDraw),
                         static_cast<float>(-(riseDraw + riseBase)), static_cast<float>(angleBase + angleDraw));
    }
}

void MatchWorld::spawnWallFlash(bool topWall, float topFlashLeftDy) {
    const bool movingLeft = disc.vx < 0.0f;
    if (topWall) {
        if (movingLeft)
            spawnNeutralEffect(EffectWallFlash, 0, 90.0f, disc.x - 35.0f, disc.y + topFlashLeftDy, 0.0f, 0, 0, 0, 0);
        else
            spawnNeutralEffect(EffectWallFlash, 0, 0.0f, disc.x + 35.0f, disc.y + 10.0f, 0.0f, 0, 0, 0, 0);
    } else {
        if (movingLeft)
            spawnNeutralEffect(EffectWallFlash, 0, 180.0f, disc.x - 35.0f, disc.y - 30.0f, 0.0f, 0, 0, 0, 0);
        else
            spawnNeutralEffect(EffectWallFlash, 0, 290.0f, disc.x + 35.0f, disc.y - 30.0f, 0.0f, 0, 0, 0, 0);
    }
}

// The part of a straight flight's wall bounce that every flight meeting a
// wall head-on shares: the sound, the disc put back inside the wall line, the
// knock-back reflected and the wall shaken. The caller decides the new vy.
DiscWall MatchWorld::meetStraightWall() {
    const DiscWall wall = sideWallMet(disc, court);
    if (wall == DiscWall::None) return wall;
    requestSound(Sound::DiscWall);
    disc.y = wallLineY(court, wall == DiscWall::Top);
    disc.knockY = -disc.knockY;
    stageShakes[wall == DiscWall::Top ? StageShakeIndex::TopWall : StageShakeIndex::BottomWall].framesLeft =
        kWallShakeFrames;
    return wall;
}

// The thirty sparks and the flash of a straight flight's wall bounce.
void MatchWorld::spawnWallBounceSparks(DiscWall wall) {
    const bool topWall = wall == DiscWall::Top;
    spawnWallSparks(10, 5, topWall ? 0 : 180, 180);
    spawnWallFlash(topWall, 10.0f);
}

void MatchWorld::bounceOffWall(WallBounceLook look) {
    const DiscWall wall = meetStraightWall();
    if (wall == DiscWall::None) return;
    if (look == WallBounceLook::AlongFlight) requestSound(Sound::DiscWWallBounce);
    disc.vy = -disc.vy;
    if (look == WallBounceLook::AlongFlight) {
        spawnWallSparks(10, 5, wall == DiscWall::Top ? 0 : 180, 180);
        spawnNeutralEffect(EffectWallFlash, 0, discFlightAngle, disc.x, disc.y, disc.z, 0, 0, 0, 0);
        spawnNeutralEffect(EffectWideSmear, 0, discFlightAngle, disc.x, disc.y, disc.z, 0, 1.0f, 0.4f, 0.2f);
    } else {
        spawnWallBounceSparks(wall);
    }
    // The heading streaks turn with the reflected flight.
    forEachHeadingStreak(effectPools, [](EffectSlot& streak) { streak.angle = -streak.angle; });
}

// A curve that meets a wall leaves it as a straight flight (Disc::Straight),
// with at least one pixel a frame of x speed; its y is not moved back this
// frame.
void MatchWorld::bounceCurveOffWall(bool shrinkingCurve) {
    const DiscWall wall = sideWallMet(disc, court);
    if (wall == DiscWall::None) return;
    const bool topWall = wall == DiscWall::Top;
    requestSound(Sound::DiscWall);
    disc.knockY = -disc.knockY;
    disc.vy = -disc.vy;
    disc.phase = Disc::Straight;
    stageShakes[topWall ? StageShakeIndex::TopWall : StageShakeIndex::BottomWall].framesLeft = kWallShakeFrames;
    if (disc.vx >= 0.0f && disc.vx < 1.0f)
        disc.vx = 1.0f;
    else if (disc.vx > -1.0f && disc.vx <= 0.0f)
        disc.vx = -1.0f;
    spawnWallSparks(20, topWall ? 5 : 8, 0, 360);
    // The shrinking curve puts its top flash for a leftward disc higher up.
    spawnWallFlash(topWall, shrinkingCurve ? -10.0f : 10.0f);
    forEachHeadingStreak(effectPools, [](EffectSlot& streak) { streak.active = 0; });
}

// Only the first limit that holds is applied in a frame.
void MatchWorld::clampToCourt() {
    if (disc.x <= court.left)
        disc.x = court.left + 1.0f;
    else if (disc.y - 10.0f <= court.top)
        disc.y = court.top + 11.0f;
    else if (disc.x >= court.right)
        disc.x = court.right - 1.0f;
    else if (disc.y + 16.0f >= court.bottom)
        disc.y = court.bottom - 17.0f;
}

// Every limit that holds is applied.
void MatchWorld::clampToCourtEach() {
    if (disc.x <= court.left) disc.x = court.left + 1.0f;
    if (disc.y - 10.0f <= court.top) disc.y = court.top + 11.0f;
    if (disc.x >= court.right) disc.x = court.right - 1.0f;
    if (disc.y + 16.0f >= court.bottom) disc.y = court.bottom - 17.0f;
}

void MatchWorld::spawnImpactBursts() {
    for (int i = 0; i < 2; ++i) {
        const int angleDraw = gameRand() % 180;
        spawnNeutralEffect(EffectTurningBurst, 0, static_cast<float>(angleDraw - 90), disc.x, disc.y, disc.z, 0, 1.0f,
                           0.4f, 0.2f);
    }
    for (int i = 0; i < 2; ++i) {
        const int angleDraw = gameRand() % 360;
        spawnNeutralEffect(EffectWideningLine, 0, static_cast<float>(angleDraw), disc.x, disc.y, disc.z, 0, 1.0f, 0.3f,
                           0.2f);
    }
}
