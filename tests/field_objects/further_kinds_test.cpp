// The barrier, block, pad, bomb, beam and mark: one table of their edge
// cases, each laid out, run a number of field-object frames and checked.
#include <cctype>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "field_object_fixture.h"

namespace {

using Step = std::function<void(FieldObjectTest&, MatchWorld&)>;

// One row of the table. Behaves appends the object first, then runs arrange, then exactly frames
// passes of the field-object loop, then check. Because arrange comes after the append, it can add
// objects behind the first or change the court before any pass.
struct Case {
    const char* name;
    FieldObject object;
    Step arrange;
    int frames;
    Step check;
};

// The bounce cases check this counter and vy. One bounce leaves the counter at 0. The y then stays
// 280 through 41 passes and reaches 282 (280 + vy 2) in the 42nd.
constexpr FieldObject kBarrier{.kind = FieldObjects::MovingBarrier, .counter = 50, .x = 100, .y = 280, .vy = 2, .box = {}};
// The box is left empty here. After one pass the landed-block case reads left 180 and bottom 300,
// so the update fills it in around (200, 280).
constexpr FieldObject kLandedBlock{.kind = FieldObjects::FallingBlock, .phase = 1, .x = 200, .y = 280, .box = {}};
constexpr FieldObject kRightBlock{.kind = FieldObjects::FallingBlock, .phase = 1, .x = 500, .y = 280, .box = {}};
constexpr FieldObject kLeftBlock{.kind = FieldObjects::FallingBlock, .phase = 1, .x = 150, .y = 280, .box = {}};
// Phase 1 is the slowing pad and phase 0 (kFastPad) the speeding one. Both start at counter 1, and
// one crossing leaves the counter at -5 in either case.
constexpr FieldObject kSlowPad{.kind = FieldObjects::SpeedPad, .phase = 1, .counter = 1, .x = 200, .y = 280,
                               .box = CollisionBox{180, 260, 220, 300}};
constexpr FieldObject kFastPad{.kind = FieldObjects::SpeedPad, .phase = 0, .counter = 1, .x = 200, .y = 280,
                               .box = CollisionBox{180, 260, 220, 300}};
// In phase 1 the bomb is erased in its 600th pass. withCounter(kBomb, 601) never explodes in 700
// passes, so the trigger is reaching 600 exactly, not passing it.
constexpr FieldObject kBomb{.kind = FieldObjects::RollingBomb, .phase = 1, .x = 200, .y = 280, .box = {}};
// At counters 0 and 3 this beam hits a fighter, and at 1 and 2 it misses. It is erased when its
// counter reaches 1000.
constexpr FieldObject kBeam{.kind = FieldObjects::SweepBeam, .x = 100, .y = 280, .box = {}};
// It sinks 2 per pass, so after 29 passes z is 58. It is erased in its 30th pass.
constexpr FieldObject kMark{.kind = FieldObjects::SinkingMark, .box = {}};
// It moves by vx 2 in each of its first six passes (x 200 to 212). It lands in the seventh pass
// with z and vz at 0, and x is not moved in that pass.
constexpr FieldObject kFallingBlock{.kind = FieldObjects::FallingBlock, .x = 200, .y = 280, .z = -10, .vx = 2, .box = {}};
// Falling blocks are held 30 inside the side walls. The y of 180 - 20 = 160 ends at 170, and a
// start at y 380 + 20 = 400 ends at 390. The x of 620 + 10 = 630 is kept, past the bombs' limit of
// 623.
constexpr FieldObject kBlockByTheWall{
    .kind = FieldObjects::FallingBlock, .x = 620, .y = 180, .z = -100, .vx = 10, .vy = -20, .box = {}};
// It lands in one pass at x 203, one step of vx 3. Its speed is then set to 6 along the same 3:4
// course, which gives vx 3.6 and vy 4.8. The box left of 178 is 203 - 25.
constexpr FieldObject kFallingBomb{
    .kind = FieldObjects::RollingBomb, .x = 200, .y = 280, .z = -1, .vx = 3, .vy = 4, .vz = -2, .box = {}};
// With no horizontal speed there is no course to keep, and the bomb lands rolling right at vx 6,
// vy 0.
constexpr FieldObject kDroppedBomb{.kind = FieldObjects::RollingBomb, .x = 200, .y = 280, .z = -1, .vz = -2, .box = {}};
constexpr FieldObject kBlockByTheBottom{.kind = FieldObjects::FallingBlock, .x = 200, .y = 380, .z = -100, .vy = 20, .box = {}};
// Falling bombs are clamped to the court: x 19 - 10 = 9 becomes 17 and y 418 + 10 = 428 becomes
// 420. The velocity is kept, and no bounce sound plays while falling.
constexpr FieldObject kBombOffTheEnd{
    .kind = FieldObjects::RollingBomb, .x = 19, .y = 418, .z = -50, .vx = -10, .vy = 10, .box = {}};
// The other corner: x 620 + 10 = 630 becomes 623 and y 142 - 10 = 132 becomes 140.
constexpr FieldObject kBombOffTheOtherEnd{
    .kind = FieldObjects::RollingBomb, .x = 620, .y = 142, .z = -50, .vx = 10, .vy = -10, .box = {}};
// A rolling bomb reaching x 626 is set back to 623 and turned to a negative vx, still at speed 6.
// It plays one bounce sound and starts a shake of 3 for 6 frames.
constexpr FieldObject kBombAtTheEnd{.kind = FieldObjects::RollingBomb, .phase = 1, .x = 620, .y = 280, .vx = 6, .box = {}};
// Both x (620 + 6) and y (417 + 6) pass their limits of 623 and 420 in the same pass, so two
// bounce sounds are queued.
constexpr FieldObject kBombInTheCorner{
    .kind = FieldObjects::RollingBomb, .phase = 1, .x = 620, .y = 417, .vx = 6, .vy = 6, .box = {}};
// The arrange step puts the barrier's left edge at 310. The bomb moves to 296, and 296 + 25 = 321
// crosses 310, so it is set to 310 - 25 = 285 and turned back.
constexpr FieldObject kBombAtTheBarrier{.kind = FieldObjects::RollingBomb, .phase = 1, .x = 290, .y = 280, .vx = 6, .box = {}};
// The box is 50 wide around (400, 280). A fighter at (400, 290) has an outer box of 385..415 by
// 280..290, which overlaps it.
constexpr FieldObject kBombInTheRightHalf{
    .kind = FieldObjects::RollingBomb, .phase = 1, .x = 400, .y = 280, .box = CollisionBox{375, 255, 425, 305}};
constexpr FieldObject kBombInTheLeftHalf{
    .kind = FieldObjects::RollingBomb, .phase = 1, .x = 200, .y = 280, .box = CollisionBox{175, 255, 225, 305}};
// The left barrier at x 100 pushes a fighter's outer box to start at 130. This one at x 500 keeps
// it ending at 470, 30 short of its x on the centre's side.
constexpr FieldObject kRightBarrier{.kind = FieldObjects::MovingBarrier, .x = 500, .y = 280, .vy = 2, .box = {}};
// With counter 0, one pass leaves it at y 182 moving down at 2. The bottom one at y 400 ends at
// 378 moving up.
constexpr FieldObject kBarrierByTheTop{.kind = FieldObjects::MovingBarrier, .x = 100, .y = 150, .vy = -2, .box = {}};
constexpr FieldObject kBarrierByTheBottom{.kind = FieldObjects::MovingBarrier, .x = 100, .y = 400, .vy = 2, .box = {}};
constexpr FieldObject kRightBeam{.kind = FieldObjects::SweepBeam, .x = 500, .y = 280, .box = {}};
// Phase 1 with counter 1. One pass gives vx -3 and a z above the ground.
constexpr FieldObject kBeamTurningDown{.kind = FieldObjects::SweepBeam, .phase = 1, .counter = 1, .x = 100, .y = 280, .box = {}};

// Takes the object by value, so the constexpr rows stay untouched and each case gets its own
// counter.
FieldObject withCounter(FieldObject o, int32_t counter) {
    o.counter = counter;
    return o;
}

// A disc flying left into the barrier's line at height z.
Step discIntoBarrier(DiscPhase phase, float z) {
    // The disc starts at (120, 280) moving left at 6 and down at 1. The knock values are set so
    // the bounce case can show knockX flipped from -5 to 5.
    return [=](FieldObjectTest& t, MatchWorld& w) {
        t.placeDisc(phase, 120, 280, z, -6, 1);
        w.disc.knockX = -5;
        w.disc.knockZ = 8;
    };
}

// The field-object loop alone does not move the disc. An x still at 120, with vx -6 and no barrier
// sound, shows the barrier left it alone.
Step discPasses(DiscPhase phase) {
    return [=](FieldObjectTest& t, MatchWorld& w) {
        EXPECT_EQ(w.disc.phase, phase);
        EXPECT_EQ(w.disc.x, 120.0f);
        EXPECT_EQ(w.disc.vx, -6.0f);
        EXPECT_EQ(t.pendingSounds(Sound::Barrier), 0);
    };
}

// Both outer boxes (180..210 and 190..220, rows 280..290) overlap the landed block's 180..220 by
// 260..300. The block is erased on its first hit, so only the left fighter, checked first, is
// stunned.
Step bothTouchTheBlock = [](FieldObjectTest& t, MatchWorld&) {
    t.placeFighter(kLeftSide, 195, 290);
    t.placeFighter(kRightSide, 205, 290);
};

// The one holding the disc in the block's half is hit.
Step holderOnBlock(Side side, float x) {
    return [=](FieldObjectTest& t, MatchWorld&) {
        t.placeFighter(side, x, 290);
        t.placeDisc(Disc::Held, x, 290, -30);
    };
}

// The disc sits at the pad's centre inside its box. Speed is set equal to vx so that padResult can
// check that speed is scaled by the same factor as vx and vy.
Step discCrossesPad(float vx) {
    return [=](FieldObjectTest& t, MatchWorld& w) {
        t.placeDisc(Disc::Straight, 200, 280, -60, vx, 0.5f);
        w.disc.speed = vx;
    };
}

// The dots count tells the pads apart: 10 for slowing, 20 for speeding. The counter of -5 is the
// cooldown the pad enters after a crossing.
Step padResult(float vx, float vy, int dots) {
    return [=](FieldObjectTest& t, MatchWorld& w) {
        EXPECT_EQ(w.disc.vx, vx);
        EXPECT_EQ(w.disc.vy, vy);
        EXPECT_EQ(w.disc.speed, vx);
        EXPECT_EQ(t.object(0).counter, -5);
        EXPECT_EQ(t.activeDots(), dots);
        EXPECT_EQ(w.effectPools.pool(EffectFlashRing)[60].active, 1);  // the neutral band's first slot
    };
}

// The fighter stands at (300, 300), to the right of a beam at (100, 280). In the right-half case,
// the same point is hit by the beam at 500 streaming left.
Step leftFighterOnTheBeam = [](FieldObjectTest& t, MatchWorld&) { t.placeFighter(kLeftSide, 300, 300); };

// Checks only the action state: KnockedDown when hit, Stand when untouched.
Step stunned(Side side, bool yes) {
    return [=](FieldObjectTest&, MatchWorld& w) {
        EXPECT_EQ(w.players[side].actionState, yes ? Action::KnockedDown : Action::Stand);
    };
}

// Counts the objects still in the world's list after the passes.
Step remaining(int count) {
    return [=](FieldObjectTest&, MatchWorld& w) { EXPECT_EQ(w.fieldObjectCount(), count); };
}

// Used both as an arrange step that changes nothing and as an empty check.
Step nothing = [](FieldObjectTest&, MatchWorld&) {};

// A rolling bomb keeps its speed of 6 whatever turns it.
float speedOf(const FieldObject& o) { return std::hypot(o.vx, o.vy); }

// The left fighter touches the right-half bomb at height z; the right one
// holds the disc further in that half.
Step leftFighterOnTheBomb(float z) {
    // The left fighter's outer box (385..415, 280..290) overlaps the right-half bomb at height z.
    // The right fighter stands clear at 500 holding the disc.
    return [=](FieldObjectTest& t, MatchWorld&) {
        t.placeFighter(kLeftSide, 400, 290, z);
        t.placeFighter(kRightSide, 500, 290);
        t.placeDisc(Disc::Held, 500, 290, -30);
    };
}

// The order of rows matters only for the index that starts each generated test name.
const Case kCases[] = {
    {"a disc at the flying height comes straight back at full speed", kBarrier,
     discIntoBarrier(Disc::Straight, -10), 1,
     [](FieldObjectTest& t, MatchWorld& w) {
         EXPECT_EQ(w.disc.phase, Disc::Straight);
         EXPECT_EQ(w.disc.x, 116.0f);
         EXPECT_EQ(w.disc.vx, 6.0f);
         EXPECT_EQ(w.disc.vy, 1.0f);
         EXPECT_EQ(w.disc.vz, 0.0f);
         EXPECT_EQ(w.disc.knockX, 5.0f);
         EXPECT_EQ(t.object(0).counter, 0);
         EXPECT_EQ(t.pendingSounds(Sound::Barrier), 1);
     }},
    {"a disc at another height is knocked back at half speed", kBarrier, discIntoBarrier(Disc::Straight, -20), 1,
     [](FieldObjectTest&, MatchWorld& w) {
         EXPECT_EQ(w.disc.phase, Disc::KnockedOffHard);
         EXPECT_EQ(w.disc.vx, 3.0f);
         EXPECT_EQ(w.disc.vz, 4.0f);
     }},
    {"a disc at z 10 passes the barrier", kBarrier, discIntoBarrier(Disc::Straight, 10), 1,
     discPasses(Disc::Straight)},
    {"a held disc passes the barrier", kBarrier, discIntoBarrier(Disc::Held, -10), 1, discPasses(Disc::Held)},
    {"after a bounce the barrier stands still for 41 frames", kBarrier, discIntoBarrier(Disc::Straight, -10), 41,
     [](FieldObjectTest& t, MatchWorld&) { EXPECT_EQ(t.object(0).y, 280.0f); }},
    {"the barrier slides again in its 42nd frame", kBarrier, discIntoBarrier(Disc::Straight, -10), 42,
     [](FieldObjectTest& t, MatchWorld&) { EXPECT_EQ(t.object(0).y, 282.0f); }},
    {"the barrier pushes fighters less than 50 from its y", kBarrier,
     [](FieldObjectTest& t, MatchWorld&) {
         // An outer box bottom at y 329 is 49 from the barrier's 280 and gets pushed. One at 330
         // is exactly 50 away and is left alone.
         t.placeFighter(kLeftSide, 110, 329);
         t.placeFighter(kRightSide, 110, 330);
     },
     1,
     [](FieldObjectTest&, MatchWorld& w) {
         EXPECT_EQ(w.players[kLeftSide].x, 145.0f);  // its outer box now starts at 130
         EXPECT_EQ(w.players[kRightSide].x, 110.0f);
     }},
    {"a block both fighters touch stuns only the left one", kLandedBlock, bothTouchTheBlock, 1,
     [](FieldObjectTest& t, MatchWorld& w) {
         EXPECT_EQ(w.players[kLeftSide].actionState, Action::KnockedDown);
         // The block sets the stunned fighter's moveSpeed to 10, where the bomb case further down
         // gives 6.
         EXPECT_EQ(w.players[kLeftSide].moveSpeed, 10.0f);
         EXPECT_EQ(w.players[kRightSide].actionState, Action::Stand);
         EXPECT_EQ(w.fieldObjectCount(), 0);
         // One block hit gives a hit stop of 5, a shake of 10 for 6 frames, one block sound and 6
         // rubble pieces.
         EXPECT_EQ(w.timers.hitStopFrames, 5);
         EXPECT_EQ(w.screenShake.amplitude, 10);
         EXPECT_EQ(w.screenShake.framesLeft, 6);
         EXPECT_EQ(t.pendingSounds(Sound::BlockHit), 1);
         EXPECT_EQ(t.activeRubble(), 6);
     }},
    {"a block knocks the right holder's disc to the left at 4", kRightBlock, holderOnBlock(kRightSide, 505), 1,
     [](FieldObjectTest&, MatchWorld& w) {
         EXPECT_EQ(w.disc.phase, Disc::KnockedOffHard);
         // The disc stays at the holder's x of 505 and is sent left at a fixed 4 with vz 10.
         EXPECT_EQ(w.disc.x, 505.0f);
         EXPECT_EQ(w.disc.vx, -4.0f);
         EXPECT_EQ(w.disc.vz, 10.0f);
         EXPECT_EQ(w.disc.timer, 0);
     }},
    {"a block knocks the left holder's disc to the right at 3 to 5", kLeftBlock, holderOnBlock(kLeftSide, 155), 1,
     [](FieldObjectTest&, MatchWorld& w) {
         EXPECT_EQ(w.disc.phase, Disc::KnockedOffHard);
         // For the left holder the x speed is drawn between 3 and 5, so only the range is checked,
         // while knockX is a fixed 4.
         EXPECT_GE(w.disc.vx, 3.0f);
         EXPECT_LE(w.disc.vx, 5.0f);
         EXPECT_EQ(w.disc.knockX, 4.0f);
     }},
    {"a slowing pad leaves a disc at |vx| 1 but shows and cools down", kSlowPad, discCrossesPad(1), 1,
     padResult(1, 0.5f, 10)},
    {"a slowing pad slows a faster disc", kSlowPad, discCrossesPad(2), 1, padResult(2 * 0.9f, 0.5f * 0.9f, 10)},
    {"a speeding pad speeds the disc up at any height", kFastPad, discCrossesPad(2), 1,
     padResult(2 * 1.2f, 0.5f * 1.2f, 20)},
    {"a bomb is still there in its 599th frame", kBomb, nothing, 599, remaining(1)},
    {"a bomb explodes in its 600th frame", kBomb, nothing, 600,
     [](FieldObjectTest& t, MatchWorld& w) {
         // The explosion shakes at 8. Rubble is checked as a lower bound only.
         EXPECT_EQ(w.fieldObjectCount(), 0);
         EXPECT_EQ(w.screenShake.amplitude, 8);
         EXPECT_GE(t.activeRubble(), 10);
     }},
    {"a bomb past 600 never explodes", withCounter(kBomb, 601), nothing, 700, remaining(1)},
    {"a beam hits on counter 0", kBeam, leftFighterOnTheBeam, 1, stunned(kLeftSide, true)},
    {"a beam misses on counter 1", withCounter(kBeam, 1), leftFighterOnTheBeam, 1, stunned(kLeftSide, false)},
    {"a beam misses on counter 2", withCounter(kBeam, 2), leftFighterOnTheBeam, 1, stunned(kLeftSide, false)},
    {"a beam hits again on counter 3", withCounter(kBeam, 3), leftFighterOnTheBeam, 1,
     [](FieldObjectTest&, MatchWorld& w) {
         EXPECT_EQ(w.players[kLeftSide].actionState, Action::KnockedDown);
         // The hit box is cleared to 0, so no other object can hit the fighter again in the same
         // pass.
         EXPECT_EQ(w.players[kLeftSide].hitBox.right, 0);  // nothing else hits it this frame
         EXPECT_EQ(w.players[kLeftSide].timingFactor, 1.0f);
         EXPECT_EQ(w.timers.hitStopFrames, 8);
     }},
    {"a mark sinks for 29 frames", kMark, nothing, 29,
     [](FieldObjectTest& t, MatchWorld&) { EXPECT_EQ(t.object(0).z, 58.0f); }},
    {"a mark is erased in its 30th frame, the mark behind it unmoved", kMark,
     [](FieldObjectTest& t, MatchWorld&) { t.add(withCounter(kMark, -100)); }, 30,
     [](FieldObjectTest& t, MatchWorld& w) {
         ASSERT_EQ(w.fieldObjectCount(), 1);
         // The first mark is erased in pass 30 and the second slides into index 0 after i has
         // passed it, so it skips that pass. It therefore ran 29 passes: -100 + 29 = -71, and z is
         // 29 × 2 = 58.
         EXPECT_EQ(t.object(0).counter, -71);
         EXPECT_EQ(t.object(0).z, 58.0f);
     }},
    {"a falling block lands in the tick after it passes the court and is not moved then", kFallingBlock, nothing, 7,
     [](FieldObjectTest& t, MatchWorld& w) {
         // On landing, phase becomes 1 and z and vz are set to 0. A landing sound plays, with a
         // shake of 12 for 8 frames and a flash ring at angle 20.
         EXPECT_EQ(t.object(0).phase, 1);
         EXPECT_EQ(t.object(0).z, 0.0f);
         EXPECT_EQ(t.object(0).vz, 0.0f);
         EXPECT_EQ(t.object(0).x, 212.0f);  // moved in its first six frames only
         EXPECT_EQ(t.pendingSounds(Sound::BlockLanding), 1);
         EXPECT_EQ(w.screenShake.amplitude, 12);
         EXPECT_EQ(w.screenShake.framesLeft, 8);
         const EffectSlot& ring = w.effectPools.pool(EffectFlashRing)[60];
         EXPECT_EQ(ring.active, 1);
         EXPECT_EQ(ring.angle, 20.0f);
     }},
    {"a falling block keeps 30 from the side walls but may pass a goal line", kBlockByTheWall, nothing, 1,
     [](FieldObjectTest& t, MatchWorld&) {
         // y 160 is held at 170, while x passes to 630. The block is still falling (phase 0).
         EXPECT_EQ(t.object(0).y, 170.0f);
         EXPECT_EQ(t.object(0).x, 630.0f);
         EXPECT_EQ(t.object(0).phase, 0);
     }},
    {"a falling bomb lands rolling at 6 along its course", kFallingBomb, nothing, 1,
     [](FieldObjectTest& t, MatchWorld&) {
         const FieldObject& bomb = t.object(0);
         EXPECT_EQ(bomb.phase, 1);
         EXPECT_EQ(bomb.z, 0.0f);
         EXPECT_EQ(bomb.vz, 0.0f);
         EXPECT_EQ(bomb.x, 203.0f);
         EXPECT_EQ(bomb.box.left, 178);
         // vx and vy are rescaled rather than set, so the speed and the 4/3 ratio are checked with
         // a tolerance.
         EXPECT_NEAR(speedOf(bomb), 6.0f, 1e-4f);
         EXPECT_NEAR(bomb.vy / bomb.vx, 4.0f / 3.0f, 1e-3f);
     }},
    {"a bomb dropped straight down lands rolling to the right", kDroppedBomb, nothing, 1,
     [](FieldObjectTest& t, MatchWorld&) {
         EXPECT_EQ(t.object(0).phase, 1);
         // Compared as floats because the 6 comes out of the same rescaling.
         EXPECT_FLOAT_EQ(t.object(0).vx, 6.0f);
         EXPECT_EQ(t.object(0).vy, 0.0f);
     }},
    {"a falling block keeps 30 from the bottom wall", kBlockByTheBottom, nothing, 1,
     [](FieldObjectTest& t, MatchWorld&) { EXPECT_EQ(t.object(0).y, 390.0f); }},
    {"a landed block waits for a fighter to touch it", kLandedBlock, nothing, 1,
     [](FieldObjectTest& t, MatchWorld& w) {
         EXPECT_EQ(w.fieldObjectCount(), 1);
         EXPECT_EQ(t.object(0).box.left, 180);
         EXPECT_EQ(t.object(0).box.bottom, 300);
     }},
    {"a falling bomb is held on the court without a bounce", kBombOffTheEnd, nothing, 1,
     [](FieldObjectTest& t, MatchWorld&) {
         EXPECT_EQ(t.object(0).x, 17.0f);
         EXPECT_EQ(t.object(0).y, 420.0f);
         // Clamping while falling keeps both velocity signs; only rolling bombs turn.
         EXPECT_EQ(t.object(0).vx, -10.0f);
         EXPECT_EQ(t.object(0).vy, 10.0f);
         EXPECT_EQ(t.pendingSounds(Sound::BombBounce), 0);
     }},
    {"a falling bomb is held at the other end and wall too", kBombOffTheOtherEnd, nothing, 1,
     [](FieldObjectTest& t, MatchWorld&) {
         EXPECT_EQ(t.object(0).x, 623.0f);
         EXPECT_EQ(t.object(0).y, 140.0f);
     }},
    {"a rolling bomb bounces off a goal end on a new course at its speed", kBombAtTheEnd, nothing, 1,
     [](FieldObjectTest& t, MatchWorld& w) {
         const FieldObject& bomb = t.object(0);
         // The bounce sets x to 623 rather than reflecting the 3-pixel overshoot.
         EXPECT_EQ(bomb.x, 623.0f);
         EXPECT_EQ(bomb.phase, 1);
         EXPECT_LT(bomb.vx, 0.0f);
         EXPECT_NEAR(speedOf(bomb), 6.0f, 1e-4f);
         EXPECT_EQ(t.pendingSounds(Sound::BombBounce), 1);
         EXPECT_EQ(w.screenShake.amplitude, 3);
         EXPECT_EQ(w.screenShake.framesLeft, 6);
     }},
    {"a rolling bomb in a corner bounces off both walls in one frame", kBombInTheCorner, nothing, 1,
     [](FieldObjectTest& t, MatchWorld&) {
         // Each axis is clamped on its own: 626 becomes 623 and 423 becomes 420.
         EXPECT_EQ(t.object(0).x, 623.0f);
         EXPECT_EQ(t.object(0).y, 420.0f);
         EXPECT_EQ(t.object(0).phase, 1);
         EXPECT_EQ(t.pendingSounds(Sound::BombBounce), 2);
     }},
    {"a rolling bomb turns back off the centre barrier", kBombAtTheBarrier,
     [](FieldObjectTest&, MatchWorld& w) { w.court.barrier = CollisionBox{310, 260, 330, 300}; }, 1,
     [](FieldObjectTest& t, MatchWorld& w) {
         EXPECT_EQ(t.object(0).x, 285.0f);  // the barrier's left edge - 25
         EXPECT_LT(t.object(0).vx, 0.0f);
         EXPECT_NEAR(speedOf(t.object(0)), 6.0f, 1e-4f);
         EXPECT_EQ(w.screenShake.amplitude, 6);
         EXPECT_EQ(t.pendingSounds(Sound::BombBounce), 1);
     }},
    {"a bomb stuns a fighter at its height and its half decides whose disc drops", kBombInTheRightHalf,
     leftFighterOnTheBomb(-1), 1,
     [](FieldObjectTest& t, MatchWorld& w) {
         EXPECT_EQ(w.players[kLeftSide].actionState, Action::KnockedDown);
         // A bomb stun sets moveSpeed to 6. The disc's drop goes to the right fighter, whose half
         // the bomb is in.
         EXPECT_EQ(w.players[kLeftSide].moveSpeed, 6.0f);
         EXPECT_EQ(w.players[kRightSide].actionState, Action::Stand);
         EXPECT_EQ(w.disc.phase, Disc::KnockedOffHard);
         EXPECT_EQ(w.disc.x, 500.0f);  // the right fighter's
         EXPECT_EQ(w.disc.vx, 0.0f);
         // The dropped disc falls straight up with vx 0 and vz 14, and knockZ is set to 10.
         EXPECT_EQ(w.disc.vz, 14.0f);
         EXPECT_EQ(w.disc.knockZ, 10.0f);
         EXPECT_EQ(w.timers.hitStopFrames, 5);
         EXPECT_EQ(t.pendingSounds(Sound::Hit), 1);
         EXPECT_EQ(t.pendingSounds(Sound::SpecialStrike), 1);
     }},
    {"a bomb in the left half drops the left holder's disc though it hits the right fighter", kBombInTheLeftHalf,
     [](FieldObjectTest& t, MatchWorld&) {
         // The right fighter stands in the left half on the bomb, while the left fighter holds the
         // disc in the air at 100.
         t.placeFighter(kRightSide, 200, 290);
         t.placeFighter(kLeftSide, 100, 290);
         t.placeDisc(Disc::AirHeld, 100, 290, -30);
     },
     1,
     [](FieldObjectTest&, MatchWorld& w) {
         EXPECT_EQ(w.players[kRightSide].actionState, Action::KnockedDown);
         EXPECT_EQ(w.players[kLeftSide].actionState, Action::Stand);
         EXPECT_EQ(w.disc.phase, Disc::KnockedOffHard);
         // The bomb's half, not the fighter it hits, decides whose disc drops: here the left
         // holder's at x 100.
         EXPECT_EQ(w.disc.x, 100.0f);
         EXPECT_EQ(w.disc.vz, 14.0f);
     }},
    {"a bomb misses a fighter 2 above it", kBombInTheRightHalf, leftFighterOnTheBomb(-2), 1,
     stunned(kLeftSide, false)},
    {"a bomb stays and hits a fighter still touching it again", kBombInTheRightHalf, leftFighterOnTheBomb(0), 2,
     [](FieldObjectTest&, MatchWorld& w) {
         EXPECT_EQ(w.fieldObjectCount(), 1);
         // The bomb is not erased, so the second pass hits again and the hit stops add up: 5 + 5 =
         // 10.
         EXPECT_EQ(w.timers.hitStopFrames, 10);
     }},
    {"a barrier in the right half keeps a fighter on its left", kRightBarrier,
     [](FieldObjectTest& t, MatchWorld&) { t.placeFighter(kRightSide, 480, 290); }, 1,
     [](FieldObjectTest&, MatchWorld& w) {
         EXPECT_EQ(w.players[kRightSide].x, 455.0f);  // its outer box now ends at 470
     }},
    {"a waiting barrier turns back near the top wall", kBarrierByTheTop, nothing, 1,
     [](FieldObjectTest& t, MatchWorld&) {
         EXPECT_EQ(t.object(0).y, 182.0f);
         EXPECT_EQ(t.object(0).vy, 2.0f);
     }},
    {"a waiting barrier turns back near the bottom wall", kBarrierByTheBottom, nothing, 1,
     [](FieldObjectTest& t, MatchWorld&) {
         EXPECT_EQ(t.object(0).y, 378.0f);
         EXPECT_EQ(t.object(0).vy, -2.0f);
     }},
    {"a beam in the right half streams to the left and hits the right fighter", kRightBeam,
     [](FieldObjectTest& t, MatchWorld&) { t.placeFighter(kRightSide, 300, 300); }, 1,
     [](FieldObjectTest&, MatchWorld& w) {
         EXPECT_EQ(w.players[kRightSide].actionState, Action::KnockedDown);
         // The streak starts at x 440, to the left of the beam at 500, and points at 180 degrees.
         EXPECT_EQ(w.streaks[0].x, 440.0f);
         EXPECT_EQ(w.streaks[0].angle, 180.0f);
     }},
    {"a beam turning down circles the other way", kBeamTurningDown, nothing, 1,
     [](FieldObjectTest& t, MatchWorld&) {
         // A beam turning down has vx -3. Its z goes negative, where a beam turning up stays at
         // the ground.
         EXPECT_EQ(t.object(0).vx, -3.0f);
         EXPECT_LT(t.object(0).z, 0.0f);  // rising, where a beam turning up is held at the ground
     }},
    {"a beam is still there at counter 999", withCounter(kBeam, 998), nothing, 1, remaining(1)},
    {"a beam is erased when its counter reaches 1000", withCounter(kBeam, 999), nothing, 1, remaining(0)},
};

// GoogleTest prints a parameter through PrintTo when one is found, so failures show the case's
// words instead of the struct's bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class FurtherKindsTest : public FieldObjectTest, public ::testing::WithParamInterface<Case> {};

// Adding first and arranging second lets a case queue a second object behind the table's one, as
// the mark case does.
TEST_P(FurtherKindsTest, Behaves) {
    const Case& c = GetParam();
    add(c.object);
    c.arrange(*this, world);
    fieldFrames(c.frames);
    c.check(*this, world);
}

// The index prefix keeps names unique even if two rows had the same words. For example, row 2
// becomes "2_a_disc_at_z_10_passes_the_barrier".
INSTANTIATE_TEST_SUITE_P(Table, FurtherKindsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // The case's words, joined into a test name.
                             std::string name;
                             // The cast to unsigned char is needed because passing a negative char
                             // to isalnum is undefined. Every character that is not a letter or
                             // digit becomes '_', since test names may hold only those.
                             for (const char* ch = info.param.name; *ch != 0; ++ch)
                                 name += std::isalnum(static_cast<unsigned char>(*ch)) ? *ch : '_';
                             return std::to_string(info.index) + "_" + name;
                         });

}  // namespace
