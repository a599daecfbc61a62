#pragma once
// What fighter J's specials and supers share: the return test, the
// facing-relative catch boxes, the held aim, the cut-in start and the direct
// writes into the flash-ring and flare pools.
#include <cmath>

#include "fighters/machine/fighter_copy.h"
#include "fighters/machine/throw_aims.h"

// The return test: a disc that may be returned and meets the catch box at a
// height within the tolerance. The catch box is empty outside the state's
// catch frames, so the test fails there.
bool discReturnable(const FighterCopy& c, float tolerance);

// A catch box from x + front to x + back in front of the fighter (mirrored on
// the right side), top..bottom about y.
CollisionBox facingBox(const FighterCopy& c, int32_t back, int32_t top, int32_t front, int32_t bottom);

// The disc's afterimages emptied and the disc trail set.
void restartDiscTrail(FighterCopy& c, int32_t length, int32_t step);
void shakeScreen(FighterCopy& c, int32_t amplitude, int32_t frames);
// The side's impact burst.
void impactBurst(FighterCopy& c, float x, float y, float z);
// The opponent's freeze raised.
void freezeOpponent(FighterCopy& c, int32_t frames);

// A super's start: its sounds, the side's cut-in picture and the world's
// hit-stop, the opponent's freeze and the disc's delay.
struct SuperStart {
    SoundId voice;  // below 0: no voice with the start
    int32_t hitStop;
    int32_t opponentFreeze;
    int32_t discDelay;
};
void startSuper(FighterCopy& c, const SuperStart& start);

// A white flash ring on the top layer at the disc (the first free of its ten
// slots; none when all are busy). These slots run on during hit-stop.
void topLayerRing(FighterCopy& c, float angle);

// n streak particles; per streak the angle is drawn first, then the speed,
// then the position's offsets (y, then x).
struct StreakSpray {
    float x, y, z;
    int xRange, yRange;   // position x + rand() % xRange, y + rand() % yRange (0: none; below 0: y - rand() % -yRange)
    Rgb colour;
    int speedBase, speedRange;
    int angleBase, angleRange;
};
void sprayStreaks(FighterCopy& c, int n, const StreakSpray& s);

// Kind 19 or kind 20 (behind or in front of the fighter) by rand() % 2.
int32_t flareBehindOrInFront();
