// Each EffectKind's update pair, read from its rule row, and the four passes
// that walk their ranges calling it. The goal confetti and debris follow the
// same pattern with their own records.
#include <algorithm>
#include <span>

#include "effects/advance_step.h"
#include "effects/effect_pass_walk.h"
#include "effects/effect_rules.h"
#include "shell/game_random.h"
#include "world/match_world.h"

namespace {

// Searches the rule row's phase list from start to end. An empty list matches no phase, so
// FreedInDiscPhases never frees such a slot, and KeptInDiscPhases frees it on its first tick.
bool discPhaseIn(std::span<const int32_t> phases, int32_t phase) {
    return std::find(phases.begin(), phases.end(), phase) != phases.end();
}

// Moves the angle away from 0 by k; 0 itself goes up.
void spinAway(float& angle, float k) {
    // With a negative k the angle moves toward 0 instead: for example -5 with k of -2 becomes -3.
    if (angle >= 0) angle += k;
    else angle -= k;
}

}  // namespace

// The angle from the disc's point to the point one velocity step ahead, so it follows the disc's
// direction of travel rather than its position.
float MatchWorld::discHeading() { return computeAngle(disc.x, disc.y, disc.x + disc.vx, disc.y + disc.vy); }

// The life half of a kind's pair. advanceSlot calls it before moveEffect, so a slot freed here
// still moves once in the same frame. Small kinds index their own pool by slot; every other kind
// lets its rule row's life rule decide when the slot ends.
void MatchWorld::tickEffect(EffectKind kind, int32_t slot) {
    const EffectRule& rule = kEffectRules[kind];
    if (kind < kSmallEffectKindCount) {  // every small kind lives a number of frames
        SmallEffectSlot& s = effectPools.smallPool(kind)[slot];
        s.timer += 1;
        if (s.timer >= rule.frames) s.active = 0;
        return;
    }
    EffectSlot& s = effectPools.pool(kind)[slot];
    switch (rule.life) {
    case EffectLife::Frames:
        s.timer += 1;
        if (s.timer >= rule.frames) s.active = 0;
        break;
    // A slot spawned with timer 3 goes 2, 1, 0 and is freed on its third tick; one spawned at 0 or
    // below is freed on its first.
    case EffectLife::CountDown:
        s.timer -= 1;
        if (s.timer <= 0) s.active = 0;
        break;
    case EffectLife::CountDownToZero:  // a slot started at 0 or below never ends
        s.timer -= 1;
        if (s.timer == 0) s.active = 0;
        break;
    case EffectLife::Endless: s.timer += 1; break;
    // While the disc is in none of the listed phases the slot lives on and counts up; the Kept
    // variant below is the exact inverse.
    case EffectLife::FreedInDiscPhases:
        s.timer += 1;
        if (discPhaseIn(rule.phases, disc.phase)) s.active = 0;
        break;
    case EffectLife::KeptInDiscPhases:
        s.timer += 1;
        if (!discPhaseIn(rule.phases, disc.phase)) s.active = 0;
        break;
    case EffectLife::FollowModeInPhases:
        // The timer is a mode: spawned at 0 it stays 0 and keeps following.
        s.timer += 1;
        // Any other start grows 2, 3 and onward, so moveEffect's FollowDiscHeading stops copying
        // the disc's point and only turns the slot.
        if (s.timer == 1) s.timer = 0;
        if (discPhaseIn(rule.phases, disc.phase)) s.active = 0;
        break;
    // The timer counts two per frame while the disc is in a listed phase; the first frame outside
    // them frees the slot.
    case EffectLife::DoubleCountInPhases:
        s.timer += 1;
        if (discPhaseIn(rule.phases, disc.phase)) s.timer += 1;
        else s.active = 0;
        break;
    case EffectLife::WhileOwnerInState:  // slot 0 belongs to the left player, 1 to the right
        s.timer += 1;
        if (players[slot == 0 ? kLeftSide : kRightSide].actionState != rule.ownerState) s.active = 0;
        break;
    case EffectLife::SlowMotionBlast: tickSlowMotionBlast(s); break;
    case EffectLife::FallingBomb: tickFallingBomb(s); break;
    case EffectLife::BombBlast: tickBombBlast(s); break;
    }
}

// The motion half of the pair. Small kinds move only under DriftByFlag: flag 0 steps x by +a and
// any other flag by -a, while y always steps by b.
void MatchWorld::moveEffect(EffectKind kind, int32_t slot) {
    const EffectRule& rule = kEffectRules[kind];
    if (kind < kSmallEffectKindCount) {
        SmallEffectSlot& s = effectPools.smallPool(kind)[slot];
        if (rule.motion != EffectMotion::DriftByFlag) return;
        if (s.flag == 0) s.x += rule.a;
        else s.x -= rule.a;
        s.y += rule.b;
        return;
    }
    EffectSlot& s = effectPools.pool(kind)[slot];
    switch (rule.motion) {
    case EffectMotion::None: break;
    case EffectMotion::DriftByFlag: break;  // small kinds only
    case EffectMotion::Retreat: advanceAlong(s.x, s.y, s.angle, degreeFactor, -rule.a); break;
    case EffectMotion::RetreatBySign:
        // An angle of 0 or more backs off by a, a negative one by b.
        advanceAlong(s.x, s.y, s.angle, degreeFactor, s.angle >= 0 ? -rule.a : -rule.b);
        break;
    case EffectMotion::Advance: advanceAlong(s.x, s.y, s.angle, degreeFactor, rule.a); break;
    case EffectMotion::AdvanceLessHeight:
        // Spawned higher up (z more negative), it flies faster.
        advanceAlong(s.x, s.y, s.angle, degreeFactor, rule.a - 0.05f * s.z);
        break;
    case EffectMotion::AdvanceLessHeightTurn:
        advanceAlong(s.x, s.y, s.angle, degreeFactor, rule.a - 0.05f * s.z);
        s.angle += rule.b;
        break;
    case EffectMotion::AdvanceByTimer:
        // The step grows with the timer: with a of 0.5, timer 6 moves 3 units, so a Frames life
        // speeds up and a CountDown life slows down.
        advanceAlong(s.x, s.y, s.angle, degreeFactor, rule.a * static_cast<float>(s.timer));
        break;
    case EffectMotion::Turn: s.angle += rule.a; break;
    case EffectMotion::RandomTurn: {
        // Each live slot with this motion draws one number per frame, so the pass order decides
        // which slot gets which draw. With a of 11 and b of 5, a draw of 3 turns the slot by -2.
        const int32_t turn = gameRand() % static_cast<int32_t>(rule.a);
        s.angle += static_cast<float>(turn) - rule.b;
        break;
    }
    case EffectMotion::SpinAway: spinAway(s.angle, rule.a); break;
    case EffectMotion::TurnAwayFromHalfTurn:
        // This moves the angle away from 180: below it the angle shrinks, and at 180 or above it
        // grows.
        if (s.angle < 180) s.angle -= rule.a;
        else s.angle += rule.a;
        break;
    case EffectMotion::DriftToCentreLine:
        // The slot can step past the line and then swing back. With a of 3, x one unit left of
        // centre goes to two units right, then back to one left.
        if (s.x <= court.centreX) s.x += rule.a;
        else s.x -= rule.a;
        break;
    case EffectMotion::FollowDiscHeading:
        s.angle = discHeading();
        // A timer held at 0 by tickEffect's follow mode keeps the slot on the disc's point; any
        // other timer leaves it where it is.
        if (s.timer == 0) {
            s.x = disc.x;
            s.y = disc.y;
            s.z = disc.z;
        }
        break;
    case EffectMotion::RideDiscTurning:  // unlike a spin, 0 itself goes down
        if (s.angle <= 0) s.angle -= rule.a;
        else s.angle += rule.a;
        s.x = disc.x;
        s.y = disc.y;
        break;
    case EffectMotion::RideDiscFacingHeading:
        s.x = disc.x;
        s.y = disc.y;
        s.z = disc.z;
        s.angle = discHeading();
        break;
    case EffectMotion::RideDiscSpinning:
        s.x = disc.x;
        s.y = disc.y;
        s.z = disc.z;
        spinAway(s.angle, rule.a);
        break;
    case EffectMotion::RideDiscFanning: {
        // An even slot fans from +120 to +30 of the heading, an odd one mirrors it.
        s.x = disc.x;
        s.y = disc.y;
        s.z = disc.z;
        const float heading = discHeading();
        const bool even = slot % 2 == 0;
        // At timer 10 an even slot points at heading + 90. It reaches +30 at timer 30 and holds
        // there.
        if (s.timer <= 30) {
            const float fan = static_cast<float>(3 * s.timer);
            s.angle = even ? heading + 120 - fan : heading - 120 + fan;
        } else {
            s.angle = even ? heading + 30 : heading - 30;
        }
        break;
    }
    // Only x follows the disc's sideways speed; y and z keep their own values.
    case EffectMotion::SlideWithDisc: s.x += disc.vx; break;
    // Unlike the other riders, this one keeps its own z.
    case EffectMotion::RideDiscXYTurning:
        s.x = disc.x;
        s.y = disc.y;
        s.angle += rule.a;
        break;
    case EffectMotion::FallAndBurst: moveFallingBomb(s); break;
    case EffectMotion::HeldInOpponentHalf: moveCourtMarker(s, slot); break;
    case EffectMotion::FlyByFacing: break;  // the confetti's own pair
    }
}

// The confetti lives a fixed number of frames taken from its own rule rather than the kind table.
void MatchWorld::tickGoalConfetti(int32_t slot) {
    EffectSlot& s = confetti[slot];
    s.timer += 1;
    if (s.timer >= kGoalConfettiRule.frames) s.active = 0;
}

// Only the two directions of flight move; any other angle stands still.
void MatchWorld::moveGoalConfetti(int32_t slot) {
    EffectSlot& s = confetti[slot];
    // The angle is compared exactly, so only the values 180 and 0 move.
    if (s.angle == 180) s.x += kGoalConfettiRule.a;
    else if (s.angle == 0) s.x -= kGoalConfettiRule.a;
}

// Freed once the last motion step has carried it below the court.
void MatchWorld::tickDebris(int32_t slot) {
    DebrisSlot& d = debris[slot];
    d.timer += 1;
    if (d.z > 0) d.active = 0;
}

// z grows downward: the vz read here is this frame's speed, and the gravity is added after it.
// Because tickDebris runs first, a piece that passes z > 0 here is freed on the next frame's tick.
void MatchWorld::moveDebris(int32_t slot) {
    DebrisSlot& d = debris[slot];
    spinAway(d.angle, d.spin);
    d.x += d.vx;
    d.y += d.vy;
    d.z += d.vz;
    d.vz += 0.5f;
}

// Counts down like CountDown and has no motion.
void MatchWorld::tickScreenFlash(int32_t slot) {
    EffectSlot& s = screenFlashes[slot];
    s.timer -= 1;
    if (s.timer <= 0) s.active = 0;
}

void MatchWorld::moveScreenFlash(int32_t) {}

namespace {

// Every pool is ticked before it is moved. A cut-in whose slot equals kLeftSide uses the left
// mover, and any other slot uses the right one.
void advanceSlot(MatchWorld& w, const EffectPassStep& step, int32_t slot) {
    switch (step.pool) {
    case PassPool::Effect:
        w.tickEffect(step.kind, slot);
        w.moveEffect(step.kind, slot);
        break;
    case PassPool::GoalConfetti:
        w.tickGoalConfetti(slot);
        w.moveGoalConfetti(slot);
        break;
    case PassPool::Debris:
        w.tickDebris(slot);
        w.moveDebris(slot);
        break;
    case PassPool::ScreenFlash:
        w.tickScreenFlash(slot);
        w.moveScreenFlash(slot);
        break;
    case PassPool::CutIn:
        w.tickCutIn(slot);
        if (slot == kLeftSide) w.moveCutInLeft(slot);
        else w.moveCutInRight(slot);
        break;
    }
}

void runPass(MatchWorld& w, std::span<const EffectPassStep> steps) {
    // forEachLiveSlot chooses which slots of each listed step are visited; each visited slot gets
    // one tick and one move.
    forEachLiveSlot(w, steps, [&w](const EffectPassStep& step, int32_t slot) { advanceSlot(w, step, slot); });
}

}  // namespace

// The four passes differ only in the step table they walk.
void MatchWorld::updateHitStopProofEffects() { runPass(*this, kHitStopPassSteps); }
void MatchWorld::updateLeftEffects() { runPass(*this, kLeftPassSteps); }
void MatchWorld::updateRightEffects() { runPass(*this, kRightPassSteps); }
void MatchWorld::updateNeutralEffects() { runPass(*this, kNeutralPassSteps); }
