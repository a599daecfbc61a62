// The particles' and the rubble's per-frame steps.
#include "effects/advance_step.h"
#include "effects/free_slot.h"
#include "effects/rubble_maker.h"
#include "shell/game_random.h"
#include "world/match_world.h"

void MatchWorld::updateDotParticle(int32_t slot) {
    DotParticle& d = dots[slot];
    if (!d.active) return;
    advanceAlong(d.x, d.y, d.angle, degreeFactor, d.speed);
    d.z += d.vz;  // this frame's vertical speed, before gravity
    d.vz += 0.5f;
    if (d.z >= 0) d.active = 0;  // landed
}

void MatchWorld::tickStreakParticle(int32_t slot) {
    StreakParticle& s = streaks[slot];
    s.timer += 1;
    if (s.timer >= 21) s.active = 0;
}

// Runs also in the frame whose tick has just freed the slot. A streak spawned
// higher up (z negative) flies faster.
void MatchWorld::moveStreakParticle(int32_t slot) {
    StreakParticle& s = streaks[slot];
    advanceAlong(s.x, s.y, s.angle, degreeFactor, s.speed - 0.05f * s.z);
}

void MatchWorld::tickRubbleChunk(int32_t slot) { rubble[slot].counter += 1; }

void MatchWorld::moveRubbleChunk(int32_t slot) {
    RubbleChunk& c = rubble[slot];
    c.x += c.vx;
    c.y += c.vy;
    c.z += c.vz;
    c.vz += 0.7f;
    // Kept inside the court; the velocities stay, so a chunk slides along a wall.
    if (c.x < court.left) c.x = court.left;
    if (c.x > court.right) c.x = court.right;
    if (c.y < court.top) c.y = court.top;
    if (c.y > court.bottom) c.y = court.bottom;
    if (!(c.z > 0)) return;  // z exactly 0 is not a landing

    // A big chunk (kinds 0-2) breaks into three small ones; the parent is still
    // active while the children look for free slots, so it is skipped.
    if (c.chunkKind <= 2) makeRubbleChunks(rubble, c.x, c.y, kLandedChunkSplit, 3);
    c.active = 0;
}
