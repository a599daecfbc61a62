// The four extra discs: decoys that fly, bounce, fade and expire on their own.
// They have no hit box, cannot be caught and never score.
#include <algorithm>
#include "shell/game_random.h"
#include "world/match_world.h"

namespace {
// Taken from vz after each SplitLob move, and a lob turns SplitRolling once z is back at 0 or
// more.
constexpr float kSplitLobGravity = 1.05f;
// Taken from vz after each PoppedUp move. A pop-up starting at vz 5 rises for about 18 frames,
// while vz stays positive, and z first reaches 0 on its 37th move, when it turns Lying.
constexpr float kFallingGravity = 0.28f;
// For slot 3 that is entries 110 to 129.
constexpr int kRingFirst = 50;  // slot k owns ring entries 50 + 20k .. 69 + 20k
constexpr int kRingPerSlot = 20;

// timer + 1, back to 0 at the wrap value.
void countWrapping(int32_t& timer, int wrap) {
    // With wrap 11 the timer runs 0 to 10 and then 0 again, so it never holds the wrap value.
    timer += 1;
    if (timer >= wrap) timer = 0;
}

// At a goal-end wall a rolling split disc pops up 5 high and drifts back
// toward the court at speed 2 (driftX gives the direction).
void popUpFromGoalEnd(ExtraDisc& e, float x, float driftX) {
    e.x = x;
    e.z = 0.0f;
    e.phase = ExtraDiscPhase::PoppedUp;
    e.timer = 0;
    e.vx = driftX;
    e.vy = 0.0f;
    // z -= vz, so 5 lifts the disc; vy is zeroed, so it drifts along x only.
    e.vz = 5.0f;
}
}  // namespace

void MatchWorld::expireExtraDisc(int32_t i) {
    // Parks the slot at Idle, inactive and at y -1000, with its timer back to 0.
    ExtraDisc& e = extraDiscs[i];
    e.timer = 0;
    e.phase = ExtraDiscPhase::Idle;
    e.x = 0.0f;
    e.y = -1000.0f;
    e.z = 0.0f;
    e.active = 0;
}

// Each frame's timer and phase step for slot i. The catch marker is cleared here and set again
// only by SplitLob, so it shows only while a split disc is in the air.
void MatchWorld::updateExtraDisc(int32_t i) {
    ExtraDisc& e = extraDiscs[i];
    e.catchable = 0;
    switch (e.phase) {
    case ExtraDiscPhase::Idle:
    case ExtraDiscPhase::StraightDecoy:
        countWrapping(e.timer, 11);
        break;
    case ExtraDiscPhase::SplitLob:
        e.catchable = 1;
        countWrapping(e.timer, 7);
        break;
    case ExtraDiscPhase::SplitRolling:
        // Ten dot sparks on every rolling frame, each with a speed of 0..19, a rise of -8..-12 and
        // a whole-degree angle.
        for (int n = 0; n < 10; ++n) {
            const int speedDraw = gameRand() % 20;
            const int riseDraw = gameRand() % 5;
            const int angleDraw = gameRand() % 360;
            spawnDotParticle(e.x, e.y, 0.0f, 1.0f, 0.6f, 0.0f, static_cast<float>(speedDraw),
                             static_cast<float>(-(riseDraw + 8)), static_cast<float>(angleDraw));
        }
        countWrapping(e.timer, 7);
        break;
    case ExtraDiscPhase::PoppedUp:
        countWrapping(e.timer, 55);
        break;
    case ExtraDiscPhase::Lying:
        e.timer += 1;
        // Checked with ==, so it relies on the move resetting timer to 0 on entry: 35 frames of
        // Lying, then 20 of Vanishing before the slot expires.
        if (e.timer == 35) {
            e.timer = 0;
            e.phase = ExtraDiscPhase::Vanishing;
        }
        break;
    case ExtraDiscPhase::Vanishing:
        e.timer += 1;
        if (e.timer == 20) expireExtraDisc(i);
        break;
    default:
        break;
    }
}

// Thirty sparks and a wall flash where a decoy meets a side wall.
void MatchWorld::bounceExtraDiscOffWall(int32_t i, bool topWall) {
    ExtraDisc& e = extraDiscs[i];
    requestSound(Sound::DiscWall);
    // The decoy is put one pixel inside the wall with vy flipped, so the next move does not meet
    // the same wall again at once.
    e.y = topWall ? court.top + 1.0f : court.bottom - 1.0f;
    e.timer = 0;
    e.vy = -e.vy;
    stageShakes[topWall ? StageShakeIndex::TopWall : StageShakeIndex::BottomWall].framesLeft = 10;
    // The top wall's sparks are a little paler.
    const float blue = topWall ? 0.2f : 0.0f;
    for (int n = 0; n < 30; ++n) {
        const int speedDraw = gameRand() % 20;
        const int riseDraw = gameRand() % 5;
        const int angleDraw = gameRand() % 360;
        spawnDotParticle(e.x, e.y, 0.0f, 1.0f, 0.6f, blue, static_cast<float>(speedDraw),
                         static_cast<float>(-(riseDraw + 5)), static_cast<float>(angleDraw));
    }
    // The flash sits 35 pixels ahead of the disc along x, at y + 10 for the top wall and y - 30
    // for the bottom, and is turned by wall and direction.
    const bool movingLeft = e.vx < 0.0f;
    if (topWall) {
        if (movingLeft)
            spawnNeutralEffect(EffectWallFlash, 0, 90.0f, e.x - 35.0f, e.y + 10.0f, 0.0f, 0, 0, 0, 0);
        else
            spawnNeutralEffect(EffectWallFlash, 0, 0.0f, e.x + 35.0f, e.y + 10.0f, 0.0f, 0, 0, 0, 0);
    } else {
        if (movingLeft)
            spawnNeutralEffect(EffectWallFlash, 0, 180.0f, e.x - 35.0f, e.y - 30.0f, 0.0f, 0, 0, 0, 0);
        else
            spawnNeutralEffect(EffectWallFlash, 0, 290.0f, e.x + 35.0f, e.y - 30.0f, 0.0f, 0, 0, 0, 0);
    }
}

void MatchWorld::moveExtraDisc(int32_t i) {
    ExtraDisc& e = extraDiscs[i];
    switch (e.phase) {
    case ExtraDiscPhase::StraightDecoy: {
        e.x += e.vx;
        e.y += e.vy;
        // The decoy fades linearly over the half it flies into.
        const float centre = court.centreX;
        // Example with centre 320 and right 600: a rightward decoy at x 460 gets alpha 1 - 140/280
        // = 0.5, and at 600 it gets 0; on its own half it stays at 1.
        if (e.vx >= 0.0f) {
            e.alpha = e.x > centre ? std::max(0.0f, 1.0f - (e.x - centre) / (court.right - centre)) : 1.0f;
        } else {
            e.alpha = e.x < centre ? std::max(0.0f, 1.0f - (centre - e.x) / (centre - court.left)) : 1.0f;
        }
        if (e.x <= court.left || e.x >= court.right) {
            expireExtraDisc(i);
            break;  // the ring still records the expired slot
        }
        if (e.y <= court.top)
            bounceExtraDiscOffWall(i, true);
        else if (e.y >= court.bottom)
            bounceExtraDiscOffWall(i, false);
        break;
    }
    case ExtraDiscPhase::SplitLob:
        e.alpha = 1.0f;
        e.x += e.vx;
        e.y += e.vy;
        e.z -= e.vz;
        // In this else-if chain only the first edge crossed is clamped this frame, and any other
        // waits for the next frame.
        if (e.x <= court.left)
            e.x = court.left + 1.0f;
        else if (e.y <= court.top)
            e.y = court.top + 1.0f;
        else if (e.x >= court.right)
            e.x = court.right - 1.0f;
        else if (e.y >= court.bottom)
            e.y = court.bottom - 1.0f;
        if (e.z >= 0.0f) {
            e.z = 0.0f;
            e.phase = ExtraDiscPhase::SplitRolling;
            // Landing halves the planar speed; the rolling phase then grows it by 10% a frame.
            e.vx *= 0.5f;
            e.vy *= 0.5f;
            e.vz = 0.0f;
            e.timer = 0;
            spawnNeutralEffect(EffectImpactRing, 0, 0.0f, e.x, e.y, 0.0f, 0, 1.0f, 0.8f, 0.6f);
        }
        // This runs after the landing test, so it also applies on the landing frame; SplitRolling
        // never reads vz.
        e.vz -= kSplitLobGravity;
        break;
    case ExtraDiscPhase::SplitRolling:
        e.alpha = 1.0f;
        e.x += e.vx;
        e.y += e.vy;
        // The goal ends turn the disc into a pop-up, while the side walls only stop its vy and
        // leave it rolling along x.
        if (e.x <= court.left) {
            popUpFromGoalEnd(e, court.left + 1.0f, 2.0f);
        } else if (e.y <= court.top) {
            e.y = court.top + 1.0f;
            e.vy = 0.0f;
        } else if (e.x >= court.right) {
            popUpFromGoalEnd(e, court.right - 1.0f, -2.0f);
        } else if (e.y >= court.bottom) {
            e.y = court.bottom - 1.0f;
            e.vy = 0.0f;
        }
        // This also runs after a pop-up, so a disc popped off the left end leaves this frame with
        // vx 2.2, not 2.
        e.vx *= 1.1f;
        e.vy *= 1.1f;
        break;
    case ExtraDiscPhase::PoppedUp:
    case ExtraDiscPhase::PoppedUpSpare:
        e.x += e.vx;
        e.y += e.vy;
        e.z -= e.vz;
        // Each edge is clamped on its own here, unlike the else-if chains of the split phases.
        if (e.x <= court.left) e.x = court.left + 1.0f;
        if (e.y <= court.top) e.y = court.top + 1.0f;
        if (e.x >= court.right) e.x = court.right - 1.0f;
        if (e.y >= court.bottom) e.y = court.bottom - 1.0f;
        if (e.z >= 0.0f) {
            e.catchable = 0;
            e.z = 0.0f;
            e.phase = ExtraDiscPhase::Lying;
            e.vy = 0.0f;
            e.vz = 0.0f;
            e.timer = 0;
            spawnNeutralEffect(EffectImpactRing, 0, 0.0f, e.x, e.y, 0.0f, 0, 1.0f, 0.8f, 0.6f);
        }
        e.vz -= kFallingGravity;
        break;
    case ExtraDiscPhase::Lying:
    case ExtraDiscPhase::Vanishing:
        e.alpha = 1.0f;
        break;
    default:
        break;
    }

    // The slot's part of the disc ring, newest first.
    const int first = kRingFirst + kRingPerSlot * i;
    // Moves entries first..first+18 along by one and drops the oldest at first+19; this runs for
    // every phase, Idle included.
    for (int k = first + kRingPerSlot - 1; k > first; --k) discAfterimages[k] = discAfterimages[k - 1];
    discAfterimages[first] = {e.phase, e.x, e.y, e.z, e.timer};
}
