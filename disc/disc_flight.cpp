// The disc's flight handlers for the common phases: straight flight, curves,
// lobs, jump throws, the falling flight, rolling, grounded and out of play.
#include <cmath>
#include <cstdlib>
#include "disc/heading_streaks.h"
#include "effects/effect_kind.h"
#include "shell/game_random.h"
#include "world/match_world.h"

namespace {
constexpr float kFallingGravity = 0.28f;
// The gravity of the high lob that the bouncing jump throw turns into (the
// fighters' own lobs use 0.6 or 0.7).
constexpr float kJumpBounceLobGravity = 0.7f;
}  // namespace

void MatchWorld::discFlightBoxZero() { disc.hitBox = {}; }

void MatchWorld::discFlightHeld() {
    disc.gravity = 0.0f;
    disc.vz = 0.0f;
    disc.hitBox = {};
}

void MatchWorld::spawnDiscLandingMark() {
    spawnNeutralEffect(EffectImpactRing, 0, 0.0f, disc.x, disc.y, disc.z, 0, 1.0f, 0.8f, 0.6f);
}

// The high lob and the downward jump throw land with a sound and roll on
// (Disc::Rolling) at part of their speed; the timer runs on.
void MatchWorld::landDiscRolling(float speedKept) {
    requestSound(Sound::DiscLanding);
    disc.catchable = 0;
    disc.z = 0.0f;
    disc.phase = Disc::Rolling;
    disc.vx *= speedKept;
    disc.vy *= speedKept;
    disc.vz = 0.0f;
}

// The lob and the falling flight come to rest as a grounded disc (Disc::Grounded).
void MatchWorld::landDiscGrounded() {
    disc.timer = 0;
    disc.catchable = 0;
    disc.z = 0.0f;
    disc.phase = Disc::Grounded;
    disc.vy = 0.0f;
    disc.vz = 0.0f;
    spawnDiscLandingMark();
}

void MatchWorld::discFlightStraight() {
    disc.x += disc.vx;
    disc.y += disc.vy;
    stepDiscBox();
    if (!parkAtGoalEnd()) bounceOffWall();
}

// Velocity and knock-back along the heading, the move, the glows that show
// the heading, and the box.
void MatchWorld::steerAlongHeading() {
    const float radians = disc.heading * degreeFactor;
    disc.vx = std::cos(radians) * disc.speed;
    disc.vy = std::sin(radians) * disc.speed;
    disc.x += disc.vx;
    disc.y += disc.vy;
    disc.knockX = std::cos(radians) * disc.knockSpeed;
    disc.knockY = std::sin(radians) * disc.knockSpeed;
    pointHeadingGlows(disc.heading);
    stepDiscBox();
}

void MatchWorld::pointHeadingGlows(float angle) {
    forEachHeadingStreak(effectPools, [angle](EffectSlot& streak) { streak.angle = angle; });
}

// Shared tail of both curves: steer by the heading (not wrapped at 360).
void MatchWorld::discFlightCurve(bool shrinking) {
    steerAlongHeading();
    if (!parkAtGoalEnd()) bounceCurveOffWall(shrinking);
}

void MatchWorld::discFlightCurveGrowing() {
    disc.heading += disc.turnRate;
    discFlightCurve(false);
}

void MatchWorld::discFlightCurveShrinking() {
    if (disc.heading > disc.turnRate)
        disc.heading -= disc.turnRate;
    else
        disc.heading = 360.0f - disc.turnRate + disc.heading;
    discFlightCurve(true);
}

void MatchWorld::discFlightLob() { discFlightAnyLob(false); }

// Lands and rolls on at half speed; the timer runs on.
void MatchWorld::discFlightHighLob() { discFlightAnyLob(true); }

// Both lobs fly alike and differ only in how they land.
void MatchWorld::discFlightAnyLob(bool high) {
    disc.x += disc.vx;
    disc.y += disc.vy;
    disc.z -= disc.vz;
    clampToCourt();
    stepDiscBox();
    if (disc.z >= 0.0f) {
        if (high) {
            landDiscRolling(0.5f);
            spawnDiscLandingMark();
        } else {
            landDiscGrounded();
            disc.vx = 0.0f;
        }
    }
    disc.vz -= disc.gravity;
}

// Speeds up 1.2 times a frame until it parks at a goal end; slides along a
// side wall.
void MatchWorld::discFlightRolling() {
    disc.x += disc.vx;
    disc.y += disc.vy;
    stepDiscBox();
    if (!parkAtGoalEnd()) slideAlongSideWall();
    disc.vx *= 1.2f;
    disc.vy *= 1.2f;
}

// A disc on a side wall's line is put back inside it and loses its y speed.
void MatchWorld::slideAlongSideWall() {
    if (disc.y - 10.0f <= court.top) {
        disc.y = court.top + 11.0f;
        disc.vy = 0.0f;
    } else if (disc.y + 16.0f >= court.bottom) {
        disc.y = court.bottom - 17.0f;
        disc.vy = 0.0f;
    }
}

void MatchWorld::discFlightJumpDown() {
    disc.x += disc.vx;
    disc.y += disc.vy;
    disc.z -= disc.vz;
    stepDiscBox();
    clampToCourt();
    disc.vx *= 1.02f;
    disc.vy *= 1.02f;
    if (disc.z >= 0.0f) landDiscRolling(0.15f);
}

// Sinks by half its x speed a frame, strikes the court and bounces up as a
// high lob.
void MatchWorld::discFlightJumpBounce() {
    disc.x += disc.vx;
    disc.y += disc.vy;
    disc.timer += 1;
    if (disc.timer >= 9) disc.timer = 0;
    disc.z += std::fabs(disc.vx) * 0.5f;
    stepDiscBox();
    clampToCourt();
    disc.vx *= 1.02f;
    disc.vy *= 1.02f;
    if (disc.z >= 0.0f) {
        timers.hitStopFrames += 1;
        shakeScreen(4, 4);
        disc.z = -1.0f;
        disc.phase = Disc::HighLob;
        disc.vx *= 0.4f;
        disc.vy *= 0.4f;
        // The throw leaves gravity as it was, which after a catch is 0: the
        // lob would rise for ever, so it gets the fighters' lob gravity.
        disc.gravity = kJumpBounceLobGravity;
        spawnDiscLandingMark();
        for (int i = 0; i < 80; ++i) {
            const int speedDraw = gameRand() % 14;
            const int riseDraw = gameRand() % 10;
            const int angleDraw = gameRand() % 360;
            spawnDotParticle(disc.x, disc.y, disc.z, 0.6f, 0.4f, 0.1f, static_cast<float>(speedDraw),
                             static_cast<float>(-riseDraw), static_cast<float>(angleDraw));
        }
        for (int i = 0; i < 3; ++i) {
            const int speedDraw = gameRand() % 6;
            const int angleDraw = gameRand() % 360;
            spawnStreakParticle(disc.x, disc.y, disc.z, 0.8f, 0.4f, 0.1f, static_cast<float>(2 + speedDraw),
                                static_cast<float>(angleDraw));
        }
    }
}

// Rebounds off fighters and the referee's toss fall with gravity 0.28.
void MatchWorld::discFlightFalling() {
    disc.x += disc.vx;
    disc.y += disc.vy;
    disc.z -= disc.vz;
    stepDiscBox();
    // The tossed disc cannot touch anyone while more than 10 above the court.
    if (disc.z < -10.0f && disc.phase == Disc::Tossed) disc.hitBox = {};
    clampToCourtEach();
    if (disc.z >= 0.0f) {
        landDiscGrounded();  // vx is left
        disc.knockX = 0.0f;
        disc.knockY = 0.0f;
        disc.knockZ = 7.0f;
    }
    disc.vz -= kFallingGravity;
    disc.gravity = kFallingGravity;
}

// At timer 2 the disc gives the stage logic its landing signal, z = 10.
void MatchWorld::discFlightGrounded() {
    stepDiscBox();
    if (disc.timer > 1) disc.hitBox = {};
    if (disc.timer == 2) disc.z = 10.0f;
    clampToCourt();
}

void MatchWorld::discFlightOutOfPlay() {
    disc.hitBox = {};
    clampToCourt();
}
