#pragma once
// A burst of n dot particles at one point, each flying off at a random angle
// and speed and rising by a random amount.
class MatchWorld;

// Speed rand() % speedRange, vertical speed -(rand() % 5 + riseBase), angle
// rand() % 360; per particle the three numbers are drawn in the order angle,
// vertical speed, speed.
void spawnDotBurst(MatchWorld& world, int n, float x, float y, float z, float red, float green,
                   float blue, int speedRange, int riseBase);
