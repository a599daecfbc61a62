#pragma once
// The fixed order of one match frame, written once over its steps so that the
// order itself can be checked step by step. MatchWorld::update runs it over
// the world's own operations (world_frame.cpp).
//
// The Steps type provides every step as a method, the activity tests of the
// pooled objects, and the two counters the frame gates on.
#include <cstdint>

#include "disc/disc_state.h"
#include "effects/effect_records.h"

template <class Steps>
void runMatchFrame(Steps& steps, bool rightIsCpu) {
    // Particles, system effects and the effects that move during hit-stop.
    steps.updateSystemEffects();
    for (int slot = 0; slot < kDotParticleCount; ++slot) {
        if (steps.dotActive(slot)) steps.updateDotParticle(slot);
    }
    for (int slot = 0; slot < kStreakParticleCount; ++slot) {
        if (!steps.streakActive(slot)) continue;
        steps.tickStreakParticle(slot);
        steps.moveStreakParticle(slot);  // even when the tick has just freed it
    }
    steps.updateHitStopProofEffects();

    // Hit-stop freezes everything below; hit-stop added during this frame
    // takes effect from the next one.
    int32_t& hitStop = steps.hitStopFrames();
    if (hitStop != 0) {
        --hitStop;
        return;
    }

    // The fighters run before the disc, so they see the disc of the last frame.
    steps.updateFighters(rightIsCpu);
    steps.recordAfterimages();
    for (int k = 0; k < kExtraDiscCount; ++k) {
        steps.updateExtraDisc(k);
        steps.moveExtraDisc(k);
    }
    for (int slot = 0; slot < kRubbleCount; ++slot) {
        if (!steps.rubbleActive(slot)) continue;
        steps.tickRubbleChunk(slot);
        steps.moveRubbleChunk(slot);
    }
    for (int slot = 0; slot < kProjectileCount; ++slot) {
        if (!steps.projectileActive(slot)) continue;
        steps.tickProjectile(slot);
        steps.moveProjectile(slot);  // even when the tick has just freed it
    }
    if (steps.sweepObjectActive()) {
        steps.tickSweepObject();
        steps.moveSweepObject();
    }
    steps.updateReferee();
    steps.tossDiscFromReferee();

    // The disc waits out its start delay; at rest the counter is -1.
    int32_t& discDelay = steps.discDelayFrames();
    if (discDelay >= 0) {
        --discDelay;
    } else {
        steps.updateDisc();
        steps.moveDisc();
    }

    // An object may remove itself or others: the count is taken again before
    // every step, and the object that moved into a removed one's place waits
    // for the next frame.
    for (int i = 0; i < steps.fieldObjectCount(); ++i) steps.updateFieldObject(i);

    steps.updateLeftEffects();
    steps.updateRightEffects();
    steps.updateNeutralEffects();
}
